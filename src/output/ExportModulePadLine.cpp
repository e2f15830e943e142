#include "output/ExportModule.h"

#include "app/UtilityModule.h"
#include "editor/SceneIndex.h"
#include "output/GatheredText.h"
#include "platform/FailureTrail.h"

#include <cmath>

namespace ExportModule {

namespace {

constexpr int sceneHeading = 1;
constexpr int character = 3;
constexpr int parenthetical = 4;
constexpr int transition = 6;
constexpr int shot = 7;
const QChar CR(13);

bool isTrailingBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == CR;
}

// The scene number a scene heading's first line carries in its margins; 0 for every other line.
int sceneNumberOf(const ExportJob& run, int lineNumber, int lineStart, int lastBreak)
{
    if (!run.gathered.isScript() || !run.exportSceneNumbers ||
        run.gathered.paragraphFormatOn(lastBreak).element != sceneHeading)
        return 0;
    const bool firstLine =
        (lineStart == 1 && lastBreak <= 1) || (lineStart > 1 && lastBreak == lineStart - 1);
    if (!firstLine)
        return 0;
    return SceneIndex::numberOfLine(getSceneNumber(run, lastBreak), lineNumber,
                                    run.gathered.opensWithSharedBreak());
}

// The width in pixels of the line's characters up to its trailing blanks, each in its own style.
int textWidth(ExportJob& run, const QString& line, int lineStart, bool capitals)
{
    qsizetype length = line.size();
    while (length > 0 && isTrailingBlank(line[length - 1]))
        --length;
    int width = 0;
    for (int k = 0; k < length; ++k)
        width += getStringWidth(run, lineStart + k, capitals);
    return width;
}

// Where the line starts, in pixels from the page's left edge.
int startX(ExportJob& run, const QString& line, int lineNumber, int lineStart, int lastBreak)
{
    const charProps& record = run.gathered.props.at(lastBreak);
    const CharFormats::Entry& format = paragraphFormatKeptOn(record);
    const int element = format.element;
    const bool capitals =
        element == sceneHeading || element == character || element == transition || element == shot;
    const int lm = getLM(run, lastBreak, true);
    int x = lm;
    if (format.alignment == 1)
        x = static_cast<int>(
            (run.pageWidth - lm - getRM(run, lastBreak, true) - textWidth(run, line, lineStart, capitals)) /
                2.0 +
            lm);
    else if (format.alignment == 2)
        x = run.pageWidth - getRM(run, lastBreak, true) - textWidth(run, line, lineStart, capitals);
    // The later lines of a parenthetical stand under the text after its opening bracket.
    const bool continues = record.linenum + 1 != lineNumber || (lineNumber == 2 && lastBreak == 1);
    const bool leftAligned = format.alignment == 0 || format.alignment == 3;
    if (lineNumber >= 2 && continues && element == parenthetical && leftAligned)
        x += run.bracketWidth;
    return x;
}

int columnsOf(const ExportJob& run, double pixels)
{
    return run.spaceWidth > 0 ? static_cast<int>(std::lround(pixels / run.spaceWidth)) : 0;
}

// The indent of n fill columns with the scene number written into column 5 (column 2 for a short
// indent); a number of two or three digits takes the columns after it.
QString leftPart(const ExportJob& run, int columns, int scene, QChar fill)
{
    const int numberColumn = columns >= 9 ? 5 : 2;
    const bool numbered = run.exportSceneNumberLeft && scene > 0;
    QString left;
    left.reserve(columns + 4);
    for (int column = 1; column <= columns; ++column) {
        if (numbered && column == numberColumn) {
            left += QString::number(scene);
            column += scene >= 100 ? 2 : scene >= 10 ? 1 : 0;
        } else {
            left += fill;
        }
    }
    return left;
}

// Blanks out to five columns past the right margin, at least one, then the scene number.
QString rightPart(const ExportJob& run, const QString& line, int columns, int scene, int lastBreak, bool html)
{
    if (!run.exportSceneNumberRight || scene <= 0)
        return {};
    const int target = columnsOf(run, run.pageWidth - getRM(run, lastBreak, true)) + 5;
    int counter = columns + static_cast<int>(line.size()) + (html && !line.endsWith(CR) ? 1 : 0);
    QString right;
    do {
        right += u' ';
        ++counter;
    } while (counter <= target);
    return right + QString::number(scene);
}

} // namespace

QString padLine(ExportJob& run, const QString& line, int lineNumber, int lineStart, int lastBreak)
{
    return withTrail("ExportModule.padLine", [&]() -> QString {
        const bool html = run.gathered.option("html");
        const int scene = sceneNumberOf(run, lineNumber, lineStart, lastBreak);
        const int columns = std::max(columnsOf(run, startX(run, line, lineNumber, lineStart, lastBreak)), 0);
        QString text = line;
        QString right = rightPart(run, line, columns, scene, lastBreak, html);
        // The HTML writer ends a line at its carriage return, so the number goes in front of it.
        if (html && !right.isEmpty() && text.endsWith(CR)) {
            text.chop(1);
            right += CR;
        }
        const QString left = leftPart(run, columns, scene, html ? QChar(0) : QChar(u' '));
        return UtilityModule::convertText(left) + text + UtilityModule::convertText(right);
    });
}

} // namespace ExportModule
