/*
 * Drives the project information dialog with real key, wheel and button events, and compares the
 * result with the project's texts in Methods. Opening copies those globals into seven fields, and
 * only the OK button writes them back, trimmed, and marks the project as modified. Since the
 * globals and the dialog's single instance outlive a test, the fixture clears the globals before
 * each test and releases a dialog left open after it. The tests cover layout, limits, focus, undo,
 * wheel and font, and end with random key runs.
 */
#include "../mainwindow/ShellFixture.h"

#include "app/MethodsState.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/project/ProjectWindow.h"
#include "editor/CanvasField.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/UpperLayers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QWheelEvent>

namespace {

// A real dialog over a real main window, opened as the deferred action "ProjectInfo" opens it.
class ProjectWindowTest : public ShellFixture
{
protected:
    // The dialogs layer is installed before the shell is built, and requireAll() runs once the
    // shell is up. Showing a dialog is replaced by a plain show(), so that showProjectWindow()
    // returns at once and the test can send events to the open window.
    void SetUp() override
    {
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        prefs().PutBoolean(QStringLiteral("UseDefaultSystemFont"), true);
        Methods::setModalShow([](QWidget& shown) { shown.show(); });
        for (QString* global : globals())
            global->clear();
        Methods::ProjectModified = false;
    }

    // A test that stops at a failed assertion can leave its dialog open, so it is released here
    // while the main window still exists.
    void TearDown() override
    {
        if (ImplicitInstance<ProjectWindow>::exists())
            ImplicitInstance<ProjectWindow>::release();
        Methods::setModalShow({});
        ShellFixture::TearDown();
    }

    // The globals in the dialog's field order.
    static std::array<QString*, 7> globals()
    {
        // Pointers rather than copies, so SetUp can clear the globals through them and the tests
        // see later changes.
        return {&Methods::ProjectTitle, &Methods::Author, &Methods::CreationDate, &Methods::Copyright,
                &Methods::Genre,        &Methods::Theme,  &Methods::Logline};
    }

    // Waits until the dialog is active, because focusWidget() reports the dialog's fields only
    // then. The check is an EXPECT since an ASSERT cannot be used in a function that returns a
    // value.
    ProjectWindow& open()
    {
        window->upperLayers().dialogs().showProjectWindow();
        ProjectWindow& dialog = ProjectWindow::instance();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        return dialog;
    }

    // Handling one event can post another, so a single pass might leave work queued when the next
    // check runs.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Key clicks go straight to the given widget, so the focus is set first to put the field in
    // the state that a user's typing would find.
    static void type(CanvasField* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }
};

TEST_F(ProjectWindowTest, opensOnTheGlobalsWithTheCaretInTheTitle)
{
    Methods::ProjectTitle = QStringLiteral("Night Train");
    Methods::Logline = QStringLiteral("A conductor finds a stowaway.");
    ProjectWindow& dialog = open();
    EXPECT_EQ(dialog.windowTitle(), "Project Info");
    EXPECT_EQ(dialog.size(), QSize(450, 460));
    EXPECT_EQ(dialog.TitleField->Text(), "Night Train");
    EXPECT_EQ(dialog.AuthorField->Text(), "");
    EXPECT_EQ(dialog.LoglineField->Text(), "A conductor finds a stowaway.");
    EXPECT_EQ(QApplication::focusWidget(), dialog.TitleField);
    EXPECT_EQ(dialog.LoglineField->viewport().myVerticalScrollbar(), dialog.vScrollBar);
    const std::pair<QWidget*, QRect> places[] = {
        {dialog.TitleField, QRect(12, 30, 426, 22)},     {dialog.CopyrightField, QRect(205, 136, 233, 22)},
        {dialog.LoglineField, QRect(12, 295, 410, 114)}, {dialog.vScrollBar, QRect(422, 295, 16, 114)},
        {dialog.OKButton, QRect(370, 425, 68, 20)},      {dialog.CancelButton, QRect(290, 425, 68, 20)},
        {dialog.StaticText[6], QRect(12, 272, 167, 20)},
    };
    for (const auto& [control, place] : places)
        EXPECT_EQ(control->geometry(), place) << control->metaObject()->className();
    EXPECT_EQ(dialog.StaticText[6]->text(), "Logline / Synopsis");
}

TEST_F(ProjectWindowTest, okStoresTrimmedTextsAndMarksModifiedEvenUnchanged)
{
    Methods::Author = QStringLiteral("Ann Lee");
    ProjectWindow& dialog = open();
    // Nothing was edited, yet OK marks the project as modified: the dialog does not compare the
    // texts with the old ones.
    dialog.OKButton->click();
    settle();
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_EQ(Methods::Author, "Ann Lee");
    EXPECT_FALSE(ProjectWindow::isOpen());
    settle();

    // Reset by hand, so that the flag found at the end can only come from the second OK.
    Methods::ProjectModified = false;
    ProjectWindow& again = open();
    // Only the ends are trimmed, so the blank inside "The Loom" stays, and a field of nothing but
    // blanks is stored as empty.
    type(again.TitleField, QStringLiteral("  The Loom  "));
    type(again.GenreField, QStringLiteral("   "));
    again.OKButton->click();
    settle();
    EXPECT_EQ(Methods::ProjectTitle, "The Loom");
    EXPECT_EQ(Methods::Genre, "");
    EXPECT_TRUE(Methods::ProjectModified);
}

TEST_F(ProjectWindowTest, cancelAndTheCloseBoxChangeNothing)
{
    // The cancel button and closing the window are separate ways out and must both drop the edits.
    // Each round types into all fields first, so a single text written back would show in the
    // globals.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        ProjectWindow& dialog = open();
        for (CanvasField* field : dialog.fields())
            type(field, QStringLiteral("x"));
        if (closeBox)
            dialog.close();
        else
            dialog.CancelButton->click();
        settle();
        EXPECT_FALSE(ProjectWindow::isOpen());
        for (const QString* global : globals())
            EXPECT_TRUE(global->isEmpty());
        EXPECT_FALSE(Methods::ProjectModified);
        settle();
    }
}

TEST_F(ProjectWindowTest, fieldsRefuseTheCharacterPastTheirLimit)
{
    ProjectWindow& dialog = open();
    const std::pair<CanvasField*, int> limits[] = {
        {dialog.TitleField, 100},    {dialog.AuthorField, 100}, {dialog.DateField, 50},
        {dialog.CopyrightField, 50}, {dialog.GenreField, 100},  {dialog.ThemeField, 200},
    };
    for (const auto& [field, limit] : limits) {
        // One key more than allowed is typed: the title gets 101 letters and keeps 100. The
        // surplus key is refused without clearing or replacing what is there.
        type(field, QString(limit + 1, QLatin1Char('a')));
        EXPECT_EQ(field->Text().size(), limit);
    }
    // Filled directly up to one below the limit to spare thousands of key events: "c" brings the
    // text to 5000 and "d" is refused.
    dialog.LoglineField->setText(QString(4999, QLatin1Char('b')), true);
    type(dialog.LoglineField, QStringLiteral("cd"));
    EXPECT_EQ(dialog.LoglineField->Text().size(), 5000);
}

TEST_F(ProjectWindowTest, returnAndTabMoveThroughTheFieldsAndNeverEnterThem)
{
    ProjectWindow& dialog = open();
    struct Step
    {
        CanvasField* from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* to;
    };
    // Return acts like Tab in the one-line fields, while the logline field needs Return for its
    // own line breaks, so only Tab leads on from there to the OK button. Each step sets its own
    // starting field and does not depend on the one before.
    const Step steps[] = {
        {dialog.TitleField, Qt::Key_Return, Qt::NoModifier, dialog.AuthorField},
        {dialog.GenreField, Qt::Key_Return, Qt::NoModifier, dialog.ThemeField},
        {dialog.ThemeField, Qt::Key_Return, Qt::NoModifier, dialog.LoglineField},
        {dialog.ThemeField, Qt::Key_Tab, Qt::NoModifier, dialog.LoglineField},
        {dialog.ThemeField, Qt::Key_Backtab, Qt::ShiftModifier, dialog.GenreField},
        {dialog.LoglineField, Qt::Key_Tab, Qt::NoModifier, dialog.OKButton},
        {dialog.LoglineField, Qt::Key_Backtab, Qt::ShiftModifier, dialog.ThemeField},
    };
    for (const Step& step : steps) {
        step.from->setFocus();
        QTest::keyClick(step.from, step.key, step.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), step.to) << step.from->y() << " " << step.key;
    }
    // Moving the focus is not enough: the key must also be consumed, or a tab or line break would
    // end up in the text.
    for (CanvasField* field : dialog.fields())
        EXPECT_FALSE(field->Text().contains(QChar(9)) || field->Text().contains(QChar(13)));
    type(dialog.LoglineField, QStringLiteral("1"));
    QTest::keyClick(dialog.LoglineField, Qt::Key_Return);
    type(dialog.LoglineField, QStringLiteral("2"));
    EXPECT_EQ(dialog.LoglineField->Text(), QStringLiteral("1\r2"));
}

TEST_F(ProjectWindowTest, undoWalksTheDialogsTypingOnlyAndFocusClearsOtherSelections)
{
    // Remembered before the dialog opens, because the shell may already have something to undo;
    // what counts is that typing in the dialog does not alter it.
    const bool couldUndo = window->uMgr->HasUndo();
    ProjectWindow& dialog = open();
    type(dialog.AuthorField, QStringLiteral("Jo"));
    // Both letters go with one undo, so a run of typing counts as a single step.
    QTest::keyClick(dialog.AuthorField, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(dialog.AuthorField->Text(), "");
    EXPECT_EQ(window->uMgr->HasUndo(), couldUndo);

    type(dialog.TitleField, QStringLiteral("Title"));
    dialog.TitleField->caret().SelectAll();
    EXPECT_TRUE(dialog.TitleField->TextSelected);
    dialog.CopyrightField->setFocus();
    EXPECT_FALSE(dialog.TitleField->TextSelected);
}

TEST_F(ProjectWindowTest, theWheelAnywhereScrollsOnlyALongLoglineAndIsConsumed)
{
    ProjectWindow& dialog = open();
    // One notch downwards, as Qt counts 120 units to a notch. It is sent to the title field to
    // show that the pointer need not be over the logline.
    QWheelEvent down(QPointF(100, 40), dialog.TitleField->mapToGlobal(QPointF(100, 40)), QPoint(),
                     QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // With an empty logline there is nothing to scroll, but the event still counts as handled and
    // goes no further.
    EXPECT_TRUE(QApplication::sendEvent(dialog.TitleField, &down));
    EXPECT_EQ(dialog.vScrollBar->value(), dialog.vScrollBar->minimum());

    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("line %1").arg(i);
    dialog.LoglineField->setText(lines.join(QChar(13)), true);
    // Read after the text is set, so the comparison sees only the movement made by the wheel.
    const int top = dialog.vScrollBar->value();
    EXPECT_TRUE(QApplication::sendEvent(dialog.TitleField, &down));
    EXPECT_GT(dialog.vScrollBar->value(), top);
}

TEST_F(ProjectWindowTest, theDisplayFontReachesTheFieldsOnly)
{
    // Set before open(), and over the value from SetUp, which keeps the other tests on the system
    // font.
    prefs().PutBoolean(QStringLiteral("UseDefaultSystemFont"), false);
    prefs().PutString(QStringLiteral("DSFont"), QStringLiteral("Arial"));
    ProjectWindow& dialog = open();
    for (CanvasField* field : dialog.fields()) {
        EXPECT_EQ(field->TextFont, "Arial");
        EXPECT_EQ(field->TextSize, 12);
    }
    EXPECT_NE(dialog.StaticText[0]->font().family(), QStringLiteral("Arial"));
}

TEST_F(ProjectWindowTest, randomKeyRunsKeepEveryFieldPlainAndWithinItsLimitAndCancelKeepsTheProject)
{
    Methods::ProjectTitle = QStringLiteral("Kept");
    // Typed pieces are plain keys; tabs, line breaks and accents come in through pastes.
    const QStringList typed = {QStringLiteral("word "), QString(120, QLatin1Char('x'))};
    // The 300 letters exceed the limit of every one-line field, the largest being 200, so a paste
    // has to be cut or refused as a whole. The typed run of 120 does the same for the fields
    // limited to 50 and 100.
    const QStringList pasted = {QStringLiteral("a\tb"), QStringLiteral("line\ranother"),
                                QStringLiteral("é ü"), QString(300, QLatin1Char('y'))};
    for (const quint32 seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // A fixed seed repeats the same draws in each run, and the trace names the seed when a
        // check fails.
        QRandomGenerator random(seed);
        ProjectWindow& dialog = open();
        const auto fields = dialog.fields();
        // In the order of fields(), from the title to the logline; the loop below pairs the two by
        // index.
        const int limits[] = {100, 100, 50, 50, 100, 200, 5000};
        for (int step = 0; step < 150; ++step) {
            QWidget* focus = QApplication::focusWidget();
            auto* field = qobject_cast<CanvasField*>(focus);
            // Tab can move the focus on to a button, and then a random field receives the next
            // keys instead.
            if (!field)
                field = fields[random.bounded(7)];
            switch (random.bounded(7)) {
            case 0:
                QTest::keyClicks(field, typed[random.bounded(typed.size())]);
                break;
            case 1:
                QGuiApplication::clipboard()->setText(pasted[random.bounded(pasted.size())]);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                break;
            case 2:
                QTest::keyClick(field, Qt::Key_Return);
                break;
            case 3:
                QTest::keyClick(field, Qt::Key_Tab);
                break;
            case 4:
                QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
                break;
            case 5:
                QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
                break;
            default:
                QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                break;
            }
            // All seven fields are checked after every step, since a key can change one field and
            // move the focus to another. Only the logline may hold line breaks, but a pasted tab
            // is not allowed there either.
            for (int f = 0; f < 7; ++f) {
                const QString text = fields[f]->Text();
                ASSERT_FALSE(text.contains(QChar(9))) << f;
                ASSERT_LE(text.size(), limits[f]) << f;
                if (fields[f] != dialog.LoglineField) {
                    ASSERT_FALSE(text.contains(QChar(13))) << f;
                }
            }
        }
        dialog.CancelButton->click();
        settle();
        EXPECT_EQ(Methods::ProjectTitle, "Kept");
        EXPECT_TRUE(Methods::Logline.isEmpty());
        EXPECT_FALSE(Methods::ProjectModified);
        settle();
    }
}

} // namespace
