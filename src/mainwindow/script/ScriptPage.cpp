/*
 * Builds the script page's ruler, field, scroll bars and timers, then connects their signals to
 * the page's handlers. createScriptPage and createTimers must both have run before install, which
 * connects to the objects they make. Settings reach the field in two stages: fixed ones when it is
 * made, and those from the preferences when it emits Open. From then on the field's signals drive
 * the window's status bar, element menu and scene list, while the mode menu built here returns its
 * choice through a callback.
 */
#include "mainwindow/script/ScriptPage.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/FieldTimer.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/Ruler.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/FieldSettings.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/PageFieldEvents.h"
#include "mainwindow/steps/StepFields.h"
#include "platform/ControlEvents.h"
#include "platform/FailureBoundary.h"
#include "platform/Listbox.h"
#include "platform/MenuCommand.h"
#include "platform/Mnemonics.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QStackedWidget>

namespace {

constexpr int scriptPage = 2;
constexpr int pageInfoSection = 3;

constexpr Locks leftTopRight = Lock::Left | Lock::Top | Lock::Right;

// The script field's pages carry a header band whose "<Page>." stands right-aligned; the field is
// framed on all four sides.
FieldSettings scriptField()
{
    // The shared framed settings come first, so every assignment below overrides what they hold.
    FieldSettings s = StepFields::framedFieldSettings();
    s.AcceptTabs = true;
    s.TextFont = QStringLiteral("Courier");
    s.ScriptFormat = true;
    s.Multiline = true;
    s.PageView = true;
    s.PrintWrap = true;
    s.BorderOffset = 10;
    s.ShowPageBreak = true;
    s.HAlignment = 2;
    s.AutoCompletable = true;
    s.borderLeft = true;
    s.borderRight = true;
    s.hasHeader = true;
    s.hasFooter = true;
    return s;
}

// The script field's header and footer as the preferences hold them; set once the field has opened,
// since its set-up resets the bands.
void loadScriptBands(CanvasField& field)
{
    const PrefContainer& prefs = App::instance().prefs();
    FieldPageSettings& page = field.pageSettings();
    page.ShowHeader = prefs.GetBoolean(QStringLiteral("ScriptShowHeader"));
    page.ShowFooter = prefs.GetBoolean(QStringLiteral("ScriptShowFooter"));
    page.HOnFirstPage = prefs.GetBoolean(QStringLiteral("ScriptHOnFirstPage"));
    page.FOnFirstPage = prefs.GetBoolean(QStringLiteral("ScriptFOnFirstPage"));
    // A stored page number of 0 or less becomes 1.
    page.HFirstPage = std::max(prefs.GetInteger(QStringLiteral("ScriptHFirstPage")), 1);
    for (const auto& [setting, key] : {std::pair{&page.HLM, "ScriptHLM"},
                                       {&page.HRM, "ScriptHRM"},
                                       {&page.FLM, "ScriptFLM"},
                                       {&page.FRM, "ScriptFRM"},
                                       {&page.HFontSize, "ScriptHFontSize"},
                                       {&page.FFontSize, "ScriptFFontSize"}}) {
        // Only a positive number replaces the field's own margin or font size: a stored 0 leaves
        // the value already in the page settings, while 12 overwrites it.
        if (const int value = prefs.GetInteger(QLatin1String(key)); value > 0)
            *setting = value;
    }
    field.setHTextAndStyle(prefs.GetString(QStringLiteral("ScriptHeader")),
                           prefs.GetString(QStringLiteral("ScriptHProps")));
    field.setFTextAndStyle(prefs.GetString(QStringLiteral("ScriptFooter")),
                           prefs.GetString(QStringLiteral("ScriptFProps")));
    // One redraw at the end shows all the band settings together.
    field.redrawField(false);
}

// The status bar's mode menu at the mouse, answered once the user chose (or dismissed) it.
void popUpModeMenu(const QStringList& items, std::function<void(const QString&)> answer)
{
    // popup() returns while the menu is still open, so the menu lives on the heap without a parent
    // and deletes itself on closing.
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QString& item : items) {
        if (item == QLatin1String("-")) {
            menu->addSeparator();
            continue;
        }
        // The choice is handed over as its item, never by the text the key's marker went into.
        QObject::connect(menu->addAction(item), &QAction::triggered, menu, [answer, item] {
            // The item and the answer are captured by value, because the caller's list may be gone
            // when the user chooses. A dismissed menu triggers no action, so the answer is not
            // called then.
            MenuCommand::runAfterClose(*qApp, [answer, item] { answer(item); });
        });
    }
    // Runs after the loop because it works on the complete list of actions.
    Mnemonics::give(menu->actions());
    menu->popup(QCursor::pos());
}

} // namespace

// The scene list panel receives a page whose control pointers are still null; ScriptField can be
// used only after createScriptPage.
ScriptPage::ScriptPage(OutlineWindow& window)
    : QObject(&window), w(window), mSceneListPanel(new SceneListPanel(window, *this))
{}

void ScriptPage::createScriptPage()
{
    // The rectangles fit edge to edge: the ruler ends at 79 + 16 = 95, where the field begins, and
    // the field ends at 95 + 389 = 484, where the horizontal bar begins. The vertical bar spans
    // both, from 79 to 500, starting at the field's right edge, 535.
    OutlineControls& controls = w.outlineControls();
    ScriptRuler = controls.makeRuler("ScriptRuler", {0, 79, 535, 16}, leftTopRight, scriptPage, 5, 0.25F);
    ScriptField =
        controls.makeField("ScriptField", {0, 95, 535, 389}, leftTopRight, scriptPage, 6, scriptField(),
                           {"MouseDown", "MenuAction", "GotFocus", "Open", "SetControls", "FieldModified",
                            "SelChange", "TextChange", "UpdateField", "UpdateStatusBar", "LostFocus"});
    // Connected before makeScriptField adds its own Open handler; Qt calls slots in the order of
    // connection, so the bands are loaded before the element dictionary is set.
    QObject::connect(ScriptField, &CanvasField::Open, ScriptField,
                     [field = ScriptField] { loadScriptBands(*field); });
    makeScriptField();
    ScriptvScrollbar = controls.makeScrollbar<VerticalScrollbar>(
        "ScriptvScrollbar", {535, 79, 16, 421}, Lock::Top | Lock::Right, scriptPage, 7, 1, 20);
    controls.recordBinding(ScriptvScrollbar, "ValueChanged");
    ScripthScrollbar = controls.makeScrollbar<HorizontalScrollBar>(
        "ScripthScrollbar", {0, 484, 535, 16}, Lock::Left | Lock::Right, scriptPage, 8, 20, 100);
}

void ScriptPage::makeScriptField()
{
    ScriptField->ScriptFormat = true;
    // The field's set-up starts from its own table; the preferences replace it once it has opened.
    if (ScriptField->isOpen())
        w.setElementDictionary(ScriptField);
    // Connected even when the field is already open, so a later Open sets the dictionary again.
    connect(ScriptField, &CanvasField::Open, this, [this] { w.setElementDictionary(ScriptField); });
    ScriptField->showACWindow = App::instance().prefs().GetBoolean(QStringLiteral("ACWindow"));
}

void ScriptPage::createTimers()
{
    mSceneListPanel->createTimers();
    // A child of the window, as its other timers are.
    sluglineTimer = new WindowTimer(&w, WindowTimer::Mode::Off, 65);
    sluglineTimer->setObjectName(QStringLiteral("sluglineTimer"));
}

// The element menu is heard through activated, which Qt emits for a user's choice and not for
// setCurrentIndex. ScriptField_SelChange can therefore make the menu follow the caret without
// ElementMenu_Change applying that element to the text.
void ScriptPage::install()
{
    // The chooser is static and filled only while empty, so one set beforehand, as a test does,
    // stays in place.
    if (!chooseModeItem)
        chooseModeItem = popUpModeMenu;
    mSceneListPanel->install();
    connect(sluglineTimer, &QTimer::timeout, this,
            FailureBoundary::slot(this, &ScriptPage::sluglineTimer_Action));
    bindScriptFieldEvents();
    // Every choice, the row shown included, ends in setElement, which hands the keyboard back to the script.
    connect(w.ElementMenu, &QComboBox::activated, this,
            FailureBoundary::slot([this](int) { ElementMenu_Change(); }));
    connect(&ControlEvents::of(w.ElementMenu), &ControlEvents::MouseEnter, this,
            [this] { w.ElementMenu->setToolTip(QStringLiteral("Change Element")); });
}

void ScriptPage::bindScriptFieldEvents()
{
    PageFieldEvents::bindFieldAndRuler(
        w, *this, ScriptField, ScriptRuler, ScriptvScrollbar, ScripthScrollbar,
        {QStringLiteral("SmartSearch"), QStringLiteral("Selected Character>Edit Character Profile:Goto Last "
                                                       "Step with Character:Goto Next Step with Character")});
    // Shortens the connections to handlers that take no arguments; those that pass a text on are
    // connected separately below.
    const auto on = [this](auto signal, void (ScriptPage::*handler)()) {
        connect(ScriptField, signal, this, handler);
    };
    on(&CanvasField::SelChange, &ScriptPage::ScriptField_SelChange);
    on(&CanvasField::TextChange, &ScriptPage::ScriptField_TextChange);
    on(&CanvasField::ParagraphsChange, &ScriptPage::ScriptField_ParagraphsChange);
    on(&CanvasField::FieldModified, &ScriptPage::ScriptField_FieldModified);
    on(&CanvasField::LostFocus, &ScriptPage::ScriptField_LostFocus);
    on(&CanvasField::GotFocus, &ScriptPage::ScriptField_GotFocus);
    // The status bar is shared with the other pages, so the field's text is dropped unless the
    // script tab is in front.
    connect(ScriptField, &CanvasField::UpdateStatusBar, this, [this](const QString& text) {
        if (w.TabsPanel->currentIndex() == OutlinePages::script)
            w.StatusBar->setLabel(text, pageInfoSection);
    });
    connect(ScriptField, &CanvasField::MenuAction, this,
            [this](const QString& item) { w.commandSurface().menuCall(ScriptField, item); });
    connect(ScriptField, &CanvasField::UpdateField, this, &ScriptPage::ScriptField_UpdateField);
    // This is the field's own timer, not the page's member of the same name. It may be null, and
    // it is reset only while its mode is 2.
    connect(ScriptvScrollbar, &VerticalScrollbar::ValueChanged, this, [this] {
        FieldTimer* animation = ScriptField->sluglineTimer();
        if (animation && animation->Mode() == 2)
            ScriptField->resetSlugTimer();
    });
}

void ScriptPage::sluglineTimer_Action()
{
    ScriptField->drawSlugLinePic();
}
