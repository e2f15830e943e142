/*
 * Exports small scripts to FDX, reads the result back as an XML tree and compares the sections
 * around the script text, from element settings and page layout to scene number options. Each test
 * sets preferences, globals or gathered export data, adds an Action paragraph so that the script
 * has a body, then calls exportAndRead and picks nodes out of the tree. Tests with a case table
 * export once per row on the same fixture, so a row must set whatever the row before it changed.
 * Where escaping or indentation matters, the raw file is searched too, because the parsed tree no
 * longer shows it.
 */
#include "FdxExport.h"

#include <QFile>

using namespace FdxTree;

namespace {

// Four hex digits each for red, green and blue. A run with a style of its own is listed with its
// colour even when that is plain black.
const QString black = QStringLiteral("#000000000000");

// A style record of the editor's form: position, "|", then 27 flags; the break flag on position 1.
QString styleRecord(int position, bool bold, const char* rgb = "000000000", const char* alignment = "0")
{
    // The flags add up to 27: bold, two zeros, nine colour digits, one alignment digit, a zero,
    // the break flag and twelve closing characters. So rgb needs nine digits, three per colour,
    // and alignment one digit, or everything behind them shifts. U+00AC ends the record, which
    // lets records be joined with +.
    return QString::number(position) + QLatin1Char('|') + (bold ? "1" : "0") + "00" + QLatin1String(rgb) +
           QLatin1String(alignment) + "0" + (position == 1 ? "1" : "0") + "00000.000.00" + QChar(0x00AC);
}

class FdxSections : public FdxExport
{
protected:
    // The root holds eight ElementSettings nodes side by side, told apart by their Type attribute,
    // so the node name does not find the right one. Gives null when no node has the type.
    const XmlNode* elementSetting(const XmlNode* root, const QString& type)
    {
        for (const XmlNode* setting : elements(root, QStringLiteral("ElementSettings"))) {
            if (setting->attribute(QStringLiteral("Type")) == type)
                return setting;
        }
        return nullptr;
    }

    // The value is a distance in inches from the left edge of the page, not the width of the
    // margin: a right margin of 1.13 on a page 8.5 inches wide reads 7.37.
    QString rightIndent(const XmlNode* root, const QString& type)
    {
        return element(elementSetting(root, type), QStringLiteral("ParagraphSpec"))
            ->attribute(QStringLiteral("RightIndent"));
    }

    // Gives empty bytes when the file cannot be opened, so a search for expected text then fails.
    QByteArray fileBytes()
    {
        QFile file(target());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

// The right indent is the page width in inches less the right margin, given to two decimals and
// held to at most 8.00.
TEST_F(FdxSections, elementRightIndentsFollowThePageAndStopAtEightInches)
{
    struct IndentCase
    {
        // In points, 72 to the inch, so 612 is 8.5 inches.
        int pageWidth;
        // Stored right margin of the Shot element in inches, as text. The other three elements
        // keep their default margins, so their columns change with the page width alone.
        const char* shotRM;
        const char* general;
        const char* parenthetical;
        const char* dialogue;
        const char* shot;
    };
    // 595 points are 8.264 inches, so General gives 8.264 - 1.13 = 7.13. The Shot rows test both
    // sides of the limit: 8.5 - 0.49 = 8.01 is cut to 8.00, while 8.5 - 0.51 = 7.99 stays. An
    // empty margin counts as 0 and ends at the limit as well.
    const IndentCase cases[] = {
        {612, "1.13", "7.37", "5.25", "6.25", "7.37"}, {595, "1.13", "7.13", "5.01", "6.01", "7.13"},
        {612, "0.49", "7.37", "5.25", "6.25", "8.00"}, {612, "0.51", "7.37", "5.25", "6.25", "7.99"},
        {612, "", "7.37", "5.25", "6.25", "8.00"},     {595, "0", "7.13", "5.01", "6.01", "8.00"},
    };
    addParagraph(2, QStringLiteral("Action."));
    for (const IndentCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.pageWidth) + " " + c.shotRM);
        fdxWindow->script.PageWidth = c.pageWidth;
        prefs().PutString(QStringLiteral("ShotRM"), QLatin1String(c.shotRM));
        const XmlNode* root = exportAndRead();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(QStringList({rightIndent(root, "General"), rightIndent(root, "Parenthetical"),
                               rightIndent(root, "Dialogue"), rightIndent(root, "Shot")}),
                  QStringList({c.general, c.parenthetical, c.dialogue, c.shot}));
    }
}

// Stored margin, spacing and alignment reach the file; the stored return key and shortcut do not.
TEST_F(FdxSections, elementSettingsTakeTheStoredFormatsButFixedBehaviour)
{
    prefs().PutString(QStringLiteral("ShotLM"), QStringLiteral("1.5"));
    // Line spacing is stored as a code: 1 is written as 1.5, and 2 as 2. Alignment code 3 below is
    // written as Full.
    prefs().PutInteger(QStringLiteral("ShotLS"), 1);
    prefs().PutInteger(QStringLiteral("DialogueLS"), 2);
    prefs().PutInteger(QStringLiteral("ShotAlignment"), 3);
    // Both values differ from the expected Action and 7, so a stored value that got through to the
    // Behavior node would show.
    prefs().PutInteger(QStringLiteral("ShotReturn"), 5);
    prefs().PutInteger(QStringLiteral("ShotSK"), 2);
    addParagraph(2, QStringLiteral("Action."));
    const XmlNode* root = exportAndRead();
    ASSERT_NE(root, nullptr);
    const XmlNode* shot = elementSetting(root, "Shot");
    EXPECT_EQ(names(shot), QStringList({"FontSpec", "ParagraphSpec", "Behavior"}));
    // The values come in the order the attributes have in the file. The first 1.5 is the left
    // indent, kept as stored and not padded to 1.50; the second is the line spacing made from code
    // 1.
    EXPECT_EQ(attributes(element(shot, "ParagraphSpec"), paragraphFormat),
              QStringList({"Full", "0.00", "Regular", "1.5", "7.37", "12", "1.5", "No"}));
    EXPECT_EQ(attributes(element(shot, "Behavior"), {"PaginateAs", "ReturnKey", "Shortcut"}),
              QStringList({"Scene Heading", "Action", "7"}));
    EXPECT_EQ(element(elementSetting(root, "Dialogue"), "ParagraphSpec")->attribute("Spacing"), "2");
}

// Margins are stored in inches and written in points; the header margin is half the top margin,
// the footer margin half the bottom one.
TEST_F(FdxSections, pageLayoutGivesMarginsInPointsAndHalvesForHeaderAndFooter)
{
    struct LayoutCase
    {
        const char* top;
        const char* bottom;
        bool smartBreaks;
        QStringList values; // BottomMargin, Break..., FooterMargin, HeaderMargin, TopMargin
    };
    // A top margin of 0.75 inch gives 54.00 and a header margin of 27.00; a bottom margin of 1
    // inch gives 72.00 and 36.00. That row has unequal margins so that mixing up top and bottom
    // would show. Empty text and text that is not a number both count as 0.
    const LayoutCase cases[] = {
        {"0.88", "0.88", false, {"63.36", "No", "31.68", "31.68", "63.36"}},
        {"0.75", "1", true, {"72.00", "Yes", "36.00", "27.00", "54.00"}},
        {"", "none", false, {"0.00", "No", "0.00", "0.00", "0.00"}},
    };
    addParagraph(2, QStringLiteral("Action."));
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.top);
        prefs().PutString(QStringLiteral("TM"), QLatin1String(c.top));
        prefs().PutString(QStringLiteral("BM"), QLatin1String(c.bottom));
        prefs().PutBoolean(QStringLiteral("SmartBreaks"), c.smartBreaks);
        const XmlNode* root = exportAndRead();
        ASSERT_NE(root, nullptr);
        const XmlNode* layout = element(root, QStringLiteral("PageLayout"));
        EXPECT_EQ(attributes(layout, {"BottomMargin", "BreakDialogueAndActionAtSentences", "FooterMargin",
                                      "HeaderMargin", "TopMargin"}),
                  c.values);
        EXPECT_EQ(layout->attribute("UseSmartQuotes"), "Yes");
    }
}

TEST_F(FdxSections, headerTagsBecomeLabelsOrTextAndRunsFollowTheStyleString)
{
    struct HeaderCase
    {
        const char* what;
        QString text;
        QString style;
        // A label is listed in brackets, a plain run as its text alone, and a styled run as style,
        // slash, colour, colon and text.
        QStringList runs;
    };
    const QString plain = styleRecord(1, false);
    // A "<" opens a new run, and what follows is kept as text if no ">" comes before the next "<"
    // or the end: "a<b<Page>c" gives "a", "<b", the label and "c". A finished tag that is not a
    // known label vanishes, as "<page>" does because of its small p. Positions in style records
    // count from 1, so the record at 2 makes the "b" of "ab" bold. Full red, 255, is expected as
    // FE01, which is 255 x 255 = 65025, not as FFFF.
    const HeaderCase cases[] = {
        {"page number then text", QStringLiteral("<Page>."), plain, {"[Page #]", "."}},
        {"text around labels; an unknown tag leaves nothing",
         QStringLiteral("Page <Page> of <Page X of Y>"),
         plain,
         {"Page ", "[Page #]", " of "}},
        {"the date", QStringLiteral("<Current Date>"), plain, {"[Date]"}},
        {"a tag other than the labels", QStringLiteral("Draft <Title>"), plain, {"Draft "}},
        {"a text that ends inside a tag",
         QStringLiteral("Draft <Titl & co"),
         plain,
         {"Draft ", "<Titl & co"}},
        {"a tag inside an unfinished tag", QStringLiteral("a<b<Page>c"), plain, {"a", "<b", "[Page #]", "c"}},
        {"a last \"<\"", QStringLiteral("x<"), plain, {"x", "<"}},
        {"\">\" outside a tag", QStringLiteral("a>b"), plain, {"a>b"}},
        {"tags compare exactly", QStringLiteral("<page>"), plain, {}},
        {"plain then bold",
         QStringLiteral("ab"),
         plain + styleRecord(2, true),
         {"a", "Bold/" + black + ":b"}},
        {"pure red", QStringLiteral("red"), styleRecord(1, false, "255000000"), {"/#FE0100000000:red"}},
        {"a carriage return joins its neighbours", QStringLiteral("ab\rcd\r"), plain, {"abcd"}},
        {"no style records", QStringLiteral("plain"), QString(), {"plain"}},
        {"a record past the text is skipped", QStringLiteral("ab"), plain + styleRecord(9, true), {"ab"}},
    };
    // Without this option no Header node is written, and the texts below would not reach the file.
    option("header");
    addParagraph(2, QStringLiteral("Action."));
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        exportRun.gathered.headerText = c.text;
        exportRun.gathered.headerStyle = c.style;
        const XmlNode* root = exportAndRead();
        ASSERT_NE(root, nullptr);
        const XmlNode* header = element(element(root, "HeaderAndFooter"), "Header");
        const QList<const XmlNode*> paragraphs = elements(header);
        // Returns in the text do not split the header, and a text that leaves no run still gives
        // its one paragraph. The check also guards the index below against an empty list.
        ASSERT_EQ(paragraphs.size(), 1);
        EXPECT_EQ(runs(paragraphs[0]), c.runs);
    }
}

TEST_F(FdxSections, headerParagraphTakesAlignmentFromItsFirstRecordAndTheGeneralMargins)
{
    option("header");
    option("footer");
    // This size shows in the bold run at the end of the test. A plain run is written as a bare
    // Text node without font attributes, whatever the size.
    prefs().PutInteger(QStringLiteral("ScriptHFontSize"), 10);
    addParagraph(2, QStringLiteral("Action."));
    exportRun.gathered.headerText = QStringLiteral("<Page>.");
    // Spelled out because styleRecord sets the fourteenth flag to 0 and here it is 1. The
    // thirteenth flag is the alignment, where 2 stands for Right.
    exportRun.gathered.headerStyle = QStringLiteral("1|00000000000021100000.000.00") + QChar(0x00AC);
    exportRun.gathered.footerText = QString();
    const XmlNode* root = exportAndRead();
    ASSERT_NE(root, nullptr);
    const XmlNode* header = element(element(root, "HeaderAndFooter"), "Header");
    // The right indent is the General right margin with its sign turned, -1.13, and not the 7.37
    // found in the element settings. The left indent is the General 1.25.
    EXPECT_EQ(attributes(element(header, "Paragraph"), paragraphFormat),
              QStringList({"Right", "0.00", "Regular", "1.25", "-1.13", "0", "1", "No"}));
    EXPECT_EQ(element(element(root, "HeaderAndFooter"), "Footer")->childCount(), 1) << "its line end alone";
    // Label and text are siblings inside the paragraph, in the order of the header text, and the
    // empty footer keeps its two tags on lines of their own.
    EXPECT_TRUE(fileBytes().contains("        <Header>\n"
                                     "            <Paragraph Alignment=\"Right\" FirstIndent=\"0.00\" "
                                     "Leading=\"Regular\" LeftIndent=\"1.25\" RightIndent=\"-1.13\" "
                                     "SpaceBefore=\"0\" Spacing=\"1\" StartsNewPage=\"No\">\n"
                                     "                <DynamicLabel Type=\"Page #\"/>\n"
                                     "                <Text>.</Text>\n"
                                     "            </Paragraph>\n"
                                     "        </Header>\n"
                                     "        <Footer>\n"
                                     "        </Footer>\n"));

    // The options and the font size stay set for this second export; the header text and its style
    // are what change.
    exportRun.gathered.headerText = QStringLiteral("b");
    exportRun.gathered.headerStyle = styleRecord(1, true);
    ASSERT_NE(exportAndRead(), nullptr);
    EXPECT_TRUE(fileBytes().contains("Size=\"10\" Style=\"Bold\">b</Text>"));
}

TEST_F(FdxSections, smartTypeWritesTheListsAsHeldWithTheirSeparators)
{
    // The lists are static and other tests assign them, so they return to their defaults first.
    // The counts 15 and 13 and the "(V.O.)" expected below rest on those defaults.
    CanvasFieldGlobals::resetAC();
    // One entry is held twice and the order is not alphabetical, so sorting the list or dropping
    // duplicates on export would break the comparison below.
    CanvasFieldGlobals::ACLocations = {QStringLiteral("BAR & GRILL"), QStringLiteral("\"THE\" PUB"),
                                       QStringLiteral("BAR & GRILL")};
    addParagraph(2, QStringLiteral("Action."));
    const XmlNode* root = exportAndRead();
    ASSERT_NE(root, nullptr);
    const XmlNode* smartType = element(root, "SmartType");
    EXPECT_EQ(names(smartType), QStringList({"Characters", "Extensions", "SceneIntros", "Locations",
                                             "TimesOfDay", "Transitions"}));
    EXPECT_TRUE(elements(element(smartType, "Characters")).isEmpty());
    EXPECT_EQ(text(element(element(smartType, "Extensions"), "Extension")), "(V.O.)");
    EXPECT_EQ(element(smartType, "SceneIntros")->attribute("Separator"), ". ");
    EXPECT_EQ(element(smartType, "TimesOfDay")->attribute("Separator"), " - ");
    EXPECT_EQ(elements(element(smartType, "TimesOfDay")).size(), 15);
    EXPECT_EQ(elements(element(smartType, "Transitions")).size(), 13);
    EXPECT_EQ(text(element(element(smartType, "Transitions"), "Transition")), "CUT TO:");
    QStringList locations;
    for (const XmlNode* location : elements(element(smartType, "Locations")))
        locations << text(location);
    EXPECT_EQ(locations, CanvasFieldGlobals::ACLocations);
    // Quotation marks stay bare in element text, while in an attribute value they are written as
    // entities.
    EXPECT_TRUE(fileBytes().contains("            <Location>\"THE\" PUB</Location>\n"));
    // An empty list still gets its opening and closing tags.
    EXPECT_TRUE(fileBytes().contains("        <Characters>\n        </Characters>\n"));
}

// Preference and attribute names cross over: the switch DialogueBottom ends up in BottomOfPage,
// and the label DBottomLabel in the attribute DialogueBottom. SceneTop and STopLabel cross in the
// same way into SceneTopOfNext and SceneTop.
TEST_F(FdxSections, moresAndContinuedsCrossSwitchesAndLabels)
{
    prefs().PutBoolean(QStringLiteral("DialogueBottom"), false);
    prefs().PutBoolean(QStringLiteral("SceneTop"), true);
    prefs().PutString(QStringLiteral("DBottomLabel"), QStringLiteral("\"MORE\""));
    // The switch for this label is on, yet the empty label is written as it is, without a default
    // text in its place.
    prefs().PutString(QStringLiteral("STopLabel"), QString());
    addParagraph(2, QStringLiteral("Action."));
    const XmlNode* root = exportAndRead();
    ASSERT_NE(root, nullptr);
    const XmlNode* mores = element(root, "MoresAndContinueds");
    EXPECT_EQ(attributes(element(mores, "DialogueBreaks"), {"BottomOfPage", "DialogueBottom"}),
              QStringList({"No", "\"MORE\""}));
    EXPECT_EQ(attributes(element(mores, "SceneBreaks"), {"SceneTop", "SceneTopOfNext"}),
              QStringList({"", "Yes"}));
    EXPECT_EQ(element(mores, "FontSpec")->attribute("Style"), "");
    // The tree gives the label back with plain quotation marks, so the escaping has to be looked
    // up in the file. A bare quotation mark there would end the attribute value early.
    EXPECT_TRUE(fileBytes().contains("DialogueBottom=\"&quot;MORE&quot;\""));
}

TEST_F(FdxSections, sceneNumberOptionsPlaceTheRightNumberFromThePageWidth)
{
    struct SceneNumberCase
    {
        int pageWidth;
        const char* left;
        const char* right;
        bool onLeft;
        bool onRight;
        QStringList values;
    };
    // The right location is page width less margin: 8.5 - 0.75 = 7.75, and 8.264 - 0.75 = 7.51. An
    // empty margin counts as 0 and gives 8.50, so the eight-inch limit of the element indents does
    // not apply here. The left location is passed on as text, which is why "left" comes out
    // unchanged.
    const SceneNumberCase cases[] = {
        {612, "0.75", "0.75", true, true, {"0.75", "7.75", "Yes", "Yes"}},
        {595, "0.75", "0.75", false, true, {"0.75", "7.51", "No", "Yes"}},
        {612, "left", "", true, false, {"left", "8.50", "Yes", "No"}},
    };
    // This switch brings the section into the file; the left and right switches below set its Yes
    // and No values.
    exportRun.exportSceneNumbers = true;
    addParagraph(2, QStringLiteral("Action."));
    for (const SceneNumberCase& c : cases) {
        SCOPED_TRACE(c.left);
        fdxWindow->script.PageWidth = c.pageWidth;
        prefs().PutString(QStringLiteral("sceneNumberLM"), QLatin1String(c.left));
        prefs().PutString(QStringLiteral("sceneNumberRM"), QLatin1String(c.right));
        exportRun.exportSceneNumberLeft = c.onLeft;
        exportRun.exportSceneNumberRight = c.onRight;
        const XmlNode* root = exportAndRead();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(names(root).last(), "SceneNumberOptions");
        EXPECT_EQ(attributes(element(root, "SceneNumberOptions"),
                             {"LeftLocation", "RightLocation", "ShowNumbersOnLeft", "ShowNumbersOnRight"}),
                  c.values);
    }
}
