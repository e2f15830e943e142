#include "formats/import/PdfLineAssembler.h"

#include "formats/import/ContinuedCue.h"
#include "formats/import/PdfLineComparer.h"

#include <algorithm>
#include <utility>

namespace {

using PdfLineAssembler::Assembly;

constexpr QChar paragraphEnd(u'\r');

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

// "twenty-" at a line's end: the wrap broke the word after its hyphen.
bool endsWithBrokenWord(const QString& text)
{
    return text.size() >= 2 && text.endsWith(u'-') && text.at(text.size() - 2).isLetter();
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

// What the output pass of one page has measured and written so far.
struct PagePass
{
    int spacing = 0;
    int previousY = 0;
    // The line written last is a body line ending with a broken word.
    bool brokenWord = false;
};

bool breaksParagraph(const pdfLine& line, bool furniture, const PagePass& pass, const Assembly& assembly)
{
    const int extra = line.y < pass.previousY - pass.spacing ? pass.previousY - pass.spacing - line.y : 0;
    const bool startsLeft = assembly.previousX - line.x > 3 && !ContinuedCue::endsText(assembly.lastLineText);
    const bool widerGap = pass.spacing > 0 && extra >= 3 && !furniture;
    const bool afterSentence = pass.spacing == 0 && line.y < pass.previousY && line.x == assembly.previousX &&
                               assembly.lastLineText.endsWith(u'.');
    return startsLeft || widerGap || afterSentence;
}

// titleLine: a later line of a title page, which is a paragraph of its own.
void writeLine(const pdfLine& line, bool titleLine, PagePass& pass, Assembly& assembly)
{
    const bool pageNumber = !assembly.importOutline && isPageNumber(line.text);
    const bool furniture = pageNumber || isPageMark(line.text);
    // The break after a title page stands before the script's first body line, below the furniture at
    // the top of its page, which the clean-up drops.
    const bool paragraphEnds = !furniture && std::exchange(assembly.paragraphEnds, false);
    const bool breaks = titleLine || paragraphEnds || breaksParagraph(line, furniture, pass, assembly);
    if (breaks)
        assembly.resultText += paragraphEnd;
    // The two halves of a broken word meet without a space.
    if (!breaks && !furniture && pass.brokenWord)
        assembly.resultText.chop(1);
    else
        assembly.resultText += QStringLiteral("  ");
    assembly.resultText += line.text + paragraphEnd;
    assembly.lastLineText = line.text;
    pass.brokenWord = !furniture && endsWithBrokenWord(line.text);
    if (is(line.text, "(MORE)"))
        assembly.speechGoesOn = true;
    else if (!furniture)
        assembly.speechGoesOn = false;
    if (!furniture) {
        if (line.y < pass.previousY || pass.previousY == 0)
            assembly.previousX = line.x;
        pass.previousY = line.y;
    }
}

} // namespace

namespace PdfLineAssembler {

PageEnd assemblePageLines(QList<pdfLine>& pageLines, Assembly& assembly)
{
    const pdfLineComparer byY(true);
    std::stable_sort(pageLines.begin(), pageLines.end(),
                     [&](const pdfLine& a, const pdfLine& b) { return byY.Compare(a, b) > 0; });
    assembly.lastLineText.clear();
    // A cue repeated overleaf belongs to the speech it continues; after action it opens a new speech.
    const bool speechGoesOn = std::exchange(assembly.speechGoesOn, false);
    // What is left out stands off the body's grid (a repeated cue sits closer above the speech), so it
    // measures no spacing either.
    QList<pdfLine> body;
    for (qsizetype k = 0; k < pageLines.size(); ++k) {
        const pdfLine& line = pageLines.at(k);
        const bool cue = speechGoesOn && k <= 2 && ContinuedCue::endsText(line.text);
        if (!cue && !assembly.band.holds(line, assembly.page))
            body.append(line);
    }
    PagePass pass{measureLineSpacing(body)};
    for (qsizetype k = 0; k < body.size(); ++k)
        writeLine(body.at(k), assembly.titlePage && k > 0, pass, assembly);
    if (assembly.titlePage)
        assembly.paragraphEnds = true;
    return {pass.previousY, pageLines.last().x, pageLines.last().y};
}

} // namespace PdfLineAssembler
