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
#include "mainwindow/OutlinePages.h"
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

constexpr int pageInfoSection = 3;
constexpr int stepSection = 2;
constexpr int elementSection = 4;
constexpr ColorValue fieldBorder = 0x7F9DB9; // RGB 127, 157, 185

} // namespace

void OutlineWindow::followCaretTools(CanvasField& field)
{
    checkClipBoard();
    setCutCopy(field.TextSelected);
    updateStyleTB(&field);
    updateAlignmentTB(&field);
    // The field can take the focus without a page change (a project opened at start-up), and the font
    // box shows the focused field's font.
    updateFontMenu();
}

void OutlineWindow::checkFindReplace(CanvasField& field)
{
    if (Methods::FindOpen && field.TextSelected)
        services.call<void, QString>(QStringLiteral("FindWindow.disableReplaceUnless"), field.SelText);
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
        if (field.SelElement != ElementMenu->currentIndex() && !Methods::IndexChange) {
            const FlagGuard byCode(Methods::IndexChange, true);
            ElementMenu->setCurrentIndex(field.SelElement);
        }
        const bool scriptShown = TabsPanel->currentIndex() == OutlinePages::script;
        if (scriptShown && showsCaretStep())
            Methods::ShowStepLabel();
        if (field.ScriptFormat && scriptShown)
            StatusBar->setLabel(field.getElementInfo(), elementSection);
        if (scriptShown && field.FullContentMode) {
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
    if (ScriptField->FullContentMode)
        Methods::setViews[OutlinePages::cards] = false;
}

void OutlineWindow::ScriptField_LostFocus()
{
    if (SelectedText)
        setCutCopy(false);
    const int row = OutlineList->ListIndex();
    // A mode switch stores the steps itself; until it ends the field may hold the other mode's text.
    if (Methods::ProcessingData || row < 0 || settingScriptMode)
        return;
    CanvasField& field = *ScriptField;
    if (!field.FullContentMode) {
        OutlineList->setCell(row, 6, field.Text());
        OutlineList->setCell(row, 7, field.getStyle());
    } else {
        services.call<void>(QStringLiteral("OutlineWindow.saveStepData"));
    }
    if (!SceneListThread->isRunning())
        UpdateListbox();
}

void OutlineWindow::ScriptField_GotFocus()
{
    ActiveField = 3;
    fieldGotFocus(*ScriptField);
}

void OutlineWindow::fieldGotFocus(CanvasField& field)
{
    if (Methods::SpellOpen)
        services.call<void>(QStringLiteral("SpellCheckWindow.resume"));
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
    const double dpi = CanvasFieldGlobals::screenDPI > 0 ? CanvasFieldGlobals::screenDPI : 72;
    const Ruler* ruler = field.myRuler;
    const double inches = left ? x / dpi : ((ruler ? ruler->rulerWidth : 0) - x) / dpi;
    services.call<void, CanvasField*, float>(QLatin1String(left ? "CanvasField.setLM" : "CanvasField.setRM"),
                                             &field, static_cast<float>(inches));
}

void OutlineWindow::bindFieldAndRuler(CanvasField* field, Ruler* ruler, VerticalScrollbar* vertical,
                                      HorizontalScrollBar* horizontal, const QStringList& menuEntries)
{
    const QString fieldName = field->objectName();
    const QString rulerName = ruler->objectName();
    handlers.set<void>(fieldName + QStringLiteral("_Open"),
                       std::function<void()>([field] { field->BorderColor = fieldBorder; }));
    handlers.set<void>(fieldName + QStringLiteral("_SetControls"),
                       std::function<void()>([field, ruler, vertical, horizontal, menuEntries] {
                           field->myVerticalScrollbar = vertical;
                           field->myHorizontalScrollbar = horizontal;
                           field->setRuler(ruler);
                           field->CustomMenu.append(menuEntries);
                       }));
    handlers.set<void, int, int>(fieldName + QStringLiteral("_MouseDown"),
                                 std::function<void(int, int)>([this](int, int) {
                                     if (Methods::SpellOpen)
                                         services.call<void>(QStringLiteral("SpellCheckWindow.resume"));
                                 }));
    handlers.set<void, float, float>(
        rulerName + QStringLiteral("_MovedLeftTab"),
        std::function<void(float, float)>([this, field](float x, float) { rulerIndent(*field, true, x); }));
    handlers.set<void, float, float>(
        rulerName + QStringLiteral("_MovedRightTab"),
        std::function<void(float, float)>([this, field](float x, float) { rulerIndent(*field, false, x); }));
    // The caret stops blinking while a marker is dragged.
    handlers.set<void, int, int>(rulerName + QStringLiteral("_MouseDrag"),
                                 std::function<void(int, int)>([ruler](int, int) {
                                     if (ruler->myCanvas && ruler->myCanvas->myTimer)
                                         ruler->myCanvas->myTimer->setMode(0);
                                 }));
    handlers.set<void, int, int>(rulerName + QStringLiteral("_MouseUp"),
                                 std::function<void(int, int)>([ruler](int, int) {
                                     if (ruler->myCanvas && ruler->myCanvas->myTimer)
                                         ruler->myCanvas->myTimer->setMode(2);
                                 }));
    handlers.set<void>(rulerName + QStringLiteral("_DoubleClickAction"), std::function<void()>([this] {
                           if (!Methods::Controls)
                               return;
                           SaveData();
                           services.call<void>(QStringLiteral("LayoutWindow.showModal"));
                       }));
}

void OutlineWindow::bindScriptFieldEvents()
{
    bindFieldAndRuler(ScriptField, ScriptRuler, ScriptvScrollbar, ScripthScrollbar,
                      {QStringLiteral("SmartSearch"),
                       QStringLiteral("Selected Character>Edit Character Profile:Goto Last Step with "
                                      "Character:Goto Next Step with Character")});
    const auto plain = [this](const char* name, void (OutlineWindow::*handler)()) {
        handlers.set<void>(QLatin1String(name),
                           std::function<void()>([this, handler] { (this->*handler)(); }));
    };
    plain("ScriptField_SelChange", &OutlineWindow::ScriptField_SelChange);
    plain("ScriptField_TextChange", &OutlineWindow::ScriptField_TextChange);
    plain("ScriptField_FieldModified", &OutlineWindow::ScriptField_FieldModified);
    plain("ScriptField_LostFocus", &OutlineWindow::ScriptField_LostFocus);
    plain("ScriptField_GotFocus", &OutlineWindow::ScriptField_GotFocus);
    handlers.set<void, QString>(QStringLiteral("ScriptField_UpdateStatusBar"),
                                std::function<void(QString)>([this](const QString& text) {
                                    if (TabsPanel->currentIndex() == OutlinePages::script)
                                        StatusBar->setLabel(text, pageInfoSection);
                                }));
    handlers.set<void, QString>(QStringLiteral("ScriptField_MenuAction"),
                                std::function<void(QString)>([this](const QString& item) {
                                    services.call<void, CanvasField*, QString>(
                                        QStringLiteral("OutlineWindow.menuCall"), ScriptField, item);
                                }));
    handlers.set<void, QString>(
        QStringLiteral("ScriptField_UpdateField"),
        std::function<void(QString)>([this](const QString& what) { ScriptField_UpdateField(what); }));
    handlers.set<void>(QStringLiteral("ScriptvScrollbar_ValueChanged"), std::function<void()>([this] {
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
                       }));
}
