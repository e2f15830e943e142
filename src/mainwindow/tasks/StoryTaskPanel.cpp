/*
 * Makes the story task page's controls, moves tasks within the list and keeps the typing style for
 * empty titles. createStoryTaskPage has to come first, because the control pointers are null until
 * then and both install and applyTitleStyle rely on them. The remembered style lives in the
 * STStyle members and touches the title field only when applyTitleStyle is called, as the fields'
 * mouse and focus handlers do for an empty title.
 */
#include "mainwindow/tasks/StoryTaskPanel.h"

#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/FieldSettings.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/tasks/StoryTasks.h"
#include "platform/Canvas.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

namespace {

// The story-task page among the window's control pages, counted from 1.
constexpr int controlPage = 10;

// The scroll bar takes topRight, while the fields and the strip take leftTopRight.
constexpr Locks topRight = Lock::Top | Lock::Right;
constexpr Locks leftTopRight = Lock::Left | Lock::Top | Lock::Right;

FieldSettings taskTitleField()
{
    FieldSettings s = editableFieldSettings();
    // Goes with the fields' key handler, which turns Tab into a move between title and
    // information.
    s.AcceptTabs = true;
    s.Limit = 300;
    s.LeftMargin = 12;
    s.RightMargin = 20;
    s.Padding = 10;
    s.BorderOffset = 10;
    s.CenterVertical = true;
    s.AlignmentMenu = false;
    // Top and right here, right and bottom on the information field; the canvases draw the
    // remaining edges.
    s.borderRight = s.borderTop = true;
    return s;
}

FieldSettings taskInfoField()
{
    FieldSettings s = editableFieldSettings();
    s.AcceptTabs = true;
    s.Multiline = true;
    s.Padding = 10;
    s.MinWrapWidth = 200;
    s.borderRight = s.borderBottom = true;
    return s;
}

} // namespace

StoryTaskPanel::StoryTaskPanel(OutlineWindow& window) : QObject(&window), mWindow(window) {}

// The rectangles are x, y, width and height and meet without gaps: the title ends at 79 + 40 =
// 119, where the strip starts, and the strip at 135, where the information starts. That field, the
// holes and the scroll bar all end at 500, so a change to one height means moving its neighbours.
void StoryTaskPanel::createStoryTaskPage()
{
    OutlineControls& controls = mWindow.outlineControls();
    STTitleField =
        controls.makeField("STTitleField", {50, 79, 485, 40}, leftTopRight, controlPage, 73, taskTitleField(),
                           {"FieldModified", "MenuAction", "Open", "TextChange", "SelChange", "MouseDown",
                            "LostFocus", "KeyDown", "GotFocus", "SetControls"});
    STInfoField =
        controls.makeField("STInfoField", {50, 135, 485, 365}, leftTopRight, controlPage, 74, taskInfoField(),
                           {"FieldModified", "MenuAction", "KeyDown", "TextChange", "SelChange", "MouseDown",
                            "LostFocus", "GotFocus", "SetControls", "Open"});
    STScrollbar = controls.makeScrollbar<VerticalScrollbar>("STScrollbar", {535, 79, 16, 421}, topRight,
                                                            controlPage, 75, 1, 20);
    STArrowCanvas =
        controls.makeCanvas("STArrowCanvas", {0, 79, 50, 40}, Lock::None, controlPage, 76, {"Paint"});
    STLineCanvas =
        controls.makeCanvas("STLineCanvas", {0, 119, 535, 16}, leftTopRight, controlPage, 77, {"Paint"});
    STHolesCanvas =
        controls.makeCanvas("STHolesCanvas", {0, 135, 50, 365}, Lock::Top, controlPage, 78, {"Paint"});
}

void StoryTaskPanel::install()
{
    installStoryTasks(mWindow);
}

void StoryTaskPanel::moveTask(bool up)
{
    {
        // While this is up, a task field losing the focus does not write its text back, so nothing
        // lands in a row that is changing places.
        const FlagGuard processing(Methods::ProcessingData, true);
        UndoableListbox& list = *mWindow.STList;
        const int i = list.ListIndex();
        const int count = list.ListCount();
        // Nothing happens, and no sound plays, at the ends of the list or without a selection.
        // With three tasks, row 0 cannot go up, row 2 cannot go down, and -1 fails both tests.
        if (up && i >= 1 && i <= count - 1) {
            Methods::Play(QStringLiteral("rattle"));
            list.uSwapRows(i, i - 1, QStringLiteral("Move Task Up"));
        } else if (!up && i >= 0 && i < count - 1) {
            Methods::Play(QStringLiteral("rattle"));
            list.uSwapRows(i, i + 1, QStringLiteral("Move Task Down"));
        }
    }
    // The flag is down on return, whatever it was on entry.
    Methods::ProcessingData = false;
}

// Changes only the remembered style; the title field keeps its own until applyTitleStyle runs.
void StoryTaskPanel::resetTitleStyle()
{
    STStyleBold = true;
    STStyleItalic = false;
    STStyleUnderline = false;
    STStyleColor = Qt::black;
}

void StoryTaskPanel::applyTitleStyle()
{
    STTitleField->SelBold = STStyleBold;
    STTitleField->SelItalic = STStyleItalic;
    STTitleField->SelUnderline = STStyleUnderline;
    // Without the alpha, which no style string keeps: typed records would differ from reloaded ones, and
    // a redone title would split into runs the writer never made.
    STTitleField->SetSelColor(STStyleColor.rgb() & 0xFFFFFF);
}
