/*
 * Checks how a gathered script becomes the paragraphs of an FDX document: their types, scene
 * numbers, formats, capitals and styled runs, and the progress reported on the way. The tests
 * build text and character records side by side with addParagraph and restyle, export them, and
 * mostly compare strings made from the node tree read back from the file. Record 0 stands before
 * the first character, so the record of a character is its text index plus one. The export job is
 * shared by a whole test, so loops that build a script for each case clear the previous one first.
 */
#include "FdxExport.h"

#include <QFile>

using namespace FdxTree;

namespace {

class FdxContent : public FdxExport
{
protected:
    // Every call runs the whole export again and replaces the document that owns the nodes, so
    // pointers from an earlier call are dangling afterwards. A failed export gives an empty list,
    // which the callers notice by its size or contents.
    QList<const XmlNode*> paragraphs()
    {
        const XmlNode* root = exportAndRead();
        return root ? elements(element(root, QStringLiteral("Content")), QStringLiteral("Paragraph"))
                    : QList<const XmlNode*>();
    }
};

void bold(charProps& record)
{
    record.bold = true;
}

} // namespace

TEST_F(FdxContent, sceneHeadingsAreNumberedThroughTheExportAndCapitalsFollowTheElement)
{
    const std::pair<int, QString> script[] = {
        {1, QStringLiteral("int. house - day")},
        {3, QStringLiteral("anna")},
        {5, QStringLiteral("hello there")},
        {1, QString()},
        {6, QStringLiteral("cut to:")},
        {7, QStringLiteral("close on anna")},
        {1, QStringLiteral("ext. stra\u00dfe \u2013 \u00e9t\u00e9")},
        {2, QStringLiteral("action stays")},
    };
    for (const auto& [element, text] : script)
        addParagraph(element, text);
    // The same gathered script is exported twice, so the numbers may change with the flag while
    // the types and texts must not.
    for (const bool numbered : {true, false}) {
        SCOPED_TRACE(numbered);
        exportRun.exportSceneNumbers = numbered;
        QStringList numbers, types, texts;
        for (const XmlNode* paragraph : paragraphs()) {
            numbers << attributes(paragraph, {"Number"});
            types << paragraph->attribute(QStringLiteral("Type"));
            // Runs are joined with a bar, so an unwanted split inside a paragraph would show up in
            // the text.
            texts << runs(paragraph).join(QLatin1Char('|'));
        }
        // The scene heading without text still takes number 2, which makes the last heading 3.
        EXPECT_EQ(numbers, numbered ? QStringList({"1", "-", "-", "2", "-", "-", "3", "-"})
                                    : QStringList({"-", "-", "-", "-", "-", "-", "-", "-"}));
        EXPECT_EQ(types, QStringList({"Scene Heading", "Character", "Dialogue", "Scene Heading", "Transition",
                                      "Shot", "Scene Heading", "Action"}));
        // "ß" keeps its length: a longer capital would shift every later record.
        EXPECT_EQ(texts,
                  QStringList({"INT. HOUSE - DAY", "ANNA", "hello there", "", "CUT TO:", "CLOSE ON ANNA",
                               QStringLiteral("EXT. STRA\u00dfE \u2013 \u00c9T\u00c9"), "action stays"}));
    }
}

TEST_F(FdxContent, aParagraphCarriesItsOwnFormatOnlyWhereItDiffersFromItsElement)
{
    struct FormatCase
    {
        const char* what;
        int element;
        GatheredFormat format;
        QStringList attributes; // the eight format attributes, "-" when absent
    };
    const QStringList none = {"-", "-", "-", "-", "-", "-", "-", "-"};
    // A margin of "0.00" and a space before of -1 stand for the element's own value. As soon as
    // one value differs, all eight attributes are expected. The right indent is measured from the
    // left edge of the page: 612 points are 8.5 inches, so a right margin of 1.00 gives 7.50.
    // Space before is 12 for each blank line, so two lines give 24, and line spacing 0, 1 and 2 is
    // written as 1, 1.5 and 2.
    const FormatCase cases[] = {
        {"the element's own format", 2, {}, none},
        {"two blank lines before",
         2,
         {0, "0.00", "0.00", 2, 0},
         {"Left", "0.00", "Regular", "1.25", "7.37", "24", "1", "No"}},
        {"one and a half spaced",
         2,
         {0, "0.00", "0.00", -1, 1},
         {"Left", "0.00", "Regular", "1.25", "7.37", "12", "1.5", "No"}},
        {"double spaced",
         2,
         {0, "0.00", "0.00", -1, 2},
         {"Left", "0.00", "Regular", "1.25", "7.37", "12", "2", "No"}},
        {"a right margin of its own",
         2,
         {0, "0.00", "1.00", -1, 0},
         {"Left", "0.00", "Regular", "1.25", "7.50", "12", "1", "No"}},
        {"a left margin of its own",
         2,
         {0, "2.00", "0.00", -1, 0},
         {"Left", "0.00", "Regular", "2.00", "7.37", "12", "1", "No"}},
        {"a right-aligned transition, its element's alignment",
         6,
         {2, "0.00", "0.00", -1, 0},
         {"Right", "0.00", "Regular", "3.75", "7.37", "12", "1", "No"}},
        {"centred dialogue",
         5,
         {1, "0.00", "0.00", -1, 0},
         {"Center", "0.00", "Regular", "2.50", "6.25", "0", "1", "No"}},
        {"no blank line before a scene heading",
         1,
         {0, "0.00", "0.00", 0, 0},
         {"Left", "0.00", "Regular", "1.25", "7.37", "0", "1", "No"}},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.what);
        exportRun.gathered.clear();
        addParagraph(c.element, QStringLiteral("Words."), c.format);
        const QList<const XmlNode*> found = paragraphs();
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(attributes(found[0], paragraphFormat), c.attributes);
        EXPECT_TRUE(found[0]->hasAttribute(QStringLiteral("Type")));
        // Scene numbers are off in this fixture by default, so even the scene heading case has
        // none.
        EXPECT_FALSE(found[0]->hasAttribute(QStringLiteral("Number")));
    }
    // All in one script, each paragraph still carries its own: nothing of one paragraph's format is
    // taken for the next's.
    exportRun.gathered.clear();
    // Here the first case alone has its format on character 1; the others carry theirs on the
    // return before them, so both places are tested.
    for (const FormatCase& c : cases)
        addParagraph(c.element, QStringLiteral("Words."), c.format);
    const QList<const XmlNode*> found = paragraphs();
    // Stops the test before the loop could index past the end of the cases.
    ASSERT_EQ(found.size(), static_cast<qsizetype>(std::size(cases)));
    for (qsizetype k = 0; k < found.size(); ++k) {
        SCOPED_TRACE(cases[k].what);
        EXPECT_EQ(attributes(found[k], paragraphFormat), cases[k].attributes);
    }
}

TEST_F(FdxContent, runsSplitAtEveryChangeOfStyleOrColourWithinAParagraph)
{
    struct RunCase
    {
        const char* what;
        // Runs inside the loop, after the previous script has been cleared, not while the table is
        // built.
        std::function<void()> gather;
        // One inner list for each paragraph, holding its runs in order.
        QList<QStringList> paragraphs;
    };
    const QString black = QStringLiteral("#000000000000");
    const RunCase cases[] = {
        {"a bold word in plain text",
         [this] {
             addParagraph(2, QStringLiteral("a bold word"));
             // The "b" is at text index 2 and so has record 3; records 3 to 6 cover "bold" and
             // leave a space on either side in the plain runs.
             restyle(3, 4, bold);
         },
         {{"a ", "Bold/" + black + ":bold", " word"}}},
        {"bold and italic",
         [this] {
             addParagraph(2, QStringLiteral("both"));
             restyle(1, 4, [](charProps& r) { r.bold = r.italic = true; });
         },
         {{"Bold+Italic/" + black + ":both"}}},
        {"all four styles",
         [this] {
             addParagraph(2, QStringLiteral("all"));
             restyle(1, 3, [](charProps& r) { r.bold = r.italic = r.underline = r.strikeout = true; });
         },
         {{"Bold+Italic+Underline+Strikeout/" + black + ":all"}}},
        {"red and white without a style",
         [this] {
             addParagraph(2, QStringLiteral("rw"));
             // A colour byte is written as its value times 255 in four hex digits: 255 * 255 is
             // 65025, or FE01. The style before the slash is empty, since colour alone is enough
             // to split a run.
             restyle(1, 1, [](charProps& r) { r.textcolor = 0xFF0000; });
             restyle(2, 1, [](charProps& r) { r.textcolor = 0xFFFFFF; });
         },
         {{"/#FE0100000000:r", "/#FE01FE01FE01:w"}}},
        {"a change of style on a carriage return splits nothing",
         [this] {
             addParagraph(2, QStringLiteral("one"));
             addParagraph(2, QStringLiteral("two"));
             // Record 4 is the return between "one" and "two", which belongs to no run.
             restyle(4, 1, [](charProps& r) {
                 r.bold = true;
                 r.textcolor = 0xFF;
             });
         },
         {{"one"}, {"two"}}},
        {"two carriage returns give an empty paragraph, and so does a last one",
         [this] {
             addParagraph(2, QStringLiteral("a"));
             addParagraph(2, QString());
             addParagraph(2, QStringLiteral("b"));
             // The text is now "a", return, return, "b", return; the closing return opens a fourth
             // paragraph with one empty run.
             addParagraph(2, QString());
         },
         {{"a"}, {""}, {"b"}, {""}}},
        {"escaped characters; quotes stay",
         [this] { addParagraph(2, QStringLiteral("<&> \"q\" 'a'")); },
         {{"<&> \"q\" 'a'"}}},
        {"an accented letter and a pair keep the records in step",
         [this] {
             addParagraph(2, QStringLiteral("\u00e9x\U0001F600y"));
             // Records follow UTF-16 units, not letters or bytes: the accented letter has record
             // 1, "x" 2, the surrogate pair 3 and 4, and "y" 5. Counting the pair as one would
             // make the wrong character bold.
             restyle(2, 1, bold);
             restyle(5, 1, bold);
         },
         {{QStringLiteral("\u00e9"), "Bold/" + black + ":x", QStringLiteral("\U0001F600"),
           "Bold/" + black + ":y"}}},
        {"characters past the last record are left out",
         [this] {
             addParagraph(2, QStringLiteral("kept"));
             // Adds text without records, so the text is longer than the records can describe.
             exportRun.gathered.text += QStringLiteral("lost");
         },
         {{"kept"}}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        exportRun.gathered.clear();
        c.gather();
        QList<QStringList> found;
        for (const XmlNode* paragraph : paragraphs())
            found << runs(paragraph);
        EXPECT_EQ(found, c.paragraphs);
    }
}

TEST_F(FdxContent, aScriptThatStartsWithAReturnStartsWithAnEmptyParagraphOfTheFirstElement)
{
    exportRun.exportSceneNumbers = true;
    // Record 1, which takes the element, is here the return itself. It sets the type of the
    // heading after it, and the empty paragraph before it comes out with the same type.
    addParagraph(1, QStringLiteral("\rint. house - day"));
    addParagraph(2, QStringLiteral("Rain."));
    QStringList types;
    QList<QStringList> found;
    for (const XmlNode* paragraph : paragraphs()) {
        types << paragraph->attribute(QStringLiteral("Type"));
        found << runs(paragraph);
    }
    EXPECT_EQ(types, QStringList({"Scene Heading", "Scene Heading", "Action"}));
    EXPECT_EQ(found, QList<QStringList>({{""}, {"INT. HOUSE - DAY"}, {"Rain."}}));
}

TEST_F(FdxContent, aStyledRunCarriesTheExportFontInOrder)
{
    exportRun.exportFont = QStringLiteral("Courier & Co");
    exportRun.exportSize = 14;
    addParagraph(2, QStringLiteral("ab"));
    restyle(2, 1, bold);
    ASSERT_NE(exportAndRead(), nullptr);
    // The raw bytes are compared because the node tree would hide the indentation, the order of
    // the attributes and the escaped ampersand.
    QFile file(target());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("            <Text>a</Text>\n"
                                        "            <Text AdornmentStyle=\"0\" Background=\"#FFFFFFFFFFFF\" "
                                        "Color=\"#000000000000\" Font=\"Courier &amp; Co\" RevisionID=\"0\" "
                                        "Size=\"14\" Style=\"Bold\">b</Text>\n"
                                        "        </Paragraph>\n"));
}

TEST_F(FdxContent, progressAdvancesByEachRunsBytes)
{
    addParagraph(2, QStringLiteral("ab\u00e9"));
    restyle(3, 1, bold);
    addParagraph(2, QStringLiteral("c"));
    // Drops the calls made before the export. paragraphs() must then run just once, as a second
    // export would add its own calls to the list.
    fdxWindow->bar.calls.clear();
    ASSERT_EQ(paragraphs().size(), 2);
    // The values are running totals of UTF-8 bytes: "ab" gives 2, the bold accented letter adds
    // two for 4, and "c" makes 5. The return between the paragraphs adds nothing.
    EXPECT_EQ(fdxWindow->bar.calls, QStringList({"setValue 2", "setValue 4", "setValue 5"}));
}
