/*
 * Opens the preferences window by action name and then works it with clicks, keys and close calls,
 * checking its page, focus and painting and what the store and the open project hold afterwards.
 * Each opening makes a new window that is destroyed on closing, so a control may be used only
 * between an opening and the step that closes the window. Tests that read the focus widget open
 * with openActive(), since Qt reports one only for an active window. settle() stands between a
 * step and those checks that depend on its later effects.
 */
#include "PrefsOpeningFixture.h"

#include "platform/Listbox.h"
#include "platform/WindowTimer.h"

#include <QComboBox>
#include <QPointer>
#include <QStackedWidget>

namespace {

TEST_F(PrefsOpening, eachActionOpensAFreshWindowOnItsPage)
{
    struct Case
    {
        const char* action;
        int row;
        // What GlitchAction holds once the window is open: empty if the action was used up to pick
        // a page.
        const char* pendingAfter;
    };
    // "Preferences" names no page, so the window opens on row 0 and the action stays as it was;
    // the other two choose rows 4 and 7 and are cleared.
    const Case cases[] = {
        {"Preferences", 0, "Preferences"},
        {"SceneNumbering", 4, ""},
        {"ScriptModeOptions", 7, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        open(c.action);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->size(), QSize(574, 426));
        EXPECT_EQ(dialog->PrefsListbox->ListIndex(), c.row);
        EXPECT_EQ(dialog->PrefsPanel->currentIndex(), c.row);
        EXPECT_EQ(window().deferredActions().GlitchAction, QString::fromUtf8(c.pendingAfter));
        EXPECT_EQ(dialog->ExportEncodingMenu->count(), 26);
        // Filling the fields while loading must not count as edits, or Undo could take the loaded
        // values away.
        EXPECT_FALSE(dialog->uMgr->HasUndo());
        // Taken before the click, because a QPointer turns null when its object is destroyed,
        // which a plain pointer would not show.
        const QPointer<PrefsWindow> closed(dialog);
        click(dialog->CancelButton);
        EXPECT_FALSE(PrefsWindow::isOpen());
        EXPECT_TRUE(closed.isNull()) << "a closed window is gone; the next opening makes a new one";
    }
}

TEST_F(PrefsOpening, sceneNumberingSelectsTheLeftMarginOnceTheTimerFires)
{
    script().pageSettings().sceneNumberLM = 9 * 72; // outside the steps: clamped once the field has the focus
    openActive("SceneNumbering");
    // The timer clamps the margin, selects it and then stops, so its stopping marks the moment
    // from which text and selection can be read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->selectionTimer->isActive(); }));
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(dialog->LMField));
    // 9 * 72 points are 9 inches, beyond the highest step, so the field shows 2.00; with the inch
    // mark that makes the five selected characters.
    EXPECT_EQ(dialog->LMField->Text(), QStringLiteral("2.00\""));
    EXPECT_EQ(dialog->LMField->SelLength, 5);
    EXPECT_FALSE(dialog->selectionTimer->isActive());
}

TEST_F(PrefsOpening, floatingWindowsHideWhileItIsOpenAndComeBackAfterAnyClose)
{
    QWidget palette;
    FloatingPalettes::join(&palette);
    for (const int way : {0, 1, 2}) {
        SCOPED_TRACE(way);
        // Shown again in each round, so that its being hidden afterwards can only come from the
        // opening.
        palette.show();
        open();
        EXPECT_FALSE(palette.isVisible());
        if (way == 0)
            click(dialog->CancelButton);
        else if (way == 1)
            click(dialog->OKButton);
        else
            dialog->close();
        settle();
        EXPECT_TRUE(palette.isVisible());
        EXPECT_FALSE(PrefsWindow::isOpen());
    }
}

TEST_F(PrefsOpening, cancelEscapeAndTheCloseBoxLeaveEverythingAsItWas)
{
    // Brings the file up to date first, so that its bytes can serve as the reference for each way
    // of closing.
    prefs().Write();
    const QByteArray file = prefsFile();
    for (const int way : {0, 1, 2}) {
        SCOPED_TRACE(way);
        open("SceneNumbering");
        dialog->SmartBreaksCheckbox->setChecked(false);
        // Reset comes before the other two edits because it unticks Bold and puts 0.75 back; done
        // last, it would undo them and leave closing nothing to discard.
        dialog->ResetSceneNumberingButton->click();
        dialog->BoldSceneNumberingCheckBox->setChecked(true);
        dialog->LMField->setText(QStringLiteral("1.50\""), false);
        if (way == 0)
            click(dialog->CancelButton);
        else if (way == 1)
            QTest::keyClick(dialog->PrefsListbox, Qt::Key_Escape);
        else
            dialog->close();
        settle();
        EXPECT_FALSE(PrefsWindow::isOpen());
        EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("SmartBreaks")));
        EXPECT_EQ(prefsFile(), file);
        // Had the typed 1.50 been saved, this would be 108 points.
        EXPECT_EQ(script().pageSettings().sceneNumberLM, 54);
        EXPECT_FALSE(script().pageSettings().sceneNumberBold);
    }
}

TEST_F(PrefsOpening, returnPressesOk)
{
    open();
    // A changed box tells saving apart from mere closing: the stored false below shows that Return
    // went through OK.
    dialog->TipsCheckbox->setChecked(false);
    QTest::keyClick(dialog->PrefsListbox, Qt::Key_Return);
    settle();
    EXPECT_FALSE(PrefsWindow::isOpen());
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("Tips")));
}

TEST_F(PrefsOpening, aFailingSaveKeepsTheWindowOpen)
{
    RecordingStore& store = recordingStore();
    open();
    // Set after opening, so that only the save can run into it.
    store.failAt = QStringLiteral("Tips");
    int failures = 0;
    GuardedApplication::setFailureHandler([&failures](const std::exception_ptr&) {
        ++failures;
        return true;
    });
    click(dialog->OKButton);
    // The handler refers to the local counter, so it is removed before that goes out of scope.
    GuardedApplication::setFailureHandler({});
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(PrefsWindow::isOpen());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(PrefsOpening, onlyTheSelectedRowIsPaintedAsAGradientUnderWhiteText)
{
    open();
    Listbox* list = dialog->PrefsListbox;
    const QImage shot = list->viewport()->grab().toImage();
    const QRect selected = list->visualItemRect(list->topLevelItem(0));
    const QRect other = list->visualItemRect(list->topLevelItem(1));
    // Near the right edge, clear of the row's text, so that the pixels show the background alone.
    const int x = selected.right() - 5;
    EXPECT_EQ(QColor(shot.pixel(x, selected.top())), QColor(15, 145, 224));
    // Line 10 of 20: half of each colour, each channel truncated.
    EXPECT_EQ(QColor(shot.pixel(x, selected.top() + 10)), QColor(40, 144, 224));
    EXPECT_EQ(QColor(shot.pixel(x, other.top() + 1)), list->palette().color(QPalette::Base));
    // One pure white pixel is enough, since the smoothed edges of letters blend with the gradient.
    // The search covers the first 60 columns and stops in both loops at the first hit.
    bool whiteText = false;
    for (int px = selected.left(); px < selected.left() + 60 && !whiteText; ++px)
        for (int py = selected.top() + 2; py < selected.bottom() - 1 && !whiteText; ++py)
            whiteText = QColor(shot.pixel(px, py)) == QColor(Qt::white);
    EXPECT_TRUE(whiteText);
}

TEST_F(PrefsOpening, aClickBelowTheRowsKeepsTheRowAndPage)
{
    openActive();
    // A row other than the first, so that falling back to row 0 would be noticed.
    dialog->PrefsListbox->setListIndex(3);
    settle();
    QTest::mouseClick(dialog->PrefsListbox->viewport(), Qt::LeftButton, {}, QPoint(20, 360));
    settle();
    EXPECT_EQ(dialog->PrefsListbox->ListIndex(), 3);
    EXPECT_EQ(dialog->PrefsPanel->currentIndex(), 3);
}

TEST_F(PrefsOpening, fileLocationsPutsTheFocusInTheProjectFolder)
{
    openActive();
    dialog->PrefsListbox->setListIndex(2);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), dialog->SaveDirectoryField);
}

} // namespace
