/*
 * Runs a paged tour: a column of topic labels on the left picks the page picture shown on the
 * right. Topic clicks and the Back and Next buttons change index, then updateCanvases redraws the
 * labels, sets the two buttons and calls displayInfo for the page. Topics count from 1 while the
 * arrays count from 0, so lookups subtract one. instance() binds the handlers and runs Event_Open
 * once per window, and endWindow undoes the opening when the window closes.
 */
#include "dialogs/tour/GettingStartedWindow.h"

#include "app/MethodsSounds.h"
#include "app/MethodsWindows.h"
#include "app/ProjectPictures.h"
#include "app/ReleaseLater.h"
#include "controls/picCanvas.h"
#include "dialogs/common/DialogKeys.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/ImplicitInstance.h"
#include "platform/Picture.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// The tour draws through pictures; a picture that cannot be read yet is none.
std::shared_ptr<Picture> projectPicture(const QString& name)
{
    const QImage image = ProjectPictures::named(name);
    return image.isNull() ? nullptr : std::make_shared<Picture>(image);
}

constexpr int windowWidth = 550;
constexpr int windowHeight = 364;
constexpr int topicWidth = 80;
constexpr int topicHeight = 25;

// One entry of the tour: label is drawn on the topic's canvas, page names the picture shown for
// it. The place in the array sets the topic number, so reordering entries reorders the tour.
struct Topic
{
    const char* label;
    const char* page;
};

// The label of the sixth topic starts with a space, as it always has.
constexpr std::array<Topic, GettingStartedWindow::topicCount> topics{{
    {"Overview", "overviewPic"},
    {"Interface", "interfacePic"},
    {"Outline", "outlinePic"},
    {"Characters", "charactersPic"},
    {"Structure", "structurePic"},
    {" Screenplay", "screenplayPic"},
    {"Organize", "organizePic"},
    {"Analyze", "analyzePic"},
    {"Present", "presentPic"},
}};

// Returns the widget with its own type, so it can be created, placed and stored in one expression.
// Use it before the window is shown: a child added to a visible parent stays hidden until show()
// is called on it.
template <class W> W* place(W* widget, QWidget* parent, const char* name, const QRect& bounds)
{
    widget->setParent(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(bounds);
    return widget;
}

QPushButton* pushButton(QWidget* parent, const QString& caption, const char* name, const QRect& bounds)
{
    auto* button = place(new QPushButton(caption), parent, name, bounds);
    QFont font = button->font();
    font.setPixelSize(13);
    button->setFont(font);
    return button;
}

} // namespace

GettingStartedWindow::GettingStartedWindow()
{
    Layout();
    CreateControls();
    // Escape goes through close(), so it ends in closeEvent and endWindow like the close box.
    DialogKeys::onEscape(*this, [this] { close(); });
}

GettingStartedWindow::~GettingStartedWindow() = default;

GettingStartedWindow& GettingStartedWindow::instance()
{
    auto& window = openInstance<GettingStartedWindow>();
    // The flag is set before the opening runs. A later call for the same window skips this block,
    // which keeps the topic on show and avoids a second set of connections that would make one
    // click on Next move two topics.
    if (!std::exchange(window.mOpenRun, true)) {
        window.bindHandlers();
        window.Event_Open();
    }
    return window;
}

bool GettingStartedWindow::isOpen()
{
    return ImplicitInstance<GettingStartedWindow>::exists() &&
           !ImplicitInstance<GettingStartedWindow>::get().mClosed;
}

QString GettingStartedWindow::topicLabel(int topic)
{
    // Valid topics start at 1: topic 6 reads entry 5. Topic 0 or one past the end makes at() throw
    // instead of reading outside the array.
    return QLatin1String(topics.at(topic - 1).label);
}

QString GettingStartedWindow::pagePictureName(int topic)
{
    return QLatin1String(topics.at(topic - 1).page);
}

picCanvas* GettingStartedWindow::topicCanvas(int topic) const
{
    return Canvases.at(topic - 1);
}

void GettingStartedWindow::Layout()
{
    setWindowTitle(QStringLiteral("Storyloom - Getting Started"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setFixedSize(windowWidth, windowHeight);
}

void GettingStartedWindow::CreateControls()
{
    InfoCanvas = place(new picCanvas, this, "InfoCanvas", {102, 10, 438, 305});
    // A page that cannot be read leaves the canvas blank rather than showing the page before it.
    InfoCanvas->setAttribute(Qt::WA_OpaquePaintEvent, false);
    for (int topic = 1; topic <= topicCount; ++topic) {
        const QByteArray name = "Canvas" + QByteArray::number(topic);
        // Topics sit 35 pixels apart: topic 1 starts at y 10 and topic 9 at 290, ending at 315,
        // level with the bottom of InfoCanvas.
        Canvases[topic - 1] = place(new picCanvas, this, name.constData(),
                                    {10, 10 + 35 * (topic - 1), topicWidth, topicHeight});
    }
    // Clicking a topic or the page leaves the keyboard focus where it was.
    for (picCanvas* canvas : Canvases)
        canvas->setFocusPolicy(Qt::NoFocus);
    InfoCanvas->setFocusPolicy(Qt::NoFocus);
    BackButton = pushButton(this, QStringLiteral("&Back"), "BackButton", {392, 330, 68, 20});
    NextButton = pushButton(this, QStringLiteral("&Next"), "NextButton", {472, 330, 68, 20});
    NextButton->setDefault(true);
}

void GettingStartedWindow::bindHandlers()
{
    using FailureBoundary::slot;
    for (int topic = 1; topic <= topicCount; ++topic) {
        // A press claims the mouse, so the release comes here wherever it happens; it picks the topic.
        connect(Canvases[topic - 1], &picCanvas::MouseUp, this,
                slot([this, topic](int, int) { setIndex(topic, true); }));
    }
    connect(BackButton, &QPushButton::clicked, this, slot([this] { BackButton_Action(); }));
    connect(NextButton, &QPushButton::clicked, this, slot([this] { NextButton_Action(); }));
}

void GettingStartedWindow::Event_Open()
{
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
    // The canvases have no pictures until this first update draws them.
    setIndex(1, true);
}

void GettingStartedWindow::Event_Close()
{
    Methods::showFloating();
}

void GettingStartedWindow::endWindow()
{
    // A repeated close event stops here, so the floating windows hidden by Event_Open are brought
    // back only once.
    if (std::exchange(mClosed, true))
        return;
    Event_Close();
    hide();
    releaseLater(this);
}

void GettingStartedWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    endWindow();
}

void GettingStartedWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // On the last topic Next is disabled; the key is then used up without effect and does not
        // reach the base class.
        if (NextButton->isEnabled())
            NextButton->click();
        return;
    }
    FailureGuarded::keyPressEvent(event);
}

void GettingStartedWindow::BackButton_Action()
{
    // On the first topic index stays at 1 and the same page is drawn again; NextButton_Action
    // stops at topicCount in the same way.
    if (index > 1)
        --index;
    updateCanvases();
}

void GettingStartedWindow::NextButton_Action()
{
    if (index < topicCount)
        ++index;
    updateCanvases();
}

void GettingStartedWindow::setIndex(int topic, bool update)
{
    withTrail("GettingStartedWindow.setIndex", [&] {
        // Stored without a check, so callers must pass 1 to topicCount. With update false the
        // canvases keep showing the old topic until the next updateCanvases.
        index = topic;
        if (update)
            updateCanvases();
    });
}

// Draws a topic's label on a fresh picture, with the blue background for the topic at index and
// the grey one for the others. It reads index, so that must be set first.
std::unique_ptr<Picture> GettingStartedWindow::topicPicture(int topic) const
{
    auto picture = std::make_unique<Picture>(topicWidth, topicHeight);
    Graphics& g = picture->graphics();
    g.TextFont = Methods::DisplayTextFont;
    g.Bold = true;
    g.TextSize = 11;
    const QString label = topicLabel(topic);
    // Centres the label, dropping fractions: a width of 51 gives 40 - 25.5 = 14.5, so x is 14. A
    // label wider than 80 would start left of the picture's edge.
    const int x = static_cast<int>(topicWidth / 2.0 - g.StringWidth(label) / 2.0);
    // Places the text by its ascent to centre it vertically: an ascent of 11 gives 12.5 + 5.5 - 1
    // = 17.
    const int y = static_cast<int>(topicHeight / 2.0 + g.TextAscent() / 2.0 - 1);
    // Without its background the label stands on white.
    const auto background = projectPicture(topic == index ? QStringLiteral("gsbuttonblue")
                                                                  : QStringLiteral("gsbuttongrey"));
    // The background goes down first, or it would cover the label.
    if (background)
        g.DrawPicture(*background, 0, 0);
    g.DrawString(label, x, y);
    return picture;
}

void GettingStartedWindow::updateCanvases()
{
    withTrail("GettingStartedWindow.updateCanvases", [&] {
        // All labels are redrawn because a change of topic alters two of them, the one left and
        // the one chosen, and the earlier index is not kept.
        for (int topic = 1; topic <= topicCount; ++topic) {
            picCanvas& canvas = requireObject(topicCanvas(topic), "topic canvas");
            canvas.setPic(topicPicture(topic));
            canvas.drawPic();
        }
        // index must be final by now: Back is off on the first topic and Next on the last.
        BackButton->setEnabled(index != 1);
        NextButton->setEnabled(index != topicCount);
        displayInfo();
    });
}

void GettingStartedWindow::displayInfo()
{
    withTrail("GettingStartedWindow.displayInfo", [&] {
        picCanvas& canvas = requireObject(InfoCanvas, "InfoCanvas");
        // The result may be null, which replaces the previous page's picture too; the canvas is
        // then only asked to repaint, since there is nothing to draw.
        canvas.setPic(projectPicture(pagePictureName(index)));
        if (canvas.myPic)
            canvas.drawPic();
        else
            canvas.update();
    });
}
