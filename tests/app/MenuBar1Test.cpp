#include "app/MenuBar1.h"
#include "app/App.h"

#include <QKeyEvent>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

struct ItemRow
{
    const char* name;
    const char* caption;
    const char* shortcut;
    bool autoEnable = true;
};

constexpr bool manual = false;

// What a menu shows, position by position: name, caption, shortcut (portable text), enabling.
void expectMenu(const MenuBar1& bar, const char* menuName, std::initializer_list<ItemRow> rows)
{
    SCOPED_TRACE(menuName);
    const QMenu* menu = bar.findMenu(QString::fromLatin1(menuName));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(rows.size()));
    int position = 0;
    for (const ItemRow& row : rows) {
        SCOPED_TRACE(position);
        const QAction* item = items.at(position++);
        EXPECT_EQ(item->objectName(), QString::fromLatin1(row.name));
        if (QString::fromLatin1(row.caption) == QLatin1String("-")) {
            EXPECT_TRUE(item->isSeparator());
            EXPECT_TRUE(item->text().isEmpty()) << "the menu style draws a separator's text beside its line";
            continue;
        }
        EXPECT_EQ(item->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(item->shortcut().toString(QKeySequence::PortableText), QString::fromLatin1(row.shortcut));
        EXPECT_EQ(MenuBar1::autoEnable(item), row.autoEnable);
    }
}

ItemRow sep(const char* name)
{
    return {name, "-", ""};
}

} // namespace

TEST(MenuBar1, menusInOrder)
{
    MenuBar1 bar;
    const QStringList expected = {QStringLiteral("File:&File"),           QStringLiteral("Edit:&Edit"),
                                  QStringLiteral("FormatMenu1:For&mat"),  QStringLiteral("ToolsMenu:&Tools"),
                                  QStringLiteral("OptionsMenu:&Options"), QStringLiteral("HelpMenu:&Help")};
    QStringList menus;
    for (const QAction* title : bar.actions())
        menus << title->objectName() + QLatin1Char(':') + title->text();
    EXPECT_EQ(menus, expected);
}

TEST(MenuBar1, itemsNamesCaptionsShortcutsAndEnabling)
{
    MenuBar1 bar;
    expectMenu(bar, "File",
               {{"FileNew", "New", "Ctrl+N"},
                {"FileOpen", "Open...", "Ctrl+O"},
                {"FileSave", "Save", "Ctrl+S", manual},
                {"FileSaveAs", "Save As...", "Ctrl+Shift+S", manual},
                sep("UntitledMenu18"),
                {"FileImport", "Import", ""},
                {"FileExport", "Export", ""},
                sep("UntitledMenu17"),
                {"FilePageSetup", "Page Setup...", "Ctrl+Shift+P"},
                {"FilePrint", "Print...", "Ctrl+P", manual},
                sep("UntitledMenu16"),
                {"FileRegisterScript", "Register Script", ""},
                {"FileSubmitScript", "Submit Script", ""},
                sep("UntitledSeparator0"),
                {"FileQuit", "Quit", "Ctrl+Q"}});
    expectMenu(bar, "Edit",
               {{"EditUndo", "Undo", "Ctrl+Z"},
                {"EditRedo", "Redo", "Ctrl+Shift+Z"},
                sep("UntitledMenu15"),
                {"EditCut", "Cut", "Ctrl+X"},
                {"EditCopy", "Copy", "Ctrl+C"},
                {"EditPaste", "Paste", "Ctrl+V"},
                {"EditClear", "Clear", ""},
                {"EditSelectAll", "Select All", "Ctrl+A"},
                sep("UntitledMenu14"),
                {"EditPasteAsScript", "Paste As Script", "Ctrl+Shift+V"},
                sep("UntitledMenu13"),
                {"EditFind", "Find && Replace", "Ctrl+F", manual},
                {"EditGoTo", "Go To...", "Ctrl+G"},
                sep("UntitledMenu12"),
                {"EditInsertSymbol", "Insert Symbol", "Ctrl+M"},
                sep("UntitledMenu11"),
                {"EditCopyStep", "Copy Step", "Ctrl+D"},
                {"EditPasteStep", "Paste Step", "Ctrl+R", manual},
                {"EditMergeSteps", "Merge Steps", ""}});
    expectMenu(bar, "FormatMenu1",
               {{"FormatScriptView", "Script View", ""},
                {"FormatShowRuler", "Show Ruler", ""},
                {"FormatScriptMode", "Script Mode", ""},
                {"FormatSceneNumbering", "Scene Numbering", ""},
                sep("UntitledMenu10"),
                {"FormatAutoComplete", "Auto-Complete", ""},
                sep("UntitledMenu9"),
                {"FormatElements", "Elements", ""},
                {"FormatHeadersFooters", "Headers && Footers", ""},
                {"FormatMoresContinueds", "Mores && Continueds", ""},
                sep("UntitledMenu8"),
                {"FormatLineSpacing", "Line Spacing", ""},
                {"FormatSpaceBefore", "Space Before", ""}});
    expectMenu(bar, "FormatScriptView",
               {{"ScriptViewPageView", "Page View", ""}, {"ScriptViewNormalView", "Normal View", ""}});
    expectMenu(bar, "FormatSceneNumbering",
               {{"SceneNumberingLeft", "Left", ""},
                {"SceneNumberingRight", "Right", ""},
                sep("UntitledSeparator3"),
                {"SceneNumberingOptions", "Options", ""}});
    expectMenu(bar, "FormatLineSpacing",
               {{"LineSpacing1", "1", ""}, {"LineSpacing2", "1.5", ""}, {"LineSpacing3", "2", ""}});
    expectMenu(bar, "FormatSpaceBefore",
               {{"SpaceBefore0", "0", ""}, {"SpaceBefore1", "1", ""}, {"SpaceBefore2", "2", ""}});
    expectMenu(bar, "ToolsMenu",
               {{"ToolsCharacterProfileWizard", "Character Profile Wizard", "Ctrl+W"},
                {"ToolsDialogueSpotlight", "Dialogue Spotlight", "Ctrl+T"},
                sep("UntitledSeparator1"),
                {"ToolsAddCharactersFromScript", "Add Script Characters To Project", ""},
                {"ToolsSortCharacters", "Sort Characters", ""},
                sep("UntitledMenu7"),
                {"ToolsSpelling", "Spelling", "Ctrl+:"},
                {"ToolsThesaurus", "Thesaurus", "Ctrl+;"},
                {"ToolsWordCount", "Word Count", ""},
                sep("UntitledMenu6"),
                {"ToolsSmartSearch", "SmartSearch", "Ctrl+Shift+F"}});
    expectMenu(bar, "ToolsSortCharacters",
               {{"SortCharactersAlphabetically", "Alphabetically", ""},
                {"SortCharactersSpeechCount", "Speech Count", ""}});
    expectMenu(bar, "OptionsMenu",
               {{"OptionsProjectInfo", "Project Info", ""},
                {"OptionsTitlePage", "Title Page", ""},
                {"OptionsStepCards", "Step Cards", ""},
                {"OptionsScriptView", "Script View", ""},
                sep("UntitledMenu5"),
                {"OptionsShowReferenceList", "Show Reference List", ""},
                {"OptionsShowContentIcons", "Show Content Icons", ""},
                sep("UntitledMenu4"),
                {"OptionsPreferences", "Preferences", "Ctrl+,"}});
    expectMenu(bar, "OptionsScriptView",
               {{"ScriptViewStepByStep", "Step By Step", ""},
                {"ScriptViewFullScript", "Full Script", ""},
                sep("UntitledSeparator2"),
                {"ScriptViewOptions", "Options", ""}});
    expectMenu(bar, "HelpMenu",
               {{"Help", "Storyloom Help", "Ctrl+?"},
                {"HelpOnlineKnowledgeBase", "Online Knowledge Base", ""},
                {"HelpGettingStarted", "Getting Started", ""},
                {"HelpZuzodIvud", "Show ZuzodIvud", ""},
                {"HelpSupport", "Customer Support", ""},
                sep("UntitledMenu3"),
                {"HelpTipOfTheDay", "Tip Of The Day", ""},
                {"HelpSampleProject", "Sample Project", ""},
                sep("UntitledMenu2"),
                {"HelpCheckForUpdate", "Check For Updates", ""},
                sep("UntitledSeparator"),
                {"HelpAbout", "About Storyloom", ""}});
}

TEST(MenuBar1, rolesAndLookupAtAnyDepth)
{
    MenuBar1 bar;
    EXPECT_EQ(bar.findItem(QStringLiteral("FileQuit"))->menuRole(), QAction::QuitRole);
    EXPECT_EQ(bar.findItem(QStringLiteral("OptionsPreferences"))->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(bar.findItem(QStringLiteral("HelpAbout"))->menuRole(), QAction::AboutRole);
    EXPECT_EQ(bar.findItem(QStringLiteral("EditCut"))->menuRole(), QAction::NoRole);
    QAction* sceneOptions = bar.findItem(QStringLiteral("SceneNumberingOptions"));
    QAction* viewOptions = bar.findItem(QStringLiteral("ScriptViewOptions"));
    ASSERT_NE(sceneOptions, nullptr);
    ASSERT_NE(viewOptions, nullptr);
    EXPECT_NE(sceneOptions, viewOptions);
    EXPECT_EQ(bar.findItem(QStringLiteral("NoSuchItem")), nullptr);
}

// A name finds the item that is in the bar under it now, however often it was looked up before.
TEST(MenuBar1, lookupFollowsItemsTakenOutPutBackAndRenamed)
{
    MenuBar1 bar;
    const QString cut = QStringLiteral("EditCut");
    QAction* item = bar.findItem(cut);
    ASSERT_NE(item, nullptr);
    QMenu& edit = *bar.findMenu(QStringLiteral("Edit"));
    edit.removeAction(item);
    EXPECT_EQ(bar.findItem(cut), nullptr) << "taken out of its menu";
    edit.addAction(item);
    EXPECT_EQ(bar.findItem(cut), item) << "put back";
    item->setObjectName(QStringLiteral("EditSnip"));
    EXPECT_EQ(bar.findItem(cut), nullptr) << "renamed";
    EXPECT_EQ(bar.findItem(QStringLiteral("EditSnip")), item);

    QMenu powerView(QStringLiteral("PowerView"));
    powerView.addAction(QStringLiteral("Columns"))->setObjectName(QStringLiteral("PowerViewColumns"));
    bar.insertMenuAt(5, &powerView);
    EXPECT_NE(bar.findItem(QStringLiteral("PowerViewColumns")), nullptr);
    bar.removeMenuAt(5);
    EXPECT_EQ(bar.findItem(QStringLiteral("PowerViewColumns")), nullptr) << "its menu taken from the bar";
}

TEST(MenuBar1, powerViewMenuComesAndGoesAtPositionFive)
{
    MenuBar1 bar;
    QMenu powerView(QStringLiteral("PowerView"));
    bar.insertMenuAt(5, &powerView);
    EXPECT_EQ(bar.menuAt(5), &powerView);
    EXPECT_EQ(bar.menuAt(4)->objectName(), QStringLiteral("OptionsMenu"));
    EXPECT_EQ(bar.menuAt(6)->objectName(), QStringLiteral("HelpMenu"));
    bar.removeMenuAt(5);
    EXPECT_EQ(bar.actions().size(), 6);
    EXPECT_EQ(bar.menuAt(5)->objectName(), QStringLiteral("HelpMenu"));
}

TEST(MenuBar1, enablingPassBeforeMenusOpen)
{
    MenuBar1 bar;
    bool enablerRan = false;
    int closedWindowPasses = 0;
    {
        QObject closedWindow;
        bar.addEnabler(&closedWindow, [&] { ++closedWindowPasses; });
    }
    bar.addEnabler(&bar, [&] {
        enablerRan = true;
        MenuBar1::setItemEnabled(bar.findItem(QStringLiteral("FilePrint")), true);
    });
    bar.setHandlerTable(&bar, [](const QString& name) {
        return name == QLatin1String("FileNew") || name == QLatin1String("FileOpen");
    });
    bar.addEnabler(&bar, [&] { MenuBar1::setItemEnabled(bar.findItem(QStringLiteral("FileOpen")), false); });
    bar.findItem(QStringLiteral("FileNew"))->setEnabled(false);
    Q_EMIT bar.findMenu(QStringLiteral("File"))->aboutToShow();
    EXPECT_TRUE(enablerRan);
    EXPECT_TRUE(bar.findItem(QStringLiteral("FileNew"))->isEnabled()) << "automatic, with a handler";
    EXPECT_FALSE(bar.findItem(QStringLiteral("FileOpen"))->isEnabled()) << "an enabler's decision holds";
    EXPECT_FALSE(bar.findItem(QStringLiteral("FileImport"))->isEnabled()) << "no handler reaches it";
    EXPECT_TRUE(bar.findItem(QStringLiteral("FileQuit"))->isEnabled()) << "handles its own action";
    EXPECT_FALSE(bar.findItem(QStringLiteral("FileSave"))->isEnabled());
    EXPECT_TRUE(bar.findItem(QStringLiteral("FilePrint"))->isEnabled());
    EXPECT_EQ(closedWindowPasses, 0) << "an enabler ends with its window";
}

TEST(MenuBar1, enablingPassBeforeAShortcutFires)
{
    MenuBar1 bar;
    int passes = 0;
    bar.addEnabler(&bar, [&] { ++passes; });
    QKeyEvent saveKey(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::sendEvent(&bar, &saveKey);
    EXPECT_GE(passes, 1);
    const int afterShortcut = passes;
    QKeyEvent plainKey(QEvent::ShortcutOverride, Qt::Key_S, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &plainKey);
    EXPECT_EQ(passes, afterShortcut);
    // A shortcut given to another key, and an item put in a menu with one, fire from their next key on.
    bar.findItem(QStringLiteral("FileSave"))->setShortcut(QKeySequence(Qt::Key_F2));
    QCoreApplication::sendEvent(&bar, &saveKey);
    EXPECT_EQ(passes, afterShortcut) << "the old shortcut";
    QKeyEvent newKey(QEvent::ShortcutOverride, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &newKey);
    EXPECT_EQ(passes, afterShortcut + 1) << "the new shortcut";
    QAction added(QStringLiteral("Added"));
    added.setShortcut(QKeySequence(Qt::Key_F3));
    bar.findMenu(QStringLiteral("Edit"))->addAction(&added);
    QKeyEvent addedKey(QEvent::ShortcutOverride, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &addedKey);
    EXPECT_EQ(passes, afterShortcut + 2) << "an item added";
}

TEST(MenuBar1, applicationHoldsOneMenuBar)
{
    EXPECT_EQ(&App::instance().menuBar(), &App::instance().menuBar());
}
