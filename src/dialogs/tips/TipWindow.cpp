#include "dialogs/tips/TipWindow.h"

#include "app/App.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "app/ProjectPictures.h"
#include "app/ReleaseLater.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/Canvas.h"
#include "platform/CommandKey.h"
#include "platform/DetachControls.h"
#include "platform/FontFamilies.h"
#include "platform/ImplicitInstance.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// The white card with rounded corners that holds the bulb, the heading and the tip.
class RoundRectangle : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

QPalette blackText(QPalette palette)
{
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}

// A tip as the window shows it: the modifier word of this desktop, and every pair of spaces made one
// in a single pass, so three spaces leave two.
QString shownTip(QString tip)
{
    tip.replace(QLatin1String("Ctrl"), CommandKey::word());
    QString shown;
    shown.reserve(tip.size());
    for (qsizetype i = 0; i < tip.size(); ++i) {
        shown += tip[i];
        if (tip[i] == QLatin1Char(' ') && i + 1 < tip.size() && tip[i + 1] == QLatin1Char(' '))
            ++i;
    }
    return shown;
}

} // namespace

TipWindow::TipWindow()
{
    Layout();
    CreateControls();
}

TipWindow::~TipWindow()
{
    detachControls(*this);
}

void TipWindow::Layout()
{
    setWindowTitle(QStringLiteral("Tip Of The Day"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(450, 282);
}

void TipWindow::CreateControls()
{
    RoundRectangle1 = new RoundRectangle(this);
    RoundRectangle1->setGeometry(13, 14, 424, 216);
    const QPoint inside = RoundRectangle1->pos();

    Canvas1 = new Canvas(RoundRectangle1);
    Canvas1->setGeometry(QRect(46, 28, 39, 55).translated(-inside));
    connect(Canvas1, &Canvas::Paint, this,
            [](QPainter& g) { g.drawImage(0, 0, ProjectPictures::named(QStringLiteral("lightbulb"))); });

    StaticText2 = new QLabel(QStringLiteral("Something to think about..."), RoundRectangle1);
    StaticText2->setGeometry(QRect(107, 35, 272, 42).translated(-inside));
    QFont heading(FontFamilies::installedFamily(QStringLiteral("Times New Roman")));
    heading.setPixelSize(22);
    heading.setBold(true);
    StaticText2->setFont(heading);
    StaticText2->setPalette(blackText(StaticText2->palette()));

    tipInfo = new QLabel(RoundRectangle1);
    tipInfo->setGeometry(QRect(35, 103, 380, 109).translated(-inside));
    tipInfo->setTextFormat(Qt::PlainText);
    tipInfo->setWordWrap(true);
    tipInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tipInfo->setFont(FontFamilies::systemFont(12));
    tipInfo->setPalette(blackText(tipInfo->palette()));

    startupCheckbox = new QCheckBox(QStringLiteral("&Show On Add Step"), this);
    startupCheckbox->setGeometry(13, 246, 145, 24);
    startupCheckbox->setFont(FontFamilies::systemFont(12));
    startupCheckbox->setChecked(true);

    closePushButton = makeButton(QStringLiteral("&Close"), QRect(175, 247, 68, 20));
    backButton = makeButton(QStringLiteral("&Back"), QRect(289, 247, 68, 20));
    nextButton = makeButton(QStringLiteral("&Next"), QRect(369, 246, 68, 20));
    nextButton->setDefault(true);
    setTabOrder(nextButton, closePushButton);
    setTabOrder(closePushButton, startupCheckbox);
    setTabOrder(startupCheckbox, backButton);
    // The keyboard starts on Next, first in the order: on the check box, the space of a writer still
    // typing would turn the tips off.
    nextButton->setFocus();
    connect(nextButton, &QPushButton::clicked, this, [this] { nextButton_Action(); });
    connect(backButton, &QPushButton::clicked, this, [this] { backButton_Action(); });
    connect(closePushButton, &QPushButton::clicked, this, [this] { closePushButton_Action(); });
}

QPushButton* TipWindow::makeButton(const QString& caption, const QRect& rect)
{
    auto* button = new QPushButton(caption, this);
    button->setGeometry(rect);
    button->setFont(FontFamilies::systemFont(13));
    // Return presses Next whichever control has the focus.
    button->setAutoDefault(false);
    return button;
}

TipWindow& TipWindow::instance()
{
    const bool opening =
        !ImplicitInstance<TipWindow>::exists() || ImplicitInstance<TipWindow>::get().closedForGood();
    TipWindow& window = openInstance<TipWindow>();
    if (opening)
        window.Event_Open();
    return window;
}

bool TipWindow::isOpen()
{
    return ImplicitInstance<TipWindow>::exists() && !ImplicitInstance<TipWindow>::get().mClosed;
}

void TipWindow::Event_Open()
{
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
    Methods::Play(QStringLiteral("popler"));
    const PrefContainer& prefs = App::instance().prefs();
    startupCheckbox->setChecked(prefs.GetBoolean(QStringLiteral("Tips")));
    tipCount = int(Methods::tipArray.size()) - 1;
    // In 64 bits: the largest stored number still wraps to the first tip rather than overflowing.
    const qint64 next = qint64(prefs.GetInteger(QStringLiteral("Tip#"))) + 1;
    currentTip = next > tipCount ? tipCount + 1 : int(next);
    showTips();
}

void TipWindow::showTips()
{
    if (currentTip > tipCount)
        currentTip = 0;
    else if (currentTip < 0)
        currentTip = tipCount;
    tipInfo->setText(shownTip(Methods::tipArray.value(currentTip)));
    App::instance().prefs().PutInteger(QStringLiteral("Tip#"), currentTip);
}

void TipWindow::nextButton_Action()
{
    Methods::Play(QStringLiteral("console"));
    ++currentTip;
    showTips();
}

void TipWindow::backButton_Action()
{
    Methods::Play(QStringLiteral("console"));
    --currentTip;
    showTips();
}

// One more than the tip on show: the next opening adds one again and passes over the tip right after.
void TipWindow::closePushButton_Action()
{
    App::instance().prefs().PutInteger(QStringLiteral("Tip#"), currentTip + 1);
    accept();
}

// The Close button, Escape and the close box all end here.
void TipWindow::done(int result)
{
    QDialog::done(result);
    if (std::exchange(mClosed, true))
        return;
    Event_Close();
    releaseLater(this);
}

void TipWindow::Event_Close()
{
    Methods::showFloating();
    App::instance().prefs().PutBoolean(QStringLiteral("Tips"), startupCheckbox->isChecked());
}
