/*
 * Keeps the top toolbar, and the Edit menu items tied to cut and copy, in step with the selection.
 * Each public operation runs inside withTrail under its own name, reads the current button state
 * from topToolbar and writes only what differs. The alignment and style updates read a CanvasField
 * and share the Methods::noToolbarUpdate switch, which turns both off; setCutCopy ignores that
 * switch and also records the selection in the window.
 */
#include "mainwindow/commands/CommandSurface.h"

#include "mainwindow/OutlineWindow.h"

#include "app/MethodsState.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "platform/FailureTrail.h"

#include <QStackedWidget>

// Every change lays the whole toolbar out again, so each operation reads the buttons first and touches
// only those whose state differs: a caret moving inside text of one style changes nothing.

namespace {

void enableItem(QAction* item, bool enabled, const char* what)
{
    requireObject(item, what).setEnabled(enabled);
}

} // namespace

void CommandSurface::setCutCopy(bool selected)
{
    withTrail("OutlineWindow.setCutCopy", [&] {
        // Recorded before the button test, so the flag is right even when no button has to change.
        mWindow.SelectedText = selected;
        KillerToolBar& bar = *topToolbar;
        const bool cut = bar.ButtonEnabled(QStringLiteral("cut"));
        const bool copy = bar.ButtonEnabled(QStringLiteral("copy"));
        // On the reference page a selection ends with copy on and cut off. Later calls with a
        // selection enter this branch again, but both inner tests fail and nothing is redrawn.
        if (selected && !(cut && copy)) {
            // The reference page's fields cannot be edited: nothing there may be cut.
            if (!cut && mWindow.TabsPanel->currentIndex() != OutlinePages::reference) {
                bar.EnableButton(QStringLiteral("cut"), true, true);
                enableItem(mWindow.menuItems().EditCut(), true, "Edit > Cut");
                enableItem(mWindow.menuItems().EditClear(), true, "Edit > Clear");
            }
            if (!copy) {
                bar.EnableButton(QStringLiteral("copy"), true, true);
                enableItem(mWindow.menuItems().EditCopy(), true, "Edit > Copy");
            }
        } else if (!selected && (cut || copy)) {
            // Reached when either button is on, so the reference page's copy-only state is cleared
            // too. Edit > Clear has no button of its own and follows cut.
            bar.EnableButton(QStringLiteral("cut"), false, true);
            bar.EnableButton(QStringLiteral("copy"), false, true);
            enableItem(mWindow.menuItems().EditCopy(), false, "Edit > Copy");
            enableItem(mWindow.menuItems().EditCut(), false, "Edit > Cut");
            enableItem(mWindow.menuItems().EditClear(), false, "Edit > Clear");
        }
    });
}

void CommandSurface::updateAlignmentTB(CanvasField* field)
{
    withTrail("OutlineWindow.updateAlignment", [&] {
        if (Methods::noToolbarUpdate)
            return;
        static const char* const buttons[] = {"left", "center", "right", "justified"};
        const int alignment = requireObject(field, "CanvasField").SelAlignment;
        // The value indexes the four names above, so 2 selects "right"; anything outside 0 to 3
        // leaves the buttons as they were.
        if (alignment < 0 || alignment > 3)
            return;
        KillerToolBar& bar = *topToolbar;
        if (bar.ButtonSelected(QLatin1String(buttons[alignment])))
            return;
        // All four are written, which releases the previous button as well as pressing the new
        // one.
        for (int code = 0; code < 4; ++code)
            bar.SelectButton(QLatin1String(buttons[code]), code == alignment, true);
    });
}

void CommandSurface::updateStyleTB(CanvasField* field)
{
    withTrail("OutlineWindow.updateStyleTB", [&] {
        if (Methods::noToolbarUpdate)
            return;
        // Null is tested only after the noToolbarUpdate return, so a missing field goes unreported
        // while updates are off.
        const CanvasField& f = requireObject(field, "CanvasField");
        KillerToolBar& bar = *topToolbar;
        const std::pair<const char*, bool> styles[] = {{"bold", f.SelBold},
                                                       {"italic", f.SelItalic},
                                                       {"underline", f.SelUnderline},
                                                       {"strikeout", f.SelStrikeOut}};
        for (const auto& [button, on] : styles)
            if (bar.ButtonSelected(QLatin1String(button)) != on)
                bar.SelectButton(QLatin1String(button), on, true);
        // fromRgb(QRgb) ignores the alpha bits, so colours that differ only in alpha count as the
        // same here.
        const QColor colour = QColor::fromRgb(f.SelColor);
        if (colour != ColorTBColor)
            setColorTB(colour);
        if (bar.ButtonEnabled(QStringLiteral("case")) != f.TextSelected)
            bar.EnableButton(QStringLiteral("case"), f.TextSelected, true);
    });
}
