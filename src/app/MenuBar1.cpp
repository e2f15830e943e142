#include "app/MenuBar1.h"

#include "app/App.h"
#include "app/AppleMenuItem.h"
#include "app/MenuItem.h"
#include "app/PrefsMenuItem.h"
#include "app/QuitMenuItem.h"
#include "platform/CommandKey.h"
#include "platform/CommandRouter.h"
#include "platform/FlagGuard.h"
#include "platform/Mnemonics.h"

#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace {

enum class Kind
{
    Plain,
    Submenu, // a submenu title; the rows after it with its name as parent go inside it
    Quit,
    Preferences,
    About,
};

// A row whose caption is "-" is a separator; separators are named like every other item.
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

Row separator(const char* name, const char* submenu = nullptr)
{
    return {name, "-", "", Kind::Plain, true, submenu};
}

QKeySequence toKeySequence(const char* shortcut)
{
    QString text = QString::fromLatin1(shortcut);
    text.replace(QLatin1String("Cmd"), CommandKey::word());
    return QKeySequence(text, QKeySequence::PortableText);
}

MenuItem* newItem(Kind kind, const QString& caption, QObject* parent)
{
    switch (kind) {
    case Kind::Quit:
        return new QuitMenuItem(caption, parent);
    case Kind::Preferences:
        return new PrefsMenuItem(caption, parent);
    case Kind::About:
        return new AppleMenuItem(caption, parent);
    default:
        return new MenuItem(caption, parent);
    }
}

// A menu shown by a named item of ours: a title in the bar or a submenu row. The menu carries the same
// name, so it can be found as a menu too.
QMenu* attachMenu(MenuItem& item, QWidget* owner)
{
    auto* menu = new QMenu(item.text(), owner);
    menu->setObjectName(item.objectName());
    item.setMenu(menu);
    return menu;
}

void fillMenu(QMenu& menu, std::initializer_list<Row> rows)
{
    for (const Row& row : rows) {
        QMenu* parent = row.submenu ? menu.findChild<QMenu*>(QString::fromLatin1(row.submenu)) : &menu;
        MenuItem* item = newItem(row.kind, QString::fromUtf8(row.caption), parent);
        item->setObjectName(QString::fromLatin1(row.name));
        item->setShortcut(toKeySequence(row.shortcut));
        MenuBar1::setAutoEnable(item, row.autoEnable);
        if (row.kind == Kind::Submenu)
            attachMenu(*item, parent);
        parent->addAction(item);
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
    for (QMenu* menu : findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToShow, this, &MenuBar1::runEnablingPass);
        connect(menu, &QMenu::aboutToShow, this, &MenuBar1::giveAccessKeys);
        // Escape puts the bar in its keyboard mode only after the menu has gone.
        connect(menu, &QMenu::aboutToHide, this, &MenuBar1::giveKeyboardBack, Qt::QueuedConnection);
    }
}

// A menu closed with Escape leaves the keyboard with the bar, waiting for a title's letter or arrow until a
// second Escape, while the writer's next keys are meant for the field. The bar's own Escape gives the
// keyboard back to the control it took it from; while another of its menus is open the bar keeps it.
void MenuBar1::giveKeyboardBack()
{
    if (!hasFocus() || QApplication::activePopupWidget())
        return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QMenuBar::keyPressEvent(&escape);
}

namespace {

QMenu* appendMenu(MenuBar1& bar, const char* name, const char* caption)
{
    auto* title = new MenuItem(QString::fromUtf8(caption), &bar);
    title->setObjectName(QString::fromLatin1(name));
    MenuBar1::setAutoEnable(title, true);
    QMenu* menu = attachMenu(*title, &bar);
    bar.addAction(title);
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
              separator("UntitledMenu18"),
              {"FileImport", "Import", ""},
              {"FileExport", "Export", ""},
              separator("UntitledMenu17"),
              {"FilePageSetup", "Page Setup...", "Cmd+Shift+P"},
              {"FilePrint", "Print...", "Cmd+P", Kind::Plain, manual},
              separator("UntitledMenu16"),
              {"FileRegisterScript", "Register Script", ""},
              {"FileSubmitScript", "Submit Script", ""},
              separator("UntitledSeparator0"),
              {"FileQuit", "Quit", "Cmd+Q", Kind::Quit}});
}

void MenuBar1::Untitled2()
{
    fillMenu(*appendMenu(*this, "Edit", "&Edit"),
             {{"EditUndo", "Undo", "Cmd+Z"},
              {"EditRedo", "Redo", "Cmd+Shift+Z"},
              separator("UntitledMenu15"),
              {"EditCut", "Cut", "Cmd+X"},
              {"EditCopy", "Copy", "Cmd+C"},
              {"EditPaste", "Paste", "Cmd+V"},
              {"EditClear", "Clear", ""},
              {"EditSelectAll", "Select All", "Cmd+A"},
              separator("UntitledMenu14"),
              {"EditPasteAsScript", "Paste As Script", "Cmd+Shift+V"},
              separator("UntitledMenu13"),
              {"EditFind", "Find && Replace", "Cmd+F", Kind::Plain, manual},
              {"EditGoTo", "Go To...", "Cmd+G"},
              separator("UntitledMenu12"),
              {"EditInsertSymbol", "Insert Symbol", "Cmd+M"},
              separator("UntitledMenu11"),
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
              separator("UntitledSeparator3", "FormatSceneNumbering"),
              {"SceneNumberingOptions", "Options", "", Kind::Plain, true, "FormatSceneNumbering"},
              separator("UntitledMenu10"),
              {"FormatAutoComplete", "Auto-Complete", ""},
              separator("UntitledMenu9"),
              {"FormatElements", "Elements", ""},
              {"FormatHeadersFooters", "Headers && Footers", ""},
              {"FormatMoresContinueds", "Mores && Continueds", ""},
              separator("UntitledMenu8"),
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
         separator("UntitledSeparator1"),
         {"ToolsAddCharactersFromScript", "Add Script Characters To Project", ""},
         {"ToolsSortCharacters", "Sort Characters", "", Kind::Submenu},
         {"SortCharactersAlphabetically", "Alphabetically", "", Kind::Plain, true, "ToolsSortCharacters"},
         {"SortCharactersSpeechCount", "Speech Count", "", Kind::Plain, true, "ToolsSortCharacters"},
         separator("UntitledMenu7"),
         {"ToolsSpelling", "Spelling", "Cmd+:"},
         {"ToolsThesaurus", "Thesaurus", "Cmd+;"},
         {"ToolsWordCount", "Word Count", ""},
         separator("UntitledMenu6"),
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
              separator("UntitledSeparator2", "OptionsScriptView"),
              {"ScriptViewOptions", "Options", "", Kind::Plain, true, "OptionsScriptView"},
              separator("UntitledMenu5"),
              {"OptionsShowReferenceList", "Show Reference List", ""},
              {"OptionsShowContentIcons", "Show Content Icons", ""},
              separator("UntitledMenu4"),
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
              separator("UntitledMenu3"),
              {"HelpTipOfTheDay", "Tip Of The Day", ""},
              {"HelpSampleProject", "Sample Project", ""},
              separator("UntitledMenu2"),
              {"HelpCheckForUpdate", "Check For Updates", ""},
              separator("UntitledSeparator"),
              {"HelpAbout", "About Storyloom", "", Kind::About}});
}

namespace {

// The items in the bar now, at any depth: an item taken out of its menu is no longer found.
void collectItems(const QList<QAction*>& actions, QList<QAction*>& items)
{
    for (QAction* item : actions) {
        items << item;
        if (const QMenu* menu = item->menu())
            collectItems(menu->actions(), items);
    }
}

} // namespace

QList<QAction*> MenuBar1::allItems() const
{
    QList<QAction*> items;
    collectItems(actions(), items);
    return items;
}

namespace {

QAction* findIn(const QList<QAction*>& actions, const QString& name)
{
    for (QAction* item : actions) {
        if (item->objectName() == name)
            return item;
        if (const QMenu* menu = item->menu())
            if (QAction* found = findIn(menu->actions(), name))
                return found;
    }
    return nullptr;
}

} // namespace

QAction* MenuBar1::findItem(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    if (QAction* known = mFoundItems.value(name); known && known->objectName() == name)
        return known;
    QAction* found = findIn(actions(), name);
    if (found)
        mFoundItems.insert(name, found);
    else
        mFoundItems.remove(name);
    return found;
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
    // A menu that comes and goes with a page (PowerView) is settled on opening like the bar's own.
    connect(menu, &QMenu::aboutToShow, this, &MenuBar1::runEnablingPass, Qt::UniqueConnection);
    connect(menu, &QMenu::aboutToShow, this, &MenuBar1::giveAccessKeys, Qt::UniqueConnection);
    connect(menu, &QMenu::aboutToHide, this, &MenuBar1::giveKeyboardBack,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    const QList<QAction*> menus = actions();
    if (position >= 0 && position < menus.size())
        insertMenu(menus.at(position), menu);
    else
        addMenu(menu);
    Mnemonics::give(actions());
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

namespace {

// Each pass has its own number; an item written by an enabler carries the number of that pass.
int passNumber = 0;
const char* const setInPass = "enabledInPass";
// Only a pass reads the numbers: an item written outside one is decided again by the next pass whatever
// it carries, so it is not marked (a mark is a property change the whole application hears of).
bool passRunning = false;

bool setThisPass(const QAction& item)
{
    return item.property(setInPass).toInt() == passNumber;
}

} // namespace

void MenuBar1::setItemEnabled(QAction* item, bool enabled)
{
    if (!item)
        return;
    item->setEnabled(enabled);
    if (passRunning)
        item->setProperty(setInPass, passNumber);
}

void MenuBar1::setHandlerTable(QObject* owner, std::function<bool(const QString&)> handles)
{
    mTableOwner = owner;
    mHandles = std::move(handles);
}

// An item is reachable through the window's handler table, a handler of the focused control, or its own
// action (the Quit item, the recent files and the other entries of classes of their own).
bool MenuBar1::reachable(const QAction& item) const
{
    if (!qobject_cast<const MenuItem*>(&item) || qobject_cast<const QuitMenuItem*>(&item))
        return true;
    const QString name = item.objectName();
    if (CommandRouter::hasHandler(QApplication::focusWidget(), name))
        return true;
    return mTableOwner && mHandles && mHandles(name);
}

void MenuBar1::giveAccessKeys()
{
    if (auto* menu = qobject_cast<QMenu*>(sender()))
        Mnemonics::give(menu->actions());
}

// Every item is decided once per pass and written only when its state changes: a change reaches the
// menus and the shortcut map, and a pass runs before every shortcut.
void MenuBar1::runEnablingPass()
{
    const FlagGuard running(passRunning, true);
    ++passNumber;
    const QList<QAction*> items = allItems();
    QList<bool> before;
    before.reserve(items.size());
    for (const QAction* item : items)
        before << item->isEnabled();
    CommandRouter::dispatch(enableCommand());
    Q_EMIT enablingPass();
    for (qsizetype i = 0; i < items.size(); ++i) {
        QAction& item = *items.at(i);
        // An enabler's decision stands, whether written through setItemEnabled or directly.
        if (item.isSeparator() || item.menu() || setThisPass(item) || item.isEnabled() != before.at(i))
            continue;
        item.setEnabled(autoEnable(&item) && reachable(item));
    }
    enableTitles();
}

namespace {

// A submenu title is enabled when one of its items is; its own submenus count once they are settled.
bool settleSubmenu(QAction& title)
{
    bool any = false;
    for (QAction* item : title.menu()->actions()) {
        if (item->isSeparator())
            continue;
        any = (item->menu() ? settleSubmenu(*item) : item->isEnabled()) || any;
    }
    title.setEnabled(any);
    return any;
}

} // namespace

// The menus' own titles stay enabled, so every menu can open and run the pass.
void MenuBar1::enableTitles()
{
    for (QAction* title : actions()) {
        title->setEnabled(true);
        if (QMenu* menu = title->menu())
            for (QAction* item : menu->actions())
                if (item->menu())
                    settleSubmenu(*item);
    }
}

void MenuBar1::addEnabler(QObject* owner, std::function<void()> enabler)
{
    connect(this, &MenuBar1::enablingPass, owner, std::move(enabler));
}

bool MenuBar1::firesShortcut(const QKeyEvent& key) const
{
    if (!mShortcuts) {
        mShortcuts.emplace();
        for (const QAction* item : allItems())
            if (!item->shortcut().isEmpty())
                mShortcuts->insert(item, item->shortcut());
    }
    const QKeySequence pressed(key.keyCombination());
    return std::any_of(mShortcuts->cbegin(), mShortcuts->cend(), [&](const QKeySequence& shortcut) {
        return shortcut.matches(pressed) == QKeySequence::ExactMatch;
    });
}

bool MenuBar1::shortcutChanged(const QAction& item) const
{
    return mShortcuts && mShortcuts->value(&item) != item.shortcut();
}

bool MenuBar1::guardedEventFilter(QObject* watched, QEvent* event)
{
    // The bar watches the whole application: an item added to or taken from the bar or any menu can
    // change what a name finds, and any change of an item the keys that fire one.
    if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved)
        mFoundItems.clear();
    if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved ||
        (event->type() == QEvent::ActionChanged &&
         shortcutChanged(*static_cast<const QActionEvent&>(*event).action())))
        mShortcuts.reset();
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
