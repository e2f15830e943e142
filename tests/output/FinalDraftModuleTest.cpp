/*
 * Checks the FDX export as a whole: the exact bytes of a short script, which sections appear and
 * in what order, repeated exports, characters that XML cannot hold, and failures. Tests fill
 * exportRun and the preferences through the fixture, run buildFDX, and then look at the file or at
 * the tree read back from it. Failure shows in two ways: a file that cannot be written makes
 * buildFDX return false, while a missing main window makes it throw. A run that returns false must
 * leave exportCommitted false and no document behind.
 */
#include "FdxExport.h"

#include "platform/RuntimeException.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>

#include <optional>

#include <unistd.h>

using namespace FdxTree;

namespace {

// An unreadable file gives empty bytes, so a comparison with the expected document fails.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first-run element formats on US Letter, as the element settings carry them.
QByteArray elementSettingsLines()
{
    struct Row
    {
        const char* type;
        const char* style;
        const char* alignment;
        // Both indents are inches from the left edge of the page, so the right one is 8.5 less the
        // right margin.
        const char* left;
        const char* right;
        const char* spaceBefore;
        // Equal to the element's own type except for Shot, which paginates as a Scene Heading.
        const char* paginateAs;
        const char* returnKey;
        const char* shortcut;
    };
    // The row order is the order of the blocks in the file, and the byte comparison depends on it.
    // It also matches the shortcuts, which run from 0 for General to 7 for Shot.
    const Row rows[] = {
        {"General", "", "Left", "1.25", "7.37", "0", "General", "General", "0"},
        {"Scene Heading", "AllCaps", "Left", "1.25", "7.37", "12", "Scene Heading", "Action", "1"},
        {"Action", "", "Left", "1.25", "7.37", "12", "Action", "Action", "2"},
        {"Character", "AllCaps", "Left", "3.50", "7.37", "12", "Character", "Dialogue", "3"},
        {"Parenthetical", "", "Left", "3.00", "5.25", "0", "Parenthetical", "Dialogue", "4"},
        {"Dialogue", "", "Left", "2.50", "6.25", "0", "Dialogue", "Character", "5"},
        {"Transition", "AllCaps", "Right", "3.75", "7.37", "12", "Transition", "Scene Heading", "6"},
        {"Shot", "AllCaps", "Left", "1.25", "7.37", "12", "Scene Heading", "Action", "7"},
    };
    QByteArray lines;
    for (const Row& row : rows) {
        lines +=
            QByteArray("    <ElementSettings Type=\"") + row.type + "\">\n" +
            "        <FontSpec AdornmentStyle=\"0\" Background=\"#FFFFFFFFFFFF\" Color=\"#000000000000\" "
            "Font=\"Courier\" RevisionID=\"0\" Size=\"12\" Style=\"" +
            row.style + "\">\n        </FontSpec>\n" + "        <ParagraphSpec Alignment=\"" + row.alignment +
            "\" FirstIndent=\"0.00\" Leading=\"Regular\" LeftIndent=\"" + row.left + "\" RightIndent=\"" +
            row.right + "\" SpaceBefore=\"" + row.spaceBefore +
            "\" Spacing=\"1\" StartsNewPage=\"No\">\n        </ParagraphSpec>\n" +
            "        <Behavior PaginateAs=\"" + row.paginateAs + "\" ReturnKey=\"" + row.returnKey +
            "\" Shortcut=\"" + row.shortcut + "\">\n        </Behavior>\n    </ElementSettings>\n";
    }
    return lines;
}

} // namespace

// Everything that reaches the file and is set here has a fixed value, so that the whole document
// can be compared as one string.
TEST_F(FdxExport, writesAShortScriptByteForByte)
{
    // Typed in small letters and expected in capitals, since the export capitalises scene
    // headings. The Action line holds characters that need escaping in XML.
    addParagraph(1, QStringLiteral("int. house - day"));
    addParagraph(2, QStringLiteral("Anna & Bo <run> \"now\"."));
    exportRun.exportSceneNumbers = true;
    // The right side is not switched on, and ShowNumbersOnRight is expected as No.
    exportRun.exportSceneNumberLeft = true;
    // These lists are static and shared with other tests, so all six and both separators are
    // assigned here. Two lists stay empty to show how a section without entries is written.
    CanvasFieldGlobals::ACCharacters = {QStringLiteral("ANNA")};
    CanvasFieldGlobals::ACExtensions = {};
    CanvasFieldGlobals::ACIntros = {QStringLiteral("INT")};
    CanvasFieldGlobals::ACLocations = {};
    CanvasFieldGlobals::ACTimes = {QStringLiteral("DAY")};
    CanvasFieldGlobals::ACTransitions = {QStringLiteral("CUT TO:")};
    CanvasFieldGlobals::ACIntroSeparator = QStringLiteral(". ");
    CanvasFieldGlobals::ACTimeSeparator = QStringLiteral(" - ");
    // The first entry names std::pair because the element type is deduced from it; the bare braces
    // after it could not supply one.
    for (const auto& [key, value] : {std::pair{"TM", "0.88"},
                                     {"BM", "0.88"},
                                     {"DBottomLabel", "(MORE)"},
                                     {"DTopLabel", "(CONT'D)"},
                                     {"SBottomLabel", "(CONTINUED)"},
                                     {"STopLabel", "CONTINUED:"},
                                     {"sceneNumberLM", "0.75"},
                                     {"sceneNumberRM", "0.75"}})
        prefs().PutString(QLatin1String(key), QLatin1String(value));
    for (const auto& [key, on] : {std::pair{"SmartBreaks", false},
                                  {"DialogueBottom", true},
                                  {"DialogueTop", true},
                                  {"SceneContinueds", false},
                                  {"SceneBottom", false},
                                  {"SceneTop", false}})
        prefs().PutBoolean(QLatin1String(key), on);

    ASSERT_TRUE(FinalDraftModule::buildFDX(exportRun));

    // In element text the ampersand and the angle brackets are escaped while quotation marks stay,
    // and the apostrophe in "(CONT'D)" stays bare in its attribute. The numbers follow from the
    // settings: 0.88 inch is 63.36 points, half of that is 31.68, and the right scene number
    // stands at 8.5 - 0.75 = 7.75. Attributes are in alphabetical order and indentation is four
    // spaces a level.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<FinalDraft DocumentType=\"Script\" Template=\"No\" Version=\"1\">\n"
        "    <Content>\n"
        "        <Paragraph Number=\"1\" Type=\"Scene Heading\">\n"
        "            <Text>INT. HOUSE - DAY</Text>\n"
        "        </Paragraph>\n"
        "        <Paragraph Type=\"Action\">\n"
        "            <Text>Anna &amp; Bo &lt;run&gt; \"now\".</Text>\n"
        "        </Paragraph>\n"
        "    </Content>\n"
        "    <PageLayout BackgroundColor=\"#FFFFFFFFFFFF\" BottomMargin=\"63.36\" "
        "BreakDialogueAndActionAtSentences=\"No\" DocumentLeading=\"Normal\" FooterMargin=\"31.68\" "
        "ForegroundColor=\"#000000000000\" HeaderMargin=\"31.68\" InvisiblesColor=\"#808080808080\" "
        "TopMargin=\"63.36\" UseSmartQuotes=\"Yes\">\n"
        "    </PageLayout>\n" +
        elementSettingsLines() +
        "    <SmartType>\n"
        "        <Characters>\n"
        "            <Character>ANNA</Character>\n"
        "        </Characters>\n"
        "        <Extensions>\n"
        "        </Extensions>\n"
        "        <SceneIntros Separator=\". \">\n"
        "            <SceneIntro>INT</SceneIntro>\n"
        "        </SceneIntros>\n"
        "        <Locations>\n"
        "        </Locations>\n"
        "        <TimesOfDay Separator=\" - \">\n"
        "            <TimeOfDay>DAY</TimeOfDay>\n"
        "        </TimesOfDay>\n"
        "        <Transitions>\n"
        "            <Transition>CUT TO:</Transition>\n"
        "        </Transitions>\n"
        "    </SmartType>\n"
        "    <MoresAndContinueds>\n"
        "        <FontSpec AdornmentStyle=\"0\" Background=\"#FFFFFFFFFFFF\" Color=\"#000000000000\" "
        "Font=\"Courier\" RevisionID=\"0\" Size=\"12\" Style=\"\">\n"
        "        </FontSpec>\n"
        "        <DialogueBreaks AutomaticCharacterContinueds=\"No\" BottomOfPage=\"Yes\" "
        "DialogueBottom=\"(MORE)\" DialogueTop=\"(CONT'D)\" TopOfNext=\"Yes\">\n"
        "        </DialogueBreaks>\n"
        "        <SceneBreaks ContinuedNumber=\"No\" SceneBottom=\"(CONTINUED)\" SceneBottomOfPage=\"No\" "
        "SceneTop=\"CONTINUED:\" SceneTopOfNext=\"No\">\n"
        "        </SceneBreaks>\n"
        "    </MoresAndContinueds>\n"
        "    <SceneNumberOptions LeftLocation=\"0.75\" RightLocation=\"7.75\" ShowNumbersOnLeft=\"Yes\" "
        "ShowNumbersOnRight=\"No\">\n"
        "    </SceneNumberOptions>\n"
        "</FinalDraft>\n";
    EXPECT_EQ(fileBytes(target()), expected);
    // The flag tells the caller that the document is in place; the failure tests below expect it
    // to stay false.
    EXPECT_TRUE(exportRun.exportCommitted);
}

TEST_F(FdxExport, sectionsFollowTheOptions)
{
    struct SectionCase
    {
        QStringList options;
        bool sceneNumbers;
        QStringList sections;
        QStringList headerAndFooter; // its children
    };
    // The page layout and the eight element settings, written whatever the options are.
    const QStringList common = {"PageLayout",      "ElementSettings", "ElementSettings",
                                "ElementSettings", "ElementSettings", "ElementSettings",
                                "ElementSettings", "ElementSettings", "ElementSettings"};
    // HeaderAndFooter comes right after Content and holds just the parts that were chosen.
    // TitlePage stands between the element settings and SmartType, and SceneNumberOptions comes
    // last. The first row expects no HeaderAndFooter at all, and its empty list of children stands
    // for the absent node.
    const SectionCase cases[] = {
        {{}, false, QStringList{"Content"} + common + QStringList{"SmartType", "MoresAndContinueds"}, {}},
        {{"footer"},
         false,
         QStringList{"Content", "HeaderAndFooter"} + common + QStringList{"SmartType", "MoresAndContinueds"},
         {"Footer"}},
        {{"header", "footer"},
         false,
         QStringList{"Content", "HeaderAndFooter"} + common + QStringList{"SmartType", "MoresAndContinueds"},
         {"Header", "Footer"}},
        {{"titlepage"},
         true,
         QStringList{"Content"} + common +
             QStringList{"TitlePage", "SmartType", "MoresAndContinueds", "SceneNumberOptions"},
         {}},
    };
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(c.options.join(QLatin1Char(',')).toStdString());
        // The rows share one exportRun, so options left from the row before would add sections.
        exportRun.gathered.options = {};
        // The pointer handed to option() is good for that one statement, because the Latin-1 bytes
        // behind it are a temporary.
        for (const QString& key : c.options)
            option(key.toLatin1().constData());
        exportRun.exportSceneNumbers = c.sceneNumbers;
        addParagraph(2, QStringLiteral("Action."));
        const XmlNode* root = exportAndRead();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(names(root), c.sections);
        EXPECT_EQ(names(element(root, QStringLiteral("HeaderAndFooter"))), c.headerAndFooter);
        // Drops the paragraph just exported, so the next row starts with an empty script again.
        exportRun.gathered.clear();
    }
}

// Whether header and footer are visible comes from the options, here the footer alone. The
// first-page switches and the starting page come from the preferences.
TEST_F(FdxExport, headerAndFooterSwitchesComeFromOptionsAndPreferences)
{
    option("footer");
    prefs().PutBoolean(QStringLiteral("ScriptFOnFirstPage"), true);
    prefs().PutBoolean(QStringLiteral("ScriptHOnFirstPage"), false);
    // The value lands in StartingPage, although its key speaks of the header.
    prefs().PutInteger(QStringLiteral("ScriptHFirstPage"), 5);
    addParagraph(2, QStringLiteral("Action."));
    const XmlNode* root = exportAndRead();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(
        attributes(element(root, QStringLiteral("HeaderAndFooter")),
                   {"FooterVisible", "FooterFirstPage", "HeaderVisible", "HeaderFirstPage", "StartingPage"}),
        QStringList({"Yes", "Yes", "No", "No", "5"}));
}

TEST_F(FdxExport, aSecondExportHoldsNothingOfTheFirst)
{
    addParagraph(2, QStringLiteral("first draft"));
    ASSERT_TRUE(FinalDraftModule::buildFDX(exportRun));
    // Empties the gathered script but leaves the export file as it is, so the second run writes to
    // the same path.
    exportRun.gathered.clear();
    addParagraph(2, QStringLiteral("second"));
    ASSERT_TRUE(FinalDraftModule::buildFDX(exportRun));
    const QByteArray bytes = fileBytes(target());
    EXPECT_FALSE(bytes.contains("first draft"));
    // One root and one declaration show that the second document replaced the first and was not
    // appended to it.
    EXPECT_EQ(bytes.count("<FinalDraft "), 1);
    EXPECT_EQ(bytes.count("<?xml"), 1);
}

// Control characters become spaces; U+FFFE, U+FFFF and a lone half of a surrogate pair are left out, so
// that a script holding them still exports.
TEST_F(FdxExport, charactersXmlCannotHoldBecomeSpacesOrAreLeftOutAndTabsStay)
{
    option("header");
    option("titlepage");
    // Traced through: the characters 0, 12 and 27 each turn into a space, which gives "a b c d";
    // the tab stays before "e"; U+FFFE, U+FFFF and the lone surrogate vanish, so "e", "f" and "g"
    // close up.
    addParagraph(2, QStringLiteral("a") + QChar(0) + QStringLiteral("b") + QChar(12) + QStringLiteral("c") +
                        QChar(27) + QStringLiteral("d\te") + QChar(0xFFFE) + QStringLiteral("f") +
                        QChar(0xFFFF) + QChar(0xD800) + QStringLiteral("g"));
    // Header and title page text reach the file by other routes than the script body, so each gets
    // a control character of its own.
    exportRun.gathered.headerText = QStringLiteral("h") + QChar(27) + QStringLiteral("i");
    fdxWindow->titlePage.setTextAndStyle(QStringLiteral("t") + QChar(12) + QStringLiteral("p"), QString());
    const XmlNode* root = exportAndRead();
    ASSERT_NE(root, nullptr);
    const XmlNode* content = element(root, QStringLiteral("Content"));
    EXPECT_EQ(runs(element(content, QStringLiteral("Paragraph"))), QStringList({"a b c d\tefg"}));
    const XmlNode* header =
        element(element(root, QStringLiteral("HeaderAndFooter")), QStringLiteral("Header"));
    EXPECT_EQ(runs(element(header, QStringLiteral("Paragraph"))), QStringList({"h i"}));
    const XmlNode* titleContent =
        element(element(root, QStringLiteral("TitlePage")), QStringLiteral("Content"));
    EXPECT_EQ(runs(element(titleContent, QStringLiteral("Paragraph"))), QStringList({"t p"}));
}

TEST_F(FdxExport, aDocumentThatCannotBeWrittenLeavesNoFileAndNoCommit)
{
    struct FailureCase
    {
        const char* what;
        QString text;
        // Puts a plain file where the folder should be, so that no file can be created below it.
        bool parentIsAFile;
        // Limit in bytes for the case of the full disk; without a value no limit is set. The XML
        // declaration alone has 38 characters, so 10 bytes cannot hold the document.
        std::optional<qint64> freeSpace;
    };
    const FailureCase cases[] = {
        {"a folder that cannot hold files", QStringLiteral("Fine."), true, std::nullopt},
        {"a full disk", QStringLiteral("Fine."), false, 10},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        exportRun.gathered.clear();
        addParagraph(2, c.text);
        const QString place = TestEnvironment::makeFolder(QStringLiteral("fdx-failure"));
        QString parent = place;
        if (c.parentIsAFile) {
            parent += QStringLiteral("/file");
            QFile(parent).open(QIODevice::WriteOnly);
        }
        exportRun.ExportFile = FolderItem(parent + QStringLiteral("/Story.fdx"));
        // Reset for each case, so that the check at the end speaks about this run.
        exportRun.exportCommitted = false;
        {
            // The limit lives in this block and is gone before the checks and the next case. It is
            // optional because one case runs without it.
            std::optional<FileSizeLimit> limit;
            if (c.freeSpace)
                limit.emplace(*c.freeSpace);
            EXPECT_FALSE(FinalDraftModule::buildFDX(exportRun));
        }
        EXPECT_FALSE(QFile::exists(target()));
        EXPECT_EQ(QDir(place).entryList(QDir::Files).size(), c.parentIsAFile ? 1 : 0);
        EXPECT_FALSE(exportRun.exportCommitted);
    }
}

TEST_F(FdxExport, aReadOnlyFolderGetsNoFile)
{
    // Permission bits do not hold root back, so the export would succeed and the test would fail
    // for no reason.
    if (geteuid() == 0)
        GTEST_SKIP() << "the administrator writes into a read-only folder";
    addParagraph(2, QStringLiteral("Fine."));
    // Without the write right no entry can be created in the folder. The execute right stays,
    // because a folder without it cannot be entered.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(FinalDraftModule::buildFDX(exportRun));
    // Restored before the checks, so that the folder can be emptied again whatever they find.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_FALSE(exportRun.exportCommitted);
}

TEST_F(FdxExport, aFailureCarriesTheWritersTrail)
{
    // Takes the main window away, which makes the export throw instead of returning false.
    App::instance().setMainWindowHost(nullptr);
    addParagraph(2, QStringLiteral("No window."));
    try {
        FinalDraftModule::buildFDX(exportRun);
        // Reached when nothing was thrown; without it the test would pass if buildFDX simply
        // returned.
        ADD_FAILURE() << "no failure without a main window";
    } catch (const RuntimeException& failure) {
        // The failing method adds its name to the message after a carriage return. Checking the
        // end alone leaves the wording of the failure itself open.
        EXPECT_TRUE(failure.Message.endsWith(QStringLiteral("\rFinalDraftModule.buildFDX")))
            << failure.Message.toStdString();
    }
    EXPECT_FALSE(QFile::exists(target()));
}
