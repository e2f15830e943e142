/*
 * Fills the main window's status bar to suit the visible page. A rebuild clears the sections, adds
 * the ones about the current step or scene, then the page's own, and lets a pending auto-save note
 * replace the main label last. Label 0 is that main label, and a later write to it wins, so this
 * order matters. The lighter label refresh uses the same text helpers as the rebuild, so both give
 * the same wording. Everything is read afresh from the window's lists on each call.
 */
#include "app/MethodsStatus.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsState.h"
#include "app/StatusBarTarget.h"
#include "platform/CommandKey.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"
#include "platform/NumberText.h"

namespace Methods {
namespace {

// Counted from 0 in the order of visiblePage()'s results, which makes ScriptPage 1 and CardsPage
// 8. showsStep tests a range of these values, so moving or inserting an entry changes more than
// its own number.
enum Page
{
    OutlinePage,
    ScriptPage,
    NotesPage,
    CharactersPage,
    ZeruDezeriPage,
    ReferencePage,
    LibraryPage,
    PowerViewPage,
    CardsPage,
    StoryTasksPage,
    TitlePagePage,
};

constexpr int countWidth = 115;

// One section to add to the bar. The last three members have defaults, so a short initialiser
// gives a plain section that cannot be clicked.
struct Section
{
    QString label;
    int position;
    int width;
    bool fit = false;
    QString help = {};
    QString button = {};
};

void add(StatusBarTarget& bar, const Section& s)
{
    // Clickability is not stored separately: a section reacts to clicks exactly when it has a help
    // text. In the same way a button is asked for only when its name is given.
    const bool clickable = !s.help.isEmpty();
    bar.addSection(s.label, s.position, s.width, true, s.fit, clickable, s.help, !s.button.isEmpty(),
                   QString(), s.button);
}

// Cells that may not exist read as empty texts: the scene list can be empty or have no selection.
QString cellOrEmpty(const Listbox& list, int row, int column)
{
    // Only the row is checked; the column must exist.
    return row >= 0 && row < list.ListCount() ? list.Cell(row, column) : QString();
}

// The index is a row counted from 0: row 2 of 5 with the noun "Step" reads "Step 3 of 5".
QString countText(const QString& noun, int index, int count)
{
    return noun + QStringLiteral(" %1 of %2").arg(index + 1).arg(count);
}

// The step the full script shows: the caret's on the script page, the selected scene's on the cards.
int fullScriptStep(MainWindowHost& window, int page)
{
    // Column 3 of a scene row holds its step number as text. Without a selected scene an empty
    // text is converted, and fullScriptLabel checks the range of whatever comes out.
    const Listbox& scenes = window.sceneList();
    return page == ScriptPage ? window.scriptStepAtCaret()
                              : NumberText::toInt32(val(cellOrEmpty(scenes, scenes.ListIndex(), 3)));
}

QString fullScriptLabel(MainWindowHost& window, int step)
{
    Listbox& steps = window.outlineList();
    // Steps count from 1 and rows from 0, so step 4 is read from row 3. A number outside the list
    // gives an empty label instead of reading a missing row.
    const bool known = step >= 1 && step <= steps.ListCount();
    return known ? QStringLiteral("Step %1:  ").arg(step) + steps.Cell(step - 1, 1) : QString();
}

QString stepFormLabel(MainWindowHost& window)
{
    // Reads the selected row unchecked; callers make sure first that a step is selected.
    Listbox& steps = window.outlineList();
    const int selected = steps.ListIndex();
    return steps.Cell(selected, 0) + QStringLiteral("  ") + steps.Cell(selected, 1);
}

// On the script page position 3 is left free here, because pagePart puts the page information
// there.
void fullScriptPart(MainWindowHost& window, StatusBarTarget& bar, int page)
{
    Listbox& scenes = window.sceneList();
    const int scene = scenes.ListIndex();
    const int step = fullScriptStep(window, page);
    bar.setLabel(fullScriptLabel(window, step), 0);
    if (page == ScriptPage)
        add(bar, {QStringLiteral("Full Script Mode"), 1, 155, false, QStringLiteral("Switch Mode"),
                  QStringLiteral("Purple")});
    else
        add(bar, {QStringLiteral("Scene Mode"), 1, 140, false, QStringLiteral("Switch Mode"),
                  QStringLiteral("Purple")});
    add(bar, {window.pvSection(step), 2, 120, true});
    if (page == CardsPage) {
        // The total is the number written in the last scene row, not the row count, so it follows
        // the list's own numbering. With no scenes both numbers are empty.
        const QString label = QStringLiteral("Scene ") + cellOrEmpty(scenes, scene, 1) +
                              QStringLiteral(" of ") + cellOrEmpty(scenes, scenes.ListCount() - 1, 1);
        add(bar, {label, 3, countWidth});
    }
}

void stepPart(MainWindowHost& window, StatusBarTarget& bar, int page)
{
    Listbox& steps = window.outlineList();
    const int selected = steps.ListIndex();
    bar.setLabel(stepFormLabel(window), 0);
    if (page == ScriptPage || page == CardsPage)
        add(bar, {QStringLiteral("Step Mode"), 1, countWidth, false, QStringLiteral("Switch Mode"),
                  QStringLiteral("Grey")});
    // Panel 0 counts the user's steps and panel 1 the reference outline's, the latter only with a
    // row selected. Any other panel gets no count.
    if (window.listPanel() == 0) {
        add(bar, {countText(QStringLiteral("Step"), selected, steps.ListCount()), 2, countWidth});
    } else if (window.listPanel() == 1) {
        const Listbox& references = window.referenceList();
        if (references.ListIndex() >= 0)
            add(bar, {countText(QStringLiteral("Step"), references.ListIndex(), references.ListCount()), 2,
                      countWidth});
    }
}

bool holdsCharacter(const Listbox& steps, int row, const QString& key)
{
    // Column 10 is searched for the key as a substring, ignoring letter case.
    return steps.Cell(row, 10).contains(key, Qt::CaseInsensitive);
}

void characterPart(MainWindowHost& window, StatusBarTarget& bar)
{
    const Listbox& characters = window.characterList();
    const int character = characters.ListIndex();
    if (character < 0)
        return;
    const QString key = characters.Cell(character, 2);
    const Listbox& steps = window.outlineList();
    const int selected = steps.ListIndex();
    // Both searches walk away from the selected step and stop at the first hit, so they find the
    // nearest steps and skip the selected one. With row 4 selected and the character in rows 1, 3
    // and 7, previous is 3 and next is 7, shown as steps 4 and 8. With no step selected only the
    // forward search runs, from row 0.
    int previous = -1;
    for (int row = selected - 1; row >= 0 && previous < 0; --row) {
        if (holdsCharacter(steps, row, key))
            previous = row;
    }
    int next = -1;
    for (int row = selected + 1; row < steps.ListCount() && next < 0; ++row) {
        if (holdsCharacter(steps, row, key))
            next = row;
    }
    // Sections close up when one is absent: the name lands at 4 after both links, at 3 after one
    // and at 2 after none.
    int position = 2;
    const auto goTo = [](int row) { return QStringLiteral("Click to Goto Step %1 >>").arg(row + 1); };
    if (next >= 0) {
        add(bar, {QStringLiteral("Next in Step %1").arg(next + 1), position, countWidth, false, goTo(next)});
        position = 3;
    }
    if (previous >= 0) {
        add(bar, {QStringLiteral("Last in Step %1").arg(previous + 1), position, countWidth, false,
                  goTo(previous)});
        ++position;
    }
    add(bar, {characters.Cell(character, 0), position, countWidth});
}

void storyTaskPart(MainWindowHost& window, StatusBarTarget& bar)
{
    Listbox& tasks = window.storyTaskList();
    if (tasks.ListIndex() < 0)
        return;
    int done = 0;
    for (int row = 0; row < tasks.topLevelItemCount(); ++row) {
        // A partially checked task is not counted as done, so it falls under "To Do".
        if (tasks.topLevelItem(row)->checkState(0) == Qt::Checked)
            ++done;
    }
    const int count = tasks.ListCount();
    bar.setLabel(QStringLiteral("Story Tasks"), 0);
    add(bar, {countText(QStringLiteral("Task"), tasks.ListIndex(), count), 1, countWidth});
    // With 8 tasks and 3 of them checked this reads "5 To Do".
    add(bar, {QStringLiteral("%1 To Do").arg(count - done), 2, 100});
    add(bar, {QStringLiteral("%1 Done").arg(done), 3, 100});
}

void pagePart(MainWindowHost& window, StatusBarTarget& bar, int page)
{
    switch (page) {
    case ScriptPage:
        add(bar, {window.scriptPageInfo(), 3, countWidth});
        // The element section appears only while the script field reports script format.
        if (window.scriptFormat())
            add(bar, {window.scriptElementInfo(), 4, 200, true});
        break;
    case CharactersPage:
        characterPart(window, bar);
        break;
    case ZeruDezeriPage:
        if (!window.isolateFactor())
            add(bar, {QStringLiteral("Hold down ") + CommandKey::word() +
                          QStringLiteral(" Key to Isolate ZeruDezeri"),
                      2, 265});
        break;
    case ReferencePage:
        // The title moves from position 2 to 3 when page information is shown before it.
        if (window.refSceneScriptFormat()) {
            add(bar, {window.refScenePageInfo(), 2, countWidth});
            add(bar, {window.refTitle(), 3, countWidth, true});
        } else {
            add(bar, {window.refTitle(), 2, countWidth, true});
        }
        break;
    case LibraryPage:
        bar.setLabel(QStringLiteral("Reference Library"), 0);
        add(bar, {QStringLiteral("%1 Files").arg(window.libraryList().ListCount()), 1, 100});
        if (refAvailable)
            add(bar, {QStringLiteral("Loaded: ") + window.refTitle(), 2, 200, true});
        else
            add(bar, {QStringLiteral("No Reference Files Available"), 2, 250, true});
        break;
    case PowerViewPage:
        if (!PVUserView)
            bar.setLabel(QStringLiteral("PowerView: Reference Outline - ") + window.refTitle(), 0);
        else
            bar.setLabel(QStringLiteral("PowerView: User Outline - ") +
                             (ProjectTitle.isEmpty() ? QStringLiteral("Untitled Project") : ProjectTitle),
                         0);
        break;
    case StoryTasksPage:
        storyTaskPart(window, bar);
        break;
    case TitlePagePage:
        bar.setLabel(QStringLiteral("Title Page"), 0);
        add(bar, {window.titlePagePageInfo(), 1, countWidth});
        break;
    // The outline, notes and cards pages have nothing to add to the step or scene sections.
    default:
        break;
    }
}

bool showsStep(int page)
{
    // True for pages 0 to 5 and for 8; the library, PowerView, story tasks and title page set main
    // labels of their own.
    return (page >= OutlinePage && page <= ReferencePage) || page == CardsPage;
}

bool showsFullScript(MainWindowHost& window, int page)
{
    // The mode counts only on these two pages; elsewhere the step form is used even while full
    // script mode is on.
    return (page == ScriptPage || page == CardsPage) && window.scriptFullContentMode();
}

} // namespace

void ShowStatusBar(bool rebuild)
{
    withTrail("Methods.ShowStatusBar", [&] {
        MainWindowHost& window = App::instance().mainWindowHost();
        StatusBarTarget& bar = window.statusBar();
        if (!rebuild) {
            bar.reset();
            return;
        }
        const int page = window.visiblePage();
        const bool fullScript = showsFullScript(window, page);
        // Old sections go before new ones are added; the mode is passed along because the two
        // forms differ in their sections.
        bar.resetSections(fullScript);
        bar.setProgressActive(false);
        bar.setValue(0);
        // Without a selected step this part is skipped, which keeps stepFormLabel from reading row
        // -1; the page's own part still runs.
        if (showsStep(page) && window.outlineList().ListIndex() >= 0) {
            if (fullScript)
                fullScriptPart(window, bar, page);
            else
                stepPart(window, bar, page);
        }
        pagePart(window, bar, page);
        // Must stay last, since the step part and several pages write label 0 themselves and would
        // hide the note.
        if (!AutoSaveNote.isEmpty())
            bar.setLabel(AutoSaveNote, 0);
    });
}

void ShowStepLabel()
{
    withTrail("Methods.ShowStepLabel", [&] {
        MainWindowHost& window = App::instance().mainWindowHost();
        const int page = window.visiblePage();
        // Leaves the label alone while an auto-save note is set, on pages whose label is not a
        // step, and when no step is selected.
        if (!AutoSaveNote.isEmpty() || !showsStep(page) || window.outlineList().ListIndex() < 0)
            return;
        const QString label = showsFullScript(window, page) ? fullScriptLabel(window, fullScriptStep(window, page))
                                                            : stepFormLabel(window);
        window.statusBar().setLabel(label, 0);
    });
}

} // namespace Methods
