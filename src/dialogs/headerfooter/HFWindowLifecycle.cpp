/*
 * Runs the dialog from opening to closing and steers the focus between its tabs. instance runs the
 * open sequence once for each window, and endWindow runs the closing once, guarded by mOpenRun and
 * mClosed. Boxes go through later, which also reads mClosed. OK saves before it closes, while
 * Cancel only closes.
 */
#include "dialogs/headerfooter/HFWindow.h"

#include "app/Methods.h"
#include "app/MethodsMessages.h"
#include "app/MethodsWindows.h"
#include "dialogs/common/DialogEnd.h"
#include "dialogs/common/DialogKeys.h"
#include "dialogs/headerfooter/FirstPageField.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/FailureBoundary.h"
#include "platform/NumberText.h"
#include "undo/DialogEditActions.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

HFWindow& HFWindow::instance()
{
    auto& window = openInstance<HFWindow>();
    // The flag is set before the sequence runs, so a call to instance from within it gets the
    // window back and does not start the sequence again. The controls come first because
    // Event_Open loads values into them.
    if (!std::exchange(window.mOpenRun, true)) {
        window.openControls();
        window.AddMenuHandlers();
        window.Event_Open();
    }
    return window;
}

bool HFWindow::isOpen()
{
    return ImplicitInstance<HFWindow>::exists() && !ImplicitInstance<HFWindow>::get().mClosed;
}

void HFWindow::Event_Open()
{
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
    setFields();
}

void HFWindow::Event_Close()
{
    Methods::showFloating();
}

void HFWindow::endWindow()
{
    if (std::exchange(mClosed, true))
        return;
    DialogEnd::finish(*this, [this] { Event_Close(); });
}

void HFWindow::AddMenuHandlers()
{
    DialogEditActions::install(*this);
}

// A box opens once the handler that asked for it has finished its work.
void HFWindow::later(std::function<void()> work)
{
    // The call is queued on this window, so Qt drops it if the window is destroyed first; the
    // mClosed test covers a window that has ended but still exists.
    QMetaObject::invokeMethod(this, FailureBoundary::slot([this, work = std::move(work)] {
                                  if (!mClosed)
                                      work();
                              }),
                              Qt::QueuedConnection);
}

CanvasField* HFWindow::tabTarget(int tab) const
{
    const auto header = std::find_if(mGroups.begin(), mGroups.end(), [tab](const Group& group) {
        return group.tab == tab && group.prefix.endsWith(QLatin1Char('H'));
    });
    if (header == mGroups.end())
        return nullptr;
    CanvasField* h = header->field;
    CanvasField* f = header->partner;
    // With text in the header, no selection there and the focus last elsewhere, the footer is
    // chosen. An empty header wins unless the footer has a selection, and a header that had the
    // focus last always wins.
    const bool toHeader = (h->Text().isEmpty() && !f->TextSelected) || h->TextSelected || h == CurrentField;
    return toHeader ? h : f;
}

void HFWindow::HFTabPanel_Change()
{
    const int tab = HFTabPanel->currentIndex();
    const Group* decided = groupOf(mSwitchTarget.data());
    // The earlier decision counts only if it belongs to the page now showing. It is then cleared,
    // so that it cannot steer a later switch.
    CanvasField* target = decided && decided->tab == tab ? decided->field : tabTarget(tab);
    mSwitchTarget = nullptr;
    if (target)
        target->setFocus();
}

void HFWindow::HFTabPanel_GotFocus()
{
    if (CurrentField && CurrentField->parentWidget() == HFTabPanel->currentWidget())
        CurrentField->setFocus();
}

void HFWindow::OKButton_Action()
{
    if (NumberText::val(ScriptFirstPageField->text()) > 0) {
        saveFields();
        close();
        return;
    }
    // The page is switched before the number field takes the focus, because HFTabPanel_Change
    // gives the focus to a header or footer field.
    HFTabPanel->setCurrentIndex(scriptTab);
    ScriptFirstPageField->selectAll();
    ScriptFirstPageField->setFocus();
    later([this] {
        Methods::showMsgBox(
            QStringLiteral("First Page Number Error."), QStringLiteral("First Page Number Error."),
            QStringLiteral("Please enter a valid First Page Number."), 0, QStringLiteral("&OK"), this, false);
    });
}

void HFWindow::CancelButton_Action()
{
    // Nothing is saved here, but margins stored by rulerMoved and defaults filled in by setFields
    // stay in the store.
    close();
}

// Escape is Cancel; Return or Enter that the focused control left alone presses OK.
void HFWindow::keyPressEvent(QKeyEvent* event)
{
    if (!DialogKeys::pressDefaultButton(*event, *OKButton, *CancelButton))
        UndoWindow::keyPressEvent(event);
}
