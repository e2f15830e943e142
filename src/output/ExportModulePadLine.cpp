#include "output/ExportModule.h"

#include "platform/FailureTrail.h"

#include <cmath>

namespace ExportModule {

namespace {

constexpr int parenthetical = 4;

// The text's width on the page, counted in fill columns of the fixed-pitch layout.
int textWidth(const QString& line)
{
    qsizetype length = line.size();
    while (length > 0 && line[length - 1].isSpace())
        --length;
    return static_cast<int>(length) * spaceWidth;
}

// Where the line starts, in pixels from the page's left edge.
int startX(const QString& line, int lineNumber, int lastBreak)
{
    const charProps& record = gathered.props.at(lastBreak);
    const int lm = getLM(lastBreak, true);
    int x = lm;
    // Only a centred or right-aligned line needs the right margin, a lookup per line.
    if (record.alignment == 1)
        x = static_cast<int>((pageWidth - lm - getRM(lastBreak, true) - textWidth(line)) / 2.0 + lm);
    else if (record.alignment == 2)
        x = pageWidth - getRM(lastBreak, true) - textWidth(line);
    // The later lines of a parenthetical stand under the text after its opening bracket.
    const bool continues = record.linenum + 1 != lineNumber || (lineNumber == 2 && lastBreak == 1);
    const bool leftAligned = record.alignment == 0 || record.alignment == 3;
    if (lineNumber >= 2 && continues && record.element == parenthetical && leftAligned)
        x += bracketWidth;
    return x;
}

} // namespace

QString padLine(const QString& line, int lineNumber, [[maybe_unused]] int lineStart, int lastBreak)
{
    return withTrail("ExportModule.padLine", [&]() -> QString {
        // Without measured widths there is no column to count in.
        const int columns =
            spaceWidth > 0
                ? static_cast<int>(std::lround(double(startX(line, lineNumber, lastBreak)) / spaceWidth))
                : 0;
        // Fill characters are ASCII, the same in every system encoding.
        const QChar fill = gathered.option("html") ? QChar(0) : QChar(u' ');
        return QString(std::max(columns, 0), fill) + line;
    });
}

} // namespace ExportModule
