/*
 * Compares the laid-out main window with a table of expected places, then checks its menus, opened
 * controls, event order, Tab travel, edit commands and behaviour on resizing. The window is an
 * implicit instance that the fixture releases before and after a test, so asking for it again
 * builds a new one. Rectangles from different pages are compared in the coordinates of the content
 * area, which contentRect supplies. The resizing test takes its starting rectangles after
 * setControls, because that call already moves the status bar and shortens the tab panel.
 */
#include "app/App.h"
#include "app/MethodsShellState.h"
#include "app/PrefContainer.h"
#include "controls/DragCanvas.h"
#include "controls/KillerToolBar.h"
#include "controls/ListCanvas.h"
#include "controls/StatusBarClass.h"
#include "controls/picCanvas.h"
#include "editor/CanvasField.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/Ruler.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/CommandRouter.h"
#include "platform/FlagGuard.h"
#include "platform/ImplicitInstance.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"
#include "undo/MainWindowServices.h"
#include "undo/UndoableListbox.h"
#include "undo/UndoablePopupMenu.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One expected control. Rows are matched by index with window->controls(), so a control inserted
// in the middle of the creation order shifts the comparison of the rows after it.
struct ControlRow
{
    const char* name;
    // Compared with the class name in the Qt meta-object, so a subclass that lacks Q_OBJECT would
    // report its base class here.
    const char* className;
    // Zero means the frame, whose controls are children of the content area. A page number is one
    // higher than the TabsPanel index: 4 stands for widget(3), the characters page.
    int page;
    QRect rect; // in the content area, at the design size
    // Letters in the order L, T, R, B, as lockText writes them; "RT" for a control locked right
    // and top would not match "TR".
    const char* locks;
    // The numbering has two runs: 0 to 8 in the frame, then from 0 again on the first page and on
    // through the pages to 80.
    int tabIndex;
};

// The 90 controls of the frame and the eleven pages, in creation order.
const ControlRow designRows[] = {
    {"topToolbar", "KillerToolBar", 0, {0, 0, 785, 29}, "LTR", 0},
    {"FontMenu", "UndoablePopupMenu", 0, {7, 35, 116, 20}, "", 1},
    {"SizeMenu", "UndoablePopupMenu", 0, {137, 35, 51, 20}, "", 2},
    {"ElementMenu", "QComboBox", 0, {203, 35, 120, 20}, "", 3},
    {"ZoomMenu", "QComboBox", 0, {338, 34, 70, 20}, "", 4},
    // Created 29 high; its name "Bottom Toolbar" makes the laid-out bar one pixel taller (rows 29 to 58).
    {"bottomToolbar", "KillerToolBar", 0, {414, 29, 371, 30}, "LR", 5},
    {"panelToolbar", "PanelTabClass", 0, {0, 58, 780, 21}, "LR", 6},
    {"StatusBar", "StatusBarClass", 0, {339, 642, 404, 15}, "R", 7},
    {"TabsPanel", "QStackedWidget", 0, {0, 79, 551, 435}, "LTRB", 8},
    {"StepCanvas", "Canvas", 1, {0, 79, 40, 40}, "LT", 0},
    {"TitleField", "CanvasField", 1, {40, 79, 475, 40}, "LTR", 1},
    {"ACIcon", "Canvas", 1, {515, 79, 20, 40}, "TR", 2},
    {"SceneField", "CanvasField", 1, {0, 119, 535, 381}, "LTR", 3},
    {"OutlineScrollbar", "VerticalScrollbar", 1, {535, 79, 16, 421}, "TR", 4},
    {"ScriptRuler", "Ruler", 2, {0, 79, 535, 16}, "LTR", 5},
    {"ScriptField", "CanvasField", 2, {0, 95, 535, 389}, "LTR", 6},
    {"ScriptvScrollbar", "VerticalScrollbar", 2, {535, 79, 16, 421}, "TR", 7},
    {"ScripthScrollbar", "HorizontalScrollBar", 2, {0, 484, 535, 16}, "LR", 8},
    {"SpiralCanvas", "Canvas", 3, {0, 79, 51, 421}, "T", 9},
    {"NotesField", "CanvasField", 3, {51, 79, 473, 421}, "LTR", 10},
    {"EdgeCanvas", "Canvas", 3, {524, 79, 11, 421}, "TR", 11},
    {"NotesScrollbar", "VerticalScrollbar", 3, {535, 79, 16, 421}, "TR", 12},
    {"CharacterList", "UndoableListbox", 4, {0, 79, 165, 227}, "T", 13},
    {"characterToolbar", "KillerToolBar", 4, {0, 306, 165, 30}, "", 14},
    {"StepCharacterList", "UndoableListbox", 4, {0, 336, 165, 164}, "", 15},
    {"CharacterField1", "CanvasField", 4, {190, 101, 318, 82}, "LTR", 16},
    {"CharacterField2", "CanvasField", 4, {190, 206, 318, 82}, "LR", 17},
    {"CharacterField3", "CanvasField", 4, {191, 311, 318, 82}, "LR", 18},
    {"CharacterField4", "CanvasField", 4, {190, 416, 318, 61}, "LR", 19},
    {"C1Scrollbar", "VerticalScrollbar", 4, {508, 102, 16, 80}, "TR", 20},
    {"C2Scrollbar", "VerticalScrollbar", 4, {508, 207, 16, 81}, "R", 21},
    {"C3Scrollbar", "VerticalScrollbar", 4, {508, 313, 16, 81}, "R", 22},
    {"C4Scrollbar", "VerticalScrollbar", 4, {508, 417, 16, 61}, "R", 23},
    {"CharCanvas1", "picCanvas", 4, {165, 79, 26, 421}, "T", 24},
    {"charCanvas7", "picCanvas", 4, {525, 79, 25, 421}, "TR", 25},
    {"CharCanvas2", "picCanvas", 4, {190, 79, 335, 23}, "LTR", 26},
    {"CharCanvas3", "picCanvas", 4, {190, 183, 335, 23}, "LR", 27},
    {"CharCanvas4", "picCanvas", 4, {190, 288, 335, 23}, "LR", 28},
    {"CharCanvas5", "picCanvas", 4, {190, 393, 335, 23}, "LR", 29},
    {"charCanvas6", "picCanvas", 4, {190, 477, 335, 23}, "LR", 30},
    {"FactorSlider", "CustomSlider", 5, {140, 118, 403, 23}, "LTR", 31},
    {"ActionButton", "QRadioButton", 5, {23, 101, 78, 20}, "", 32},
    {"ComedyButton", "QRadioButton", 5, {23, 128, 78, 20}, "", 33},
    {"ConflictButton", "QRadioButton", 5, {23, 155, 78, 20}, "", 34},
    {"FantasyButton", "QRadioButton", 5, {23, 182, 78, 20}, "", 35},
    {"GoreButton", "QRadioButton", 5, {23, 209, 78, 20}, "", 36},
    {"MysteryButton", "QRadioButton", 5, {23, 236, 78, 20}, "", 37},
    {"PassionButton", "QRadioButton", 5, {23, 263, 78, 20}, "", 38},
    {"RomanceButton", "QRadioButton", 5, {23, 290, 78, 20}, "", 39},
    {"ScareButton", "QRadioButton", 5, {23, 317, 78, 20}, "", 40},
    {"ShockButton", "QRadioButton", 5, {23, 344, 78, 20}, "", 41},
    {"TearjerkButton", "QRadioButton", 5, {23, 371, 78, 20}, "", 42},
    {"TensionButton", "QRadioButton", 5, {23, 398, 78, 20}, "", 43},
    {"TwistButton", "QRadioButton", 5, {23, 425, 78, 20}, "", 44},
    {"ActionKey", "picCanvas", 5, {105, 103, 16, 16}, "", 45},
    {"ComedyKey", "picCanvas", 5, {105, 130, 16, 16}, "", 46},
    {"ConflictKey", "picCanvas", 5, {105, 157, 16, 16}, "", 47},
    {"FantasyKey", "picCanvas", 5, {105, 184, 16, 16}, "", 48},
    {"GoreKey", "picCanvas", 5, {105, 211, 16, 16}, "", 49},
    {"MysteryKey", "picCanvas", 5, {105, 238, 16, 16}, "", 50},
    {"PassionKey", "picCanvas", 5, {105, 265, 16, 16}, "", 51},
    {"RomanceKey", "picCanvas", 5, {105, 292, 16, 16}, "", 52},
    {"ScareKey", "picCanvas", 5, {105, 319, 16, 16}, "", 53},
    {"ShockKey", "picCanvas", 5, {105, 346, 16, 16}, "", 54},
    {"TearjerkKey", "picCanvas", 5, {105, 373, 16, 16}, "", 55},
    {"TensionKey", "picCanvas", 5, {105, 400, 16, 16}, "", 56},
    {"TwistKey", "picCanvas", 5, {105, 427, 16, 16}, "", 57},
    {"FactorButton", "CustomBevelButton", 5, {20, 452, 82, 25}, "", 58},
    {"Canvas1", "picCanvas", 5, {140, 92, 403, 22}, "LTR", 59},
    {"FactorCanvas", "Canvas", 5, {140, 144, 403, 339}, "LTR", 60},
    {"RefCanvasLeft", "Canvas", 6, {0, 79, 31, 405}, "T", 61},
    {"RefTitleField", "CanvasField", 6, {30, 79, 442, 40}, "LTR", 62},
    {"RefIcon", "Canvas", 6, {472, 79, 32, 40}, "TR", 63},
    {"RefSceneField", "CanvasField", 6, {30, 119, 474, 365}, "LTR", 64},
    {"RefCanvasRight", "Canvas", 6, {504, 79, 31, 405}, "TR", 65},
    {"RefvScrollbar", "VerticalScrollbar", 6, {535, 79, 16, 421}, "TR", 66},
    {"RefhScrollbar", "HorizontalScrollBar", 6, {0, 484, 535, 16}, "LR", 67},
    {"LibraryList", "Listbox", 7, {0, 79, 551, 421}, "LTR", 68},
    {"PVCanvas", "ListCanvas", 8, {0, 79, 535, 421}, "LTR", 69},
    {"PVScrollbar", "ListScrollbar", 8, {535, 79, 16, 421}, "TR", 70},
    {"CardCanvas", "DragCanvas", 9, {0, 79, 535, 421}, "LTR", 71},
    {"cardScrollbar", "dragScrollbar", 9, {535, 79, 16, 421}, "TR", 72},
    {"STTitleField", "CanvasField", 10, {50, 79, 485, 40}, "LTR", 73},
    {"STInfoField", "CanvasField", 10, {50, 135, 485, 365}, "LTR", 74},
    {"STScrollbar", "VerticalScrollbar", 10, {535, 79, 16, 421}, "TR", 75},
    {"STArrowCanvas", "Canvas", 10, {0, 79, 50, 40}, "", 76},
    {"STLineCanvas", "Canvas", 10, {0, 119, 535, 16}, "LTR", 77},
    {"STHolesCanvas", "Canvas", 10, {0, 135, 50, 365}, "T", 78},
    {"TPRuler", "Ruler", 11, {0, 79, 535, 16}, "LTR", 79},
    {"TPField", "CanvasField", 11, {0, 95, 535, 389}, "LTR", 80},
};

// Turns the lock flags into text so that a failed comparison prints readable letters. The order of
// the tests fixes the order of the letters, and a control without locks gives an empty text.
QString lockText(Locks locks)
{
    QString text;
    if (locks & Lock::Left)
        text += QLatin1Char('L');
    if (locks & Lock::Top)
        text += QLatin1Char('T');
    if (locks & Lock::Right)
        text += QLatin1Char('R');
    if (locks & Lock::Bottom)
        text += QLatin1Char('B');
    return text;
}

// A fresh main window per test, shown offscreen so that resizing lays it out at once.
class MainWindowLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Other tests share the main window they made; this one must not inherit its pages or focus.
        ImplicitInstance<OutlineWindow>::release();
        // Preferences come before the window, since the splitter position is stored in them and
        // read when the window shows.
        App::instance().MakePreferences();
        // The host belongs to the App singleton and outlives a single test, so it is installed by
        // the first test that finds none. The window is what is made anew.
        if (!App::instance().hasMainWindowHost())
            App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        // The splitter takes its first position from the preferences when the window shows: where the
        // layout puts it.
        App::instance().prefs().PutString(QStringLiteral("SplitterPos"), QStringLiteral("229"));
        // After the release above, instance() has to build a window; the pointer is valid until
        // the next release.
        window = &OutlineWindow::instance();
        window->show();
        // Lets the events caused by showing be handled, so that the first layout is done before a
        // test reads sizes.
        QApplication::processEvents();
    }

    // The window pointer dangles from here on; the next SetUp sets it again.
    void TearDown() override { ImplicitInstance<OutlineWindow>::release(); }

    // Maps the control's corner through its parents up to the content area, which must be one of
    // its ancestors. The scene field, for example, lies at y 40 within its page, and the page
    // starts at 79, so the result is the 119 of the table.
    QRect contentRect(const QWidget* control) const
    {
        return {control->mapTo(window->contentArea(), QPoint()), control->size()};
    }

    void resizeContent(int width, int height)
    {
        // The height wanted is for the content area, but resize counts the menu bar as well, so
        // its height is added.
        window->resize(width, height + window->menuBar()->height());
        QApplication::processEvents();
        // Catches a size the window would not take, such as one below the content area's minimum
        // of 780 by 525. The assertion leaves this helper, not the test that called it.
        ASSERT_EQ(window->contentArea()->size(), QSize(width, height));
    }

    OutlineWindow* window = nullptr;
};

TEST_F(MainWindowLayout, controlsStandAtTheirDesignPlacesInCreationOrder)
{
    // This has to be fatal because the loop indexes controls() by row. It is a lower bound: the
    // window may hold further controls after those in the table.
    ASSERT_GE(window->controls().size(), std::size(designRows));
    for (std::size_t i = 0; i < std::size(designRows); ++i) {
        const ControlRow& row = designRows[i];
        SCOPED_TRACE(row.name);
        QWidget* control = window->controls()[i];
        EXPECT_EQ(control->property("ControlName").toString(), QLatin1String(row.name));
        EXPECT_STREQ(control->metaObject()->className(), row.className);
        EXPECT_EQ(control->property("TabPanelIndex").toInt(), row.page);
        EXPECT_EQ(control->property("TabIndex").toInt(), row.tabIndex);
        const QWidget* expectedParent =
            row.page == 0 ? window->contentArea() : window->TabsPanel->widget(row.page - 1);
        EXPECT_EQ(control->parentWidget(), expectedParent);
        EXPECT_EQ(contentRect(control), row.rect);
        EXPECT_EQ(lockText(window->locks(control)), QLatin1String(row.locks));
        // The lookup by name must lead back to the control found by index, so a name used twice
        // would show up here.
        EXPECT_EQ(window->control(QLatin1String(row.name)), control);
    }
    EXPECT_EQ(window->TabsPanel->count(), 11);
    EXPECT_EQ(window->TabsPanel->currentIndex(), 0);
    EXPECT_EQ(window->contentArea()->minimumSize(), QSize(780, 525));
    // Asking again while the window lives must return the same object and not build a second one.
    EXPECT_EQ(&OutlineWindow::instance(), window);
    // The undoable lists reach this window through its services.
    EXPECT_TRUE(MainWindowServices::current().isMainWindow(window));
    EXPECT_EQ(MainWindowServices::current().CharacterList(), window->characterPanel().CharacterList);
}

// The script field's caret sets the menu as soon as it moves; until then the menu shows Scene Heading.
TEST_F(MainWindowLayout, theElementMenuStartsOnSceneHeading)
{
    // The window made by SetUp has already opened its fields, so its menu may have been set by the
    // caret. It is dropped and a new one built under the guard. Between this line and the new
    // instance the window pointer must not be used.
    ImplicitInstance<OutlineWindow>::release();
    // The guard has to stand before the window is built, because the caret can move while the
    // controls open. It lasts to the end of the test.
    const FlagGuard caretLeavesTheMenuAlone(Methods::IndexChange, true);
    window = &OutlineWindow::instance();
    EXPECT_EQ(window->ElementMenu->currentText(), QStringLiteral("Scene Heading"));
    EXPECT_FALSE(window->ElementMenu->isEnabled());
}

TEST_F(MainWindowLayout, menusAndListsHoldTheirItems)
{
    // Row 4 holds 12, the size shown at the start; the 11 rows end with 24.
    EXPECT_EQ(window->commandSurface().SizeMenu->currentIndex(), 4);
    EXPECT_EQ(window->commandSurface().SizeMenu->currentText(), QStringLiteral("12"));
    EXPECT_EQ(window->commandSurface().SizeMenu->count(), 11);
    const QStringList elements = {"General",       "Scene Heading", "Action",     "Character",
                                  "Parenthetical", "Dialogue",      "Transition", "Shot"};
    // The row number serves as the element's code, so the order of the items matters as much as
    // their texts.
    for (int code = 0; code < elements.size(); ++code)
        EXPECT_EQ(window->ElementMenu->itemText(code), elements[code]);
    EXPECT_EQ(window->ElementMenu->currentIndex(), 1);
    EXPECT_FALSE(window->ElementMenu->isEnabled());
    EXPECT_TRUE(window->commandSurface().ZoomMenu->isEditable());
    // Qt gives an editable combo box a completer by default. Without one, typed digits are not
    // filled up to the text of an existing item.
    EXPECT_EQ(window->commandSurface().ZoomMenu->completer(), nullptr);
    EXPECT_EQ(window->commandSurface().ZoomMenu->itemText(0), QStringLiteral("75%"));
    EXPECT_FALSE(window->commandSurface().ZoomMenu->isEnabled());

    EXPECT_EQ(window->characterPanel().CharacterList->headerItem()->text(0),
              QStringLiteral("Characters in Project"));
    EXPECT_EQ(window->characterPanel().StepCharacterList->headerItem()->text(0),
              QStringLiteral("Characters in Step"));
    // Column 0 is the one on view; the hidden ones carry data with the row.
    for (int column = 1; column < 7; ++column)
        EXPECT_TRUE(window->characterPanel().StepCharacterList->isColumnHidden(column)) << column;

    Listbox& library = *window->referencePanel().LibraryList;
    EXPECT_EQ(library.ColumnCount(), 7);
    const QStringList headings = {"Title", "Genre", "Author", "Created"};
    for (int column = 0; column < headings.size(); ++column)
        EXPECT_EQ(library.headerItem()->text(column), headings[column]);
    const int width = library.viewport()->width();
    // Three widths are fractions cut down to whole pixels and column 3 takes what is left, so the
    // four fill the viewport exactly. At a width of 551 the fractions give 198, 132 and 137, which
    // leaves 84.
    EXPECT_EQ(library.columnWidthFor(0), static_cast<int>(width * 0.36));
    EXPECT_EQ(library.columnWidthFor(3), width - static_cast<int>(width * 0.36) -
                                             static_cast<int>(width * 0.24) - static_cast<int>(width * 0.25));
    for (int column = 4; column < 7; ++column)
        EXPECT_TRUE(library.isColumnHidden(column)) << column;
    library.AddRow(QStringList{"Heist", "Crime", "Ann", "1/2/2020", "1577923200", "User", "/lib/heist.slr"});
    // With seven columns, index 7 lies one past the last. The list must keep a value written
    // there, and writing it must not disturb the path in column 6.
    library.setCell(0, 7, QStringLiteral("Loaded"));
    EXPECT_EQ(library.Cell(0, 7), QStringLiteral("Loaded"));
    EXPECT_EQ(library.Cell(0, 6), QStringLiteral("/lib/heist.slr"));
}

TEST_F(MainWindowLayout, theOpenPhaseCompletesEveryControl)
{
    CanvasField& title = *window->stepFields().TitleField;
    EXPECT_TRUE(title.isOpen());
    EXPECT_EQ(title.Padding, 5);
    // The limit that the test of three hundred characters relies on.
    EXPECT_EQ(title.options().Limit, 300);
    for (CanvasField* field :
         {window->characterPanel().CharacterField1, window->characterPanel().CharacterField2,
          window->characterPanel().CharacterField3, window->characterPanel().CharacterField4}) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_TRUE(field->isOpen());
        // The four answer fields open read-only, yet they can still hold the focus, as the Tab
        // test shows.
        EXPECT_TRUE(field->ReadOnly);
        EXPECT_EQ(field->options().Limit, 5000);
        EXPECT_EQ(field->options().BackColor, 0xFFFFFF); // the property list's black never shows
    }
    // Each field holds the companions its SetControls handed over.
    EXPECT_EQ(window->stepFields().SceneField->viewport().myVerticalScrollbar(),
              window->stepFields().OutlineScrollbar);
    EXPECT_EQ(window->scriptPage().ScriptField->viewport().myHorizontalScrollbar(),
              window->scriptPage().ScripthScrollbar);
    EXPECT_EQ(window->titlePagePanel().TPField->viewport().myVerticalScrollbar(),
              window->titlePagePanel().TPvScrollbar);
    EXPECT_EQ(window->characterPanel().CharacterField3->viewport().myVerticalScrollbar(),
              window->characterPanel().C3Scrollbar);
    EXPECT_EQ(window->referencePanel().RefSceneField->contextMenu().CustomMenu,
              QStringList{QStringLiteral("SmartSearch")});
    // Each ruler opened with its own defaults (inches; the travel limits turned into points at 72 dpi)
    // before its field bound it and moved the markers to the caret's paragraph.
    EXPECT_EQ(window->scriptPage().ScriptField->myRuler(), window->scriptPage().ScriptRuler);
    EXPECT_EQ(window->titlePagePanel().TPField->myRuler(), window->titlePagePanel().TPRuler);
    // The script page and the title page open with different margins, 0.25 and 0.5 inches, so a
    // ruler bound to the wrong page would be noticed.
    EXPECT_FLOAT_EQ(window->scriptPage().ScriptRuler->DefaultLeft, 0.25F);
    EXPECT_FLOAT_EQ(window->scriptPage().ScriptRuler->DefaultRight, 0.25F);
    EXPECT_FLOAT_EQ(window->titlePagePanel().TPRuler->DefaultLeft, 0.5F);
    EXPECT_FLOAT_EQ(window->titlePagePanel().TPRuler->DefaultRight, 0.5F);
    // Stored in points: 2.5 inches at 72 points to the inch make 180, whereas the defaults above
    // stay in inches.
    EXPECT_FLOAT_EQ(window->titlePagePanel().TPRuler->LeftMaxRight, 180.0F);

    const ListCanvas& powerView = *window->powerViewPanel().PVCanvas;
    // The canvas and the card view hold their own copies of such measures and are checked one by
    // one, since a value left unset by the open phase would otherwise show only in the drawing.
    EXPECT_EQ(powerView.leftPadding, 30);
    EXPECT_EQ(powerView.defaultLM, 30);
    EXPECT_EQ(powerView.padding, 10);
    EXPECT_EQ(powerView.myScrollbar, window->powerViewPanel().PVScrollbar);
    const DragCanvas& cards = *window->stepCardsPanel().CardCanvas;
    EXPECT_EQ(cards.cardsAcross, 3);
    EXPECT_EQ(cards.padding, 10);
    EXPECT_EQ(cards.cardPadding, 10);
    EXPECT_EQ(cards.myScrollbar, window->stepCardsPanel().cardScrollbar);

    // The toolbars draw their grey background in the window's style: a dark top line over a light band.
    window->commandSurface().topToolbar->refreshToolbar();
    // The buffer is dereferenced on the next line, so a missing one must end the test here.
    ASSERT_NE(window->commandSurface().topToolbar->buffer(), nullptr);
    const QImage bar = window->commandSurface().topToolbar->buffer()->image();
    EXPECT_EQ(bar.pixelColor(5, 0), QColor(160, 160, 160));
    EXPECT_EQ(bar.pixelColor(5, 5), QColor(246, 246, 246)); // 29 high: split row 11, t = 5/11

    // A second open phase opens nothing again.
    const QSignalSpy opened(window->stepFields().TitleField, &CanvasField::Open);
    window->outlineControls().openControls();
    EXPECT_EQ(opened.count(), 0);
}

TEST_F(MainWindowLayout, eventsAreBoundInTheirOrder)
{
    // The lists are compared with their order. The title has Open in fourth place, the fourth
    // answer field has it last, so one common order for both would fail.
    EXPECT_EQ(window->boundEvents(window->stepFields().TitleField),
              (QStringList{"FieldModified", "ChangeField", "MenuAction", "Open", "TextChange", "SelChange",
                           "MouseDown", "LostFocus", "GotFocus", "SetControls"}));
    EXPECT_EQ(window->boundEvents(window->characterPanel().CharacterField4),
              (QStringList{"MenuAction", "SelChange", "TextChange", "MouseDown", "LostFocus", "KeyDown",
                           "GotFocus", "SetControls", "Open"}));
    EXPECT_EQ(window->boundEvents(window->commandSurface().FontMenu),
              (QStringList{"GotFocus", "modified", "MouseEnter", "Open", "Change"}));
    EXPECT_EQ(window->boundEvents(window->referencePanel().LibraryList),
              (QStringList{"DoubleClick", "CompareRows", "CellBackgroundPaint", "Open", "Change",
                           "CellTextPaint"}));
    // Controls without handlers must give an empty list, not the events of a neighbour.
    EXPECT_TRUE(window->boundEvents(window->stepFields().OutlineScrollbar).isEmpty());
    EXPECT_TRUE(window->boundEvents(window->zeruDezeriPanel().factorKeys.front()).isEmpty());

    // A key typed into the zoom menu reaches its handler, which takes the keys no percentage has.
    window->commandSurface().ZoomMenu->setEnabled(true);
    // The menu starts disabled and a disabled control takes no keys, hence the enabling; the old
    // text is cleared so that what remains is what was typed.
    window->commandSurface().ZoomMenu->lineEdit()->clear();
    // The handler lets the digit through and swallows the letter, so "9x" leaves "9".
    QTest::keyClicks(window->commandSurface().ZoomMenu->lineEdit(), QStringLiteral("9x"));
    EXPECT_EQ(window->commandSurface().ZoomMenu->lineEdit()->text(), QStringLiteral("9"));

    // The factor buttons stay one group.
    EXPECT_TRUE(window->zeruDezeriPanel().factorButtons.front()->isChecked());
    window->zeruDezeriPanel().factorButtons.back()->click();
    EXPECT_FALSE(window->zeruDezeriPanel().factorButtons.front()->isChecked());
    EXPECT_TRUE(window->zeruDezeriPanel().factorButtons.back()->isChecked());
}

TEST_F(MainWindowLayout, tabKeysFollowEachFieldsAcceptTabs)
{
    // The title field raises ChangeField for Tab, whose handler moves on to the scene field.
    const QSignalSpy changes(window->stepFields().TitleField, &CanvasField::ChangeField);
    // The field must have the focus before the key is sent, since the later check is about where
    // the focus goes from here.
    window->stepFields().TitleField->setFocus();
    QTest::keyClick(window->stepFields().TitleField, Qt::Key_Tab);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), window->stepFields().SceneField);

    window->TabsPanel->setCurrentIndex(2);
    window->stepFields().NotesField->setFocus();
    QTest::keyClick(window->stepFields().NotesField, Qt::Key_Tab);
    // The test fixes that the notes field lets go of Tab, not which control receives it.
    EXPECT_NE(QApplication::focusWidget(), window->stepFields().NotesField);

    // The last answer field takes Tab itself and sends it round to the first.
    window->TabsPanel->setCurrentIndex(3);
    window->characterPanel().CharacterField3->setFocus();
    QTest::keyClick(window->characterPanel().CharacterField3, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->characterPanel().CharacterField4);
    // The spy is set up after the move from the third field, so the count of one belongs to the
    // key sent to the fourth.
    const QSignalSpy keys(window->characterPanel().CharacterField4, &CanvasField::KeyDown);
    QTest::keyClick(window->characterPanel().CharacterField4, Qt::Key_Tab);
    EXPECT_EQ(keys.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), window->characterPanel().CharacterField1);

    // The task fields hand Tab to each other, never out of the page.
    window->TabsPanel->setCurrentIndex(9);
    window->storyTaskPanel().STTitleField->setFocus();
    QTest::keyClick(window->storyTaskPanel().STTitleField, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->storyTaskPanel().STInfoField);
    // The second Tab closes the circle of two, which is what keeps the focus on the page.
    QTest::keyClick(window->storyTaskPanel().STInfoField, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->storyTaskPanel().STTitleField);
}

TEST_F(MainWindowLayout, editCommandsActOnTheFocusedFieldOnly)
{
    // Each text is set while its own page is in front, and the notes page is brought back last,
    // because a field on a hidden page cannot hold the focus.
    window->TabsPanel->setCurrentIndex(2);
    window->stepFields().NotesField->setText(QStringLiteral("Notes to self"), true);
    window->TabsPanel->setCurrentIndex(0);
    window->stepFields().SceneField->setText(QStringLiteral("The content"), true);
    window->TabsPanel->setCurrentIndex(2);
    window->stepFields().NotesField->setFocus();
    EXPECT_TRUE(CommandRouter::dispatch(QStringLiteral("EditSelectAll")));
    // "Notes to self" has 13 characters, so the whole text is selected.
    EXPECT_EQ(window->stepFields().NotesField->SelLength, 13);
    // The scene field has text as well, so a length of 0 shows that the command did not reach it.
    EXPECT_EQ(window->stepFields().SceneField->SelLength, 0);

    // A field without selection only takes the focus.
    window->TabsPanel->setCurrentIndex(5);
    window->referencePanel().RefTitleField->setText(QStringLiteral("Reference"), true);
    // The focus is moved away first; otherwise the last check would pass even if the command did
    // nothing.
    window->StatusBar->setFocus();
    EXPECT_TRUE(
        CommandRouter::dispatchTo(window->referencePanel().RefTitleField, QStringLiteral("EditSelectAll")));
    // The command reports that it was handled although nothing becomes selected: here the focus is
    // its whole effect.
    EXPECT_EQ(window->referencePanel().RefTitleField->SelLength, 0);
    EXPECT_EQ(QApplication::focusWidget(), window->referencePanel().RefTitleField);
}

TEST_F(MainWindowLayout, theTitleTakesAtMostThreeHundredCharacters)
{
    CanvasField& title = *window->stepFields().TitleField;
    title.setFocus();
    // Stops one short of the limit, so that the paste below crosses it.
    title.Insert(QString(299, QLatin1Char('a')), QString(), true);
    title.Insert(QStringLiteral("bcd"), QStringLiteral("Paste"), true);
    // 299 and 3 would make 302. One pasted character fits and the rest is dropped, so the paste is
    // shortened, not refused as a whole.
    EXPECT_EQ(title.Text().size(), 300);
    QTest::keyClick(&title, Qt::Key_E);
    // Typing takes a different way in than Insert and must respect the same limit once the field
    // is full.
    EXPECT_EQ(title.Text().size(), 300);
}

TEST_F(MainWindowLayout, afterStartUpControlsFollowTheWindowByTheirLocks)
{
    // Ends the design state. The status bar leaves its place at 339, 642 for the bottom edge, and
    // the tab panel shrinks from 435 to 421 high, so that 79 and 421 reach 500, where the bar
    // begins; its 25 complete the minimum height of 525.
    window->setControls();
    EXPECT_EQ(contentRect(window->StatusBar), QRect(0, 500, 780, 25));
    EXPECT_EQ(contentRect(window->TabsPanel), QRect(0, 79, 551, 421));
    // The lambda is called on the spot and keeps rectangles by control name. Taken before
    // setControls, it would mix the effect of that call with the effect of resizing.
    const auto before = [&] {
        QHash<QString, QRect> rects;
        for (QWidget* control : window->controls())
            rects.insert(control->property("ControlName").toString(), contentRect(control));
        return rects;
    }();
    // 100 more than the minimum in both directions, so the shifts in the table are either 0 or
    // 100.
    resizeContent(880, 625);
    struct Change
    {
        const char* name;
        // Shifts of position and growth in size against the snapshot.
        int dx, dy, dw, dh;
    };
    // The lock letters do not explain each row. The scene field is locked LTR and yet grows 100
    // down, and the status bar is locked R but grows in width, so the window's own layout also has
    // a part in the result. Check both when a row changes.
    const Change changes[] = {
        {"topToolbar", 0, 0, 100, 0},
        {"bottomToolbar", 0, 0, 100, 0},
        {"FontMenu", 0, 0, 0, 0},
        {"StatusBar", 0, 100, 100, 0},
        {"TabsPanel", 0, 0, 100, 100},
        {"StepCanvas", 0, 0, 0, 0},
        {"TitleField", 0, 0, 100, 0},
        {"ACIcon", 100, 0, 0, 0},
        {"SceneField", 0, 0, 100, 100},
        {"OutlineScrollbar", 100, 0, 0, 100},
        {"ScriptRuler", 0, 0, 100, 0},
        {"ScriptField", 0, 0, 100, 100},
        {"ScripthScrollbar", 0, 100, 100, 0},
        {"SpiralCanvas", 0, 0, 0, 100},
        {"EdgeCanvas", 100, 0, 0, 100},
        {"CharCanvas1", 0, 0, 0, 100},
        {"charCanvas7", 100, 0, 0, 100},
        {"CharCanvas2", 0, 0, 100, 0},
        {"FactorSlider", 0, 0, 100, 0},
        {"FactorCanvas", 0, 0, 100, 100},
        {"TwistButton", 0, 0, 0, 0},
        {"RefIcon", 100, 0, 0, 0},
        {"RefCanvasLeft", 0, 0, 0, 100},
        {"RefhScrollbar", 0, 100, 100, 0},
        {"LibraryList", 0, 0, 100, 100},
        {"STArrowCanvas", 0, 0, 0, 0},
        {"STLineCanvas", 0, 0, 100, 0},
        {"STHolesCanvas", 0, 0, 0, 100},
        {"TPRuler", 0, 0, 100, 0},
        {"TPhScrollbar", 0, 100, 100, 0},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        const QRect was = before.value(QLatin1String(c.name));
        const QRect now = contentRect(window->control(QLatin1String(c.name)));
        // A name missing from the snapshot gives an empty rectangle, so a mistyped row fails here
        // and does not pass unnoticed.
        EXPECT_EQ(now, QRect(was.x() + c.dx, was.y() + c.dy, was.width() + c.dw, was.height() + c.dh));
    }
    // The characters page is laid out from its middle strip's height.
    const int H = window->characterPanel().CharCanvas1->height();
    // 421 before, plus the 100 added to the window.
    EXPECT_EQ(H, 521);
    // The field heights come from this formula, not from the locks: 521 less 115 is 406, a quarter
    // of that is 101.5, and the cast cuts it to 101. The order of the operations matters, as the
    // result is cut once, at the end.
    const int f = static_cast<int>((H - 115) / 100.0 * 25);
    EXPECT_EQ(window->characterPanel().CharacterField1->height(), f);
    // 54 hundredths of 521 are 281.34, cut to 281.
    EXPECT_EQ(window->characterPanel().CharacterList->height(), static_cast<int>(H / 100.0 * 54));
    // QRect::bottom() is y plus height minus 1, hence the added 1. The page ends at 79 plus 521,
    // that is 600, and the last field stops 23 above it, leaving room for the strip below, as at
    // the design size, where 477 is followed by 23 up to 500.
    EXPECT_EQ(contentRect(window->characterPanel().CharacterField4).bottom() + 1, 600 - 23);
    EXPECT_EQ(contentRect(window->characterPanel().StepCharacterList).bottom() + 1, 600);
    EXPECT_TRUE(window->characterPanel().CharacterField2->pageSettings().watermark.startsWith(
        QStringLiteral("To enable these fields")));
}

} // namespace

// The PowerView list's headings are read at the panel's first width, before the writer widens it.
TEST_F(MainWindowLayout, powerViewHeadingsShowWholeAtTheFirstWidth)
{
    // Brings the PowerView list to the front, so that its header is laid out at the panel's real
    // width.
    window->ListPanel->setCurrentIndex(2);
    // Without this the column widths could still be those from before the page was shown.
    QApplication::processEvents();
    Listbox& list = *window->PVListbox;
    QHeaderView& header = *list.header();
    int right = 0;
    for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(list.headerItem()->text(column).toStdString());
        EXPECT_FALSE(list.isColumnHidden(column));
        // The size hint is the width a heading needs for its full text; a narrower section would
        // cut it off.
        EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column));
        // Overwritten on each pass, so after the loop it holds the right edge of the last of the
        // four columns.
        right = header.sectionViewportPosition(column) + header.sectionSize(column);
    }
    // Wide enough columns could still push the last heading out of sight, so together they must
    // also fit the viewport without scrolling sideways.
    EXPECT_LE(right, list.viewport()->width());
}
