#include "formats/import/PdfLineAssembler.h"

#include "formats/import/PdfLineComparer.h"

#include <algorithm>

namespace {

constexpr QChar paragraphEnd(u'\r');
const QString continuedCue = QStringLiteral("(CONT'D)");

bool is(const QString& text, const char* literal)
{
    return text.compare(QLatin1String(literal), Qt::CaseInsensitive) == 0;
}

bool isPageMark(const QString& text)
{
    return text.startsWith(QLatin1String("CONTINUED:"), Qt::CaseInsensitive) || is(text, "(CONTINUED)") ||
           is(text, "(MORE)");
}

bool isPageNumber(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c == u' ' || c == u'.' || (c >= u'0' && c <= u'9'); });
}

// The smallest step of at least 9 units from a counted line down to the next line.
int measureLineSpacing(const QList<pdfLine>& lines)
{
    int spacing = 0;
    int previousY = 0;
    for (const pdfLine& line : lines) {
        if (line.y < previousY) {
            const int gap = previousY - line.y;
            if (gap >= 9 && (spacing == 0 || gap < spacing))
                spacing = gap;
        }
        if (!isPageMark(line.text) && !line.text.trimmed().isEmpty())
            previousY = line.y;
    }
    return spacing;
}

} // namespace

namespace PdfLineAssembler {

PageEnd assemblePageLines(QList<pdfLine>& pageLines, Assembly& assembly)
{
    const pdfLineComparer byY(true);
    std::stable_sort(pageLines.begin(), pageLines.end(),
                     [&](const pdfLine& a, const pdfLine& b) { return byY.Compare(a, b) > 0; });
    assembly.lastLineText.clear();
    const int spacing = measureLineSpacing(pageLines);
    int previousY = 0;
    for (qsizetype k = 0; k < pageLines.size(); ++k) {
        const pdfLine& line = pageLines.at(k);
        const bool cue = k <= 2 && line.text.endsWith(continuedCue, Qt::CaseInsensitive);
        if (cue)
            continue;
        const bool pageNumber = !assembly.importOutline && isPageNumber(line.text);
        const bool furniture = pageNumber || isPageMark(line.text);
        const int extra = line.y < previousY - spacing ? previousY - spacing - line.y : 0;
        const bool startsLeft = assembly.previousX - line.x > 3 &&
                                !assembly.lastLineText.endsWith(continuedCue, Qt::CaseInsensitive);
        const bool widerGap = spacing > 0 && extra >= 3 && !furniture;
        const bool afterSentence = spacing == 0 && line.y < previousY && line.x == assembly.previousX &&
                                   assembly.lastLineText.endsWith(u'.');
        if (startsLeft || widerGap || afterSentence || (assembly.titlePage && k > 0))
            assembly.resultText += paragraphEnd;
        assembly.lastLineText = line.text;
        assembly.resultText += QStringLiteral("  ") + line.text + paragraphEnd;
        if (!furniture) {
            if (line.y < previousY || previousY == 0)
                assembly.previousX = line.x;
            previousY = line.y;
        }
    }
    return {previousY, pageLines.last().x, pageLines.last().y};
}

} // namespace PdfLineAssembler
