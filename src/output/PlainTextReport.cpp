/*
 * Writes an already wrapped export as plain text, and composes the header line for it. reportLines
 * reads run.lines and run.nLines, so the wrap must come first; with layout on it pads each line
 * and has Spacing turn paragraph and double spacing into empty lines.
 */
#include "output/PlainTextReport.h"

#include "app/CanvasFieldGlobals.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/CapitalsText.h"
#include "output/ExportModule.h"
#include "output/ExportRun.h"
#include "output/OutputHost.h"
#include "platform/NumberText.h"

#include <cmath>

namespace PlainTextReport {

namespace {

const QChar CR(13);
const QChar EOL(u'\n');

// The same four elements that the PDF body draws in capitals; a change to one set belongs in the
// other.
bool isCapitalsElement(int element)
{
    return element == 1 || element == 3 || element == 6 || element == 7;
}

// The blanks that put the default script header at the General element's left margin.
QString generalIndent(const ExportJob& run)
{
    // Without a measured space there is nothing to divide by, so the header gets no indent.
    if (run.spaceWidth <= 0)
        return {};
    const QString inches =
        OutputHost::scriptField().elementDict.Value(QStringLiteral("GeneralLM")).toString();
    const int pixels = NumberText::toInt32(NumberText::val(inches) * CanvasFieldGlobals::screenDPI);
    // A margin of 1.5 inches at 72 dots per inch is 108 pixels; with a space 6 wide that makes 18
    // blanks.
    return QString(static_cast<int>(std::lround(double(pixels) / run.spaceWidth)), u' ');
}

// The empty lines after a line: the next paragraph's space before, and one more for double spacing.
struct Spacing
{
    const ExportJob& run;
    int count = 0;
    int value = 0;

    void after(int next, bool last)
    {
        if (last) {
            // Nothing follows the last line, so the text does not end in empty lines.
            count = value = 0;
            return;
        }
        const GatheredText& g = run.gathered;
        const int p = next - 1;
        // The next line still starts at position 1, so no break lies before it and record 1
        // supplies the spacing.
        if (next == 1) {
            count = g.paragraphFormatOn(1).spacebefore;
            value = ExportModule::getlsValue(run, 1);
            return;
        }
        // A break at position 1 counts only if the text opens with a carriage return, the rule the
        // PDF body follows too.
        const bool newParagraph =
            (p >= 2 || (p == 1 && g.text.startsWith(CR))) && p <= g.upperBound() && g.props.at(p).isLineBreak;
        if (newParagraph) {
            count = g.paragraphFormatOn(p).spacebefore;
            value = ExportModule::getlsValue(run, p);
        } else {
            // Only count is cleared. value stays, so the lines inside a double-spaced paragraph
            // remain double-spaced.
            count = 0;
        }
    }

    QString emptyLines() const
    {
        // Double spacing is an extra of exactly one line height. The test for a positive height
        // keeps a value of 0 from matching a height of 0. A count of 1 with double spacing gives
        // two empty lines.
        const bool doubled = run.lineHeight > 0 && value == run.lineHeight;
        return QString(count + (doubled ? 1 : 0), EOL);
    }
};

} // namespace

QString headerLine(const ExportJob& run, const QString& stored, bool layout)
{
    const QString title = ExportRun::projectTitle();
    const QString author = ExportRun::projectAuthor();
    QString header = stored;
    // The page tags are removed, and "<Page>." goes before "<Page>", or its full stop would be
    // left behind.
    header.replace(QLatin1String("<Title>"), title)
        .replace(QLatin1String("<Author>"), author)
        .replace(QLatin1String("<Current Date>"), Methods::CurrentDate)
        .replace(QLatin1String("<Creation Date>"), Methods::CreationDate)
        .replace(QLatin1String("<Copyright>"), Methods::Copyright)
        .replace(QLatin1String("<Page>."), QString())
        .replace(QLatin1String("<Page>"), QString())
        .replace(QLatin1String("<Page X of Y>"), QString());
    // Tested after the replacements: a stored header of just "<Page>" is empty by now, so a script
    // falls back to the default line.
    if (!header.isEmpty() || !run.gathered.isScript())
        return header;
    const QString line =
        title + QStringLiteral(" Script by ") + author + QStringLiteral(" \u00A9 ") + Methods::CurrentDate;
    return layout ? generalIndent(run) + line : line;
}

QString reportLines(ExportJob& run, bool layout, bool capitals, Progress progress)
{
    const GatheredText& g = run.gathered;
    const int lines = run.lines;
    QString out;
    Spacing spacing{run};
    for (int i = 1; i <= lines; ++i) {
        const int start = run.nLines.at(i);
        const int next = run.nLines.at(i + 1);
        QString line = g.text.mid(start - 1, next - start);
        // The paragraph's carriage return goes, leaving EOL as the only line end written here.
        line.remove(CR);
        const int brk = g.lineFormatRecord(start, ExportModule::getLastBreak(run, start));
        if (capitals && isCapitalsElement(g.paragraphFormatOn(brk).element))
            line = CapitalsText::keepingLength(line);
        // Counted before padding, so the progress follows the text's own characters and not the
        // blanks added for layout.
        if (progress == Progress::perLine)
            Methods::updateProgressBar(static_cast<int>(line.size()));
        if (layout) {
            line = ExportModule::padLine(run, line, i, start, brk);
            spacing.after(next, i == lines);
        }
        out += line;
        // EOL separates lines and does not close the last one. Lines A and B with one empty line
        // between them come out as A, two EOLs, B.
        if (i < lines)
            out += EOL;
        if (layout)
            out += spacing.emptyLines();
    }
    return out;
}

} // namespace PlainTextReport
