/*
 * Takes back and retypes the first paragraph of a field whose closing return has just been typed,
 * and checks after each of these edits that the layout equals a fresh wrap of the whole text. The
 * steps build on one another: the return is typed first, and the asserts on the page start prove
 * that the empty line really opens the last page before any layouts are compared.
 */
#include "RandomLayouts.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

using namespace RandomLayouts;

namespace {

// One-line paragraphs after a closing return whose last page opens on the paragraph before that return:
// taking a paragraph back at the top moves its line up a page, and the empty line after the closing
// return opens the last page. A page that line opens has no record to hold its identity.
struct ClosingReturnCase
{
    bool smartBreaks;
    int pageHeight;
    int paragraphs;
};

// Words for the failure message only. A difference in the lines is reported first, since it
// usually moves the page starts too.
std::string pagesApart(const Layout& typed, const Layout& whole)
{
    const std::string lines = linesApart(typed, whole);
    if (!lines.empty())
        return lines;
    // The shorter list sets the bound, so lists that differ only in length, or in something other
    // than page starts, end in the general answer below.
    for (std::size_t k = 0; k < typed.records.size() && k < whole.records.size(); ++k)
        if (typed.records[k].startsAPage != whole.records[k].startsAPage)
            return "the record at " + std::to_string(k + 1) +
                   (typed.records[k].startsAPage ? " holds" : " lacks") +
                   " a page's identity, in a whole wrap it " +
                   (whole.records[k].startsAPage ? "holds one" : "does not");
    return "records apart";
}

void expectAsAWholeWrap(const CanvasFieldModel& field, const std::string& after)
{
    const Layout typed = capture(field);
    const Layout whole = capture(*wholeWrapOf(field));
    EXPECT_TRUE(typed == whole) << after << ": " << pagesApart(typed, whole);
}

int lastPageStart(const CanvasFieldModel& field)
{
    int line = field.lines;
    while (line > 1 && field.PageAtLine[line - 1] == field.Pages)
        --line;
    return field.nLines[line];
}

} // namespace

TEST(ClosingReturnPage, theEmptyLineAfterItOpensAPageThatNoRecordNames)
{
    const ClosingReturnCase cases[] = {{false, 300, 11}, {false, 342, 8}, {true, 300, 11}};
    const QString firstParagraph = QStringLiteral("a line\r");
    for (const ClosingReturnCase& c : cases) {
        SCOPED_TRACE(std::string(c.smartBreaks ? "smart breaks, " : "plain breaks, ") +
                     std::to_string(c.paragraphs) + " paragraphs on pages of " +
                     std::to_string(c.pageHeight));
        const auto field = oneLineParagraphs(c.paragraphs, c.pageHeight, c.smartBreaks);
        typeIn(*field, field->textLength() + 1, QStringLiteral("\r"));
        ASSERT_LE(lastPageStart(*field), field->textLength()) << "the last page opens on a record";
        const int pages = field->Pages;

        takeBack(*field, static_cast<int>(firstParagraph.size()) + 1,
                 static_cast<int>(firstParagraph.size()));
        ASSERT_EQ(field->Pages, pages);
        // One past the last character: the text has no character there, and so no record.
        ASSERT_EQ(lastPageStart(*field), field->textLength() + 1) << "the empty line opens the last page";
        expectAsAWholeWrap(*field, "the first paragraph taken back");

        typeIn(*field, 1, firstParagraph);
        expectAsAWholeWrap(*field, "the first paragraph typed again");
        takeBack(*field, static_cast<int>(firstParagraph.size()) + 1,
                 static_cast<int>(firstParagraph.size()));
        expectAsAWholeWrap(*field, "the first paragraph taken back again");
    }
}
