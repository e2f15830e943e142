/*
 * Checks that toolbar buttons and Edit menu items follow the selection, the field's style and
 * alignment, the clipboard and the current tab. Tests set values on the scene field or the
 * clipboard, call the matching update method of the command surface, and read the buttons back.
 * The window is shown first because some tests count the toolbar's paints to prove that an
 * unchanged state causes no work.
 */
#include "ShellFixture.h"

#include "../controls/PaintCounter.h"
#include "app/MenuBar1.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace {

class ToolbarState : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        window->show();
        QApplication::processEvents();
        bar = window->commandSurface().topToolbar;
        field = window->stepFields().SceneField;
    }

    void TearDown() override
    {
        // Static, and one test turns it on; left on, it would block the updates in later tests.
        Methods::noToolbarUpdate = false;
        window->hide();
        ShellFixture::TearDown();
    }

    bool enabled(const char* button) const { return bar->ButtonEnabled(QLatin1String(button)); }
    bool pressed(const char* button) const { return bar->ButtonSelected(QLatin1String(button)); }
    bool item(const char* name) const
    {
        // The name must exist in the menu bar, as the result is dereferenced at once.
        return App::instance().menuBar().findItem(QLatin1String(name))->isEnabled();
    }

    int paintsAfter(const std::function<void()>& change)
    {
        // Delivers paints still pending from earlier changes, so they are not counted; the second
        // call delivers those caused by the change.
        QApplication::processEvents();
        PaintCounter counter(*bar);
        change();
        QApplication::processEvents();
        return counter.paints;
    }

    KillerToolBar* bar = nullptr;
    CanvasField* field = nullptr;
};

} // namespace

TEST_F(ToolbarState, aSelectionEnablesCutAndCopyButNotCutOnTheReferencePage)
{
    // Starting from off makes the following call a real change.
    window->commandSurface().setCutCopy(false);
    window->commandSurface().setCutCopy(true);
    EXPECT_TRUE(enabled("cut"));
    EXPECT_TRUE(enabled("copy"));
    EXPECT_TRUE(item("EditCut") && item("EditCopy") && item("EditClear"));
    EXPECT_TRUE(window->SelectedText);

    window->commandSurface().setCutCopy(false);
    EXPECT_FALSE(enabled("cut") || enabled("copy"));
    EXPECT_FALSE(item("EditCut") || item("EditCopy") || item("EditClear"));

    // On this tab a selection may be copied but not removed, so Cut and Clear stay off.
    window->TabsPanel->setCurrentIndex(5);
    window->commandSurface().setCutCopy(true);
    EXPECT_FALSE(enabled("cut"));
    EXPECT_TRUE(enabled("copy"));
    EXPECT_FALSE(item("EditCut") || item("EditClear"));
    EXPECT_TRUE(item("EditCopy"));
}

TEST_F(ToolbarState, stylesFollowTheFieldAndOnlyChangesLayTheToolbarOut)
{
    field->SelBold = true;
    field->SelUnderline = true;
    // Read as red, green, blue: 0xCC0000 is the colour (204, 0, 0).
    field->SelColor = 0xCC0000;
    field->TextSelected = true;
    EXPECT_GT(paintsAfter([&] { window->commandSurface().updateStyleTB(field); }), 0);
    EXPECT_TRUE(pressed("bold"));
    EXPECT_FALSE(pressed("italic"));
    EXPECT_TRUE(pressed("underline"));
    EXPECT_EQ(window->commandSurface().ColorTBColor, QColor(0xCC, 0, 0));
    EXPECT_TRUE(enabled("case"));

    // Nothing on the field has changed since the last call, so no button may be set again.
    EXPECT_EQ(paintsAfter([&] { window->commandSurface().updateStyleTB(field); }), 0)
        << "same style: no toolbar work";

    field->SelBold = false;
    window->commandSurface().updateStyleTB(field);
    EXPECT_FALSE(pressed("bold"));
    EXPECT_TRUE(pressed("underline")) << "the others stay as they are";
}

TEST_F(ToolbarState, exactlyOneAlignmentIsPressed)
{
    // The order makes each round change the alignment, so the button pressed before has to be
    // released.
    for (const auto& [alignment, button] :
         {std::pair{1, "center"}, std::pair{3, "justified"}, std::pair{0, "left"}, std::pair{2, "right"}}) {
        field->SelAlignment = alignment;
        window->commandSurface().updateAlignmentTB(field);
        for (const char* each : {"left", "center", "right", "justified"})
            EXPECT_EQ(pressed(each), qstrcmp(each, button) == 0) << alignment << each;
    }
    EXPECT_EQ(paintsAfter([&] { window->commandSurface().updateAlignmentTB(field); }), 0);
    // Outside 0 to 3. The button pressed for alignment 2 in the last round stays down.
    field->SelAlignment = 7;
    window->commandSurface().updateAlignmentTB(field);
    EXPECT_TRUE(pressed("right"));
}

TEST_F(ToolbarState, noUpdatesWhileTheWindowIsFirstShown)
{
    // Both values are chosen against the present buttons, so an update that went through would
    // show.
    field->SelBold = !pressed("bold");
    field->SelAlignment = pressed("center") ? 0 : 1;
    Methods::noToolbarUpdate = true;
    const bool bold = pressed("bold");
    const bool center = pressed("center");
    window->commandSurface().updateStyleTB(field);
    window->commandSurface().updateAlignmentTB(field);
    EXPECT_EQ(pressed("bold"), bold);
    EXPECT_EQ(pressed("center"), center);
}

TEST_F(ToolbarState, pasteFollowsTheClipboardOutsideTheReferencePage)
{
    QApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
    window->commandSurface().checkClipBoard();
    EXPECT_TRUE(enabled("paste"));
    EXPECT_TRUE(item("EditPaste"));
    // The clipboard takes ownership of this object, so it is not deleted here.
    auto* picture = new QMimeData;
    picture->setImageData(QImage(2, 2, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(picture);
    window->commandSurface().checkClipBoard();
    EXPECT_FALSE(enabled("paste")) << "only text counts";
    // With text back on the clipboard, only the tab can be what keeps Paste off.
    QApplication::clipboard()->setText(QStringLiteral("again"));
    window->TabsPanel->setCurrentIndex(5);
    window->commandSurface().checkClipBoard();
    EXPECT_FALSE(enabled("paste"));
}
