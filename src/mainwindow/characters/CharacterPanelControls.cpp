/*
 * Builds the characters page in two steps and then fits it to the window's height.
 * createCharacterPage makes the two lists, the toolbar, the answer fields and the first scrollbar;
 * createCharacterStrips adds the other scrollbars and the canvases around the fields.
 * setCharFields restacks these controls from top to bottom, each position being read from the
 * control placed before it. It may be called between the two steps, when it only refreshes the
 * hints.
 */
#include "mainwindow/characters/CharacterPanel.h"

#include "controls/KillerToolBar.h"
#include "controls/StatusBarClass.h"
#include "controls/picCanvas.h"
#include "editor/CanvasField.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/FieldSettings.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

namespace {

// Every control made below is given this page index, so the whole page moves with this one number.
constexpr int charactersPage = 4;

// The four answer fields: plain multi-line text of at most 5000 characters, read-only until a step
// character is chosen.
FieldSettings answerField(bool acceptTabs)
{
    FieldSettings s;
    // Only the fourth field is created with this true. Its KeyDown handler in
    // registerAnswerHandlers then sends Tab on to another answer.
    s.AcceptTabs = acceptTabs;
    s.TextFont = QStringLiteral("Arial");
    s.blackBack = true;
    s.Limit = 5000;
    s.AllowOverType = true;
    // setCharFields takes this state as the sign that no step character is chosen and shows the
    // hint; unlockAnswerFields ends it.
    s.ReadOnly = true;
    s.AllowSelection = true;
    s.Multiline = true;
    s.SmartReplace = true;
    s.Padding = 6;
    s.Undoable = true;
    s.ContextMenu = true;
    s.UndoRedoMenu = true;
    s.EditMenu = true;
    s.spellMenu = true;
    s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = true;
    return s;
}

// Both character lists: one visible column, a heading, drag and drop between them.
void setUpCharacterList(UndoableListbox& list, const QString& widths, const QString& heading)
{
    list.setTextSize(12);
    // A width of zero hides a column that still holds data. In "165,0,0" only the name shows,
    // while the code goes on reading the other two cells.
    list.setColumnWidths(widths);
    list.setHeadings({heading});
    list.setEnableDragReorder(true);
    list.setDragEnabled(true);
    list.setFocusPolicy(Qt::StrongFocus);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace

void CharacterPanel::createCharacterPage()
{
    OutlineControls& controls = w.outlineControls();
    CharacterList =
        controls.make<UndoableListbox>("CharacterList", {0, 79, 165, 227}, Lock::Top, charactersPage, 13);
    // Column 0 holds the name, 1 the record and 2 the key, in the order in which addCharacter
    // joins them.
    CharacterList->setColumnCount(3);
    setUpCharacterList(*CharacterList, QStringLiteral("165,0,0"), QStringLiteral("Characters in Project"));
    controls.recordBinding(CharacterList, "DoubleClick");
    controls.recordBinding(CharacterList, "MouseEnter");
    controls.bindPending(CharacterList, "DropObject");
    controls.bindPending(CharacterList, "DragRow");
    controls.recordBinding(CharacterList, "Open");
    controls.recordBinding(CharacterList, "CellBackgroundPaint");
    controls.recordBinding(CharacterList, "Change");
    controls.recordBinding(CharacterList, "MouseDown");
    controls.bindPending(CharacterList, "SortColumn");
    controls.bindPending(CharacterList, "CompareRows");
    controls.bindPending(CharacterList, "CellTextPaint");

    // The left side is stacked without gaps: the list ends at 79 + 227 = 306, the toolbar at 306 +
    // 30 = 336 and the step list at 336 + 164 = 500.
    characterToolbar =
        controls.make<KillerToolBar>("characterToolbar", {0, 306, 165, 30}, Lock::None, charactersPage, 14);
    // Without a focus policy the toolbar does not take the focus from an answer field when it is
    // clicked.
    characterToolbar->setFocusPolicy(Qt::NoFocus);
    controls.recordBinding(characterToolbar, "Action");
    controls.bindOpen(characterToolbar);
    controls.recordBinding(characterToolbar, "HelpTagText");

    StepCharacterList = controls.make<UndoableListbox>("StepCharacterList", {0, 336, 165, 164}, Lock::None,
                                                       charactersPage, 15);
    // Column 0 holds the name, 1 to 4 the answers and 5 the key. answersRow, setCharData and
    // setStepChar read these columns by number, so their order is fixed.
    StepCharacterList->setColumnCount(7);
    setUpCharacterList(*StepCharacterList, QStringLiteral("165,0,0,0,0,0,0"),
                       QStringLiteral("Characters in Step"));
    controls.recordBinding(StepCharacterList, "DoubleClick");
    controls.recordBinding(StepCharacterList, "MouseDown");
    controls.recordBinding(StepCharacterList, "MouseEnter");
    controls.bindPending(StepCharacterList, "DropObject");
    controls.bindPending(StepCharacterList, "DragRow");
    controls.recordBinding(StepCharacterList, "Open");
    controls.recordBinding(StepCharacterList, "CellBackgroundPaint");
    controls.bindPending(StepCharacterList, "SortColumn");
    controls.bindPending(StepCharacterList, "CellTextPaint");
    controls.recordBinding(StepCharacterList, "Change");

    // The first three fields share this list; the fourth writes out its own because it also needs
    // KeyDown.
    const std::initializer_list<const char*> answerEvents = {
        "MenuAction", "SelChange", "TextChange", "MouseDown", "LostFocus", "GotFocus", "SetControls", "Open"};
    // Fields and strips alternate downwards: this field ends at 101 + 82 = 183, where CharCanvas3
    // begins, and 183 + 23 = 206 is the top of the second field.
    CharacterField1 =
        controls.makeField("CharacterField1", {190, 101, 318, 82}, Lock::Left | Lock::Top | Lock::Right,
                           charactersPage, 16, answerField(false), answerEvents);
    CharacterField2 = controls.makeField("CharacterField2", {190, 206, 318, 82}, Lock::Left | Lock::Right,
                                         charactersPage, 17, answerField(false), answerEvents);
    CharacterField3 = controls.makeField("CharacterField3", {191, 311, 318, 82}, Lock::Left | Lock::Right,
                                         charactersPage, 18, answerField(false), answerEvents);
    CharacterField4 = controls.makeField("CharacterField4", {190, 416, 318, 61}, Lock::Left | Lock::Right,
                                         charactersPage, 19, answerField(true),
                                         {"MenuAction", "SelChange", "TextChange", "MouseDown", "LostFocus",
                                          "KeyDown", "GotFocus", "SetControls", "Open"});
    // The bar begins one pixel below its field's top, and setCharFields keeps that offset for all
    // four bars.
    C1Scrollbar = controls.makeScrollbar<VerticalScrollbar>(
        "C1Scrollbar", {508, 102, 16, 80}, Lock::Top | Lock::Right, charactersPage, 20, 1, 20);
}

// The rest of the characters page, the second creation step's share.
void CharacterPanel::createCharacterStrips()
{
    OutlineControls& controls = w.outlineControls();
    C2Scrollbar = controls.makeScrollbar<VerticalScrollbar>("C2Scrollbar", {508, 207, 16, 81}, Lock::Right,
                                                            charactersPage, 21, 1, 20);
    C3Scrollbar = controls.makeScrollbar<VerticalScrollbar>("C3Scrollbar", {508, 313, 16, 81}, Lock::Right,
                                                            charactersPage, 22, 1, 20);
    C4Scrollbar = controls.makeScrollbar<VerticalScrollbar>("C4Scrollbar", {508, 417, 16, 61}, Lock::Right,
                                                            charactersPage, 23, 1, 20);
    // The strips take no focus, so a click on one leaves the answer being edited in place.
    const auto strip = [&controls](const char* name, const QRect& rect, Locks locks, int tabIndex) {
        auto* canvas = controls.make<picCanvas>(name, rect, locks, charactersPage, tabIndex);
        canvas->setFocusPolicy(Qt::NoFocus);
        return canvas;
    };
    // The two upright strips run from 79 to 500, the full height of the left side. setCharFields
    // takes the height of this one as the measure for the whole page.
    CharCanvas1 = strip("CharCanvas1", {165, 79, 26, 421}, Lock::Top, 24);
    charCanvas7 = strip("charCanvas7", {525, 79, 25, 421}, Lock::Top | Lock::Right, 25);
    // The horizontal strips are 23 high, and setCharFields repeats that 23 as a plain number, so a
    // new height has to be entered there too.
    CharCanvas2 = strip("CharCanvas2", {190, 79, 335, 23}, Lock::Left | Lock::Top | Lock::Right, 26);
    CharCanvas3 = strip("CharCanvas3", {190, 183, 335, 23}, Lock::Left | Lock::Right, 27);
    CharCanvas4 = strip("CharCanvas4", {190, 288, 335, 23}, Lock::Left | Lock::Right, 28);
    CharCanvas5 = strip("CharCanvas5", {190, 393, 335, 23}, Lock::Left | Lock::Right, 29);
    charCanvas6 = strip("charCanvas6", {190, 477, 335, 23}, Lock::Left | Lock::Right, 30);
}

void CharacterPanel::setCharFields()
{
    // A read-only page has no step character to answer for: the fields say how to get one.
    if (CharacterField1->ReadOnly) {
        // lockAnswerFields and unlockAnswerFields treat the four fields alike, so testing the
        // first is enough. Fields that already show the hint are left alone to spare a needless
        // update.
        for (CanvasField* field : answerFields())
            if (field->pageSettings().watermark != answerHint)
                field->showWaterMark(answerHint, QStringLiteral("Arial"));
    }
    // Before the page's strips are made there is nothing to lay out yet.
    if (!charCanvas7)
        return;
    // In the window's coordinates, the status bar's top; the page's controls sit in the page's.
    const int pageTop = w.TabsPanel->y();
    // With the status bar at 540 and the panel at 40 in the window, this gives 500 on the page.
    const int statusTop = w.StatusBar->y() - pageTop;
    const int H = CharCanvas1->height();
    // 115 is the height of five horizontal strips of 23, and each of the first three fields gets a
    // quarter of what remains. For H = 421 that is 306 / 4 = 76.5, cut to 76.
    const int f = static_cast<int>((H - 115) / 100.0 * 25);
    ControlAnchors& anchors = w.outlineControls().anchors();
    const auto setTopHeight = [&anchors](QWidget* control, int top, int height) {
        anchors.place(control, QRect(control->x(), top, control->width(), height));
    };
    // Only the heights change here; the first field keeps its top, and the next two are moved
    // below once the strip above them is placed.
    for (CanvasField* field : {CharacterField1, CharacterField2, CharacterField3})
        setTopHeight(field, field->y(), f);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A field at 101 with
    // height 76 has its bottom at 176, so the strip starts at 177 and the second field at 200.
    setTopHeight(CharCanvas3, CharacterField1->geometry().bottom() + 1, CharCanvas3->height());
    setTopHeight(CharacterField2, CharCanvas3->y() + 23, f);
    setTopHeight(CharCanvas4, CharacterField2->geometry().bottom() + 1, CharCanvas4->height());
    setTopHeight(CharacterField3, CharCanvas4->y() + 23, f);
    setTopHeight(CharCanvas5, CharacterField3->geometry().bottom() + 1, CharCanvas5->height());
    // The fourth field takes the rest, including what rounding left over, less 23 for the strip
    // beneath it. With its top at 398 and statusTop 500 it becomes 500 - 23 - 398 = 79 high.
    setTopHeight(CharacterField4, CharCanvas5->y() + 23, statusTop - 23 - (CharCanvas5->y() + 23));
    setTopHeight(C1Scrollbar, C1Scrollbar->y(), f - 1);
    const std::pair<VerticalScrollbar*, CanvasField*> bars[] = {
        {C2Scrollbar, CharacterField2}, {C3Scrollbar, CharacterField3}, {C4Scrollbar, CharacterField4}};
    // Starting one pixel lower and being one pixel shorter, each bar ends level with its field.
    // The fields must have their final places by now.
    for (const auto& [bar, field] : bars)
        setTopHeight(bar, field->y() + 1, field->height() - 1);
    // The project list gets 54 percent of the height: 421 gives 227.34, cut to 227. The toolbar
    // follows it, and the step list fills the space down to the status bar.
    setTopHeight(CharacterList, CharacterList->y(), static_cast<int>(H / 100.0 * 54));
    setTopHeight(characterToolbar, CharacterList->geometry().bottom() + 1, characterToolbar->height());
    const int stepListTop = characterToolbar->geometry().bottom() + 1;
    setTopHeight(StepCharacterList, stepListTop, statusTop - stepListTop);
}
