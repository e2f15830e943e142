/*
 * Lets one canvas serve two outlines by keeping a separate set of saved state for each.
 * storeExpanded copies the canvas into the set of the view being left, switchView swaps flag,
 * structure and rows, and restoreExpanded applies the other set to the refilled canvas. The sets
 * are globals reached through memoryOf, so resetPV and the search code work on the same values. A
 * right-click on the canvas is what starts a switch, provided a reference outline is available.
 */
#include "mainwindow/powerview/PowerViewViews.h"

#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "controls/KeyboardState.h"
#include "controls/ListCanvas.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/powerview/PowerViewStructure.h"
#include "platform/FailureTrail.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

namespace {

constexpr int powerViewField = 15;
constexpr int notesView = 2;

bool isUser(const QString& view)
{
    return view == QLatin1String("User");
}

// Holds references, so assigning to a member changes the global itself, even through a const
// ViewMemory.
struct ViewMemory
{
    QList<std::int32_t>& expanded;
    std::int32_t& scrollValue;
    std::int32_t& scrollParent;
    std::int32_t& listIndex;
};

ViewMemory memoryOf(const QString& view)
{
    if (isUser(view))
        return {Methods::userExpanded, Methods::lastUserScrollValue, Methods::lastUserScrollParent,
                Methods::userPVListindex};
    return {Methods::refExpanded, Methods::lastRefScrollValue, Methods::lastRefScrollParent,
            Methods::refPVListindex};
}

bool pageLoaded()
{
    return Methods::setViews.value(OutlinePages::powerView, false);
}

void jumpToStep(OutlineWindow& window, int step)
{
    window.ChangeSignal = true;
    Methods::Play(QStringLiteral("console"));
    window.TabsPanel->setCurrentIndex(OutlinePages::outline);
    window.OutlineList->setListIndex(step);
}

void PVCanvas_MouseDown(OutlineWindow& window)
{
    // Reading the flag also clears it, so it swallows a single mouse-down and the next one works
    // normally.
    if (std::exchange(window.powerViewPanel().noPVExecute, false))
        return;
    ListCanvas& canvas = *window.powerViewPanel().PVCanvas;
    // The step is worked out before switching, while ListIndex still belongs to the outline that
    // was clicked.
    const int step = canvas.getParentIndex(canvas.ListIndex);
    if (canvas.contextualPress && Methods::refAvailable) {
        PowerViewViews::switchView(window);
        // The same step number is opened in the other outline if it exists there. Index 7 in an
        // outline of 5 steps fails the test, and the view stays as restoreExpanded left it.
        if (step >= 0 && step <= canvas.parentListCount - 1) {
            canvas.expandRow(step, true);
            canvas.gotoParentRow(step);
        }
        return;
    }
    // The range is checked against the user's outline even when the reference is shown, because
    // that is the list jumpToStep selects in.
    if (KeyboardState::instance().shift() && step >= 0 && step <= window.OutlineList->ListCount() - 1)
        jumpToStep(window, step);
}

} // namespace

namespace Methods {

void storeExpanded(ListCanvas& canvas, const QString& view)
{
    withTrail("Methods.storeExpanded", [&] {
        canvas.getScrollValue();
        const ViewMemory memory = memoryOf(view);
        memory.expanded.clear();
        memory.scrollValue = canvas.lastScrollValue;
        memory.scrollParent = canvas.lastScrollParent;
        memory.listIndex = canvas.ListIndex;
        // Steps are saved by their own index, not by canvas row, since row positions shift as
        // steps open and close.
        for (const rowProps& row : canvas.rows)
            if (row.parent && row.expanded)
                memory.expanded << row.index;
        // This comes after the copying above, so the saved state describes the canvas as it was
        // while results were still showing.
        canvas.hideResults(false);
        // The reference view leaves lastViewIndex alone, so coming back to the user's outline
        // returns to the view it was left in.
        if (isUser(view))
            lastViewIndex = canvas.viewIndex;
    });
}

void restoreExpanded(ListCanvas& canvas, const QString& view, bool pageLoaded)
{
    withTrail("Methods.restoreExpanded", [&] {
        const bool user = isUser(view);
        const ViewMemory memory = memoryOf(view);
        const bool expand = user ? pageLoaded && !memory.expanded.isEmpty()
                                 : view == QLatin1String("Reference") && !memory.expanded.isEmpty();
        qsizetype i = 0;
        // The saved steps are in canvas order, so one pass is enough, with i pointing at the next
        // one wanted: for 2 and 5 it looks for 2, then for 5. ListCount is read again on each
        // turn, and row is not used after expandRow, because opening a step can change the rows.
        for (int j = 0; expand && j < canvas.ListCount && i < memory.expanded.size(); ++j) {
            const rowProps& row = canvas.rows[size_t(j)];
            if (row.parent && row.index == memory.expanded[i]) {
                canvas.expandRow(row.index, false);
                ++i;
            }
        }
        canvas.lastScrollValue = memory.scrollValue;
        canvas.lastScrollParent = memory.scrollParent;
        canvas.ListIndex = memory.listIndex;
        canvas.lastSetIndex = memory.listIndex;
        // The reference outline has no notes, so a remembered notes view becomes view 0 for it.
        // lastViewIndex itself stays 2, and the user's outline gets its notes view back.
        canvas.setView(!user && lastViewIndex == notesView ? 0 : lastViewIndex, false);
        // The marks go back just on the outline that was searched. If the canvas is in another
        // view than the search, the row pictures are updated without entering results mode.
        if (smartView == view && !smartResults.isEmpty()) {
            canvas.updateSearch(lastSmartValue, std::vector<int>(smartResults.begin(), smartResults.end()),
                                canvas.viewIndex, true, false, false);
            if (showSmartSearch && canvas.viewIndex == smartViewIndex)
                canvas.showResults(false);
            else
                canvas.setRowPics(false);
        }
        canvas.scrollCheck();
        canvas.updateCanvas();
    });
}

void resetPV(const QString& view)
{
    withTrail("Methods.resetPV", [&] {
        const ViewMemory memory = memoryOf(view);
        memory.expanded.clear();
        memory.scrollValue = 0;
        memory.scrollParent = 0;
        memory.listIndex = 0;
    });
}

} // namespace Methods

namespace PowerViewViews {

void switchView(OutlineWindow& window)
{
    ListCanvas& canvas = *window.powerViewPanel().PVCanvas;
    if (Methods::PVUserView) {
        window.referencePanel().forceRefUpdate = false;
        // The state is stored before anything changes, since the refill replaces the rows it is
        // read from.
        Methods::storeExpanded(canvas, QStringLiteral("User"));
        Methods::PVUserView = false;
        // The user's sections have to be copied out before the next line overwrites the list; from
        // here until the switch back, a project save relies on this copy.
        window.powerViewPanel().userStructure = Methods::getPVStructure(*window.PVListbox);
        window.powerViewPanel().setPVStructure(window.powerViewPanel().refStructure);
        // This has to precede the refill, because loadPowerView carries the current view index
        // over. The user's notes view was already remembered by storeExpanded.
        if (canvas.viewIndex == notesView)
            canvas.setView(0, true);
        window.setFieldsData(true, true);
        Methods::restoreExpanded(canvas, QStringLiteral("Reference"), pageLoaded());
    } else {
        Methods::storeExpanded(canvas, QStringLiteral("Reference"));
        // The flag is set before the refill because loadPowerView chooses its source list and
        // fonts by it.
        Methods::PVUserView = true;
        window.powerViewPanel().setPVStructure(window.powerViewPanel().userStructure);
        window.setFieldsData(pageLoaded(), true);
        Methods::restoreExpanded(canvas, QStringLiteral("User"), pageLoaded());
    }
    window.commandSurface().updateGotoMenu();
    Methods::ShowStatusBar(true);
}

} // namespace PowerViewViews

void installPowerViewViews(OutlineWindow& window)
{
    ListCanvas* canvas = window.powerViewPanel().PVCanvas;
    QObject::connect(canvas, &ListCanvas::MouseDown, &window, [&window] { PVCanvas_MouseDown(window); });
    QObject::connect(canvas, &ListCanvas::GotFocus, &window,
                     [&window] { window.ActiveField = powerViewField; });
    // The text is chosen on each entry because the view can change between visits. Without a
    // reference outline the tooltip is left as it is.
    QObject::connect(canvas, &ListCanvas::MouseEnter, &window, [canvas] {
        if (Methods::refAvailable)
            canvas->setToolTip(Methods::PVUserView ? QStringLiteral("Right-Click for Reference View")
                                                   : QStringLiteral("Right-Click for User View"));
    });
}
