#include "editor/CanvasField.h"

#include "app/MethodsMessages.h"
#include "app/MethodsScript.h"
#include "controls/KeyboardState.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/typingTimer.h"
#include "editor/FieldWindowHost.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/RecordEdits.h"
#include "editor/VerticalScrollbar.h"
#include "platform/DragItem.h"
#include "platform/FailureTrail.h"
#include "platform/Picture.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTabWidget>

CanvasField::CanvasField(QWidget* parent) : FailureGuarded(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The field opens its own menu on the right-button release and shows the hover pointer.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setMouseTracking(true);
    // The field paints every row a key exposes: the window filling them with its background first was a
    // pass over every exposed pixel that the field's picture then covered.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The keyboard state must watch the key events from before the first one reaches a field.
    KeyboardState::instance();
}

CanvasField::~CanvasField() = default;

void CanvasField::showEvent(QShowEvent* event)
{
    if (!opened)
        Event_Open();
    QWidget::showEvent(event);
}

void CanvasField::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    mInput.Event_GotFocus();
}

void CanvasField::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // A menu popping up hands the focus back when it closes: its command must still reach this field.
    if (event->reason() != Qt::PopupFocusReason)
        mInput.Event_LostFocus();
}

void CanvasField::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    mInput.Event_MouseEnter();
}

void CanvasField::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    mInput.Event_MouseExit();
}

void CanvasField::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (opened)
        Resize();
}

void CanvasField::wheelEvent(QWheelEvent* event)
{
    mViewport.wheelScroll(*event);
}

void CanvasField::mousePressEvent(QMouseEvent* event)
{
    mInput.mousePressEvent(*event);
}

void CanvasField::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Clicks are counted on release with the field's own clock, so a second press is a press.
    mInput.mousePressEvent(*event);
}

void CanvasField::mouseMoveEvent(QMouseEvent* event)
{
    mInput.mouseMoveEvent(*event);
}

void CanvasField::mouseReleaseEvent(QMouseEvent* event)
{
    mInput.mouseReleaseEvent(*event);
}

void CanvasField::dragEnterEvent(QDragEnterEvent* event)
{
    if (DragItem::offersText(event->mimeData()))
        event->acceptProposedAction();
}

void CanvasField::dragMoveEvent(QDragMoveEvent* event)
{
    if (DragItem::offersText(event->mimeData()))
        event->acceptProposedAction();
}

void CanvasField::dropEvent(QDropEvent* event)
{
    // A copy, whatever the source offered: a source told of a move would delete its own text.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const DragItem item = DragItem::fromMimeData(event->mimeData());
    mInput.Event_DropObject(&item, 0);
}

bool CanvasField::guardedEvent(QEvent* event)
{
    // A paint shows what was made before it; every other event may change the field.
    if (event->type() != QEvent::Paint)
        mEditPass.wakeTypingTimer();
    // Ctrl keys the field handles itself must reach it before a menu shortcut takes them.
    if (FieldInput::ownsShortcut(*event)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

namespace {

// Ctrl+Tab and Ctrl+Shift+Tab in a field on a tab page turn the pages: the field passes them on to its
// tabs, elsewhere it takes them itself.
bool turnsTabPages(const QKeyEvent& event, const QWidget& field)
{
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    if (!tab || !(event.modifiers() & Qt::ControlModifier))
        return false;
    for (const QWidget* up = field.parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (qobject_cast<const QTabWidget*>(up))
            return true;
    return false;
}

bool plainTab(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) &&
           !(event.modifiers() & Qt::ControlModifier);
}

// A plain Tab the field takes itself that neither it nor its window used, the text unchanged and the
// keyboard still here, moves the keyboard on as in any other control: no field of a window is a trap. A
// screenplay field uses Tab to change its paragraphs' elements.
bool leftTabUnused(const CanvasField& field, const QString& textBefore)
{
    return field.options().AcceptTabs && !field.ScriptFormat && field.hasFocus() &&
           field.Text() == textBefore;
}

} // namespace

void CanvasField::keyPressEvent(QKeyEvent* event)
{
    if (turnsTabPages(*event, *this)) {
        event->ignore();
        return;
    }
    // Held for a plain Tab alone: a copy of the text held over any other key would make its edit copy the
    // whole text, a long script's megabytes on every key.
    const bool tab = plainTab(*event);
    const QString before = tab ? Text() : QString();
    const bool handled = mInput.keyPressEvent(*event);
    if (tab && leftTabUnused(*this, before))
        QWidget::focusNextPrevChild(event->key() != Qt::Key_Backtab &&
                                    !(event->modifiers() & Qt::ShiftModifier));
    else if (!handled)
        event->ignore();
}

bool CanvasField::focusNextPrevChild(bool next)
{
    // With AcceptTabs, Tab belongs to the field's own dispatch (elements, auto-complete, the owner's next
    // field).
    return mOptions.AcceptTabs ? false : QWidget::focusNextPrevChild(next);
}

void CanvasField::reportFieldError(const QString& explanation)
{
    if (showFieldError) {
        showFieldError(explanation);
        return;
    }
    // Key and mouse handlers never open a modal box: it waits for the event loop.
    const QPointer<CanvasField> self(this);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, explanation] {
            const QString title = QStringLiteral("Text Field Error.");
            Methods::showMsgBox(title, title, explanation, 0, QStringLiteral("&OK"),
                                self ? self->window() : nullptr, false);
        },
        Qt::QueuedConnection);
}

void CanvasField::refreshField(bool forceRedraw)
{
    withTrail("CanvasField.refreshField", [&] {
        if (forceRedraw) {
            mEditPass.Redraw = true;
            mSpelling.markView(true);
        }
        mRenderer.renderText(true);
        mCaret.setCharPos();
        mCaret.setCaret();
        SetPic();
    });
}

void CanvasField::redrawField(bool takeFocus, bool keepWholeLayout)
{
    withTrail("CanvasField.redrawField", [&] {
        currentline = 1;
        if (keepWholeLayout)
            mViewport.rewrapUnlessHeld();
        else
            mViewport.rewrapWhole();
        mEditPass.Redraw = true;
        if (takeFocus)
            mViewport.scrollCheck(0);
        mSpelling.markView(true);
        mRenderer.renderText(true);
        mCaret.setCaret();
        if (takeFocus) {
            SetPic();
            setFocus();
        } else {
            drawTextPic();
        }
    });
}

void CanvasField::setFieldFocus()
{
    withTrail("CanvasField.setFieldFocus", [&] {
        setFocus();
        mViewport.scrollCheck(0);
        mRenderer.renderText(true);
        mCaret.setCaret();
    });
}

void CanvasField::setTimer(bool blinkOn)
{
    withTrail("CanvasField.setTimer", [&] {
        if (myTimer)
            myTimer->setMode(blinkOn ? 2 : 0);
        SetPic();
    });
}

void CanvasField::callFieldChange()
{
    withTrail("CanvasField.callFieldChange", [&] { Q_EMIT ChangeField(); });
}

void CanvasField::setMode()
{
    withTrail("CanvasField.setMode", [&] {
        if (mText.isEmpty()) {
            RecordEdits(*this).paragraphRecord(1).setElement(ScriptFormat ? 1 : 0);
            ForcesetStyle = true;
        }
        redrawField(true);
    });
}

void CanvasField::updateFont(const QString& fontName)
{
    withTrail("CanvasField.updateFont", [&] {
        TextFont = fontName;
        clearWideWidthCache();
        if (opened)
            createFontArrays();
        redrawField(false);
    });
}

void CanvasField::linesLaidOut(const QString& movedBy)
{
    mEditPass.wakeTypingTimer();
    if (!movedBy.isEmpty())
        mRenderer.checkLineCache(movedBy);
    if (mEditPass.typing && !mSpelling.updateSpell)
        mSpelling.deferLine(currentline);
    else
        mSpelling.markView(false);
    // Every edit lays its text out again, so its owner learns here that there are paragraphs to read anew.
    if (hasParagraphEdits())
        Q_EMIT ParagraphsChange();
}

QString CanvasField::getPageInfo() const
{
    return withTrail("CanvasField.getPageInfo", [&]() -> QString {
        if (!PrintWrap || !Multiline)
            return QString();
        const bool caretShown = firstline <= currentline && currentline <= lastline;
        const int page = firstline > lines ? Pages
                         : caretShown      ? PageAtLine.value(currentline)
                                           : PageAtLine.value(firstline);
        return QStringLiteral("Page ") + QString::number(page) + QStringLiteral(" of ") +
               QString::number(Pages);
    });
}

void CanvasField::showWaterMark(const QString& text, const QString& fontName)
{
    withTrail("CanvasField.showWaterMark", [&] {
        mPageSettings.watermark = text;
        if (fontName.isEmpty()) {
            refreshField(false);
            return;
        }
        TextFont = fontName;
        createFontArrays();
        Pages = 0;
        wrapText(QString(), false, textLength());
        mRenderer.renderText(true);
        SetPic();
    });
}

void CanvasField::gotoScene(int sceneStart, int caretPosition)
{
    withTrail("CanvasField.gotoScene", [&] {
        FieldHeadingAnimation& animation = mRenderer.headingAnimation();
        animation.endAnimation();
        const int start = std::clamp(sceneStart, 1, propsBound() + 1);
        if (TextSelected)
            DeselectText();
        updateCharPos(caretPosition >= 1 ? caretPosition : start, true);
        animation.playHeading(start);
    });
}

void CanvasField::gotoPage(int page)
{
    withTrail("CanvasField.gotoPage", [&] {
        if (!Multiline || !PrintWrap || !mViewport.myVerticalScrollbar() || page < 0 || page > Pages)
            return;
        const qsizetype line = PageAtLine.indexOf(page);
        if (line >= 0)
            mViewport.myVerticalScrollbar()->setValue(static_cast<int>(line));
    });
}

// The box never opens inside a render, paint or mouse handler: it waits for the event loop, and repeats
// while one is pending come to one box.
void CanvasField::reportLineMismatch() const
{
    if (mismatchBoxPending)
        return;
    mismatchBoxPending = true;
    const QPointer<const CanvasField> self(this);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self] {
            if (!self)
                return;
            self->mismatchBoxPending = false;
            const QString title = QStringLiteral("Text Field Error: #002");
            Methods::showMsgBox(
                title, title,
                QStringLiteral("If you continue to receive this error please contact Storyloom Support."), 0,
                QStringLiteral("&OK"), self->window(), false);
        },
        Qt::QueuedConnection);
}

void CanvasField::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    mRenderer.paint(painter, event->region());
    Q_EMIT Paint(painter);
}

void CanvasField::afterWholeRedraw()
{
    mEditPass.ForceDraw = true;
    DeselectText();
    if (mViewport.rulerLink().rulerUpdate) {
        mViewport.rulerLink().rulerUpdate = false;
        mViewport.rulerLink().redrawRuler();
    }
    if (mEditPass.selChangeUpdate) {
        mEditPass.selChangeUpdate = false;
        Q_EMIT SelChange();
    }
}

int CanvasField::watermarkHeightLimit() const
{
    // The fourth question field is taller than the first three but shows the same watermark at the
    // same size; without the first field's picture it fits its own.
    if (objectName() == QLatin1String("CharacterField4")) {
        const CanvasField* first = FieldWindowHost::current().characterFieldOne();
        if (first && first->renderer().textpic)
            return first->renderer().textpic->Height() - 30;
    }
    return mRenderer.textpic->Height() - 30;
}
