/*
 * Builds the controls of the outline and notes pages and stores them in the StepFields pointers.
 * Each text field starts from the shared frame settings, and a local helper adds what that field
 * needs. Both create methods must run before install and bindStepFrame, which connect to the
 * controls through these pointers.
 */
#include "mainwindow/steps/StepFields.h"

#include "editor/CanvasField.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/FieldSettings.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Canvas.h"

namespace {

constexpr int outlinePage = 1;
constexpr int notesPage = 3;

constexpr Locks leftTopRight = Lock::Left | Lock::Top | Lock::Right;
constexpr Locks topRight = Lock::Top | Lock::Right;

FieldSettings titleField()
{
    FieldSettings s = StepFields::framedFieldSettings();
    s.AcceptTabs = true;
    s.Limit = 300;
    s.LeftMargin = 13;
    s.Padding = 10;
    s.BorderOffset = 10;
    s.CenterVertical = true;
    s.AutoCompletable = true;
    // A title stays left-aligned; selectionChanged holds the toolbar to that as well.
    s.AlignmentMenu = false;
    // No right border is set here because ACIcon_Paint draws the line that closes the title box.
    s.borderLeft = true;
    return s;
}

FieldSettings sceneField()
{
    FieldSettings s = StepFields::framedFieldSettings();
    // Tab in the content has a use of its own: SceneField_KeyDown answers it by moving the focus
    // to the title.
    s.AcceptTabs = true;
    s.Multiline = true;
    s.Padding = 10;
    s.MinWrapWidth = 200;
    s.borderLeft = true;
    s.borderRight = true;
    return s;
}

FieldSettings notesField()
{
    // Left and right borders stay unset: the spiral and edge canvases draw the outer lines, and
    // NotesField_Paint whitens the columns where they meet the field.
    FieldSettings s = StepFields::framedFieldSettings();
    s.Multiline = true;
    s.MinWrapWidth = 200;
    return s;
}

} // namespace

// The four step fields are framed above and below.
FieldSettings StepFields::framedFieldSettings()
{
    FieldSettings s = editableFieldSettings();
    s.borderTop = true;
    s.borderBottom = true;
    return s;
}

// The outline page: the current step's number, title and content.
void StepFields::createOutlineFields()
{
    // Rectangles are x, y, width, height and must abut: across the title row 40 + 475 = 515 and
    // 515 + 20 = 535, where the scrollbar begins; downwards 79 + 40 = 119, the top of the content,
    // which ends at 500 like the scrollbar.
    OutlineControls& controls = mWindow.outlineControls();
    StepCanvas =
        controls.makeCanvas("StepCanvas", {0, 79, 40, 40}, Lock::Left | Lock::Top, outlinePage, 0, {"Paint"});
    TitleField =
        controls.makeField("TitleField", {40, 79, 475, 40}, leftTopRight, outlinePage, 1, titleField(),
                           {"FieldModified", "ChangeField", "MenuAction", "Open", "TextChange", "SelChange",
                            "MouseDown", "LostFocus", "GotFocus", "SetControls"});
    ACIcon = controls.makeCanvas("ACIcon", {515, 79, 20, 40}, topRight, outlinePage, 2,
                                 {"MouseDown", "MouseEnter", "Paint"});
    SceneField =
        controls.makeField("SceneField", {0, 119, 535, 381}, leftTopRight, outlinePage, 3, sceneField(),
                           {"FieldModified", "MenuAction", "KeyDown", "TextChange", "SelChange", "MouseDown",
                            "LostFocus", "GotFocus", "SetControls", "Open"});
    OutlineScrollbar = controls.makeScrollbar<VerticalScrollbar>("OutlineScrollbar", {535, 79, 16, 421},
                                                                 topRight, outlinePage, 4, 1, 20);
}

// The notes page: the notes between the spiral and the page's edge.
void StepFields::createNotepad()
{
    // The strip is gapless too: 51 + 473 = 524, then 524 + 11 = 535. A changed width must be
    // carried into its neighbours.
    OutlineControls& controls = mWindow.outlineControls();
    SpiralCanvas = controls.makeCanvas("SpiralCanvas", {0, 79, 51, 421}, Lock::Top, notesPage, 9, {"Paint"});
    NotesField =
        controls.makeField("NotesField", {51, 79, 473, 421}, leftTopRight, notesPage, 10, notesField(),
                           {"MouseDown", "FieldModified", "MenuAction", "Paint", "SelChange", "TextChange",
                            "LostFocus", "GotFocus", "SetControls", "Open"});
    EdgeCanvas = controls.makeCanvas("EdgeCanvas", {524, 79, 11, 421}, topRight, notesPage, 11, {"Paint"});
    NotesScrollbar = controls.makeScrollbar<VerticalScrollbar>("NotesScrollbar", {535, 79, 16, 421}, topRight,
                                                               notesPage, 12, 1, 20);
}
