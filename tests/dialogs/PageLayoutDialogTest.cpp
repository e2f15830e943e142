/*
 * Drives the page layout window over the main window that PageSetupFixture builds. A test stores
 * preferences first where it needs special ones, because the window shows the stored values when
 * it opens; it then edits fields, presses buttons and checks the preferences, the canvas fields
 * and the recorded message boxes. The helpers work on the window kept by open(), so open() has to
 * come before ok() and setMargins(). Margins are shown in inches with an inch mark, stored without
 * it, and reach the canvas fields as points, 72 to the inch.
 */
#include "PageSetupFixture.h"

#include "dialogs/elements/MarginField.h"
#include "dialogs/pagelayout/LayoutWindow.h"
#include "dialogs/structure/UpDownArrows.h"
#include "platform/SystemClipboard.h"
#include "platform/WindowTimer.h"

#include <QPushButton>
#include <QRadioButton>

#include <functional>

class PageLayoutDialog : public PageSetupFixture
{
protected:
    // The window is released before the base class takes down the main window under it. The
    // exists() check covers a test that ended without a window.
    void TearDown() override
    {
        if (ImplicitInstance<LayoutWindow>::exists())
            ImplicitInstance<LayoutWindow>::release();
        PageSetupFixture::TearDown();
    }

    // Hides the base class's open(), which is why that one is called by its full name. It lets
    // pending events run before the instance is fetched, and the loops below call it again once
    // the previous window has closed.
    LayoutWindow& open()
    {
        PageSetupFixture::open(&DialogsHost::showLayoutWindow);
        dialog = &LayoutWindow::instance();
        return *dialog;
    }

    void ok()
    {
        dialog->OKButton->click();
        settle();
    }

    void setMargins(const QString& top, const QString& bottom, const QString& left, const QString& right)
    {
        dialog->TMField->setText(top, false);
        dialog->BMField->setText(bottom, false);
        dialog->LMField->setText(left, false);
        dialog->RMField->setText(right, false);
    }

    // Null until open() has run; ok() and setMargins() need it set.
    LayoutWindow* dialog = nullptr;
};

// The arrows move by 0.125 inch and show two decimals: 2.50 goes down to 2.375, shown as 2.38, and
// 1.2 goes to its neighbouring eighths, 1.25 and 1.125, shown as 1.13. Outside the range, as with
// 3 or 0.1, both arrows give the nearer end, and an empty field gives 0.25.
TEST_F(PageLayoutDialog, theArrowsStepThroughTheEighthsAndStopAtTheEnds)
{
    struct Case
    {
        const char* start;
        const char* up;
        const char* down;
    };
    const Case cases[] = {
        {"2.50\"", "2.50\"", "2.38\""}, {"0.25\"", "0.38\"", "0.25\""}, {"1.2", "1.25\"", "1.13\""},
        {"", "0.25\"", "0.25\""},       {"3", "2.50\"", "2.50\""},      {"0.1", "0.25\"", "0.25\""},
    };
    LayoutWindow& w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (const Case& c : cases) {
        w.RMField->setText(QString::fromUtf8(c.start), false);
        Q_EMIT w.RMArrows->Up();
        EXPECT_EQ(w.RMField->Text(), QString::fromUtf8(c.up)) << c.start;
        // The start value goes in again because Up has already changed the field.
        w.RMField->setText(QString::fromUtf8(c.start), false);
        Q_EMIT w.RMArrows->Down();
        EXPECT_EQ(w.RMField->Text(), QString::fromUtf8(c.down)) << c.start;
    }
    // A timer makes the selection, so focus and length are read only after it has stopped.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.selectionTimer->isActive(); }, 5000));
    EXPECT_EQ(QApplication::focusWidget(), w.RMField);
    // The last case leaves 0.25 and its inch mark, five characters, so 5 means the whole text.
    EXPECT_EQ(w.RMField->SelLength, 5);
}

TEST_F(PageLayoutDialog, opensOnTheStoredMarginsWithTopFocused)
{
    prefs().PutBoolean(QStringLiteral("USLetter"), false);
    LayoutWindow& w = open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w.TMField; }, 5000));
    EXPECT_EQ(w.TMField->Text(), QStringLiteral("0.88\""));
    EXPECT_EQ(w.LMField->Text(), QStringLiteral("0.75\""));
    EXPECT_TRUE(w.UKRadioButton->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), w.TMField);
}

TEST_F(PageLayoutDialog, tabbingIntoLeftSelectsItsWholeTextAndAPastedSignIsRefused)
{
    LayoutWindow& w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Tab leads from the bottom margin to the left one, so the focus starts on the bottom field.
    w.BMField->setFocus();
    QTest::keyClick(w.BMField, Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.selectionTimer->isActive(); }, 5000));
    ASSERT_EQ(QApplication::focusWidget(), w.LMField);
    EXPECT_EQ(w.LMField->SelLength, int(w.LMField->Text().size()));
    // The whole text is still selected, so an accepted paste would replace it. The minus sign is
    // refused and 0.75 stays; 1.5 then replaces it and gets no inch mark, as a paste is not
    // reformatted.
    SystemClipboard::setText(QStringLiteral("-3"));
    QTest::keyClick(w.LMField, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.LMField->Text(), QStringLiteral("0.75\""));
    SystemClipboard::setText(QStringLiteral("1.5"));
    QTest::keyClick(w.LMField, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.LMField->Text(), QStringLiteral("1.5"));
}

TEST_F(PageLayoutDialog, okStoresAndSizesTheThreeFields)
{
    struct Case
    {
        bool letter;
        QSize page;
    };
    // Runs once for US paper, 612 by 792 points, and once for the other size, 595 by 841. The
    // bottom and right margins sit exactly on the ends of the range, 0.25 and 2.50, and are
    // accepted without a message box.
    for (const Case& c : {Case{true, {612, 792}}, Case{false, {595, 841}}}) {
        LayoutWindow& w = open();
        setMargins(QStringLiteral("0.88\""), QStringLiteral("0.25\""), QStringLiteral("0.75\""),
                   QStringLiteral("2.50\""));
        (c.letter ? w.USRadioButton : w.UKRadioButton)->setChecked(true);
        ok();
        EXPECT_FALSE(LayoutWindow::isOpen());
        for (CanvasField* field : {window->scriptPage().ScriptField, window->referencePanel().RefSceneField,
                                   window->titlePagePanel().TPField})
            EXPECT_EQ(QSize(field->PageWidth, field->PageHeight), c.page)
                << field->objectName().toStdString();
        for (CanvasField* field : {window->scriptPage().ScriptField, window->titlePagePanel().TPField}) {
            // 0.88 inch is 63.36 points and is cut to 63; 0.75 gives 54 and 2.50 gives 180.
            EXPECT_EQ(field->TopMargin, 63);
            EXPECT_EQ(field->LeftMargin, 54);
            EXPECT_EQ(field->RightMargin, 180);
        }
        EXPECT_EQ(prefs().GetString(QStringLiteral("BM")), QStringLiteral("0.25"));
        EXPECT_EQ(prefs().GetBoolean(QStringLiteral("USLetter")), c.letter);
        EXPECT_TRUE(boxes.isEmpty());
    }
}

// The page is saved with the project: a changed value marks it modified, so that it is saved.
TEST_F(PageLayoutDialog, okMarksTheProjectModifiedOnlyWhenAValueChanged)
{
    struct Case
    {
        const char* what;
        std::function<void(LayoutWindow&)> edit;
        // A pointer to member, because the table is built before a window exists; the button is
        // looked up on the window that each round opens.
        QPushButton* LayoutWindow::*button;
        bool marks;
    };
    const auto top = [](const char* margin) {
        return [margin](LayoutWindow& w) { typeOver(w.TMField, QString::fromUtf8(margin)); };
    };
    const Case cases[] = {
        {"the top margin changed", top("2.00"), &LayoutWindow::OKButton, true},
        {"the paper changed", [](LayoutWindow& w) { w.UKRadioButton->setChecked(true); },
         &LayoutWindow::OKButton, true},
        {"every value typed again", top("0.88"), &LayoutWindow::OKButton, false},
        {"nothing touched", [](LayoutWindow&) {}, &LayoutWindow::OKButton, false},
        {"a change cancelled", top("2.00"), &LayoutWindow::CancelButton, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier round may have stored 2.00 or the other paper, so the stored values and the
        // flag are put back before the window opens and reads them.
        prefs().PutString(QStringLiteral("TM"), QStringLiteral("0.88"));
        prefs().PutBoolean(QStringLiteral("USLetter"), true);
        Methods::ProjectModified = false;
        LayoutWindow& w = open();
        c.edit(w);
        (w.*c.button)->click();
        settle();
        ASSERT_FALSE(LayoutWindow::isOpen());
        EXPECT_EQ(Methods::ProjectModified, c.marks);
    }
}

// 1.1 is not an eighth, so this shows that OK does not round a typed margin to the arrows' steps.
TEST_F(PageLayoutDialog, okStoresAMarginAsTyped)
{
    LayoutWindow& w = open();
    typeOver(w.TMField, QStringLiteral("1.1"));
    ok();
    EXPECT_EQ(prefs().GetString(QStringLiteral("TM")), QStringLiteral("1.1"));
}

TEST_F(PageLayoutDialog, anOutOfRangeMarginIsRefusedWithTheFirstOffenderSelected)
{
    LayoutWindow& w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The opening selection of the top margin is made before the typing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.selectionTimer->isActive(); }, 5000));
    // .24 lies just under the lower end, 0.25. Return in the field acts as OK, and the refusal
    // shows one message box, keeps the window open and leaves the stored 0.88 alone.
    typeOver(w.TMField, QStringLiteral(".24"));
    QTest::keyClick(w.TMField, Qt::Key_Return);
    settle();
    EXPECT_TRUE(LayoutWindow::isOpen());
    EXPECT_EQ(
        boxes,
        QStringList{QStringLiteral(
            "Margin Value Invalid/Please enter a margin value greater than 0.25\" and less than 2.50\".")});
    EXPECT_EQ(QApplication::focusWidget(), w.TMField);
    EXPECT_EQ(w.TMField->SelLength, int(w.TMField->Text().size()));
    EXPECT_EQ(prefs().GetString(QStringLiteral("TM")), QStringLiteral("0.88"));

    // The focus moves away from the top field first, so finding it there afterwards proves that
    // the refusal moved it.
    w.LMField->setFocus();
    // Top and left are both out of range. The top one, the first, gets the focus; the left one is
    // brought up from 0.1 to 0.25 in its field, yet nothing of it is stored.
    setMargins(QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("0.1"), QStringLiteral("1"));
    ok();
    EXPECT_EQ(QApplication::focusWidget(), w.TMField);
    EXPECT_EQ(w.LMField->Text(), QStringLiteral("0.25\""));
    EXPECT_EQ(prefs().GetString(QStringLiteral("LM")), QStringLiteral("0.75"));
}

TEST_F(PageLayoutDialog, resetThenCancelChangesNothing)
{
    // Values unlike the defaults, stored before the window opens, so that Reset has something to
    // change in each margin.
    for (const char* margin : {"TM", "BM", "LM", "RM"})
        prefs().PutString(QLatin1String(margin), QStringLiteral("1.50"));
    prefs().PutBoolean(QStringLiteral("USLetter"), false);
    LayoutWindow& w = open();
    w.ResetButton->click();
    settle();
    EXPECT_EQ(w.TMField->Text(), QStringLiteral("0.88\""));
    EXPECT_EQ(w.BMField->Text(), QStringLiteral("0.88\""));
    EXPECT_EQ(w.LMField->Text(), QStringLiteral("0.75\""));
    EXPECT_EQ(w.RMField->Text(), QStringLiteral("0.75\""));
    // Reset puts back the four margins but leaves the choice of paper.
    EXPECT_TRUE(w.UKRadioButton->isChecked());
    const int width = window->scriptPage().ScriptField->PageWidth;
    w.CancelButton->click();
    settle();
    EXPECT_FALSE(LayoutWindow::isOpen());
    EXPECT_EQ(prefs().GetString(QStringLiteral("LM")), QStringLiteral("1.50"));
    EXPECT_EQ(window->scriptPage().ScriptField->PageWidth, width);
}
