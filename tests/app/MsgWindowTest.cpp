/*
 * Drives the message box through Methods::showMsgBox and checks what MsgWindow shows and how it is
 * dismissed. Most tests swap the modal wait for a runner, which receives the filled box, may
 * record it, and presses a button or throws. The box is a shared instance and the runner stays
 * installed until it is replaced, so what one test leaves open would be met by the next, and the
 * test that needs the real modal wait clears the runner first.
 */
#include "app/MsgWindow.h"
#include "app/MethodsMessages.h"
#include "support/FailureMessage.h"
#include "support/InkedRows.h"

#include <QApplication>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// What the window showed when it ran modally, and how the user answered.
struct Seen
{
    // answerWith fills these by position, so their order must match its list; two swapped strings
    // would still compile.
    QString title;
    QString heading;
    QString explanation;
    QString button1;
    QString icon;
    bool button2Visible = false;
};

// The runner outlives this call, so it copies answer but holds seen as a plain pointer: the Seen
// must live until the box has run.
void answerWith(std::function<void(MsgWindow&)> answer, Seen* seen = nullptr)
{
    MsgWindow::setModalRunner([answer, seen](MsgWindow& box) {
        // Taken before answer(), which may dismiss the box. isHidden() asks whether Button2 itself
        // was hidden; isVisible() would be false for any child of a window not yet on screen.
        if (seen)
            *seen = {
                box.windowTitle(), box.TitleText->text(),   box.ExplanationText->text(), box.Button1->text(),
                box.icon,          !box.Button2->isHidden()};
        answer(box);
    });
}

} // namespace

TEST(MsgWindow, showMsgBoxFillsTheWindow)
{
    Seen seen;
    answerWith([](MsgWindow& box) { box.Button1->click(); }, &seen);
    EXPECT_TRUE(Methods::showMsgBox(
        QStringLiteral("Help File Unavailable"), QStringLiteral("User Guide could not be found"),
        QStringLiteral("Please contact Storyloom Support."), 0, QStringLiteral("&OK"), nullptr, false));
    EXPECT_EQ(seen.title, QStringLiteral("Help File Unavailable"));
    EXPECT_EQ(seen.heading, QStringLiteral("User Guide could not be found"));
    EXPECT_EQ(seen.explanation, QStringLiteral("Please contact Storyloom Support."));
    EXPECT_EQ(seen.button1, QStringLiteral("&OK"));
    EXPECT_EQ(seen.icon, QStringLiteral("Note"));
    EXPECT_FALSE(seen.button2Visible);
}

TEST(MsgWindow, iconKinds)
{
    // Only 0, 1 and 2 name an icon; the other codes here leave the field as it was, which is empty
    // on a new box.
    const std::pair<int, QString> cases[] = {{0, QStringLiteral("Note")},
                                             {1, QStringLiteral("Caution")},
                                             {2, QStringLiteral("Stop")},
                                             {3, QString()},
                                             {-1, QString()}};
    for (const auto& [kind, icon] : cases) {
        Seen seen;
        answerWith([](MsgWindow& box) { box.Button1->click(); }, &seen);
        Methods::showMsgBox(QString(), QString(), QString(), kind, QStringLiteral("&OK"), nullptr, true);
        EXPECT_EQ(seen.icon, icon) << kind;
        EXPECT_EQ(MsgWindow::iconPicture(icon).isNull(), icon.isEmpty());
    }
}

TEST(MsgWindow, escapeIsTheSecondButtonAndANewBoxStartsFresh)
{
    int pressed = -1;
    answerWith([&](MsgWindow& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        // Read while the box is up, because the next instance() after it closes is reset.
        pressed = box.ButtonPressed;
    });
    Methods::showMsgBox(QString(), QString(), QString(), 0, QStringLiteral("&Save"), nullptr, true);
    EXPECT_EQ(pressed, 1);

    MsgWindow& fresh = MsgWindow::instance();
    EXPECT_EQ(fresh.ButtonPressed, 0);
    EXPECT_TRUE(fresh.icon.isEmpty());
    EXPECT_FALSE(fresh.Button2->isHidden());
    EXPECT_EQ(fresh.TitleText->text(), QStringLiteral("DialogTitle"));
    EXPECT_EQ(fresh.size(), QSize(400, 147));
    fresh.Close();
}

TEST(MsgWindow, theIconAreaPaintsTheChosenIcon)
{
    MsgWindow& box = MsgWindow::instance();
    box.icon = QStringLiteral("Stop");
    const QImage painted = box.IconCanvas->grab().toImage();
    const QImage expected = MsgWindow::iconPicture(QStringLiteral("Stop")).toImage();
    bool differsFromBackground = false;
    // Looks for one pixel unlike the corner pixel, and both loops stop at the first. The icon's
    // own pixels are not compared.
    for (int y = 0; y < painted.height() && !differsFromBackground; ++y)
        for (int x = 0; x < painted.width() && !differsFromBackground; ++x)
            differsFromBackground = painted.pixel(x, y) != painted.pixel(0, 0);
    EXPECT_FALSE(expected.isNull());
    EXPECT_TRUE(differsFromBackground);
    box.Close();
}

TEST(MsgWindow, anUnknownIconCodeKeepsTheOpenBoxsIcon)
{
    // showMsgBox takes over the box already open here; code 7 must not wipe the icon it carries.
    MsgWindow::instance().icon = QStringLiteral("Caution");
    Seen seen;
    answerWith([](MsgWindow& box) { box.Button1->click(); }, &seen);
    Methods::showMsgBox(QString(), QString(), QString(), 7, QStringLiteral("&OK"), nullptr, false);
    EXPECT_EQ(seen.icon, QStringLiteral("Caution"));
}

TEST(MsgWindow, aFailurePassesOnUnchangedAndClosesTheBox)
{
    answerWith([](MsgWindow& box) {
        // A mark on the failing box: if showMsgBox left it open, instance() below would return it
        // with this icon.
        box.icon = QStringLiteral("Stop");
        throw RuntimeException(QStringLiteral("No screen"));
    });
    EXPECT_EQ(failureMessage([] {
                  Methods::showMsgBox(QString(), QString(), QString(), 0, QStringLiteral("&OK"), nullptr,
                                      true);
              }),
              QStringLiteral("No screen"));
    EXPECT_TRUE(MsgWindow::instance().icon.isEmpty());
    MsgWindow::instance().Close();
}

TEST(MsgWindow, shownModallyEitherButtonOrKeyDismissesIt)
{
    MsgWindow::setModalRunner({});
    const std::function<void(QWidget&)> answers[] = {
        [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); },
        [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); },
        [](QWidget& box) { box.close(); },
        [](QWidget& box) { static_cast<MsgWindow&>(box).Button2->click(); },
    };
    for (const auto& answer : answers) {
        // Queued before showMsgBox blocks and run in its event loop. The reference to answer holds
        // because the call returns within the same pass of the loop.
        QTimer::singleShot(0, [&answer] { answer(*QApplication::activeModalWidget()); });
        EXPECT_TRUE(Methods::showMsgBox(QStringLiteral("Replace All"), QStringLiteral("12 replaced."),
                                        QString(), 0, QStringLiteral("&OK"), nullptr, true));
        EXPECT_FALSE(MsgWindow::instance().isVisible());
    }
    MsgWindow::instance().Close();
}

// The title and the explanation show every row their accents over capitals and their tails below the
// baseline ink: none of it cut by a label's edge, and no line's ink over the next line's.
TEST(MsgWindow, textsShowTheirWholeInk)
{
    const QString line = QStringLiteral("ÉÑÜ gjpqy");
    struct Measured
    {
        int title = 0;
        int explanation = 0;
        int wholeTitle = 0;
        int wholeLine = 0;
    };
    // Measures from inside the runner, while the box is up; wholeInkRows gives the rows the line's
    // ink needs uncut in each label's own font.
    const auto shown = [&](const QString& explanation) {
        Measured measured;
        answerWith([&](MsgWindow& box) {
            box.show();
            const QImage shot = box.grab().toImage();
            const QColor background = shot.pixelColor(box.width() / 2, 2);
            measured.title = inkedRows(shot, box.TitleText->geometry(), background).count();
            // The scroll area's rectangle, not the label's, is what limits the text a user sees.
            measured.explanation = inkedRows(shot, box.ExplanationArea->geometry(), background).count();
            measured.wholeTitle = wholeInkRows(line, box.TitleText->font());
            measured.wholeLine = wholeInkRows(line, box.ExplanationText->font());
            box.Button1->click();
        });
        Methods::showMsgBox(QStringLiteral("Replace All"), line, explanation, 0, QStringLiteral("&OK"),
                            nullptr, false);
        return measured;
    };
    const Measured oneLine = shown(line);
    EXPECT_EQ(oneLine.title, oneLine.wholeTitle);
    EXPECT_EQ(oneLine.explanation, oneLine.wholeLine);
    const Measured twoLines = shown(line + QLatin1Char('\n') + line);
    // Lines that overlap share rows and so count fewer: two lines of 16 rows overlapping by 2 give
    // 30, short of the required 32.
    EXPECT_GE(twoLines.explanation, 2 * twoLines.wholeLine);
}
