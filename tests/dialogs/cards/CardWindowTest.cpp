/*
 * Checks that the card options dialog starts from the canvas's values, that OK writes both
 * settings to the canvas and the preferences, and that Cancel leaves them alone. The modal hook
 * just keeps the dialog's pointer and returns, so a test works the controls after showCardWindow
 * has come back and calls the button actions directly.
 */
#include "../../mainwindow/ShellFixture.h"

#include "controls/DragCanvas.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/cards/CardWindow.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/UpperLayers.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

// The dialog opened on the main window's canvas as its command opens it, never blocking.
class CardOptions : public ShellFixture
{
protected:
    void SetUp() override
    {
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        Methods::setModalShow([this](QWidget& shown) { dialog = qobject_cast<CardWindow*>(&shown); });
        canvas = window->stepCardsPanel().CardCanvas;
        // The canvas values are set before open, because the dialog takes its first choices from
        // them.
        canvas->cardsAcross = 4;
        canvas->showPVColor = true;
        open();
    }
    void TearDown() override
    {
        if (ImplicitInstance<CardWindow>::exists())
            ImplicitInstance<CardWindow>::release();
        ShellFixture::TearDown();
    }
    void open()
    {
        // Cleared first, so a pointer left from an earlier opening cannot satisfy the assertion.
        dialog = nullptr;
        window->upperLayers().dialogs().showCardWindow();
        ASSERT_NE(dialog, nullptr);
    }
    CardWindow* dialog = nullptr;
    DragCanvas* canvas = nullptr;
};

} // namespace

TEST_F(CardOptions, opensOnTheCanvasAndOkStoresBoth)
{
    EXPECT_EQ(dialog->CardsAcrossMenu->currentText(), "4");
    EXPECT_TRUE(dialog->PVCheckbox->isChecked());
    dialog->CardsAcrossMenu->setCurrentIndex(1);
    dialog->PVCheckbox->setChecked(false);
    dialog->OKButton_Action();
    EXPECT_EQ(canvas->cardsAcross, 2);
    EXPECT_FALSE(canvas->showPVColor);
    EXPECT_EQ(prefs().GetInteger("cardsAcross"), 2);
    EXPECT_FALSE(prefs().GetBoolean("showPVColors"));
}

TEST_F(CardOptions, okStoresEvenWithoutAChangeAndCancelStoresNothing)
{
    // 7 differs from the canvas's 4, so finding 4 afterwards proves that OK wrote although no
    // control was touched. The second 7 must survive Cancel.
    prefs().PutInteger("cardsAcross", 7);
    dialog->OKButton_Action();
    EXPECT_EQ(prefs().GetInteger("cardsAcross"), 4);
    prefs().PutInteger("cardsAcross", 7);
    open();
    dialog->CardsAcrossMenu->setCurrentIndex(0);
    dialog->CancelButton_Action();
    EXPECT_EQ(canvas->cardsAcross, 4);
    EXPECT_EQ(prefs().GetInteger("cardsAcross"), 7);
}
