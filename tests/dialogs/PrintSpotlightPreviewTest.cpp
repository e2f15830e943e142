#include "../mainwindow/ShellFixture.h"
#include "../output/SpotlightScript.h"
#include "SpotlightSteps.h"

#include "app/MsgWindow.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/output/PrintWindow.h"
#include "dialogs/spotlight/SpotlightCanvas.h"
#include "dialogs/spotlight/SpotlightPage.h"
#include "mainwindow/OutputDialogsHost.h"
#include "mainwindow/ResourcePicture.h"
#include "mainwindow/UpperLayers.h"
#include "output/SpotlightBands.h"
#include "output/SpotlightPicture.h"
#include "platform/FlagGuard.h"
#include "platform/Picture.h"
#include "support/StoredFormat.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>

using namespace SpotlightScript;

namespace {

// The print wizard's preview of one character's dialogue: the empty state, the scrolled band of the full
// picture, and the records the routine decodes each step's styles into.
class PrintSpotlightPreview : public ShellFixture
{
protected:
    void SetUp() override
    {
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        Methods::setModalShow([](QWidget& shown) { shown.show(); });
        MsgWindow::setModalRunner([](MsgWindow& box) {
            box.ButtonPressed = 0;
            box.hide();
        });
        for (const char* name : {"John", "Mary"})
            window->characterPanel().CharacterList->AddRow(
                {QLatin1String(name), QString(), QLatin1String(name)});
        QList<Paragraph> talk;
        for (int i = 0; i < 40; ++i)
            talk << Paragraph{Cue, "JOHN"} << Paragraph{Speech, QStringLiteral("Line %1.").arg(i)};
        setSteps({step(QStringLiteral("Talk"), talk), step(QStringLiteral("Quiet"), {})});
    }

    void TearDown() override
    {
        if (wizard)
            wizard->endWindow();
        QCoreApplication::processEvents();
        MsgWindow::setModalRunner({});
        ShellFixture::TearDown();
    }

    void setSteps(const QList<SpotlightRow>& rows) { setSpotlightSteps(*window, rows); }

    SpotlightPage& openSpotlightPage()
    {
        window->upperLayers().outputDialogs().showPrintWindow();
        wizard = &PrintWindow::instance();
        wizard->SpotlightRadioButton->click();
        return *wizard->spotlight;
    }

    // The collection runs from the main window's deferred-action timer.
    void settle() const { waitForDeferredAction(); }

    // Pixels inside the frame that differ from the source read from (left, top) on; the frame itself must
    // be the frame colour all round.
    static int framedBandMismatches(const QImage& shown, const QImage& source, int left, int top)
    {
        int mismatches = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const bool onFrame = x == 0 || y == 0 || x == shown.width() - 1 || y == shown.height() - 1;
                const QColor expected =
                    onFrame ? SpotlightPicture::frameColour : source.pixelColor(x + left, y + top);
                if (shown.pixelColor(x, y).rgb() != expected.rgb())
                    ++mismatches;
            }
        }
        return mismatches;
    }

    PrintWindow* wizard = nullptr;
};

TEST_F(PrintSpotlightPreview, TheEmptyPreviewShowsTheIllustrationFiftyPixelsLeftInsideTheFrame)
{
    SpotlightPage& page = openSpotlightPage();
    SpotlightCanvas* canvas = page.spotlightCanvas();
    // The preview ends where the wizard places it; how far down it starts follows the menus' rows.
    ASSERT_EQ(canvas->width(), 359);
    EXPECT_EQ(canvas->geometry().bottom(), 46 + 282 - 1);
    ASSERT_TRUE(canvas->myPic);
    EXPECT_EQ(canvas->myPic->image().size(), canvas->size());
    EXPECT_EQ(page.DialogueScrollbar->size(), QSize(16, canvas->height()));
    EXPECT_EQ(page.DialogueScrollbar->maximum(), 0);
    EXPECT_EQ(wizard->focusWidget(), canvas);

    const QImage art = resourcePicture(QStringLiteral("spotlight.jpg")).image();
    const QImage shown = canvas->grab().toImage();
    EXPECT_EQ(framedBandMismatches(shown, art, 50, 0), 0);
    // Drawn at the edge instead, the illustration would not match.
    EXPECT_GT(framedBandMismatches(shown, art, 0, 0), 0);
}

TEST_F(PrintSpotlightPreview, ScrollingShowsTheFullPicturesBandFramedAndDrawsOnlyBands)
{
    SpotlightPage& page = openSpotlightPage();
    SpotlightCanvas* canvas = page.spotlightCanvas();
    page.CharacterMenu->setCurrentIndex(1);
    settle();
    ASSERT_TRUE(canvas->bands());
    EXPECT_FALSE(canvas->myPic);
    const SpotlightBands& bands = *canvas->bands();
    const QImage fullImage = bands.draw(0, bands.height())->image();
    ASSERT_GT(fullImage.height(), canvas->height() * 2);
    EXPECT_EQ(page.DialogueScrollbar->maximum(), fullImage.height() - canvas->height());
    EXPECT_EQ(wizard->focusWidget(), canvas);

    const int bottom = page.DialogueScrollbar->maximum();
    for (const int position : {bottom, 137, 0}) {
        page.DialogueScrollbar->setValue(position);
        EXPECT_EQ(framedBandMismatches(canvas->grab().toImage(), fullImage, 0, position), 0) << position;
        EXPECT_EQ(canvas->bands(), &bands) << position;
    }

    // Back to "Select Character": the empty preview again, and nothing left to scroll.
    page.DialogueScrollbar->setValue(bottom);
    page.CharacterMenu->setCurrentIndex(0);
    EXPECT_EQ(page.DialogueScrollbar->maximum(), 0);
    EXPECT_EQ(page.DialogueScrollbar->value(), 0);
    const QImage art = resourcePicture(QStringLiteral("spotlight.jpg")).image();
    EXPECT_EQ(framedBandMismatches(canvas->grab().toImage(), art, 50, 0), 0);
}

TEST_F(PrintSpotlightPreview, EachStepReplacesTheRecordsAndAnEmptyScriptKeepsThePlaceholder)
{
    SpotlightPage& page = openSpotlightPage();
    // The last step read has no script: only its placeholder record is left, at its defaults.
    page.CharacterMenu->setCurrentIndex(1);
    settle();
    ASSERT_EQ(page.scriptProps.size(), 1u);
    EXPECT_FALSE(page.scriptProps[0].isLineBreak);
    EXPECT_EQ(storedFormat(page.scriptProps[0]).element, 0);

    // A step read last leaves its own records alone: one per character after the placeholder, breaks
    // where its paragraphs start, with their elements.
    const SpotlightRow last = step(QStringLiteral("Short"), {{Cue, "MARY"}, {Speech, "Go."}});
    setSteps(
        {step(QStringLiteral("Talk"), {{Cue, "JOHN"}, {Speech, "A much longer line than the next."}}), last});
    page.CharacterMenu->setCurrentIndex(2);
    settle();
    ASSERT_EQ(page.scriptProps.size(), std::size_t(last.script.size()) + 1);
    QList<int> breaks;
    QList<int> elements;
    for (std::size_t i = 0; i < page.scriptProps.size(); ++i) {
        if (page.scriptProps[i].isLineBreak) {
            breaks << int(i);
            elements << storedFormat(page.scriptProps[i]).element;
        }
    }
    EXPECT_EQ(breaks, (QList<int>{1, 5}));
    EXPECT_EQ(elements, (QList<int>{Cue, Speech}));
}

} // namespace
