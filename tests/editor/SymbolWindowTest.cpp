/*
 * Drives the symbol palette against a fake main window that offers text fields by page number. The
 * palette gets its host through a static setter, takes the page's field as its target and inserts
 * the chosen grid cell there. Several flags and the focused field are static and outlive a test,
 * so the fixture and the tests put them back themselves.
 */
#include "editor/SymbolWindow.h"
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CellClickListbox.h"
#include "editor/SymbolPaletteHost.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// A main window stand-in: one field per text page, the page shown, and the windows it was asked to close.
class FakeHost : public SymbolPaletteHost
{
public:
    FakeHost()
    {
        // Page 3 is left out on purpose, so that a page without a field can be tested. The window
        // is the parent of the fields and deletes them; the map just points at them.
        for (const int page : {0, 1, 2, 9, 10}) {
            auto* field = new CanvasField(&window);
            field->Multiline = true;
            field->Event_Open();
            fields[page] = field;
        }
    }

    // The interface asks for a mutable widget from a const method, hence the cast.
    QWidget* mainWindow() const override { return const_cast<QWidget*>(&window); }
    int currentPage() const override { return page; }
    CanvasField* pageField(int shown) const override
    {
        const auto it = fields.find(shown);
        return it == fields.end() ? nullptr : it->second;
    }
    void closeTextWindows() override { ++closed; }

    QWidget window;
    std::map<int, CanvasField*> fields;
    int page = 1;
    int closed = 0;
};

// The host must be set before the palette is built, because the palette looks up its target field
// while opening. No field may count as focused at that point, or the page's field would not be the
// expected target.
struct PaletteFixture : ::testing::Test
{
    PaletteFixture()
    {
        CanvasFieldGlobals::WorkingCanvasField = nullptr;
        SymbolWindow::setHost(&host);
        palette = std::make_unique<SymbolWindow>();
    }
    ~PaletteFixture() override
    {
        // This runs before the members are destroyed, so the palette goes away with no host set.
        SymbolWindow::setHost(nullptr);
        Methods::symbolOpen = false;
    }

    // Sets the selection directly, without a click, so the window need not be shown.
    void choose(int row, int column)
    {
        palette->SymbolListbox->SelectedRow = row;
        palette->SymbolListbox->SelectedColumn = column;
    }

    // Declared before the palette so that it is destroyed after it; the palette may still point to
    // one of its fields.
    FakeHost host;
    std::unique_ptr<SymbolWindow> palette;
};

} // namespace

TEST_F(PaletteFixture, gridShowsTheSymbolsInSixteenColumns)
{
    const CellClickListbox& grid = *palette->SymbolListbox;
    EXPECT_EQ(grid.columnCount(), 16);
    EXPECT_EQ(grid.Cell(0, 0), QStringLiteral(" "));
    EXPECT_EQ(grid.Cell(0, 1), QStringLiteral("!"));
    // Codes start at 32 with 16 to a row, so row 4, column 1 is 32 + 4 * 16 + 1 = 97.
    EXPECT_EQ(grid.Cell(4, 1), QStringLiteral("a")) << "code 97";
    QString shown;
    for (int row = 0; row < grid.ListCount(); ++row) {
        // Empty cells add nothing to the text, so its length is the number of symbols.
        for (int column = 0; column < 16; ++column)
            shown += grid.Cell(row, column);
    }
    // 224 codes less the eight left out.
    EXPECT_EQ(shown.size(), 216);
    for (const QChar left : {QChar(0x7F), QChar(0xA0), QChar(0xB8)})
        EXPECT_FALSE(shown.contains(left)) << int(left.unicode());
    EXPECT_TRUE(shown.contains(QChar(0x20AC))) << "code 128 is the euro sign";
    EXPECT_EQ(grid.SelectedRow, -1);
    EXPECT_EQ(grid.SelectedColumn, -1);
    EXPECT_EQ(palette->windowTitle(), QStringLiteral("Insert Symbol"));
}

TEST_F(PaletteFixture, insertsTheChosenCharacter)
{
    CanvasField* script = host.fields[1];
    EXPECT_EQ(palette->CurrentField, script) << "no field has the focus: the page's field";
    palette->InsertButton_Action();
    EXPECT_TRUE(script->Text().isEmpty()) << "nothing chosen yet";

    choose(4, 1);
    palette->InsertButton_Action();
    // A second press inserts again, as the choice outlasts an insertion.
    palette->InsertButton_Action();
    EXPECT_EQ(script->Text(), QStringLiteral("aa"));

    script->ReadOnly = true;
    palette->InsertButton_Action();
    EXPECT_EQ(script->Text(), QStringLiteral("aa"));
}

TEST_F(PaletteFixture, clickOnAnEmptyCellKeepsTheChoice)
{
    palette->show();
    CellClickListbox& grid = *palette->SymbolListbox;
    // 216 symbols make 13 rows of 16 and 8 more, so the last row ends in empty cells.
    const int last = grid.ListCount() - 1;
    const QRect chosen = grid.visualRect(grid.model()->index(0, 3));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, chosen.center());
    EXPECT_EQ(grid.SelectedRow, 0);
    EXPECT_EQ(grid.SelectedColumn, 3);
    // Scrolling comes before the rectangle is read, since visualRect answers in viewport
    // coordinates and the click has to land inside the viewport.
    grid.scrollToBottom();
    const QRect empty = grid.visualRect(grid.model()->index(last, 15));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, empty.center());
    EXPECT_EQ(grid.SelectedRow, 0);
    EXPECT_EQ(grid.SelectedColumn, 3);
}

TEST_F(PaletteFixture, followsTheMainWindowsPage)
{
    EXPECT_TRUE(Methods::symbolOpen);
    palette->show();
    palette->updateControls(3);
    EXPECT_FALSE(palette->InsertButton->isEnabled());
    EXPECT_TRUE(palette->isHidden());
    palette->updateControls(2);
    EXPECT_TRUE(palette->InsertButton->isEnabled());
    EXPECT_FALSE(palette->isHidden());
    EXPECT_EQ(palette->CurrentField, host.fields[2]);

    CanvasField focused;
    CanvasFieldGlobals::WorkingCanvasField = &focused;
    palette->updateControls(9);
    EXPECT_EQ(palette->CurrentField, host.fields[2]) << "a focused field stays the target";
    // Cleared before the local field is destroyed, or the static pointer would be left dangling.
    CanvasFieldGlobals::WorkingCanvasField = nullptr;
}

TEST_F(PaletteFixture, openingClosesTextWindowsAndEndsAutoComplete)
{
    CanvasFieldGlobals::autoCompleting = true;
    // Set after the fixture's palette was built, so the count of 1 below comes from the second
    // window.
    Methods::FindOpen = true;
    SymbolWindow second;
    EXPECT_EQ(host.closed, 1);
    EXPECT_FALSE(CanvasFieldGlobals::autoCompleting);
    EXPECT_TRUE(Methods::symbolOpen);
    second.Event_Close();
    EXPECT_FALSE(Methods::symbolOpen);
    // The fixture does not reset this flag, so it is put back here for later tests.
    Methods::FindOpen = false;
}

TEST_F(PaletteFixture, targetFieldIsHeldWeakly)
{
    auto field = std::make_unique<CanvasField>();
    field->Event_Open();
    palette->CurrentField = field.get();
    field.reset();
    // A real choice is made so that the insertion does not stop for want of a symbol before it
    // comes to the destroyed field.
    choose(0, 1);
    palette->InsertButton_Action();
    EXPECT_EQ(palette->CurrentField, nullptr);
}
