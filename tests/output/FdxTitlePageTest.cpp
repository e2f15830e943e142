/*
 * Checks how title page text becomes paragraphs and runs in the exported file. Most tests take an
 * empty context, append paragraphs with addTitleParagraph and hand it to titleParagraphs, which
 * exports it and returns the paragraph nodes read back; the last test goes through the main
 * window's title page field instead. Text and character properties run in parallel, so whatever
 * adds a character must add its properties too.
 */
#include "FdxExport.h"

using namespace FdxTree;

namespace {

// The defaults describe a paragraph that looks like a left-aligned General element. A margin of
// "0.00" means that the General margin applies, not a margin of zero.
struct TitleFormat
{
    int alignment = 0;
    QString LM = QStringLiteral("0.00");
    QString RM = QStringLiteral("0.00");
    // Blank lines before the paragraph, written as 12 points each: 2 gives 24.
    int spaceBefore = 0;
    // 0 is single, 1 is one and a half, 2 is double spacing.
    float lineSpacing = 0;
};

class FdxTitlePage : public FdxExport
{
protected:
    void SetUp() override
    {
        // Runs first, since the option and the paragraph are added to what the base fixture sets
        // up.
        FdxExport::SetUp();
        option("titlepage");
        addParagraph(2, QStringLiteral("Action."));
    }

    // Appends a title page paragraph, its format on its first character or on the return before it.
    static void addTitleParagraph(FinalDraftContext& context, int element, const QString& text,
                                  TitleFormat format = {})
    {
        // One properties record carries the whole paragraph format; the characters of the text get
        // plain records, except the very first of the page.
        charProps paragraph;
        paragraph.isLineBreak = true;
        paragraph.setElement(element);
        paragraph.setAlignment(format.alignment);
        paragraph.setLM(format.LM);
        paragraph.setRM(format.RM);
        paragraph.setSpacebefore(format.spaceBefore);
        paragraph.setLinespacing(format.lineSpacing);
        // A page that is still empty has no return to carry the format. The first paragraph
        // therefore needs at least one character, or there would be no entry 1 to put the format
        // on.
        const bool first = context.titlePageText.isEmpty();
        if (!first) {
            context.titlePageText += QChar(13);
            context.titlePageProps.append(paragraph);
        }
        context.titlePageText += text;
        for (qsizetype k = 0; k < text.size(); ++k)
            context.titlePageProps.append(charProps{});
        // Properties count from 1 like text positions, with entry 0 in front of the first
        // character, so entry 1 belongs to the first letter.
        if (first)
            context.titlePageProps[1] = paragraph;
    }

    // Passing null for the title page leaves its text empty, so a test adds to a blank page.
    FinalDraftContext context() const { return FinalDraftContext::fromFields(fdxWindow->script, nullptr); }

    // A failed export gives an empty list, which the size check of a caller then reports. The
    // nodes returned belong to the tree that readBack gives.
    QList<const XmlNode*> titleParagraphs(const FinalDraftContext& context)
    {
        if (!FinalDraftModule::buildFDX(exportRun, context))
            return {};
        const XmlNode* titlePage = element(readBack(), QStringLiteral("TitlePage"));
        EXPECT_EQ(names(titlePage), QStringList({"Content"}));
        return elements(element(titlePage, QStringLiteral("Content")));
    }
};

} // namespace

TEST_F(FdxTitlePage, aParagraphCarriesItsFormatWhereItDiffersFromTheGeneralElement)
{
    struct TitleCase
    {
        const char* what;
        int generalAlignment;
        TitleFormat format;
        QStringList attributes;
    };
    // A dash stands for an attribute that is absent. A paragraph formatted like General carries
    // none of the eight.
    const QStringList none = {"-", "-", "-", "-", "-", "-", "-", "-"};
    // A single difference brings in the full set: spacing code 1 alone also writes the General
    // margins 1.25 and 7.37. A right margin of 1.00 becomes 8.5 - 1.00 = 7.50. The last two rows
    // show that the comparison is with the current General alignment and not with Left.
    const TitleCase cases[] = {
        {"single, left, as General", 0, {}, none},
        {"one and a half spaced",
         0,
         {0, "0.00", "0.00", 0, 1},
         {"Left", "0.00", "Regular", "1.25", "7.37", "0", "1.5", "No"}},
        {"double spaced after two blank lines",
         0,
         {0, "0.00", "0.00", 2, 2},
         {"Left", "0.00", "Regular", "1.25", "7.37", "24", "2", "No"}},
        {"margins of its own",
         0,
         {0, "2.00", "1.00", 0, 0},
         {"Left", "0.00", "Regular", "2.00", "7.50", "0", "1", "No"}},
        {"left under a centred General", 1, {}, {"Left", "0.00", "Regular", "1.25", "7.37", "0", "1", "No"}},
        {"centred under a centred General", 1, {1, "0.00", "0.00", 0, 0}, none},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before context() is called, because the context is made from the fields of the
        // script.
        fdxWindow->script.elementDict.setValue(QStringLiteral("GeneralAlignment"), c.generalAlignment);
        FinalDraftContext title = context();
        addTitleParagraph(title, 0, QStringLiteral("A Title"), c.format);
        const QList<const XmlNode*> paragraphs = titleParagraphs(title);
        ASSERT_EQ(paragraphs.size(), 1);
        EXPECT_EQ(attributes(paragraphs[0], paragraphFormat + QStringList({"Type", "Number"})),
                  c.attributes + QStringList({"-", "-"}));
    }
}

TEST_F(FdxTitlePage, paragraphsAndRunsAsWrittenWithoutCapitals)
{
    FinalDraftContext title = context();
    // Element 1 is a scene heading, which the script body writes in capitals; on the title page
    // its small letters stay.
    addTitleParagraph(title, 1, QStringLiteral("a bold title"));
    addTitleParagraph(title, 0, QString());
    addTitleParagraph(title, 3, QStringLiteral("by anna & bo"));
    addTitleParagraph(title, 0, QString());
    // Positions 3 to 6 are the word "bold" in "a bold title", so the line splits into three runs.
    for (int position = 3; position <= 6; ++position)
        title.titlePageProps[position].bold = true;
    QList<QStringList> found;
    for (const XmlNode* paragraph : titleParagraphs(title))
        found << runs(paragraph);
    // An empty paragraph, also the one at the end, holds one empty run.
    EXPECT_EQ(found, QList<QStringList>(
                         {{"a ", "Bold/#000000000000:bold", " title"}, {""}, {"by anna & bo"}, {""}}));

    EXPECT_TRUE(titleParagraphs(context()).isEmpty()) << "an empty title page";
}

TEST_F(FdxTitlePage, aTitlePageThatStartsWithAReturnStartsWithAnEmptyLine)
{
    FinalDraftContext title = context();
    const TitleFormat centred{1, "0.00", "0.00", 0, 1};
    // The page text becomes two returns followed by "MY STORY", which makes two empty lines before
    // the title. The return at position 1 gives its format to the first line, as first character,
    // and to the second, as the return before it.
    addTitleParagraph(title, 0, QStringLiteral("\r"), centred);
    addTitleParagraph(title, 0, QStringLiteral("MY STORY"), centred);
    QList<QStringList> found;
    QStringList alignments;
    for (const XmlNode* paragraph : titleParagraphs(title)) {
        found << runs(paragraph);
        alignments << paragraph->attribute(QStringLiteral("Alignment"));
    }
    EXPECT_EQ(found, QList<QStringList>({{""}, {""}, {"MY STORY"}}));
    EXPECT_EQ(alignments, QStringList({"Center", "Center", "Center"}));
}

TEST_F(FdxTitlePage, theMainWindowsTitlePageFieldIsWritten)
{
    // A carriage return separates the paragraphs here, and the empty style string leaves both of
    // them plain.
    fdxWindow->titlePage.setTextAndStyle(QStringLiteral("My Story\rby Anna"), QString());
    const XmlNode* root = exportAndRead();
    ASSERT_NE(root, nullptr);
    QList<QStringList> found;
    for (const XmlNode* paragraph : elements(element(element(root, "TitlePage"), "Content")))
        found << runs(paragraph);
    EXPECT_EQ(found, QList<QStringList>({{"My Story"}, {"by Anna"}}));
}
