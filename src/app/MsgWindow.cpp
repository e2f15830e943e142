/*
 * Builds a small fixed-size message box by pixel positions and runs it as a modal dialog. The
 * texts, the icon name and growsToFit must be set before ShowModalWithin, which measures and
 * centres the box once and then hands it to a runner shared by all instances. By default that
 * runner blocks in exec(). A button handler or reject() stores the answer in ButtonPressed and
 * hides the window, which ends exec() and lets the caller read the answer.
 */
#include "app/MsgWindow.h"

#include "app/AutoCompleteHost.h"
#include "platform/DesktopKeyboard.h"
#include "platform/FailureBoundary.h"
#include "platform/ImplicitInstance.h"
#include "platform/InkLabel.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>

namespace {

QPushButton* makeButton(QWidget* parent, const QString& caption, const QRect& bounds, int textSize)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(bounds);
    QFont font = button->font();
    font.setPixelSize(textSize);
    button->setFont(font);
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& bounds, bool bold, bool wrap)
{
    // Messages quote file names and replies from outside: the label shows them as they stand, never as
    // markup.
    auto* label = new InkLabel(text, parent);
    label->setGeometry(bounds);
    QFont font = label->font();
    font.setPixelSize(12);
    font.setBold(bold);
    label->setFont(font);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setStyleSheet(QStringLiteral("color: black"));
    return label;
}

// The explanation's place: a failure's trail can hold more lines than it shows, and scrolls then.
QScrollArea* makeExplanationArea(QWidget* parent, QLabel* explanation, const QRect& bounds)
{
    auto* area = new QScrollArea(parent);
    area->setGeometry(bounds);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);
    // A scroll area that resizes its widget asks for the height at a given width only when the
    // size policy says that height depends on width. Wrapped text can then become taller than the
    // area and scroll.
    QSizePolicy policy = explanation->sizePolicy();
    policy.setHeightForWidth(true);
    explanation->setSizePolicy(policy);
    area->setWidget(explanation);
    area->setWidgetResizable(true);
    // The window's own background shows through, as behind the title.
    area->viewport()->setAutoFillBackground(false);
    // setWidget() turns the label's background fill on, so this has to come after it.
    explanation->setAutoFillBackground(false);
    return area;
}

constexpr int iconSize = 46;

} // namespace

// Members are initialised in the order the class declares them, so ExplanationText has to stay
// declared before ExplanationArea, which takes it as an argument. The label starts without a
// parent because the scroll area becomes its owner.
MsgWindow::MsgWindow()
    : FailureGuarded(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Button1(makeButton(this, QStringLiteral("&OK"), {290, 110, 90, 20}, 13)),
      Button2(makeButton(this, QStringLiteral("&Cancel"), {188, 110, 90, 20}, 12)),
      TitleText(makeLabel(this, QStringLiteral("DialogTitle"), {84, 14, 296, 20}, true, false)),
      ExplanationText(makeLabel(nullptr, QStringLiteral("DialogExplanation"), {0, 0, 296, 54}, false, true)),
      ExplanationArea(makeExplanationArea(this, ExplanationText, {84, 44, 296, 54})),
      IconCanvas(new QWidget(this))
{
    setWindowTitle(QStringLiteral("WindowTitle"));
    setFixedSize(400, 147);
    Button1->setDefault(true);
    IconCanvas->setGeometry(18, 19, iconSize, iconSize);
    IconCanvas->setFocusPolicy(Qt::NoFocus);
    IconCanvas->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, FailureBoundary::slot(this, &MsgWindow::Button1_Action));
    connect(Button2, &QPushButton::clicked, this, FailureBoundary::slot(this, &MsgWindow::Button2_Action));
}

MsgWindow::~MsgWindow() = default;

MsgWindow& MsgWindow::instance()
{
    return ImplicitInstance<MsgWindow>::get();
}

void MsgWindow::Button1_Action()
{
    ButtonPressed = 0;
    // Hiding ends a running exec(), so the answer is stored first.
    hide();
}

void MsgWindow::Button2_Action()
{
    ButtonPressed = 1;
    hide();
}

// The inherited version would hide the window but leave ButtonPressed as it was, which is 0 in a
// fresh window and reads as Button1.
void MsgWindow::reject()
{
    // Escape and the window's close box answer as the cancel button, never as the default one.
    Button2_Action();
}

void MsgWindow::ShowModalWithin(QWidget* parent, DesktopKeyboard::Opening opening)
{
    // The runner receives only the window, so the opening mode travels in this member.
    mOpening = opening;
    AutoCompleteHost::current().ACOff();
    if (growsToFit)
        growToFitExplanation();
    if (parent) {
        const QRect frame = parent->frameGeometry();
        // Uses the size after any growth. A 1000 by 800 parent frame at 0,0 has its centre at
        // 499,399; less 199,73 for a 400 by 147 box, the box moves to 300,326. Without a parent no
        // position is set here.
        move(frame.center() - rect().center());
    }
    setWindowModality(Qt::ApplicationModal);
    modalRunner()(*this);
}

void MsgWindow::growToFitExplanation()
{
    // Text 90 pixels high in the 54 pixel area gives 36: the area becomes 90 high, the buttons
    // move from 110 to 146 and the window grows from 147 to 183. Showing the same text again gives
    // 0, and shorter text never shrinks the box.
    const int grow = ExplanationText->heightForWidth(ExplanationArea->width()) - ExplanationArea->height();
    if (grow <= 0)
        return;
    ExplanationArea->resize(ExplanationArea->width(), ExplanationArea->height() + grow);
    for (QPushButton* button : {Button1, Button2})
        button->move(button->x(), button->y() + grow);
    // The constructor fixed the size, so a plain resize() would be held to the old height.
    setFixedSize(width(), height() + grow);
}

void MsgWindow::setModalRunner(ModalRunner runner)
{
    modalRunner() = std::move(runner);
}

MsgWindow::ModalRunner& MsgWindow::modalRunner()
{
    static const ModalRunner shown = [](MsgWindow& window) {
        DesktopKeyboard::readyToShow(window, window.mOpening);
        window.exec();
    };
    static ModalRunner runner = shown;
    // An empty runner is replaced here on the next access, since calling an empty std::function
    // throws.
    if (!runner)
        runner = shown;
    return runner;
}

void MsgWindow::Close()
{
    ImplicitInstance<MsgWindow>::release();
}

QPixmap MsgWindow::iconPicture(const QString& name)
{
    QStyle::StandardPixmap kind;
    if (name == QLatin1String("Caution"))
        kind = QStyle::SP_MessageBoxWarning;
    else if (name == QLatin1String("Note"))
        kind = QStyle::SP_MessageBoxInformation;
    else if (name == QLatin1String("Stop"))
        kind = QStyle::SP_MessageBoxCritical;
    else
        return {};
    return QApplication::style()->standardIcon(kind).pixmap(iconSize, iconSize);
}

bool MsgWindow::guardedEventFilter(QObject* watched, QEvent* event)
{
    if (watched == IconCanvas && event->type() == QEvent::Paint) {
        QPainter painter(IconCanvas);
        painter.eraseRect(IconCanvas->rect());
        if (const QPixmap picture = iconPicture(icon); !picture.isNull())
            painter.drawPixmap(0, 0, picture);
        // Returning true keeps the event from the canvas itself, whose picture is drawn entirely
        // here.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
