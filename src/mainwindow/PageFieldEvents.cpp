/*
 * Wires a page's field and ruler together through signals and answers the caret, selection and
 * focus events its page passes on. The owner is the context of the connections, so Qt drops them
 * when it is destroyed. The handlers hold the window by reference and the field, ruler and scroll
 * bars as plain pointers, so these must live as long as a signal can still arrive.
 */
#include "mainwindow/PageFieldEvents.h"

#include "app/CanvasFieldGlobals.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/Ruler.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/SpellingHost.h"
#include "mainwindow/SymbolPaletteLink.h"

namespace {

constexpr ColorValue fieldBorder = 0x7F9DB9; // RGB 127, 157, 185

// Turns a marker's place on the ruler into an indent in inches, the left one measured from the
// ruler's left end and the right one from its right end. At 72 dpi on a ruler 612 wide, x = 108
// gives a left indent of 1.5, and x = 504 gives a right indent of 1.5.
void rulerIndent(CanvasField& field, bool left, float x)
{
    // The fallback keeps the divisions below from dividing by zero while no screen resolution is
    // set.
    const double dpi = CanvasFieldGlobals::screenDPI > 0 ? CanvasFieldGlobals::screenDPI : 72;
    const Ruler* ruler = field.myRuler();
    const double inches = left ? x / dpi : ((ruler ? ruler->rulerWidth : 0) - x) / dpi;
    if (left)
        field.setLM(static_cast<float>(inches));
    else
        field.setRM(static_cast<float>(inches));
}

} // namespace

namespace PageFieldEvents {

void followCaretTools(OutlineWindow& window, CanvasField& field)
{
    window.commandSurface().checkClipBoard();
    window.commandSurface().setCutCopy(field.TextSelected);
    window.commandSurface().updateStyleTB(&field);
    window.commandSurface().updateAlignmentTB(&field);
    // The field can take the focus without a page change (a project opened at start-up), and the font
    // box shows the focused field's font.
    window.commandSurface().updateFontMenu();
}

void checkFindReplace(OutlineWindow& window, CanvasField& field)
{
    // Without a selection the Replace button is left as it was.
    if (Methods::FindOpen && field.TextSelected)
        window.upperLayers().find().disableReplaceUnless(field.SelText);
}

void fieldGotFocus(OutlineWindow& window, CanvasField& field)
{
    if (Methods::SpellOpen)
        window.upperLayers().spelling().resumeSpellCheck();
    if (Methods::symbolOpen)
        SymbolPaletteLink::setCurrentField(&field);
}

void bindFieldAndRuler(OutlineWindow& window, QObject& owner, CanvasField* field, Ruler* ruler,
                       VerticalScrollbar* vertical, HorizontalScrollBar* horizontal,
                       const QStringList& menuEntries)
{
    // A signal sent before its connection is lost, so the binding has to come before the field
    // sends Open and SetControls.
    QObject::connect(field, &CanvasField::Open, &owner,
                     [field] { field->options().BorderColor = fieldBorder; });
    // The menu entries are captured as a copy, so the caller's list may go. They are appended, so
    // a second SetControls would add them again.
    QObject::connect(field, &CanvasField::SetControls, &owner,
                     [field, ruler, vertical, horizontal, menuEntries] {
                         field->viewport().setVerticalScrollbar(vertical);
                         field->viewport().setHorizontalScrollbar(horizontal);
                         field->viewport().rulerLink().setRuler(ruler);
                         field->contextMenu().CustomMenu.append(menuEntries);
                     });
    // A click in a field that already has the focus brings no focus change, so the spelling check
    // is resumed here too.
    QObject::connect(field, &CanvasField::MouseDown, &owner, [&window] {
        if (Methods::SpellOpen)
            window.upperLayers().spelling().resumeSpellCheck();
    });
    QObject::connect(ruler, &Ruler::MovedLeftTab, &owner, [field](float x) { rulerIndent(*field, true, x); });
    QObject::connect(ruler, &Ruler::MovedRightTab, &owner,
                     [field](float x) { rulerIndent(*field, false, x); });
    // The caret stops blinking while a marker is dragged.
    QObject::connect(ruler, &Ruler::MouseDrag, &owner, [ruler] {
        if (ruler->myCanvas && ruler->myCanvas->myTimer)
            ruler->myCanvas->myTimer->setMode(0);
    });
    // Ends the timer mode that the drag handler set.
    QObject::connect(ruler, &Ruler::MouseUp, &owner, [ruler] {
        if (ruler->myCanvas && ruler->myCanvas->myTimer)
            ruler->myCanvas->myTimer->setMode(2);
    });
    QObject::connect(ruler, &Ruler::DoubleClickAction, &owner, [&window] {
        if (!Methods::Controls)
            return;
        // The window's data is saved before the layout dialog opens.
        window.SaveData();
        window.upperLayers().dialogs().showLayoutWindow();
    });
}

} // namespace PageFieldEvents
