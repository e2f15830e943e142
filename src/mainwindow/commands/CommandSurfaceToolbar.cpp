/*
 * Builds the top toolbar, carries out its clicks and keeps its buttons in step with the clipboard,
 * the text colour and the field being edited. bindToolbarAndMenus connects the signals, after
 * which topToolbar_Open creates the buttons from the catalogue table. A click comes back later as
 * a button name, which topToolbar_Action looks up in the commands table and runs on the window and
 * the working field. The button name is the only link between the two tables, and several
 * functions also use it directly to enable, select or colour a button.
 */
#include "mainwindow/commands/CommandSurface.h"

#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/HelpTags.h"
#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "controls/KTBStyleFudge.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/ProjectFileHost.h"
#include "mainwindow/ToolbarPictures.h"
#include "platform/ControlEvents.h"
#include "platform/FailureTrail.h"
#include "platform/Mnemonics.h"
#include "platform/SystemClipboard.h"
#include "undo/UndoablePopupMenu.h"

#include <QCursor>
#include <QStackedWidget>

using namespace OutlinePages;

namespace {

// One place on the toolbar, from left to right in table order.
struct CatalogueEntry
{
    const char* name; // none: a spacer
    const char* caption;
    const char* picture; // none: the colour placeholder
    // A sticky button stays pressed after a click and comes up on the next one; align() depends on
    // this to tell switching on from switching off.
    bool sticky;
};

const CatalogueEntry spacer{nullptr, nullptr, nullptr, false};

// Each name here needs a row of the same name in the commands table, or a click on the button does
// nothing beyond saving. The names "paste", "color" and those of the alignment buttons are also
// written out elsewhere in this code, so a renamed button has to be changed there too.
const CatalogueEntry catalogue[] = {
    {"new", "New Project", "newdoc.gif", false},
    {"open", "Open Project", "opendoc.gif", false},
    {"save", "Save Project", "savedoc.gif", false},
    {"print", "Print", "printer.gif", false},
    spacer,
    {"cut", "Cut", "cut.gif", false},
    {"copy", "Copy", "copy.gif", false},
    {"paste", "Paste", "paste.gif", false},
    spacer,
    {"spellcheck", "Check Spelling", "spellcheck.gif", false},
    {"thesaurus", "Thesaurus", "thesaurus.gif", false},
    spacer,
    {"find", "Find & Replace", "find.gif", false},
    {"smartsearch", "SmartSearch", "smart.gif", false},
    spacer,
    {"undo", "Undo", "undo.gif", false},
    {"redo", "Redo", "redo.gif", false},
    spacer,
    {"bold", "Bold", "bold.gif", true},
    {"italic", "Italic", "italic.gif", true},
    {"underline", "Underline", "underline.gif", true},
    {"color", "Text Color", nullptr, false},
    {"case", "Toggle Case", "togglecase.gif", false},
    {"strikeout", "Strikeout", "strikeout.gif", true},
    spacer,
    {"left", "Left Alignment", "leftalign.gif", true},
    {"center", "Center Alignment", "centeralign.gif", true},
    {"right", "Right Alignment", "rightalign.gif", true},
    {"justified", "Justified Alignment", "justifyalign.gif", true},
    spacer,
    {"zuzodivud", "ZuzodIvud", "zuzodivud.gif", true},
};

// The alignment buttons in the order of their codes (0 left, 1 center, 2 right, 3 justified).
const char* const alignmentButtons[] = {"left", "center", "right", "justified"};

// Ignores case, so "Undo" and "undo" are the same button name or tag text.
bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// What a click carries out: on the window, with the working field when the command needs one.
using Command = void (*)(OutlineWindow& window, CanvasField* working);

// The two flags are checked by topToolbar_Action before run is called. With needsField set, the
// command can use its field pointer without a test; without it, the pointer may be null.
struct CommandRow
{
    const char* name;
    bool needsField;
    bool needsSelection; // and a selection in it (OutlineWindow::SelectedText)
    Command run;
};

void newProject(OutlineWindow& window, CanvasField*)
{
    window.requestNewFile();
}

// The clipboard holds the editor's own copy: pasted with its styles. Text from elsewhere goes in as
// screenplay into a Script Mode field when the preference asks for it.
void paste(OutlineWindow& window, CanvasField* field)
{
    // Compared with the editor's last copied text, so a copy made in another program since then
    // counts as foreign text.
    const bool ownCopy = SystemClipboard::holdsOwnCopy(CanvasFieldGlobals::clipText);
    if (!ownCopy && field->ScriptFormat && App::instance().prefs().GetBoolean(QStringLiteral("scriptPaste")))
        field->pasteScript();
    else
        field->Paste();
}

// A trimmed selection becomes the SmartSearch text, wholly selected; the tab opens either way.
void smartSearch(OutlineWindow& window, CanvasField* working)
{
    // This command has needsField off, so working may be null here. A selection of blanks trims to
    // nothing and leaves the search text as it was.
    const QString selected = working && working->TextSelected ? working->SelText.trimmed() : QString();
    if (!selected.isEmpty()) {
        if (CanvasField* search = window.upperLayers().find().smartField()) {
            search->setText(selected, false);
            search->setSelection(1, selected.length(), true);
        }
    }
    // Comes last, so the tab opens with the new text already in place.
    window.upperLayers().find().showFind(2);
}

// Cancelling the picker still applies the colour the button shows.
void chooseTextColor(OutlineWindow& window, CanvasField* field)
{
    // An empty result means the picker was cancelled; ColorTBColor then keeps its value and is the
    // colour applied below.
    if (const std::optional<QColor> chosen = OutlineWindow::chooseColor(QStringLiteral("Select a Text Color"),
                                                                        window.commandSurface().ColorTBColor))
        window.commandSurface().setColorTB(*chosen);
    // QColor::rgb() carries alpha in its top byte, and the mask removes it: opaque red comes as
    // 0xFFFF0000 and is handed on as 0xFF0000.
    field->SetSelColor(window.commandSurface().ColorTBColor.rgb() & 0xFFFFFF);
}

// One alignment button is selected at a time; switching off center, right or justified means left.
void align(OutlineWindow& window, CanvasField* field, int clicked)
{
    // The button has already changed its pressed state when this runs, so ButtonSelected tells
    // what the click made of it. Clicking right (2) while the text is centered leaves right
    // pressed and gives 2; clicking right once more releases it and gives 0. Left needs no such
    // test, since clicking it when it is already on must still mean left.
    KillerToolBar& bar = *window.commandSurface().topToolbar;
    const int alignment =
        clicked == 0 || bar.ButtonSelected(QLatin1String(alignmentButtons[clicked])) ? clicked : 0;
    field->setAlignment(alignment);
    // All four are set, not just the one clicked. This releases the button selected before, and
    // presses left again when the click had released it.
    for (int code = 0; code < 4; ++code)
        bar.SelectButton(QLatin1String(alignmentButtons[code]), code == alignment, true);
}

// HelpOpen is also read when the menu items are enabled. The status bar is asked for only when the
// mode is switched off.
void toggleHelpMode(OutlineWindow&, CanvasField*)
{
    Methods::HelpOpen = !Methods::HelpOpen;
    if (!Methods::HelpOpen)
        Methods::ShowStatusBar(true);
}

// The first row with a matching name wins. Cut and copy are the only rows that need a selection,
// and both call checkClipBoard afterwards so that Paste becomes available at once.
const CommandRow commands[] = {
    {"new", false, false, newProject},
    {"open", false, false,
     [](OutlineWindow& w, CanvasField*) { w.OpenFile(QString(), QStringLiteral("Toolbar")); }},
    {"save", false, false,
     [](OutlineWindow& w, CanvasField*) { w.upperLayers().projectFile().saveFile(false); }},
    {"print", false, false, [](OutlineWindow& w, CanvasField*) { w.deferredActions().showPrintWizard(); }},
    {"cut", true, true,
     [](OutlineWindow& w, CanvasField* f) {
         f->Cut();
         w.commandSurface().checkClipBoard();
     }},
    {"copy", true, true,
     [](OutlineWindow& w, CanvasField* f) {
         f->Copy();
         w.commandSurface().checkClipBoard();
     }},
    {"paste", true, false, paste},
    {"spellcheck", false, false, [](OutlineWindow& w, CanvasField*) { w.projectFind().showSpell(); }},
    {"thesaurus", false, false, [](OutlineWindow& w, CanvasField*) { w.projectFind().showThesaurus(); }},
    {"find", false, false, [](OutlineWindow& w, CanvasField*) { w.upperLayers().find().showFind(0); }},
    {"smartsearch", false, false, smartSearch},
    {"undo", false, false, [](OutlineWindow& w, CanvasField*) { w.uMgr->Undo(); }},
    {"redo", false, false, [](OutlineWindow& w, CanvasField*) { w.uMgr->Redo(); }},
    {"bold", true, false, [](OutlineWindow&, CanvasField* f) { f->ToggleSelectionBold(); }},
    {"italic", true, false, [](OutlineWindow&, CanvasField* f) { f->ToggleSelectionItalic(); }},
    {"underline", true, false, [](OutlineWindow&, CanvasField* f) { f->ToggleSelectionUnderline(); }},
    {"color", true, false, chooseTextColor},
    {"case", true, false, [](OutlineWindow&, CanvasField* f) { f->ToggleCase(); }},
    {"strikeout", true, false, [](OutlineWindow&, CanvasField* f) { f->ToggleSelectionStrikeOut(); }},
    {"left", true, false, [](OutlineWindow& w, CanvasField* f) { align(w, f, 0); }},
    {"center", true, false, [](OutlineWindow& w, CanvasField* f) { align(w, f, 1); }},
    {"right", true, false, [](OutlineWindow& w, CanvasField* f) { align(w, f, 2); }},
    {"justified", true, false, [](OutlineWindow& w, CanvasField* f) { align(w, f, 3); }},
    {"zuzodivud", false, false, toggleHelpMode},
};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Binding

void CommandSurface::bindToolbarAndMenus()
{
    // Makes this object the receiver of every connection, so Qt drops them when it is destroyed.
    const auto on = [this](auto* sender, auto signal, auto handler) {
        connect(sender, signal, this, handler);
    };
    const auto events = [](QWidget* control) { return &ControlEvents::of(control); };
    on(events(topToolbar), &ControlEvents::Open, &CommandSurface::topToolbar_Open);
    on(events(topToolbar), &ControlEvents::MouseEnter, &CommandSurface::topToolbar_MouseEnter);
    on(topToolbar, &KillerToolBar::MouseExit, &CommandSurface::topToolbar_MouseExit);
    on(topToolbar, &KillerToolBar::HelpTagText, &CommandSurface::topToolbar_HelpTagText);
    // Queued: the commands open windows and prompts, which must not run inside the mouse handler.
    connect(topToolbar, &KillerToolBar::Action, this, [this](const QString& name, const QString& caption) {
        // Name and caption are captured by value because the call runs from the event loop, after
        // the signal's own arguments are gone.
        QMetaObject::invokeMethod(
            this, [this, name, caption] { topToolbar_Action(name, caption); }, Qt::QueuedConnection);
    });
    on(events(FontMenu), &ControlEvents::Open, &CommandSurface::FontMenu_Open);
    on(events(SizeMenu), &ControlEvents::Open, &CommandSurface::SizeMenu_Open);
    on(events(FontMenu), &ControlEvents::GotFocus, &CommandSurface::FontMenu_GotFocus);
    on(events(SizeMenu), &ControlEvents::GotFocus, &CommandSurface::SizeMenu_GotFocus);
    on(events(FontMenu), &ControlEvents::MouseEnter, &CommandSurface::FontMenu_MouseEnter);
    on(events(SizeMenu), &ControlEvents::MouseEnter, &CommandSurface::SizeMenu_MouseEnter);
    on(FontMenu, &UndoablePopupMenu::Change, &CommandSurface::FontMenu_Change);
    on(SizeMenu, &UndoablePopupMenu::Change, &CommandSurface::SizeMenu_Change);
    // Modified feeds the undo history and Change applies the value; the two are handled apart, so
    // a change can be applied without being recorded.
    on(FontMenu, &UndoablePopupMenu::Modified, &CommandSurface::FontMenu_modified);
    on(SizeMenu, &UndoablePopupMenu::Modified, &CommandSurface::SizeMenu_modified);
    // Change comes on every change of row, undo's included, but not for a choice of the row shown: that
    // choice still hands the keyboard back to the field.
    connect(FontMenu, &QComboBox::activated, this, [this] { fontMenuChosen(true); });
    connect(SizeMenu, &QComboBox::activated, this, [this] { fontMenuChosen(false); });
}

// ---------------------------------------------------------------------------------------------------
// The top toolbar

void CommandSurface::topToolbar_Open()
{
    withTrail("OutlineWindow.openTopToolbar", [&] {
        KillerToolBar& bar = *topToolbar;
        // Read before Setup, which is given its own position and size; the rectangle is put back
        // once Setup is done.
        const QRect place = bar.geometry();
        // Stands in for a missing picture, which in the catalogue is only the text colour button.
        // It stays black until setColorTB below gives the button its real colour.
        const std::shared_ptr<Picture> placeholder = ToolbarPictures::swatch(Qt::black);
        mWindow.toolbarStyle = std::make_shared<KTBStyleFudge>();
        bar.Setup(QStringLiteral("Top Toolbar"), 0, 0, bar.width(), 0, false, mWindow.toolbarStyle, 2, true,
                  16);
        // The window knows its controls by their own names, and its layout keeps the bar at its rectangle.
        bar.setObjectName(QStringLiteral("topToolbar"));
        bar.setGeometry(place);
        for (const CatalogueEntry& entry : catalogue) {
            if (!entry.name) {
                bar.CreateSpacer(true);
                continue;
            }
            const std::shared_ptr<Picture> picture =
                entry.picture ? ToolbarPictures::named(QLatin1String(entry.picture)) : placeholder;
            const QString caption = QLatin1String(entry.caption);
            bar.CreateButton(QLatin1String(entry.name), caption, caption, picture, picture, picture, picture,
                             true, true, nullptr, entry.sticky);
        }
        // From here on the buttons exist. Enabling "paste" and colouring "color" find them by
        // name, so both have to follow the loop.
        bar.EnableButton(QStringLiteral("paste"), SystemClipboard::hasText(), true);
        setColorTB(QColor::fromRgb(mWindow.stepFields().TitleField->SelColor));
        bar.Update();
    });
}

// Runs queued, some time after the click, so Controls and the working field are read now rather
// than taken from the moment of the click.
void CommandSurface::topToolbar_Action(const QString& name, const QString& /*caption*/)
{
    withTrail("OutlineWindow.topToolbarAction", [&] {
        if (!Methods::Controls)
            return;
        // Saving comes before the lookup, so edits are stored even if the command then turns out
        // to lack a field or a selection.
        mWindow.SaveData();
        CanvasField* working = CanvasFieldGlobals::WorkingCanvasField;
        for (const CommandRow& command : commands) {
            if (!sameText(name, command.name))
                continue;
            // A command that lacks what it needs ends here without a message. Bold with no working
            // field does nothing, and so does Cut with a field but no selected text.
            if ((command.needsField && !working) || (command.needsSelection && !mWindow.SelectedText))
                return;
            command.run(mWindow, working);
            return;
        }
    });
}

// Receives the caption of the button under the mouse. Undo and Redo take the text of their Edit
// menu items while there is something to undo or redo; with an empty history the plain caption
// stays.
void CommandSurface::topToolbar_HelpTagText(const QString& text)
{
    QString tag = text;
    // The history's own words: "Undo Typing" rather than "Undo".
    if (sameText(text, "Undo") && mWindow.uMgr->HasUndo())
        tag = Mnemonics::shownText(requireObject(mWindow.menuItems().EditUndo(), "Edit > Undo").text());
    else if (sameText(text, "Redo") && mWindow.uMgr->HasRedo())
        tag = Mnemonics::shownText(requireObject(mWindow.menuItems().EditRedo(), "Edit > Redo").text());
    // QCursor gives screen coordinates, so the tag appears at the mouse and not at a place
    // relative to the toolbar.
    const QPoint at = QCursor::pos();
    HelpTags::ShowTag(mWindow, at.x(), at.y(), tag);
}

namespace {

// The title fields keep left alignment: only it is reachable from the toolbar while they are edited.
bool editingTitle(const OutlineWindow& window)
{
    // The fields are compared by address, so this holds only for the step title and the story task
    // title. With no working field the answer is false.
    const CanvasField* working = CanvasFieldGlobals::WorkingCanvasField;
    return working &&
           (working == window.stepFields().TitleField || working == window.storyTaskPanel().STTitleField);
}

// Left is not in the list and therefore stays as it is. Buttons already in the wanted state are
// skipped, so a repeated call changes nothing.
void enableOtherAlignments(KillerToolBar& bar, bool enabled)
{
    for (const char* button : {"center", "right", "justified"})
        if (bar.ButtonEnabled(QLatin1String(button)) != enabled)
            bar.EnableButton(QLatin1String(button), enabled, true);
}

} // namespace

// The buttons are adjusted when the mouse arrives, so nothing has to follow each change of focus
// between fields. With a title being edited, the other three alignments are disabled before they
// can be clicked.
void CommandSurface::topToolbar_MouseEnter()
{
    if (editingTitle(mWindow))
        enableOtherAlignments(*topToolbar, false);
}

// Undoes what topToolbar_MouseEnter did. The tag is hidden whichever field is being edited.
void CommandSurface::topToolbar_MouseExit()
{
    if (editingTitle(mWindow))
        enableOtherAlignments(*topToolbar, true);
    HelpTags::HideTag();
}

// Keeps the stored colour and the one shown on the button the same. chooseTextColor reads the
// stored value both as the picker's starting colour and as the colour to apply, so setting
// ColorTBColor alone would let the two drift apart.
void CommandSurface::setColorTB(const QColor& colour)
{
    ColorTBColor = colour;
    topToolbar->setButtonColor(QStringLiteral("color"), colour, true);
}

// Brings the Paste button and the Edit menu's Paste item into line with the clipboard. On the
// reference page both are left as they are.
void CommandSurface::checkClipBoard()
{
    if (mWindow.TabsPanel->currentIndex() == reference)
        return;
    const bool text = SystemClipboard::hasText();
    // The button's own state serves as the memory of the last result. After the first text is
    // copied, the button is still off and both controls are enabled; a second copy finds the
    // button on and returns here. The menu item is not looked at, so it is only changed together
    // with the button.
    if (topToolbar->ButtonEnabled(QStringLiteral("paste")) == text)
        return;
    topToolbar->EnableButton(QStringLiteral("paste"), text, true);
    requireObject(mWindow.menuItems().EditPaste(), "Edit > Paste").setEnabled(text);
}
