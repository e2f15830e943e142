/*
 * Opens the getting-started tour over a real main window, works it with simulated clicks and keys,
 * and reads the outcome back from pixel colours. The fixture writes one-colour PNG files and makes
 * them the picture source before a test opens the tour, so a colour found on a canvas tells which
 * picture was drawn there. Most checks go through expectTopic(), which compares the tour's own
 * topic number with its buttons, its page and the state of Back and Next. TearDown() releases the
 * tour before the picture source and the main window's fixture go.
 */
#include "../../mainwindow/ShellFixture.h"

#include "app/FloatingPalettes.h"
#include "app/ProjectPictures.h"
#include "controls/picCanvas.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/tour/GettingStartedWindow.h"
#include "mainwindow/DialogsHost.h"
#include "platform/ImplicitInstance.h"
#include "platform/Picture.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>

namespace {

// These two are compared exactly with pixels read back, so they must differ from each other, from
// the page colours and from the white of a button without its picture.
const QColor blue(0, 0, 255);
const QColor grey(128, 128, 128);

// The colour each page picture of the fixture is filled with: topic n is (n * 20, 200, 0).
QColor pageColour(int topic)
{
    // Topic 1 gives (20, 200, 0) and topic 9 gives (180, 200, 0), so neighbouring pages differ and
    // red stays within 255.
    return QColor(topic * 20, 200, 0);
}

// A real main window with the dialogs installed as the program does, and plain one-colour pictures in a
// folder of the test's.
class GettingStartedTour : public ShellFixture
{
protected:
    void SetUp() override
    {
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        pictures = TestEnvironment::makeFolder(QStringLiteral("tourpictures"));
        writePictures(pictures);
        ProjectPictures::setSource(pictures);
        window->setGeometry(100, 80, 780, 525);
        window->show();
    }

    void TearDown() override
    {
        // A test may end with no tour made, so its existence is asked first.
        if (ImplicitInstance<GettingStartedWindow>::exists())
            ImplicitInstance<GettingStartedWindow>::release();
        ProjectPictures::resetSource();
        ShellFixture::TearDown();
    }

    static void writePicture(const QString& folder, const QString& name, QSize size, const QColor& colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        // PNG keeps colours exactly, which the comparisons rely on. A failed save marks the test
        // as failed but returns from this helper only, so the remaining pictures are still tried.
        ASSERT_TRUE(image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG"));
    }

    static void writePictures(const QString& folder)
    {
        writePicture(folder, QStringLiteral("gsbuttonblue"), {80, 25}, blue);
        writePicture(folder, QStringLiteral("gsbuttongrey"), {80, 25}, grey);
        for (int topic = 1; topic <= GettingStartedWindow::topicCount; ++topic)
            writePicture(folder, GettingStartedWindow::pagePictureName(topic), {438, 305}, pageColour(topic));
    }

    GettingStartedWindow& open()
    {
        window->upperLayers().dialogs().showGettingStarted();
        return GettingStartedWindow::instance();
    }

    static QColor corner(picCanvas* canvas)
    {
        // A canvas without a picture gives an invalid colour, which equals none of the expected
        // ones. Pixel (1, 1) is read because the label should stay clear of the corner.
        return canvas->myPic ? canvas->myPic->image().pixelColor(1, 1) : QColor();
    }

    // The topic drawn on blue, and that every other one is on grey; 0 when none or several are blue.
    static int blueTopic(const GettingStartedWindow& tour)
    {
        int found = 0;
        for (int topic = 1; topic <= GettingStartedWindow::topicCount; ++topic) {
            const QColor colour = corner(tour.topicCanvas(topic));
            // found holds 0 for no blue button yet, the topic for one, and -1 for several. With 2
            // and 5 blue it goes 0, 2, -1, and the qMax below turns that into 0. A button neither
            // blue nor grey ends the search with 0 at once.
            if (colour == blue)
                found = found ? -1 : topic;
            else if (colour != grey)
                return 0;
        }
        return qMax(found, 0);
    }

    // The topic shown everywhere it shows: its button, its page and the index agree.
    static void expectTopic(const GettingStartedWindow& tour, int topic)
    {
        EXPECT_EQ(tour.currentTopic(), topic);
        EXPECT_EQ(blueTopic(tour), topic);
        EXPECT_EQ(corner(tour.InfoCanvas), pageColour(topic));
        EXPECT_EQ(tour.BackButton->isEnabled(), topic != 1);
        EXPECT_EQ(tour.NextButton->isEnabled(), topic != 9);
    }

    QString pictures;
};

// Whether the label left dark ink on its button.
bool hasInk(picCanvas* canvas)
{
    // The canvas must hold a picture: unlike corner(), this reads myPic unasked.
    const QImage image = canvas->myPic->image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 60)
                return true;
    return false;
}

} // namespace

TEST_F(GettingStartedTour, opensOnTheFirstTopicNotModalAndCentredOnTheMainWindow)
{
    GettingStartedWindow& tour = open();
    ASSERT_TRUE(tour.isVisible());
    EXPECT_EQ(tour.windowTitle(), QStringLiteral("Storyloom - Getting Started"));
    EXPECT_EQ(tour.size(), QSize(550, 364));
    EXPECT_TRUE(tour.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(tour.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(tour.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const QRect main = window->geometry();
    // 275 and 182 are half of the tour's 550 by 364. With the main window at (100, 80), sized 780
    // by 525, x is 100 + 390 - 275 = 215 and y is 80 + 262.5 - 182 = 160.5, cut to 160.
    EXPECT_EQ(tour.geometry().topLeft(),
              QPoint(int(main.x() + main.width() / 2.0 - 275), int(main.y() + main.height() / 2.0 - 182)));
    expectTopic(tour, 1);
    for (int topic = 1; topic <= GettingStartedWindow::topicCount; ++topic)
        EXPECT_TRUE(hasInk(tour.topicCanvas(topic))) << topic;
    EXPECT_EQ(GettingStartedWindow::topicLabel(6), QStringLiteral(" Screenplay"));

    // The main window stays usable: nothing modal, and it can take the focus back.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

TEST_F(GettingStartedTour, backAndNextStepThroughTheTopicsWithoutWrapping)
{
    GettingStartedWindow& tour = open();
    for (int topic = 2; topic <= 9; ++topic) {
        QTest::mouseClick(tour.NextButton, Qt::LeftButton);
        expectTopic(tour, topic);
    }
    // Next is disabled on the last topic and would ignore a click, so the handler is called
    // directly to show that it stops at 9 by itself.
    tour.NextButton_Action();
    expectTopic(tour, 9);
    QTest::keyClick(&tour, Qt::Key_Return);
    expectTopic(tour, 9);

    for (int topic = 8; topic >= 1; --topic) {
        QTest::mouseClick(tour.BackButton, Qt::LeftButton);
        expectTopic(tour, topic);
    }
    tour.BackButton_Action();
    expectTopic(tour, 1);
}

TEST_F(GettingStartedTour, returnPressesNextWhateverButtonHasTheFocus)
{
    GettingStartedWindow& tour = open();
    QTest::keyClick(&tour, Qt::Key_Return);
    expectTopic(tour, 2);
    // Topic 2 has both buttons enabled, so an Enter that pressed the focused Back would lead to 1
    // instead of 3.
    tour.BackButton->setFocus();
    QTest::keyClick(tour.BackButton, Qt::Key_Enter);
    expectTopic(tour, 3);
}

TEST_F(GettingStartedTour, aTopicIsChosenWhenTheMouseIsReleasedEvenOutsideIt)
{
    GettingStartedWindow& tour = open();
    picCanvas* third = tour.topicCanvas(3);
    QTest::mousePress(third, Qt::LeftButton, {}, {40, 12});
    expectTopic(tour, 1);
    // The position is in the canvas's own coordinates, far outside its 80 by 25 picture. The press
    // alone has left topic 1 showing.
    QTest::mouseRelease(third, Qt::LeftButton, {}, {300, 200});
    expectTopic(tour, 3);

    // The current topic again: the same topic, everything redrawn.
    QTest::mouseClick(third, Qt::LeftButton, {}, {40, 12});
    expectTopic(tour, 3);
}

TEST_F(GettingStartedTour, askedAgainTheOpenTourComesToTheFrontAsItWasAndAClosedOneStartsOver)
{
    auto palette = std::make_unique<QWidget>(nullptr, Qt::Tool);
    FloatingPalettes::join(palette.get());
    palette->show();

    GettingStartedWindow* tour = &open();
    EXPECT_FALSE(palette->isVisible());
    // Two steps take the tour to topic 3, so a tour kept as it was can be told from one started
    // over.
    tour->NextButton_Action();
    tour->NextButton_Action();
    // Moved off centre and then left for the main window, the tour must be both placed and
    // activated anew for the checks below to hold.
    tour->setGeometry(0, 0, 550, 364);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    ASSERT_TRUE(window->commandSurface().runMenuHandler(QStringLiteral("HelpGettingStarted")));
    EXPECT_EQ(&GettingStartedWindow::instance(), tour);
    expectTopic(*tour, 3);
    EXPECT_NE(tour->geometry().topLeft(), QPoint(0, 0));
    EXPECT_TRUE(QTest::qWaitForWindowActive(tour));

    tour->close();
    EXPECT_FALSE(GettingStartedWindow::isOpen());
    EXPECT_TRUE(palette->isVisible());
    QCoreApplication::processEvents();
    // The pointer is taken afresh, as the closed tour need not be the same object as the new one.
    tour = &open();
    expectTopic(*tour, 1);
}

TEST_F(GettingStartedTour, theMenuOpensNothingWhileTheControlsAreOff)
{
    Methods::Controls = false;
    // The handler is run by name because open() goes straight to the dialogs layer, past the menu.
    window->commandSurface().runMenuHandler(QStringLiteral("HelpGettingStarted"));
    EXPECT_FALSE(GettingStartedWindow::isOpen());
}

TEST_F(GettingStartedTour, withoutItsPicturesEachLabelStandsOnWhiteAndThePageIsBlank)
{
    const QString empty = TestEnvironment::makeFolder(QStringLiteral("nopictures"));
    // This replaces the folder set in SetUp() and must come before open(), which draws the first
    // topic.
    ProjectPictures::setSource(empty);
    GettingStartedWindow& tour = open();
    EXPECT_EQ(corner(tour.topicCanvas(1)), QColor(Qt::white));
    EXPECT_TRUE(hasInk(tour.topicCanvas(1)));
    EXPECT_EQ(tour.InfoCanvas->myPic, nullptr);

    // Pictures that turn up later are read at their next use.
    writePictures(empty);
    // One step must redraw every button, not just the two that change: expectTopic() wants all the
    // others grey, and they were drawn without pictures until now.
    tour.NextButton_Action();
    expectTopic(tour, 2);
}
