/*
 * Wires the script field, its ruler and its scroll bars to the window and answers their signals.
 * bindScriptFieldEvents does the wiring, using bindFieldAndRuler for what does not depend on the
 * script alone. The handlers share flags in Methods: IndexChange marks menu changes made by code,
 * noSceneChange holds the scene list still, and ProcessingData stops the field from being stored.
 * On leaving the field, its text goes straight into the selected row of OutlineList, or through
 * saveStepData when the field shows the full script.
 */
#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsScript.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/MethodsWindows.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/FieldTimer.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/Ruler.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/SpellingHost.h"
#include "mainwindow/SymbolPaletteLink.h"
#include "mainwindow/powerview/PowerViewStructure.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QStackedWidget>

// The script field's and the title page field's events as the main window answers them: edits mark
// the project modified, leaving the script field stores it into the step rows, the caret drives the
// element menu, toolbars, status bar and scene list, and the rulers set paragraph indents.

namespace {

// Sections of the status bar, passed as the second argument of setLabel; page info, step and
// element each have their own, so one update does not overwrite another.
constexpr int pageInfoSection = 3;
constexpr int stepSection = 2;
constexpr int elementSection = 4;
constexpr ColorValue fieldBorder = 0x7F9DB9; // RGB 127, 157, 185

} // namespace

void OutlineWindow::followCaretTools(CanvasField& field)
{
    mCommandSurface->checkClipBoard();
    mCommandSurface->setCutCopy(field.TextSelected);
    mCommandSurface->updateStyleTB(&field);
    mCommandSurface->updateAlignmentTB(&field);
    // The field can take the focus without a page change (a project opened at start-up), and the font
    // box shows the focused field's font.
    mCommandSurface->updateFontMenu();
}

// Without a selection the find window is not called, and its replace state stays as it was.
void OutlineWindow::checkFindReplace(CanvasField& field)
{
    if (Methods::FindOpen && field.TextSelected)
        upperLayers().find().disableReplaceUnless(field.SelText);
}

// The main label names the caret's step unless a passing text has it for now: the shortcut list while
// Ctrl is held, the name being completed, a progress display.
bool OutlineWindow::showsCaretStep() const
{
    return !SKDisplayed && !CanvasFieldGlobals::autoCompleting && !CanvasFieldGlobals::ACOpen &&
           !StatusBar->ProgressActive;
}

void OutlineWindow::ScriptField_SelChange()
{
    withTrail("ScriptField.SelChange", [&] {
        CanvasField& field = *ScriptField;
        followCaretTools(field);
        // A combo box reports a change made by code too, so the flag marks this one as not the
        // user's choice. If the flag is already up, another change is under way and the menu is
        // left alone.
        if (field.SelElement != ElementMenu->currentIndex() && !Methods::IndexChange) {
            const FlagGuard byCode(Methods::IndexChange, true);
            ElementMenu->setCurrentIndex(field.SelElement);
        }
        // The selection can change while another page is shown; the status bar then belongs to
        // that page and must not be overwritten.
        const bool scriptShown = TabsPanel->currentIndex() == OutlinePages::script;
        if (scriptShown && showsCaretStep())
            Methods::ShowStepLabel();
        if (field.ScriptFormat && scriptShown)
            StatusBar->setLabel(field.getElementInfo(), elementSection);
        if (scriptShown && field.FullContentMode) {
            // The section label follows the caret's step in any case, but the scene list's row
            // moves only while its thread is idle and noSceneChange is down.
            StatusBar->setLabel(Methods::getPVSection(*PVListbox, field.getStepNumber(0)), stepSection);
            if (!Methods::noSceneChange && !SceneListThread->isRunning())
                setSceneIndex();
        }
        checkFindReplace(field);
    });
}

void OutlineWindow::ScriptField_TextChange()
{
    markTextChanged(ScriptField);
}

void OutlineWindow::ScriptField_FieldModified()
{
    Methods::ProjectModified = true;
    // A false entry marks the page as stale. After typing in the full script, a switch to the
    // cards page makes refreshShownPage call setFieldsData, which it would otherwise skip.
    if (ScriptField->FullContentMode)
        Methods::setViews[OutlinePages::cards] = false;
}

void OutlineWindow::ScriptField_LostFocus()
{
    if (SelectedText)
        mCommandSurface->setCutCopy(false);
    // The index is negative when no row is selected, and the text then has no step to go to.
    const int row = OutlineList->ListIndex();
    // A mode switch stores the steps itself; until it ends the field may hold the other mode's text.
    if (Methods::ProcessingData || row < 0 || settingScriptMode)
        return;
    CanvasField& field = *ScriptField;
    if (!field.FullContentMode) {
        // In this mode the field holds the selected step alone: column 6 takes its text and column
        // 7 its style, written together so that the two cells match.
        OutlineList->setCell(row, 6, field.Text());
        OutlineList->setCell(row, 7, field.getStyle());
    } else {
        saveStepData();
    }
    // The text is stored even while the scene list's thread runs; only the list update is left
    // out.
    if (!SceneListThread->isRunning())
        UpdateListbox();
}

void OutlineWindow::ScriptField_GotFocus()
{
    // setPageFocus compares ActiveField with 1, 5, 8 and 10 to 13. As 3 is none of these, a page
    // shown after the script picks its field by empty text and selection alone.
    ActiveField = 3;
    fieldGotFocus(*ScriptField);
}

void OutlineWindow::fieldGotFocus(CanvasField& field)
{
    if (Methods::SpellOpen)
        upperLayers().spelling().resumeSpellCheck();
    if (Methods::symbolOpen)
        SymbolPaletteLink::setCurrentField(&field);
}

void OutlineWindow::ScriptField_UpdateField(const QString& what)
{
    if (what == QLatin1String("Zoom"))
        handOverZoom(*ScriptField);
}

void OutlineWindow::rulerIndent(CanvasField& field, bool left, float x)
{
    // A resolution of zero or less would spoil the division below, so 72 dots per inch stands in.
    const double dpi = CanvasFieldGlobals::screenDPI > 0 ? CanvasFieldGlobals::screenDPI : 72;
    const Ruler* ruler = field.myRuler;
    // The left indent is measured from the ruler's start, the right one back from its end. At 96
    // dpi, a left marker at 144 gives 1.5 inches; on a ruler 816 wide, a right marker at 720 gives
    // (816 - 720) / 96 = 1 inch.
    const double inches = left ? x / dpi : ((ruler ? ruler->rulerWidth : 0) - x) / dpi;
    if (left)
        field.setLM(static_cast<float>(inches));
    else
        field.setRM(static_cast<float>(inches));
}

// The border, scroll bars, ruler and menu entries are set only when the field sends Open and
// SetControls, so this must run before the field sends them.
void OutlineWindow::bindFieldAndRuler(CanvasField* field, Ruler* ruler, VerticalScrollbar* vertical,
                                      HorizontalScrollBar* horizontal, const QStringList& menuEntries)
{
    connect(field, &CanvasField::Open, this, [field] { field->BorderColor = fieldBorder; });
    connect(field, &CanvasField::SetControls, this, [field, ruler, vertical, horizontal, menuEntries] {
        field->myVerticalScrollbar = vertical;
        field->myHorizontalScrollbar = horizontal;
        field->setRuler(ruler);
        field->CustomMenu.append(menuEntries);
    });
    // A click in a field that already has the focus brings no GotFocus, so the spelling check is
    // resumed from here as well.
    connect(field, &CanvasField::MouseDown, this, [this] {
        if (Methods::SpellOpen)
            upperLayers().spelling().resumeSpellCheck();
    });
    connect(ruler, &Ruler::MovedLeftTab, this, [this, field](float x) { rulerIndent(*field, true, x); });
    connect(ruler, &Ruler::MovedRightTab, this, [this, field](float x) { rulerIndent(*field, false, x); });
    // The caret stops blinking while a marker is dragged.
    connect(ruler, &Ruler::MouseDrag, this, [ruler] {
        if (ruler->myCanvas && ruler->myCanvas->myTimer)
            ruler->myCanvas->myTimer->setMode(0);
    });
    connect(ruler, &Ruler::MouseUp, this, [ruler] {
        // Mode 2 sets the caret's timer going again after the drag put it at 0.
        if (ruler->myCanvas && ruler->myCanvas->myTimer)
            ruler->myCanvas->myTimer->setMode(2);
    });
    connect(ruler, &Ruler::DoubleClickAction, this, [this] {
        if (!Methods::Controls)
            return;
        // The edits are stored before the layout window opens.
        SaveData();
        upperLayers().dialogs().showLayoutWindow();
    });
}

void OutlineWindow::bindScriptFieldEvents()
{
    bindFieldAndRuler(ScriptField, ScriptRuler, ScriptvScrollbar, ScripthScrollbar,
                      {QStringLiteral("SmartSearch"),
                       QStringLiteral("Selected Character>Edit Character Profile:Goto Last Step with "
                                      "Character:Goto Next Step with Character")});
    // Serves the signals whose handlers take no argument; those that pass a text are connected one
    // by one below.
    const auto on = [this](auto signal, void (OutlineWindow::*handler)()) {
        connect(ScriptField, signal, this, handler);
    };
    on(&CanvasField::SelChange, &OutlineWindow::ScriptField_SelChange);
    on(&CanvasField::TextChange, &OutlineWindow::ScriptField_TextChange);
    on(&CanvasField::FieldModified, &OutlineWindow::ScriptField_FieldModified);
    on(&CanvasField::LostFocus, &OutlineWindow::ScriptField_LostFocus);
    on(&CanvasField::GotFocus, &OutlineWindow::ScriptField_GotFocus);
    connect(ScriptField, &CanvasField::UpdateStatusBar, this, [this](const QString& text) {
        if (TabsPanel->currentIndex() == OutlinePages::script)
            StatusBar->setLabel(text, pageInfoSection);
    });
    connect(ScriptField, &CanvasField::MenuAction, this,
            [this](const QString& item) { mCommandSurface->menuCall(ScriptField, item); });
    connect(ScriptField, &CanvasField::UpdateField, this, &OutlineWindow::ScriptField_UpdateField);
    // Scrolling ends a running slugline animation (mode 2); otherwise it returns at once. The
    // index is reset before updatePic redraws the field, then the timer stops, the animation's
    // pictures are dropped and the caret's timer runs again.
    connect(ScriptvScrollbar, &VerticalScrollbar::ValueChanged, this, [this] {
        CanvasField& field = *ScriptField;
        FieldTimer* animation = field.sluglineTimer();
        if (!animation || animation->Mode() != 2)
            return;
        field.lastSlugIndex = 0;
        field.updatePic(true);
        animation->setMode(0);
        field.sluglinePics.clear();
        if (field.myTimer)
            field.myTimer->setMode(2);
    });
}
