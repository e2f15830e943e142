/*
 * Opens the customise dialog through its toolbar, works its buttons and checks both lists against
 * the toolbar's catalogue, ButtonsAvail. One list shows the hidden entries of the catalogue, the
 * other the visible ones in order. Edits and style changes reach the toolbar at once, so Cancel
 * has to bring back the state the dialog opened with, while closing it by other means keeps the
 * changes. Catalogue entries are created before open(), and the dialog is deleted before its
 * toolbar.
 */
#include "controls/KTBWindow.h"
#include "controls/KTBStyleFudge.h"
#include "controls/KillerToolBar.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

std::shared_ptr<Picture> square(int size)
{
    return std::make_shared<Picture>(size, size);
}

QStringList rows(const Listbox& list)
{
    QStringList captions;
    for (int row = 0; row < list.ListCount(); ++row)
        captions << list.Cell(row, 0);
    return captions;
}

// A toolbar that offers its style menu (neither in preference mode nor marked NoCustomize), with the
// customise command opening the dialog.
class CustomizeDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(800, 200);
        bar = new KillerToolBar(&window);
        bar->Setup(QStringLiteral("Top Toolbar"), 0, 0, 780, 50, false, std::make_shared<KTBStyleFudge>(), 0,
                   false, 32);
    }

    // The dialog goes before the toolbar it edits, which the window would take apart first.
    void TearDown() override { const std::unique_ptr<KTBWindow> closing(dialog.data()); }

    // Captions with a lower-case first letter are created hidden.
    void catalogue(const QStringList& captions)
    {
        for (const QString& caption : captions) {
            const bool visible = caption.at(0).isUpper();
            // Spacers share the caption "----" and are created visible, whatever the rule on first
            // letters says. A caption must not be empty, as at(0) reads its first letter.
            if (caption == QLatin1String("----"))
                bar->CreateSpacer(true);
            else
                bar->CreateButton(caption, caption, QString(), square(32), square(32), square(16), square(16),
                                  visible, true, nullptr, false);
        }
        bar->Update();
    }

    void open()
    {
        // Style 5 is the command, not a display style: the toolbar keeps the style it had. A
        // failed assertion leaves only open(), and the calling test goes on.
        bar->SetToolbarStyle(5);
        dialog = window.findChild<KTBWindow*>();
        ASSERT_TRUE(dialog);
    }

    QStringList catalogueCaptions() const
    {
        QStringList captions;
        for (const KTBList& entry : bar->ButtonsAvail)
            captions << entry.Caption;
        return captions;
    }

    void selectUsed(const QString& caption)
    {
        dialog->ListUsed->setListIndex(rows(*dialog->ListUsed).indexOf(caption));
    }

    QWidget window;
    KillerToolBar* bar = nullptr;
    // Turns null when the dialog is deleted, so tests can ask whether it is still there and
    // TearDown cannot delete it twice.
    QPointer<KTBWindow> dialog;
};

TEST_F(CustomizeDialog, opensTitledWithTheCatalogueInTwoLists)
{
    catalogue({"New", "open", "----", "Save"});
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Customize Top Toolbar"));
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(rows(*dialog->ListAvail), QStringList{"open"});
    EXPECT_EQ(rows(*dialog->ListUsed), (QStringList{"New", "----", "Save"}));
    // The tag leads from a row to its catalogue entry: "Save" is in row 2 of this list but is
    // entry 3, because the hidden "open" counts in the catalogue.
    EXPECT_EQ(dialog->ListUsed->CellTag(2, 0).toInt(), 3);
    EXPECT_EQ(dialog->ListUsed->DefaultRowHeight(), 20);
    EXPECT_EQ(dialog->ToolBarStyle->count(), 5);
    EXPECT_EQ(dialog->ToolBarStyle->currentIndex(), 0);
    EXPECT_EQ(dialog->BtnAdd->text(), QStringLiteral("Add \u2192"));
    EXPECT_EQ(dialog->BtnRemove->text(), QStringLiteral("\u2190 Remove"));
    EXPECT_EQ(dialog->snapshot().size(), 4u);
    for (QPushButton* button : {dialog->BtnAdd, dialog->BtnRemove, dialog->BtnMoveUp, dialog->BtnMoveDown})
        EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(dialog->BtnOK->isDefault());
}

TEST_F(CustomizeDialog, enablingFollowsEachListsSelection)
{
    catalogue({"A", "B", "C", "d"});
    open();
    dialog->ListAvail->setListIndex(0);
    EXPECT_TRUE(dialog->BtnAdd->isEnabled());
    struct Case
    {
        int row;
        bool remove, up, down;
    };
    const Case cases[] = {
        {0, true, false, true}, {1, true, true, true}, {2, true, true, false}, {-1, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        dialog->ListUsed->setListIndex(c.row);
        EXPECT_EQ(dialog->BtnRemove->isEnabled(), c.remove);
        EXPECT_EQ(dialog->BtnMoveUp->isEnabled(), c.up);
        EXPECT_EQ(dialog->BtnMoveDown->isEnabled(), c.down);
    }
    // Adding the last available entry leaves nothing to add and nothing selected among the current.
    dialog->BtnAdd->click();
    // A disabled QPushButton ignores click(), so this also shows that selecting in ListUsed left
    // the selection in ListAvail alone.
    EXPECT_EQ(rows(*dialog->ListUsed), (QStringList{"A", "B", "C", "d"}));
    EXPECT_FALSE(dialog->BtnAdd->isEnabled());
    EXPECT_FALSE(dialog->BtnRemove->isEnabled());
}

TEST_F(CustomizeDialog, movesInsertIntoTheShortenedCatalogue)
{
    catalogue({"A", "h", "B"});
    open();
    selectUsed("A");
    dialog->BtnMoveDown->click();
    // The target index is the neighbour's, used after the moved entry is taken out. Without A the
    // catalogue is {h, B}; B stood at 2, so A goes in at 2, behind B. Moving up, B stands at 1 and
    // A goes in at 1, in front of it.
    EXPECT_EQ(catalogueCaptions(), (QStringList{"h", "B", "A"}));
    EXPECT_EQ(dialog->ListUsed->ListIndex(), 1);
    EXPECT_EQ(rows(*dialog->ListAvail), QStringList{"h"});
    EXPECT_EQ(dialog->ListAvail->ListIndex(), -1);

    // Back up past B: A lands where B stood, h keeps its place.
    dialog->BtnMoveUp->click();
    EXPECT_EQ(catalogueCaptions(), (QStringList{"h", "A", "B"}));
}

TEST_F(CustomizeDialog, moveUpPassesTheAvailableEntry)
{
    catalogue({"B", "h", "A"});
    open();
    selectUsed("A");
    dialog->BtnMoveUp->click();
    // A's visible neighbour is B at 0, so A goes to 0 and passes the hidden h as well.
    EXPECT_EQ(catalogueCaptions(), (QStringList{"A", "B", "h"}));
    EXPECT_EQ(dialog->ListUsed->ListIndex(), 0);
}

TEST_F(CustomizeDialog, removeSelectsTheRowThatFollows)
{
    catalogue({"A", "B", "C"});
    open();
    selectUsed("B");
    dialog->BtnRemove->click();
    EXPECT_EQ(rows(*dialog->ListUsed), (QStringList{"A", "C"}));
    // The selection stays on row 1, now C. When C, the last row, goes, it falls back to row 0.
    EXPECT_EQ(dialog->ListUsed->ListIndex(), 1);
    dialog->BtnRemove->click();
    EXPECT_EQ(dialog->ListUsed->ListIndex(), 0);
    dialog->BtnRemove->click();
    EXPECT_EQ(dialog->ListUsed->ListCount(), 0);
    for (QPushButton* button : {dialog->BtnRemove, dialog->BtnMoveUp, dialog->BtnMoveDown})
        EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(rows(*dialog->ListAvail), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(dialog->ListAvail->ListIndex(), -1);
}

TEST_F(CustomizeDialog, resetDefaultsThenCancelRestoresTheOpening)
{
    catalogue({"A", "b", "----", "C"});
    bar->ReplaceArrayItem(3, 0); // the toolbar was rearranged before the dialog opened
    bar->SetToolbarStyle(2);
    open();
    // A copy, because the edits below change ButtonsAvail itself. Reset goes back to the order of
    // creation and style 0, not to this opening state; Cancel returns to this one, style 2
    // included.
    const std::vector<KTBList> opening = bar->ButtonsAvail;
    EXPECT_EQ(dialog->ToolBarStyle->currentIndex(), 2);

    dialog->ToolBarStyle->setCurrentIndex(4);
    EXPECT_EQ(bar->toolbarStyle(), 4);
    dialog->BtnReset->click();
    EXPECT_EQ(catalogueCaptions(), (QStringList{"A", "b", "----", "C"}));
    EXPECT_EQ(rows(*dialog->ListAvail), QStringList{"b"});
    EXPECT_EQ(bar->toolbarStyle(), 0);
    EXPECT_EQ(dialog->ToolBarStyle->currentIndex(), 0);

    dialog->BtnCancel->click();
    ASSERT_EQ(bar->ButtonsAvail.size(), opening.size());
    for (std::size_t i = 0; i < opening.size(); ++i) {
        const KTBList& now = bar->ButtonsAvail[i];
        EXPECT_EQ(now.Caption, opening[i].Caption);
        EXPECT_EQ(now.Index, opening[i].Index);
        EXPECT_EQ(now.DefaultIndex, opening[i].DefaultIndex);
        EXPECT_EQ(now.Visible, opening[i].Visible);
        EXPECT_EQ(now.Icon16, opening[i].Icon16); // the same shared picture
    }
    EXPECT_EQ(bar->toolbarStyle(), 2);
    // Holds whether closing deletes the dialog or only hides it.
    EXPECT_FALSE(dialog && dialog->isVisible());
}

TEST_F(CustomizeDialog, keysAndTheCloseBoxKeepEveryChange)
{
    catalogue({"A", "B"});
    open();
    dialog->show();
    selectUsed("A");
    dialog->BtnRemove->click();
    // Escape leaves the dialog open. close() keeps A hidden, unlike Cancel; Return closes the
    // dialog too, BtnOK being the default button.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    dialog->close();
    EXPECT_FALSE(bar->ButtonsAvail[0].Visible);

    open();
    dialog->show();
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog && dialog->isVisible());

    dialog.clear();
    open();
    dialog->ResizeButtons(4);
    EXPECT_EQ(dialog->BtnOK->geometry(), QRect(470, 284, 70, 24));
}

// Any run of the dialog's actions keeps the catalogue's invariants, and Cancel brings back the opening.
TEST_F(CustomizeDialog, randomEditsKeepTheCatalogueWhole)
{
    catalogue({"A", "b", "----", "C", "d", "E", "----", "f"});
    open();
    const QStringList opening = catalogueCaptions();
    // The fixed seed gives the same 300 steps on each run, so a failing step number can be
    // reproduced.
    std::mt19937 random(19);
    for (int step = 0; step < 300; ++step) {
        switch (random() % 6) {
        case 0:
            // An empty list selects -1; taking the remainder by a count of 0 would be undefined.
            dialog->ListAvail->setListIndex(
                dialog->ListAvail->ListCount() ? int(random() % dialog->ListAvail->ListCount()) : -1);
            if (dialog->BtnAdd->isEnabled())
                dialog->BtnAdd->click();
            break;
        case 1:
        case 2:
            dialog->ListUsed->setListIndex(
                dialog->ListUsed->ListCount() ? int(random() % dialog->ListUsed->ListCount()) : -1);
            // At most one click per step: the break leaves this loop after the first enabled
            // button that the draw picks.
            for (QPushButton* button : {dialog->BtnMoveUp, dialog->BtnMoveDown, dialog->BtnRemove})
                if (random() % 2 && button->isEnabled()) {
                    button->click();
                    break;
                }
            break;
        case 3:
            dialog->ToolBarStyle->setCurrentIndex(int(random() % 5));
            break;
        case 4:
            // Reset comes up in about 1 of 48 steps, so edits pile up between resets.
            if (random() % 8 == 0)
                dialog->BtnReset->click();
            break;
        default:
            break;
        }
        const auto& entries = bar->ButtonsAvail;
        std::vector<int> defaults;
        QStringList visible;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Three rules hold after each step: Index equals the entry's position, the
            // DefaultIndex values are a permutation of 0 to 7, which sorting reveals, and ListUsed
            // shows the visible captions in catalogue order.
            ASSERT_EQ(entries[i].Index, int(i)) << step;
            defaults.push_back(entries[i].DefaultIndex);
            if (entries[i].Visible)
                visible << entries[i].Caption;
        }
        std::sort(defaults.begin(), defaults.end());
        for (std::size_t i = 0; i < defaults.size(); ++i)
            ASSERT_EQ(defaults[i], int(i)) << step;
        ASSERT_EQ(rows(*dialog->ListUsed), visible) << step;
    }
    dialog->BtnCancel->click();
    EXPECT_EQ(catalogueCaptions(), opening);
    EXPECT_EQ(bar->toolbarStyle(), 0);
}

} // namespace
