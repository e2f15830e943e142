/*
 * Checks the word count window in three states: its painted table alone, the window before any
 * counts are filled in, and the full run from the deferred action to the closed window. In the
 * full run the modal hook copies three labels into shownCaptions and clicks the button, so
 * wordStats returns with the captions already collected.
 */
#include "../mainwindow/ShellFixture.h"

#include "app/MethodsSounds.h"
#include "controls/picCanvas.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/wordcount/WordCountWindow.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/UpperLayers.h"
#include "mainwindow/WordStatistics.h"
#include "platform/Picture.h"
#include "undo/UndoableListbox.h"

#include <QLabel>
#include <QPushButton>

namespace {

class WordCountWindowTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        // The cast to a reference throws if some other window is shown, which fails the test
        // instead of clicking nothing.
        Methods::setModalShow([this](QWidget& shown) {
            auto& table = dynamic_cast<WordCountWindow&>(shown);
            shownCaptions << table.OStepLabel->text() << table.SelectedWords->text()
                          << table.OutlineCharacters->text();
            table.PushButton1->click();
        });
    }

    void TearDown() override
    {
        if (ImplicitInstance<WordCountWindow>::exists())
            ImplicitInstance<WordCountWindow>::release();
        ShellFixture::TearDown();
    }

    QStringList shownCaptions;
};

TEST_F(WordCountWindowTest, theTablePictureHasItsBandColumnAndGrid)
{
    const auto picture = WordCountWindow::tablePicture(302, 226);
    const QImage image = picture->image();
    // The samples lie between grid lines: y 13 is in the top band above the line at 26, x 60 is in
    // the column left of the line at 121, and x 250 is in the plain area.
    EXPECT_EQ(image.pixelColor(60, 13), QColor(40, 144, 224));
    EXPECT_EQ(image.pixelColor(60, 100), QColor(233, 233, 233));
    EXPECT_EQ(image.pixelColor(250, 100), QColor(255, 255, 255));
    const QColor grid(127, 157, 185);
    // Pixels count from 0, so the closing lines of a 302 by 226 picture are at x 301 and y 225.
    for (const int y : {26, 57, 141, 225})
        EXPECT_EQ(image.pixelColor(160, y), grid) << y;
    for (const int x : {0, 121, 211, 301})
        EXPECT_EQ(image.pixelColor(x, 100), grid) << x;
}

TEST_F(WordCountWindowTest, anUnfilledWindowShowsTheBareCaptions)
{
    // Taking the instance directly skips the counting, so the captions carry no step number.
    WordCountWindow& table = WordCountWindow::instance();
    EXPECT_EQ(table.size(), QSize(330, 294));
    EXPECT_EQ(table.OStepLabel->text(), "Outline Step:");
    EXPECT_EQ(table.SStepLabel->text(), "Script Step:");
    EXPECT_EQ(table.NStepLabel->text(), "Notes Step:");
    EXPECT_EQ(table.NotesWords->text(), "");
    EXPECT_EQ(table.SelectedLabel->parentWidget(), table.Canvas1);
    // Positions are compared in window coordinates because the labels sit inside Canvas1.
    EXPECT_EQ(table.SelectedLabel->mapTo(&table, QPoint()), QPoint(26, 49));
    EXPECT_EQ(table.NotesCharacters->mapTo(&table, QPoint()), QPoint(226, 217));
}

TEST_F(WordCountWindowTest, theDeferredActionCountsFillsShowsAndEndsTheWindow)
{
    window->OutlineList->AddRow(
        {QStringLiteral("1."), QStringLiteral("The End"), QString(), QStringLiteral("Fade out.")});
    window->OutlineList->setListIndex(0);
    window->upperLayers().dialogs().wordStats();
    // Row 0 is step 1, and no text is selected, hence "0". The 14 equals the title and text
    // without their spaces: 6 for "TheEnd" and 8 for "Fadeout.".
    EXPECT_EQ(shownCaptions, (QStringList{"Outline Step 1:", "0", "14"}));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(WordCountWindow::isOpen());
}

} // namespace
