/*
 * Runs the window's list of steps: seeds it with one row, reacts to presses and selection changes,
 * compares rows for sorting, paints cells and switches the content-icon columns. A press sets
 * ChangeSignal, the Change handler then reads it to tell a user's move from one made by code,
 * loads the fields for the new row and clears it again. While Methods::ProcessingData is set,
 * Change just recounts the steps, so code that edits rows holds that flag and refreshes the fields
 * itself. The double-click handler relies on the changedStep value left by the latest Change.
 * install() has to run before these events can arrive.
 */
#include "mainwindow/steps/OutlineSteps.h"

#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MenuBar1.h"
#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/MergeWindow.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/SpellingHost.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "platform/Canvas.h"
#include "platform/ControlEvents.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/FontFamilies.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QFile>
#include <QPainter>
#include <QStackedWidget>

using namespace OutlinePages;

namespace {

// Starting text of column 11 in a step's row. The code that adds a step or empties the last one
// writes the same text from a constant of its own, so the two must stay equal.
const QString zeroLevels = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");

PrefContainer& prefs()
{
    return App::instance().prefs();
}

// The painting of cells makes the same choice between System and the DSFont preference for columns
// other than 0, so a change here belongs there too.
QString userListFont()
{
    return prefs().GetBoolean(QStringLiteral("UseDefaultSystemFont"))
               ? QStringLiteral("System")
               : prefs().GetString(QStringLiteral("DSFont"));
}

// The number a label starts with ("12." gives 12); none gives 0.
int leadingNumber(const QString& text)
{
    // For "12." the loop stops at end = 2 and "12" is converted. A run of digits too large for an
    // int also gives 0, because toInt() returns 0 when it fails.
    qsizetype end = 0;
    while (end < text.size() && text[end].isDigit())
        ++end;
    return end == 0 ? 0 : QStringView(text).left(end).toInt();
}

} // namespace

// The window becomes the QObject parent and deletes this part together with itself, so nothing
// else may delete it. No event is attached until install().
OutlineSteps::OutlineSteps(OutlineWindow& window) : QObject(&window), mWindow(window) {}

void OutlineSteps::install()
{
    connect(mWindow.OutlineList, &Listbox::Change, this, &OutlineSteps::OutlineList_Change);
    connect(mWindow.OutlineList, &Listbox::DoubleClick, this, &OutlineSteps::OutlineList_DoubleClick);
    // The events that need an answer are set as handlers returning bool, while Change and
    // DoubleClick are plain signals. CompareRows also hands its order back through the result
    // reference.
    mWindow.OutlineList->MouseDownHandler = [this](int x, int y) { return OutlineList_MouseDown(x, y); };
    mWindow.OutlineList->CompareRowsHandler = [this](int row1, int row2, int column, int& result) {
        return OutlineList_CompareRows(row1, row2, column, result);
    };
    mWindow.OutlineList->CellBackgroundPaintHandler = [this](QPainter& g, int row, int column) {
        return OutlineList_CellBackgroundPaint(g, row, column);
    };
    mWindow.OutlineList->CellTextPaintHandler = [this](QPainter& g, int row, int column) {
        return OutlineList_CellTextPaint(g, row, column);
    };
}

// ---------------------------------------------------------------------------------------------------
// The list's events

void OutlineSteps::OutlineList_Open()
{
    mWindow.OutlineList->DeleteAllRows();
    // Creates one empty string per column, so the list needs at least one column for the label
    // written to cells[0].
    QStringList cells(mWindow.OutlineList->ColumnCount());
    cells[0] = QStringLiteral("1.");
    mWindow.OutlineList->AddRow(cells);
    {
        // The window is still being built: the change this raises only keeps the count.
        const FlagGuard opening(Methods::ProcessingData, true);
        mWindow.OutlineList->setListIndex(0);
    }
    // Column 0 holds the "1." labels. moveStep() swaps two labels and then calls Sort() without
    // naming a column, so it depends on this setting.
    mWindow.OutlineList->setSortColumn(0);
    Methods::Steps = 1;
    mWindow.OutlineList->setCell(0, 11, zeroLevels);
    mWindow.OutlineList->setTextFont(userListFont());
}

bool OutlineSteps::OutlineList_MouseDown(int, int)
{
    // Presses are turned away during a mode change and for 30 ticks after it. With
    // lastModeChangeTicks at 1000, a press at tick 1030 still returns true here and one at 1031
    // goes through. Returning this early leaves ChangeSignal untouched.
    if (mWindow.scriptPage().doubleClickModeChange ||
        mWindow.scriptPage().lastModeChangeTicks + 30 >= OutlineWindow::tickCount())
        return true;
    // Saved during the press, before the selection moves, so that the character page's entries are
    // stored while their own step is still the current one.
    if (mWindow.TabsPanel->currentIndex() == characters)
        mWindow.SaveData();
    // Marks the coming Change as the user's. Without it the move would load the new step but
    // record no "Change Step" for undo.
    mWindow.ChangeSignal = true;
    return false;
}

void OutlineSteps::OutlineList_Change()
{
    withTrail("OutlineWindow.OutlineList.Change", [&] {
        // Recounted even while ProcessingData is set, so Methods::Steps follows the list during
        // edits made by code.
        Methods::Steps = mWindow.OutlineList->ListCount();
        // Cleared on each Change, so a true value speaks for the latest one alone.
        changedStep = false;
        if (!Methods::ProcessingData) {
            CanvasFieldGlobals::ACOff();
            int row = mWindow.OutlineList->ListIndex();
            // A list with rows must not stay without a selection, so the current step's row is
            // chosen again, held within the list. With CurrentStep 5 and three rows left, min(4,
            // 2) selects row 2; with CurrentStep 0 it selects row 0. An empty list has nothing to
            // select and leaves the fields as they are.
            if (row < 0) {
                if (mWindow.OutlineList->ListCount() == 0) {
                    mWindow.ChangeSignal = false;
                    return;
                }
                row = std::min(Methods::CurrentStep >= 1 ? Methods::CurrentStep - 1 : 0,
                               mWindow.OutlineList->ListCount() - 1);
                // The selection comes back through this handler, which does the rest for that row.
                mWindow.OutlineList->setListIndex(row);
                mWindow.ChangeSignal = false;
                return;
            }
            // An undo entry is made just for a real move by the user: more than one step, a row
            // other than the last one set, ChangeSignal raised and no drag. It is recorded before
            // the fields are reloaded below.
            if (Methods::Steps > 1 && row != mWindow.OutlineList->lastSetIndex && mWindow.ChangeSignal &&
                !mWindow.OutlineList->Dragged) {
                mWindow.OutlineList->uChangeRow(QStringLiteral("Change Step"));
                changedStep = true;
            }
            // Rows count from 0 and steps from 1, so row 0 is passed as step 1.
            mWindow.stepFields().setStepCanvas(row + 1);
            // Selecting the same row again does not reload the fields. After a drag they are
            // reloaded even if the index is unchanged, since a different step may now stand in
            // that row.
            if (row != mWindow.OutlineList->lastSetIndex || mWindow.OutlineList->Dragged) {
                mWindow.setFieldsData(true, true);
                mWindow.resetFieldsData();
                UpdateListbox();
            }
            mWindow.setFieldFocus();
            if (Methods::refAvailable) {
                // IndexChange is held while the reference list is brought along, which marks this
                // selection as made by code. The list may be shorter: row 7 against five rows
                // selects 4, and an empty list gets -1, no selection.
                const FlagGuard byCode(Methods::IndexChange, true);
                mWindow.ReferenceList->setListIndex(std::min(row, mWindow.ReferenceList->ListCount() - 1));
            }
            Methods::ShowStatusBar(true);
            // A running search may itself move from step to step, so its state is left alone.
            // Otherwise a change of step makes the next search start as a new one.
            if (!Methods::searching) {
                if (Methods::SpellOpen)
                    mWindow.upperLayers().spelling().resumeSpellCheck();
                Methods::NewSearch = true;
                Methods::FoundWord = false;
            }
            const int page = mWindow.TabsPanel->currentIndex();
            // The story-task list, the story-task page and the title page do not show the chosen
            // step, so selecting one leads to the outline page. Other pages stay in front.
            if (page != outline && (mWindow.ListPanel->currentIndex() == storyTaskList ||
                                    page == storyTasks || page == titlePage))
                mWindow.TabsPanel->setCurrentIndex(outline);
            mWindow.commandSurface().updateGotoMenu();
        }
        // Each way out of this handler lowers the flag, so a later selection made by code is not
        // taken for the user's.
        mWindow.ChangeSignal = false;
    });
}

void OutlineSteps::OutlineList_DoubleClick()
{
    withTrail("OutlineWindow.OutlineList.DoubleClick", [&] {
        const int page = mWindow.TabsPanel->currentIndex();
        // The mode switch is offered on the script and card pages alone, and the 30-tick pause is
        // the same as for presses. The return leaves the lambda with nothing changed.
        if (!Methods::Controls || Methods::ProcessingData || mWindow.scriptPage().settingScriptMode ||
            mWindow.scriptPage().doubleClickModeChange ||
            mWindow.scriptPage().lastModeChangeTicks + 30 >= OutlineWindow::tickCount() ||
            (page != script && page != cards))
            return;
        // Raised before the timer is started: while it stands, further presses and double-clicks
        // on the list are turned away, so the switch cannot be started twice.
        mWindow.scriptPage().doubleClickModeChange = true;
        if (page == script)
            mWindow.SaveData();
        prefs().PutBoolean(QStringLiteral("FullScriptMode"), true);
        mWindow.scriptPage().ScriptField->FullContentMode = true;
        // The first click of the pair may have moved to another step. The old caret position would
        // then belong to the previous step's script, so it is set anew.
        if (changedStep)
            mWindow.scriptPage().ScriptField->SelStart = 1;
        mWindow.runGlitchTimer(QLatin1String(page == script ? "FullScriptMode" : "FullScriptModeScenes"));
    });
}

bool OutlineSteps::OutlineList_CompareRows(int row1, int row2, int column, int& result)
{
    // Compares numbers rather than text: "12." against "2." gives 12 > 2 and so 1, whereas a text
    // comparison would put "12." first.
    result = leadingNumber(mWindow.OutlineList->Cell(row1, column)) >
                     leadingNumber(mWindow.OutlineList->Cell(row2, column))
                 ? 1
                 : -1;
    return true;
}

bool OutlineSteps::OutlineList_HeaderPressed(int)
{
    return true;
}

bool OutlineSteps::OutlineList_CellBackgroundPaint(QPainter& g, int row, int column)
{
    // The reads of the row's cells and picture below need an existing row, so anything outside the
    // list is left unpainted.
    if (row < 0 || row >= mWindow.OutlineList->ListCount())
        return true;
    const QRect cell = g.clipBoundingRect().toAlignedRect();
    if (row % 2 == 0)
        g.fillRect(cell, QColor(232, 235, 255));
    const bool selected = row == mWindow.OutlineList->ListIndex();
    if (selected) {
        // Blended line by line over the row height and one more line, with a lighter edge on top.
        const QColor first(80, 171, 233), last(0, 117, 215);
        const int height = std::max(1, mWindow.OutlineList->rowheight);
        for (int i = 0; i <= height; ++i) {
            const double share = double(i) / height;
            g.setPen(QColor(int(first.red() + (last.red() - first.red()) * share),
                            int(first.green() + (last.green() - first.green()) * share),
                            int(first.blue() + (last.blue() - first.blue()) * share)));
            g.drawLine(-1, i, cell.right(), i);
        }
        g.setPen(QColor(15, 145, 224));
        g.drawLine(-1, 0, cell.right(), 0);
    }
    const QString highlight = mWindow.OutlineList->Cell(row, 5);
    // Laid over the stripe but skipped for the selected row, where it would cover the blend just
    // drawn. Column 5 is filled by StepConsole::setHighlight(), and empty text there means no
    // highlight.
    if (mWindow.ShowHighlights && !highlight.isEmpty() && !selected)
        g.fillRect(cell, QColor::fromRgb(CanvasFieldGlobals::getColor(highlight)));
    // Drawn last so that the icon lies on top of whichever background the row received.
    if (mWindow.IconsVisible && column == 0) {
        const std::unique_ptr<Picture> picture = mWindow.getRowPicture(row, QStringLiteral("Outline"));
        g.drawImage(-20, 0, picture->drawnImage(QRect(0, 0, picture->Width(), picture->Height())));
    }
    return true;
}

bool OutlineSteps::OutlineList_CellTextPaint(QPainter& g, int row, int column)
{
    if (row < 0 || row >= mWindow.OutlineList->ListCount())
        return false;
    // White stands out against the blue that the background handler paints for this same row.
    if (row == mWindow.OutlineList->ListIndex())
        g.setPen(QColor(255, 255, 255));
    // Column 0, the step numbers, stays in the System font whatever font the user has chosen for
    // the list.
    const bool systemFont = prefs().GetBoolean(QStringLiteral("UseDefaultSystemFont")) || column == 0;
    QFont font = g.font();
    font.setFamily(FontFamilies::installedFamily(systemFont ? QStringLiteral("System")
                                                            : prefs().GetString(QStringLiteral("DSFont"))));
    g.setFont(font);
    return false;
}

// ---------------------------------------------------------------------------------------------------
// The content icons

void OutlineSteps::ToggleListbox()
{
    withTrail("OutlineWindow.ToggleListbox", [&] {
        // Flipped first, because the widths, offsets, button state and stored preference below are
        // all taken from the new value.
        mWindow.IconsVisible = !mWindow.IconsVisible;
        // The text offset grows by as much as the column: 85 - 50 leaves the numbers the same 35
        // they have without icons. The reference list does likewise with 70 - 35.
        OutlineWindow::setColumnWidth(*mWindow.OutlineList, 0,
                                      QLatin1String(mWindow.IconsVisible ? "85" : "35"));
        mWindow.OutlineList->setColumnTextOffset(0, mWindow.IconsVisible ? 50 : 0);
        if (Methods::refAvailable) {
            OutlineWindow::setColumnWidth(*mWindow.ReferenceList, 0,
                                          QLatin1String(mWindow.IconsVisible ? "70" : "35"));
            mWindow.ReferenceList->setColumnTextOffset(0, mWindow.IconsVisible ? 35 : 0);
        }
        // In the scene list the icons have a column of their own, so hiding them closes it to
        // width 0 and needs no text offset.
        OutlineWindow::setColumnWidth(*mWindow.scriptPage().sceneListPanel().SceneList, 0,
                                      QLatin1String(mWindow.IconsVisible ? "75" : "0"));
        if (auto* console = qobject_cast<KillerToolBar*>(mWindow.bottomToolbar))
            console->SelectButton(QStringLiteral("content"), mWindow.IconsVisible, false);
        const bool sceneNumbers = mWindow.scriptPage().ScriptField->sceneNumberLeft ||
                                  mWindow.scriptPage().ScriptField->sceneNumberRight;
        OutlineWindow::setColumnWidth(*mWindow.scriptPage().sceneListPanel().SceneList, 1,
                                      QLatin1String(sceneNumbers ? "25" : "0"));
        OutlineWindow::setColumnWidth(*mWindow.scriptPage().sceneListPanel().SceneList, 2,
                                      QStringLiteral("*"));
        prefs().PutBoolean(QStringLiteral("contentIcons"), mWindow.IconsVisible);
        UpdateListbox();
        // Pulls the splitter back when it stands within 25 of the window's right edge or beyond.
        // In a window 1000 wide, a position of 980 exceeds 975 and becomes 771.
        if (mWindow.width() - 25 < mWindow.WindowSplitter1->Position())
            mWindow.WindowSplitter1->setPosition(mWindow.width() - 229);
    });
}

void OutlineSteps::UpdateListbox()
{
    withTrail("OutlineWindow.UpdateListbox", [&] {
        // The arguments -1, -1 name no single cell but the whole list, so rows whose icons,
        // highlight or selection changed are all painted again.
        mWindow.OutlineList->InvalidateCell(-1, -1);
        if (Methods::refAvailable)
            mWindow.ReferenceList->InvalidateCell(-1, -1);
        mWindow.scriptPage().sceneListPanel().SceneList->InvalidateCell(-1, -1);
    });
}
