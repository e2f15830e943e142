#include "output/PreviewWindow.h"

#include "controls/KillerToolBar.h"
#include "controls/picCanvas.h"
#include "editor/CanvasField.h"
#include "editor/EditorKeyCodes.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

#include <QComboBox>
#include <QCursor>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>

namespace {

// The pointer's hot spot is the glass's centre, where its picture draws it.
const QCursor& magnifyingCursor()
{
    static const QCursor cursor(
        QPixmap::fromImage(PreviewWindow::previewArt(QStringLiteral("magnifycursor.png"))), 11, 11);
    return cursor;
}

bool plainKey(const QKeyEvent& event)
{
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isKeyPress(const QEvent* event)
{
    return event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
}

} // namespace

bool PreviewWindow::guardedEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        const bool lost = event->type() == QEvent::WindowDeactivate;
        withTrail(lost ? "PreviewWindow.Deactivate" : "PreviewWindow.Activate",
                  [&] { PreviewToolbar->LostFocus(lost); });
    }
    return FailureGuarded::guardedEvent(event);
}

// Tab reaches the zoom box and the page field before Qt's focus chain does; Return in the zoom box
// applies its text before the box takes the key.
bool PreviewWindow::guardedEventFilter(QObject* watched, QEvent* event)
{
    if (watched == previewCanvas) {
        if (event->type() == QEvent::Enter)
            previewCanvas->setCursor(magnifyingCursor());
        else if (event->type() == QEvent::Leave)
            previewCanvas->setCursor(Qt::ArrowCursor);
        else if (event->type() == QEvent::MouseButtonPress)
            return previewCanvas_MouseDown(static_cast<QMouseEvent*>(event)->button() == Qt::RightButton);
        else if (event->type() == QEvent::KeyPress && plainKey(*static_cast<QKeyEvent*>(event)))
            return previewCanvas_KeyDown(static_cast<QKeyEvent*>(event)->key());
    } else if (watched == PreviewToolbar && event->type() == QEvent::Enter) {
        withTrail("PreviewToolbar.MouseEnter", [&] { PreviewToolbar->setCursor(Qt::ArrowCursor); });
    } else if (watched == ZoomMenu && event->type() == QEvent::Enter) {
        withTrail("PreviewWindow.ZoomMenu.MouseEnter", [&] { ZoomMenu->setCursor(Qt::IBeamCursor); });
    } else if (watched == ZoomMenu && event->type() == QEvent::Leave) {
        withTrail("PreviewWindow.ZoomMenu.MouseExit", [&] { ZoomMenu->setCursor(Qt::ArrowCursor); });
    } else if ((watched == ZoomMenu || watched == ZoomMenu->lineEdit()) &&
               event->type() == QEvent::KeyPress) {
        return ZoomMenu_KeyDown(static_cast<QKeyEvent*>(event)->key());
    } else if (watched == GotoField && isKeyPress(event) &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
        if (event->type() == QEvent::KeyPress)
            ZoomMenu->setFocus(Qt::TabFocusReason);
        return true;
    } else if (watched == GotoField && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter) {
        // A digits-only field refuses the keypad's Enter before its KeyDown: it goes to the page here.
        GotoField_KeyDown(QString(QChar(EditorKeyCodes::EnterKey)));
        return true;
    }
    return FailureGuarded::guardedEventFilter(watched, event);
}

// Any click zooms in, a contextual one out; the click is taken wherever it lands.
bool PreviewWindow::previewCanvas_MouseDown(bool contextual)
{
    magnify(!contextual);
    return true;
}

bool PreviewWindow::previewCanvas_KeyDown(int key)
{
    return withTrail("PreviewWindow.previewCanvas.KeyDown", [&] {
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            return Event_MouseWheel(key == Qt::Key_Down ? 1 : -1);
        const bool sideways = key == Qt::Key_Left || key == Qt::Key_Right;
        if (sideways && hScrollbar->isVisibleTo(this) && hScrollbar->isEnabled()) {
            hScrollbar->triggerAction(key == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                                           : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
        static const QHash<int, QString> turns = {
            {Qt::Key_PageUp, QStringLiteral("Previous")}, {Qt::Key_Left, QStringLiteral("Previous")},
            {Qt::Key_PageDown, QStringLiteral("Next")},   {Qt::Key_Right, QStringLiteral("Next")},
            {Qt::Key_Home, QStringLiteral("First")},      {Qt::Key_End, QStringLiteral("Last")},
        };
        const QString button = turns.value(key);
        if (button.isEmpty() || showsGraph())
            return false;
        PreviewToolbar_Action(button);
        return true;
    });
}

// The keypad's Enter comes with a code of its own, not as Return. An out-of-range page is no error: the
// update writes the page shown back into the field.
void PreviewWindow::GotoField_KeyDown(const QString& key)
{
    const ushort code = EditorKeyCodes::codeOf(key);
    if (code != EditorKeyCodes::ReturnKey && code != EditorKeyCodes::EnterKey)
        return;
    const int page = int(val(GotoField->Text()));
    if (page >= 1 && page <= pageCount)
        currentPage = page;
    Update();
}
