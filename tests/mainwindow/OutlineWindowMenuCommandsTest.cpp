#include "ShellFixture.h"

#include "app/MenuBar1.h"
#include "app/MethodsOutlineState.h"
#include "app/MsgWindow.h"
#include "app/SavePrompt.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/commands/OutlineWindowMenuCommands.h"
#include "platform/WindowSplitter.h"
#include "undo/UndoableListbox.h"

#include <QLabel>

namespace {

class MenuCommands : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        window->deferredActions().GlitchAction.clear();
        CommandSurface::openWebPage = [this](const QUrl& page) {
            calls << QStringLiteral("open ") + page.toString();
        };
        Methods::setModalShow([this](QWidget& shown) {
            if (auto* prompt = qobject_cast<SavePrompt*>(&shown))
                prompt->ButtonPressed = promptAnswer;
            else
                calls << QStringLiteral("modal ") + shown.metaObject()->className();
        });
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            calls << QStringLiteral("message ") + box.windowTitle() + QStringLiteral(" | ") +
                         box.ExplanationText->text();
        });
    }

    void TearDown() override
    {
        CanvasFieldGlobals::WorkingCanvasField = nullptr;
        Methods::gotDictionary = false;
        Methods::HelpOpen = false;
        CommandSurface::openWebPage = [](const QUrl&) {};
        MsgWindow::setModalRunner({});
        ShellFixture::TearDown();
    }

    void run(const char* item)
    {
        EXPECT_TRUE(window->commandSurface().runMenuHandler(QLatin1String(item))) << item;
    }

    int promptAnswer = SavePrompt::Cancel;
};

const char* const ungated[] = {"FileRegisterScript",
                               "FileSubmitScript",
                               "FormatShowRuler",
                               "OptionsTitlePage",
                               "OptionsShowReferenceList",
                               "OptionsShowContentIcons",
                               "Help",
                               "HelpOnlineKnowledgeBase",
                               "HelpZuzodIvud",
                               "HelpSupport",
                               "HelpTipOfTheDay",
                               "HelpAbout"};

bool isUngated(const char* item)
{
    return std::any_of(std::begin(ungated), std::end(ungated),
                       [&](const char* name) { return qstrcmp(name, item) == 0; });
}

} // namespace

TEST_F(MenuCommands, everyItemOfTheTableHasItsHandlerAndTheFieldCommandsHaveNone)
{
    int entries = 0;
    for (const auto& command : OutlineWindowMenuCommands::table()) {
        EXPECT_TRUE(window->commandSurface().hasMenuHandler(QLatin1String(command.item))) << command.item;
        ++entries;
    }
    EXPECT_EQ(entries + 2, 63) << "with Undo and Redo";
    for (const char* name : {"EditUndo", "EditRedo"})
        EXPECT_TRUE(window->commandSurface().hasMenuHandler(QLatin1String(name)));
    for (const char* name : {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll", "FileQuit",
                             "FormatSceneNumbering", "FormatLineSpacing"})
        EXPECT_FALSE(window->commandSurface().hasMenuHandler(QLatin1String(name))) << name;
    for (const auto& command : OutlineWindowMenuCommands::table())
        EXPECT_EQ(command.gate == OutlineWindowMenuCommands::Gate::Always, isUngated(command.item))
            << command.item;
}

// A script paste holds the gate closed: nothing that touches the project may start meanwhile.
TEST_F(MenuCommands, aClosedGateStopsEveryGatedCommand)
{
    Methods::Controls = false;
    Methods::ProjectModified = true;
    Methods::gotDictionary = true;
    CanvasField* working = window->stepFields().NotesField;
    CanvasFieldGlobals::WorkingCanvasField = working;
    const int lineSpacing = working->SelLineSpacing;
    const int spaceBefore = working->SelSpaceBefore;
    window->WizardIndex = 3;
    const bool fullScript = window->scriptPage().ScriptField->FullContentMode;
    for (const auto& command : OutlineWindowMenuCommands::table())
        if (command.gate != OutlineWindowMenuCommands::Gate::Always)
            run(command.item);
    EXPECT_EQ(takeCalls(), QStringList());
    EXPECT_EQ(window->deferredActions().GlitchAction, QString());
    EXPECT_EQ(window->WizardIndex, 3);
    EXPECT_EQ(window->scriptPage().ScriptField->FullContentMode, fullScript);
    EXPECT_EQ(working->SelLineSpacing, lineSpacing);
    EXPECT_EQ(working->SelSpaceBefore, spaceBefore);
    EXPECT_FALSE(Methods::symbolOpen);
    Methods::Controls = true;
}

TEST_F(MenuCommands, theUngatedCommandsActWithTheGateClosed)
{
    const bool rulerShown = prefs().GetBoolean(QStringLiteral("ShowRuler"));
    prefs().PutString(QStringLiteral("MakerWebSite"), QStringLiteral("https://maker.example"));
    prefs().PutString(QStringLiteral("ScriptServiceSite"), QStringLiteral("https://register.example/"));
    Methods::tipArray = {QStringLiteral("A tip")};
    Methods::Controls = false;
    const bool icons = window->IconsVisible;
    const int list = window->ListPanel->currentIndex();

    for (const char* item : {"FormatShowRuler", "HelpSupport", "HelpTipOfTheDay", "FileRegisterScript",
                             "FileSubmitScript", "HelpOnlineKnowledgeBase"})
        run(item);
    EXPECT_NE(prefs().GetBoolean(QStringLiteral("ShowRuler")), rulerShown);
    EXPECT_EQ(takeCalls(), (QStringList{QStringLiteral("SupportWindow.showModal"),
                                        QStringLiteral("OutlineWindow.showTipWindow"),
                                        QStringLiteral("open https://register.example/registerscript.aspx"),
                                        QStringLiteral("open https://register.example/submitscript.aspx"),
                                        QStringLiteral("open https://maker.example/knowledge-base.aspx")}));
    run("OptionsShowContentIcons");
    EXPECT_NE(window->IconsVisible, icons);
    run("OptionsShowReferenceList");
    EXPECT_NE(window->ListPanel->currentIndex(), list);
    run("HelpZuzodIvud");
    EXPECT_TRUE(Methods::HelpOpen);
    EXPECT_TRUE(window->commandSurface().topToolbar->ButtonSelected(QStringLiteral("zuzodivud")));
    run("HelpZuzodIvud");
    EXPECT_FALSE(Methods::HelpOpen) << "twice returns to the state before";
    EXPECT_FALSE(window->commandSurface().topToolbar->ButtonSelected(QStringLiteral("zuzodivud")));
    run("OptionsTitlePage");
    EXPECT_EQ(window->TabsPanel->currentIndex(), 10);
    Methods::Controls = true;
    Methods::tipArray.clear();
}

TEST_F(MenuCommands, webPagesNeedAWebAddressInTheSettings)
{
    run("HelpOnlineKnowledgeBase");
    const QStringList told = takeCalls();
    ASSERT_EQ(told.size(), 1) << "none set: nothing opens and the writer is told which setting to fill";
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("message No Address Set. | "))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("\"MakerWebSite\""))) << told[0].toStdString();
    prefs().PutString(QStringLiteral("MakerWebSite"), QStringLiteral("file:///etc"));
    run("HelpOnlineKnowledgeBase");
    EXPECT_EQ(takeCalls(), QStringList()) << "not a web address: nothing opens";
}

TEST_F(MenuCommands, commandsPostTheirDeferredActionByName)
{
    const struct
    {
        const char* item;
        const char* action;
    } cases[] = {
        {"EditPasteAsScript", "PasteScript"},
        {"SceneNumberingLeft", "sceneNumberLeft"},
        {"SceneNumberingRight", "sceneNumberRight"},
        {"SceneNumberingOptions", "SceneNumbering"},
        {"FormatHeadersFooters", "HeaderFooter"},
        {"ToolsCharacterProfileWizard", "CharacterWizard"},
        {"ToolsDialogueSpotlight", "Spotlight"},
        {"ToolsAddCharactersFromScript", "addScriptCharacters"},
        {"SortCharactersAlphabetically", "SortAlphabetically"},
        {"SortCharactersSpeechCount", "SortSpeechCount"},
        {"ToolsWordCount", "WordCount"},
        {"OptionsProjectInfo", "ProjectInfo"},
        {"ScriptViewOptions", "ScriptModeOptions"},
        {"OptionsPreferences", "Preferences"},
        {"ScriptViewFullScript", "FullScriptMode"},
        {"ScriptViewStepByStep", "FullScriptMode"},
        {"FileNew", "NewFile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        window->deferredActions().GlitchAction.clear();
        run(c.item);
        EXPECT_EQ(window->deferredActions().GlitchAction, QLatin1String(c.action));
    }
    window->deferredActions().GlitchTimer->stop();
}

TEST_F(MenuCommands, theCharacterWizardAlwaysOpensANewProfile)
{
    window->WizardIndex = 2;
    run("ToolsCharacterProfileWizard");
    EXPECT_EQ(window->WizardIndex, -1);
}

TEST_F(MenuCommands, fullScriptAndStepByStepStoreTheModeAndSwitchOnlyWhenItChanges)
{
    for (const bool full : {true, true, false, false}) {
        const bool shown = window->scriptPage().ScriptField->FullContentMode == full;
        window->deferredActions().GlitchAction.clear();
        run(full ? "ScriptViewFullScript" : "ScriptViewStepByStep");
        EXPECT_EQ(window->scriptPage().ScriptField->FullContentMode, full);
        EXPECT_EQ(prefs().GetBoolean(QStringLiteral("FullScriptMode")), full);
        EXPECT_EQ(window->deferredActions().GlitchAction,
                  shown ? QString() : QStringLiteral("FullScriptMode"));
    }
    window->deferredActions().GlitchTimer->stop();
}

// New goes on only once nothing is left to lose: a cancelled prompt or a save that did not happen stops it.
TEST_F(MenuCommands, newPostsOnlyWhenTheChangesAreSavedOrGivenUp)
{
    const struct
    {
        const char* name;
        int answer;
        bool saveSucceeds;
        bool posts;
    } cases[] = {
        {"cancel", SavePrompt::Cancel, false, false},
        {"don't save", SavePrompt::DontSave, false, true},
        {"save, written", SavePrompt::Save, true, true},
        {"save, failed", SavePrompt::Save, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpperLayerStandIns::standInProjectFile(*window).saving = [this, &c](bool) {
            if (!c.saveSucceeds)
                return;
            window->Document = FolderItem(root + QStringLiteral("/Mine.slp"));
            Methods::ProjectModified = false;
        };
        window->Document = FolderItem();
        window->deferredActions().GlitchAction.clear();
        Methods::ProjectModified = true;
        promptAnswer = c.answer;
        run("FileNew");
        EXPECT_EQ(window->deferredActions().GlitchAction == QLatin1String("NewFile"), c.posts);
    }
    window->deferredActions().GlitchTimer->stop();
}

TEST_F(MenuCommands, spellingTellsWhyItCannotStart)
{
    Methods::gotDictionary = false;
    run("ToolsSpelling");
    EXPECT_EQ(
        takeCalls().filter(QStringLiteral("message")),
        QStringList{QStringLiteral("message Dictionary Unavailable. | Please contact Storyloom Support.")});
}

TEST_F(MenuCommands, spellingStartsOnTheFieldOfTheShownPage)
{
    Methods::gotDictionary = true;
    window->scriptPage().ScriptField->setText(QStringLiteral("Tke the gun."), false);
    window->scriptPage().ScriptField->setSelection(1, 3, false);
    CanvasFieldGlobals::WorkingCanvasField = window->scriptPage().ScriptField;
    Methods::SearchField = nullptr;

    window->TabsPanel->setCurrentIndex(1);
    takeCalls();
    run("ToolsSpelling");
    EXPECT_EQ(Methods::SearchField, window->scriptPage().ScriptField);
    EXPECT_EQ(takeCalls(), (QStringList{QStringLiteral("SpellCheckWindow.Show"),
                                        QStringLiteral("SpellCheckWindow.setFieldMenu 1"),
                                        QStringLiteral("SpellCheckWindow.checkSelected Tke")}));

    // The reference page's fields are never checked, and its field menu choice is the outline.
    Methods::SearchField = nullptr;
    window->TabsPanel->setCurrentIndex(5);
    takeCalls();
    run("ToolsSpelling");
    EXPECT_EQ(Methods::SearchField, nullptr);
    EXPECT_EQ(takeCalls(), (QStringList{QStringLiteral("SpellCheckWindow.Show"),
                                        QStringLiteral("SpellCheckWindow.setFieldMenu 0"),
                                        QStringLiteral("SpellCheckWindow.selectStart")}));

    window->TabsPanel->setCurrentIndex(3);
    takeCalls();
    run("ToolsSpelling");
    EXPECT_EQ(takeCalls(), (QStringList{QStringLiteral("SpellCheckWindow.Show"),
                                        QStringLiteral("SpellCheckWindow.checkSelected Tke")}))
        << "the characters page keeps the menu's choice";
}

TEST_F(MenuCommands, theReferenceListBringsADockedSplitterBack)
{
    window->show();
    window->resize(1000, 700);
    for (const auto& [offset, moves] : {std::pair{30, false}, std::pair{20, true}}) {
        SCOPED_TRACE(offset);
        window->WindowSplitter1->setPosition(window->width() - offset);
        const int before = window->WindowSplitter1->Position();
        run("OptionsShowReferenceList");
        EXPECT_EQ(window->WindowSplitter1->Position(), moves ? window->width() - 229 : before);
    }
    window->hide();
}

TEST_F(MenuCommands, pageViewActsOnlyWithAFocusedFieldAndAnotherView)
{
    window->scriptPage().ScriptField->PageView = false;
    run("ScriptViewPageView");
    EXPECT_FALSE(window->scriptPage().ScriptField->PageView) << "no focused field";
    CanvasFieldGlobals::WorkingCanvasField = window->stepFields().TitleField;
    run("ScriptViewPageView");
    EXPECT_TRUE(window->scriptPage().ScriptField->PageView);
    EXPECT_TRUE(window->titlePagePanel().TPField->PageView);
    EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("PageView")));
    run("ScriptViewNormalView");
    EXPECT_FALSE(window->scriptPage().ScriptField->PageView);
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("PageView")));
}

// The command runs once, after the event that chose the item has returned.
TEST_F(MenuCommands, aChosenItemRunsItsHandlerOnceAndQueued)
{
    App::instance().menuBar().findItem(QStringLiteral("FileSaveAs"))->trigger();
    EXPECT_EQ(takeCalls().filter(QStringLiteral("SaveFile")), QStringList());
    QCoreApplication::processEvents();
    EXPECT_EQ(takeCalls().filter(QStringLiteral("SaveFile")),
              QStringList{QStringLiteral("OutlineWindow.SaveFile true")});
}
