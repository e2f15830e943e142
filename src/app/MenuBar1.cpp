#include "app/MenuBar1.h"

#include "app/App.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace {

enum class Kind
{
    Plain,
    Separator,
    Submenu, // a submenu title; the rows after it with its name as parent go inside it
    Quit,
    Preferences,
    About,
};

struct Row
{
    const char* name;
    const char* caption;
    const char* shortcut;
    Kind kind = Kind::Plain;
    bool autoEnable = true;
    const char* submenu = nullptr; // the submenu title this row belongs to; null for the menu itself
};

constexpr bool manual = false;

const Row separator{"", "-", "", Kind::Separator};

QKeySequence toKeySequence(const char* shortcut)
{
    QString text = QString::fromLatin1(shortcut);
    text.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"));
    return QKeySequence(text, QKeySequence::PortableText);
}

QAction::MenuRole roleOf(Kind kind)
{
    switch (kind) {
    case Kind::Quit:
        return QAction::QuitRole;
    case Kind::Preferences:
        return QAction::PreferencesRole;
    case Kind::About:
        return QAction::AboutRole;
    default:
        return QAction::NoRole;
    }
}

void fillMenu(QMenu& menu, std::initializer_list<Row> rows)
{
    for (const Row& row : rows) {
        QMenu* parent = row.submenu ? menu.findChild<QMenu*>(QString::fromLatin1(row.submenu)) : &menu;
        if (row.kind == Kind::Separator) {
            MenuBar1::setAutoEnable(parent->addSeparator(), true);
            continue;
        }
        if (row.kind == Kind::Submenu) {
            QMenu* submenu = parent->addMenu(QString::fromUtf8(row.caption));
            submenu->setObjectName(QString::fromLatin1(row.name));
            submenu->menuAction()->setObjectName(QString::fromLatin1(row.name));
            MenuBar1::setAutoEnable(submenu->menuAction(), row.autoEnable);
            continue;
        }
        QAction* item = parent->addAction(QString::fromUtf8(row.caption));
        item->setObjectName(QString::fromLatin1(row.name));
        item->setShortcut(toKeySequence(row.shortcut));
        item->setMenuRole(roleOf(row.kind));
        MenuBar1::setAutoEnable(item, row.autoEnable);
        if (row.kind == Kind::Quit)
            QObject::connect(
                item, &QAction::triggered, qApp, [] { App::instance().quitApplication(); },
                Qt::QueuedConnection);
    }
}

} // namespace

MenuBar1::MenuBar1(QWidget* parent) : FailureGuarded(parent)
{
    Constructor();
    qApp->installEventFilter(this);
}

MenuBar1::~MenuBar1() = default;

void MenuBar1::Constructor()
{
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
    for (QMenu* menu : findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &MenuBar1::runEnablingPass);
}

namespace {

QMenu* appendMenu(MenuBar1& bar, const char* name, const char* caption)
{
    QMenu* menu = bar.addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    MenuBar1::setAutoEnable(menu->menuAction(), true);
    return menu;
}

} // namespace

void MenuBar1::Untitled1()
{
    fillMenu(*appendMenu(*this, "File", "&File"),
             {{"FileNew", "New", "Cmd+N"},
              {"FileOpen", "Open...", "Cmd+O"},
              {"FileSave", "Save", "Cmd+S", Kind::Plain, manual},
              {"FileSaveAs", "Save As...", "Cmd+Shift+S", Kind::Plain, manual},
              separator,
              {"FileImport", "Import", ""},
              {"FileExport", "Export", ""},
              separator,
              {"FilePageSetup", "Page Setup...", "Cmd+Shift+P"},
              {"FilePrint", "Print...", "Cmd+P", Kind::Plain, manual},
              separator,
              {"FileRegisterScript", "Register Script", ""},
              {"FileSubmitScript", "Submit Script", ""},
              separator,
              {"FileQuit", "Quit", "Cmd+Q", Kind::Quit}});
}

void MenuBar1::Untitled2()
{
    fillMenu(*appendMenu(*this, "Edit", "&Edit"),
             {{"EditUndo", "Undo", "Cmd+Z"},
              {"EditRedo", "Redo", "Cmd+Shift+Z"},
              separator,
              {"EditCut", "Cut", "Cmd+X"},
              {"EditCopy", "Copy", "Cmd+C"},
              {"EditPaste", "Paste", "Cmd+V"},
              {"EditClear", "Clear", ""},
              {"EditSelectAll", "Select All", "Cmd+A"},
              separator,
              {"EditPasteAsScript", "Paste As Script", "Cmd+Shift+V"},
              separator,
              {"EditFind", "Find && Replace", "Cmd+F", Kind::Plain, manual},
              {"EditGoTo", "Go To...", "Cmd+G"},
              separator,
              {"EditInsertSymbol", "Insert Symbol", "Cmd+M"},
              separator,
              {"EditCopyStep", "Copy Step", "Cmd+D"},
              {"EditPasteStep", "Paste Step", "Cmd+R", Kind::Plain, manual},
              {"EditMergeSteps", "Merge Steps", ""}});
}

void MenuBar1::Untitled3()
{
    fillMenu(*appendMenu(*this, "FormatMenu1", "For&mat"),
             {{"FormatScriptView", "Script View", "", Kind::Submenu},
              {"ScriptViewPageView", "Page View", "", Kind::Plain, true, "FormatScriptView"},
              {"ScriptViewNormalView", "Normal View", "", Kind::Plain, true, "FormatScriptView"},
              {"FormatShowRuler", "Show Ruler", ""},
              {"FormatScriptMode", "Script Mode", ""},
              {"FormatSceneNumbering", "Scene Numbering", "", Kind::Submenu},
              {"SceneNumberingLeft", "Left", "", Kind::Plain, true, "FormatSceneNumbering"},
              {"SceneNumberingRight", "Right", "", Kind::Plain, true, "FormatSceneNumbering"},
              {"", "-", "", Kind::Separator, true, "FormatSceneNumbering"},
              {"SceneNumberingOptions", "Options", "", Kind::Plain, true, "FormatSceneNumbering"},
              separator,
              {"FormatAutoComplete", "Auto-Complete", ""},
              separator,
              {"FormatElements", "Elements", ""},
              {"FormatHeadersFooters", "Headers && Footers", ""},
              {"FormatMoresContinueds", "Mores && Continueds", ""},
              separator,
              {"FormatLineSpacing", "Line Spacing", "", Kind::Submenu},
              {"LineSpacing1", "1", "", Kind::Plain, true, "FormatLineSpacing"},
              {"LineSpacing2", "1.5", "", Kind::Plain, true, "FormatLineSpacing"},
              {"LineSpacing3", "2", "", Kind::Plain, true, "FormatLineSpacing"},
              {"FormatSpaceBefore", "Space Before", "", Kind::Submenu},
              {"SpaceBefore0", "0", "", Kind::Plain, true, "FormatSpaceBefore"},
              {"SpaceBefore1", "1", "", Kind::Plain, true, "FormatSpaceBefore"},
              {"SpaceBefore2", "2", "", Kind::Plain, true, "FormatSpaceBefore"}});
}

void MenuBar1::Untitled4()
{
    fillMenu(
        *appendMenu(*this, "ToolsMenu", "&Tools"),
        {{"ToolsCharacterProfileWizard", "Character Profile Wizard", "Cmd+W"},
         {"ToolsDialogueSpotlight", "Dialogue Spotlight", "Cmd+T"},
         separator,
         {"ToolsAddCharactersFromScript", "Add Script Characters To Project", ""},
         {"ToolsSortCharacters", "Sort Characters", "", Kind::Submenu},
         {"SortCharactersAlphabetically", "Alphabetically", "", Kind::Plain, true, "ToolsSortCharacters"},
         {"SortCharactersSpeechCount", "Speech Count", "", Kind::Plain, true, "ToolsSortCharacters"},
         separator,
         {"ToolsSpelling", "Spelling", "Cmd+:"},
         {"ToolsThesaurus", "Thesaurus", "Cmd+;"},
         {"ToolsWordCount", "Word Count", ""},
         separator,
         {"ToolsSmartSearch", "SmartSearch", "Cmd+Shift+F"}});
}

void MenuBar1::Untitled5()
{
    fillMenu(*appendMenu(*this, "OptionsMenu", "&Options"),
             {{"OptionsProjectInfo", "Project Info", ""},
              {"OptionsTitlePage", "Title Page", ""},
              {"OptionsStepCards", "Step Cards", ""},
              {"OptionsScriptView", "Script View", "", Kind::Submenu},
              {"ScriptViewStepByStep", "Step By Step", "", Kind::Plain, true, "OptionsScriptView"},
              {"ScriptViewFullScript", "Full Script", "", Kind::Plain, true, "OptionsScriptView"},
              {"", "-", "", Kind::Separator, true, "OptionsScriptView"},
              {"ScriptViewOptions", "Options", "", Kind::Plain, true, "OptionsScriptView"},
              separator,
              {"OptionsShowReferenceList", "Show Reference List", ""},
              {"OptionsShowContentIcons", "Show Content Icons", ""},
              separator,
              {"OptionsPreferences", "Preferences", "Cmd+,", Kind::Preferences}});
}

void MenuBar1::Untitled6()
{
    fillMenu(*appendMenu(*this, "HelpMenu", "&Help"),
             {{"Help", "Storyloom Help", "Cmd+?"},
              {"HelpOnlineKnowledgeBase", "Online Knowledge Base", ""},
              {"HelpGettingStarted", "Getting Started", ""},
              {"HelpZuzodIvud", "Show ZuzodIvud", ""},
              {"HelpSupport", "Customer Support", ""},
              separator,
              {"HelpTipOfTheDay", "Tip Of The Day", ""},
              {"HelpSampleProject", "Sample Project", ""},
              separator,
              {"HelpCheckForUpdate", "Check For Updates", ""},
              separator,
              {"HelpAbout", "About Storyloom", "", Kind::About}});
}

QList<QAction*> MenuBar1::allItems() const
{
    QList<QAction*> items;
    for (const QMenu* menu : findChildren<QMenu*>()) {
        items << menu->menuAction();
        items << menu->actions();
    }
    return items;
}

QAction* MenuBar1::findItem(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (QAction* item : allItems()) {
        if (item->objectName() == name)
            return item;
    }
    return nullptr;
}

QMenu* MenuBar1::findMenu(const QString& name) const
{
    return name.isEmpty() ? nullptr : findChild<QMenu*>(name);
}

QMenu* MenuBar1::menuAt(int position) const
{
    const QList<QAction*> menus = actions();
    return position >= 0 && position < menus.size() ? menus.at(position)->menu() : nullptr;
}

void MenuBar1::insertMenuAt(int position, QMenu* menu)
{
    const QList<QAction*> menus = actions();
    if (position >= 0 && position < menus.size())
        insertMenu(menus.at(position), menu);
    else
        addMenu(menu);
}

void MenuBar1::removeMenuAt(int position)
{
    const QList<QAction*> menus = actions();
    if (position >= 0 && position < menus.size())
        removeAction(menus.at(position));
}

bool MenuBar1::autoEnable(const QAction* item)
{
    return item->property("autoEnable").toBool();
}

void MenuBar1::setAutoEnable(QAction* item, bool on)
{
    item->setProperty("autoEnable", on);
}

void MenuBar1::runEnablingPass()
{
    for (QAction* item : allItems())
        item->setEnabled(autoEnable(item));
    Q_EMIT enablingPass();
}

void MenuBar1::addEnabler(QObject* owner, std::function<void()> enabler)
{
    connect(this, &MenuBar1::enablingPass, owner, std::move(enabler));
}

bool MenuBar1::firesShortcut(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    const QList<QAction*> items = allItems();
    return std::any_of(items.begin(), items.end(), [&](const QAction* item) {
        return !item->shortcut().isEmpty() && item->shortcut().matches(pressed) == QKeySequence::ExactMatch;
    });
}

bool MenuBar1::guardedEventFilter(QObject* watched, QEvent* event)
{
    // A shortcut is matched after this override event, so the pass settles the items before it fires.
    if (event->type() == QEvent::ShortcutOverride && firesShortcut(static_cast<const QKeyEvent&>(*event)))
        runEnablingPass();
    return QMenuBar::eventFilter(watched, event);
}

namespace MenuItems {
namespace {

QAction* item(const char* name)
{
    return App::instance().menuBar().findItem(QString::fromLatin1(name));
}

} // namespace

QAction* File()
{
    return item("File");
}
QAction* FileSave()
{
    return item("FileSave");
}
QAction* EditUndo()
{
    return item("EditUndo");
}
QAction* EditRedo()
{
    return item("EditRedo");
}
QAction* EditCut()
{
    return item("EditCut");
}
QAction* EditCopy()
{
    return item("EditCopy");
}
QAction* EditPaste()
{
    return item("EditPaste");
}
QAction* EditClear()
{
    return item("EditClear");
}
QAction* EditSelectAll()
{
    return item("EditSelectAll");
}

} // namespace MenuItems
