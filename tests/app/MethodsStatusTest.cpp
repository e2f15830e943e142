/*
 * Checks what Methods::ShowStatusBar writes to the status bar for the current page, mode and
 * selection. Each test installs a fake main window, fills its lists, sets the page and the
 * selection, makes the call and then reads what the fake bar recorded. Sections are compared as
 * whole strings in the order they were added, so a change in any part of one fails the test, not
 * just a change in its wording.
 */
#include "FakeMainWindow.h"

#include "app/MethodsState.h"
#include "app/MethodsStatus.h"

#include <gtest/gtest.h>

namespace {

// Steps 1 to count; the character with key "KEYALPHAAA" appears in steps 2 and 7.
void fillSteps(FakeMainWindow& window, int count)
{
    for (int i = 1; i <= count; ++i) {
        // A row has twelve cells, of which three are filled here: 0 with the step number and a
        // dot, 1 with the title and 10 with the key of a character in that step.
        QStringList cells(12);
        cells[0] = QStringLiteral("%1.").arg(i);
        cells[1] = QStringLiteral("Title %1").arg(i);
        // The first letter is lower case here but upper case in the character's own key, so the
        // steps are found only if the search ignores case.
        cells[10] = (i == 2 || i == 7) ? QStringLiteral("kEYALPHAAA:1") : QStringLiteral("OTHERKEYSS:1");
        window.outline->AddRow(cells);
    }
}

struct StatusCase
{
    const char* name;
    int page;
    int selectedStep; // 0-based; -1 none
    bool fullContent;
    // Counted from 1, unlike selectedStep, so 41 lies just past the last of the 40 steps.
    int stepAtCaret;
    QString label;
    QStringList sections; // in the order added: rightmost first
};

} // namespace

TEST(MethodsStatus, pagesAndModes)
{
    // In step mode the label follows the selected row: index 2 gives "3.  Title 3". On the script
    // page with the full script shown it follows the caret instead, so a caret in step 7 gives
    // "Step 7:  Title 7" although row 2 is still selected. A caret step of 41 has no row, and both
    // the label and the act section must then be empty.
    const StatusCase cases[] = {
        {"outline, step 3 of 40",
         0,
         2,
         false,
         1,
         QStringLiteral("3.  Title 3"),
         {QStringLiteral("2 \"Step 3 of 40\" 115")}},
        {"script page, step mode",
         1,
         2,
         false,
         1,
         QStringLiteral("3.  Title 3"),
         {QStringLiteral("1 \"Step Mode\" 115 click \"Switch Mode\" button Grey"),
          QStringLiteral("2 \"Step 3 of 40\" 115"), QStringLiteral("3 \"Page 2 of 9\" 115"),
          QStringLiteral("4 \"[Tab] Character  [Return] Action\" 200 fit")}},
        {"script page, full script",
         1,
         2,
         true,
         7,
         QStringLiteral("Step 7:  Title 7"),
         {QStringLiteral("1 \"Full Script Mode\" 155 click \"Switch Mode\" button Purple"),
          QStringLiteral("2 \"Act Two (Midpoint)\" 120 fit"), QStringLiteral("3 \"Page 2 of 9\" 115"),
          QStringLiteral("4 \"[Tab] Character  [Return] Action\" 200 fit")}},
        {"full script, caret step out of range",
         1,
         2,
         true,
         41,
         QString(),
         {QStringLiteral("1 \"Full Script Mode\" 155 click \"Switch Mode\" button Purple"),
          QStringLiteral("2 \"\" 120 fit"), QStringLiteral("3 \"Page 2 of 9\" 115"),
          QStringLiteral("4 \"[Tab] Character  [Return] Action\" 200 fit")}},
        {"characters page, step 4 selected",
         3,
         3,
         false,
         1,
         QStringLiteral("4.  Title 4"),
         {QStringLiteral("2 \"Step 4 of 40\" 115"),
          QStringLiteral("2 \"Next in Step 7\" 115 click \"Click to Goto Step 7 >>\""),
          QStringLiteral("3 \"Last in Step 2\" 115 click \"Click to Goto Step 2 >>\""),
          QStringLiteral("4 \"Ava\" 115")}},
        {"characters page, no step selected",
         3,
         -1,
         false,
         1,
         QStringLiteral("before"),
         {QStringLiteral("2 \"Next in Step 2\" 115 click \"Click to Goto Step 2 >>\""),
          QStringLiteral("3 \"Ava\" 115")}},
        {"ZeruDezeri page",
         4,
         -1,
         false,
         1,
         QStringLiteral("before"),
         {QStringLiteral("2 \"Hold down Ctrl Key to Isolate ZeruDezeri\" 265")}},
        {"library page",
         6,
         -1,
         false,
         1,
         QStringLiteral("Reference Library"),
         {QStringLiteral("1 \"0 Files\" 100"), QStringLiteral("2 \"No Reference Files Available\" 250 fit")}},
        {"PowerView page, untitled",
         7,
         -1,
         false,
         1,
         QStringLiteral("PowerView: User Outline - Untitled Project"),
         {}},
        {"title page",
         10,
         -1,
         false,
         1,
         QStringLiteral("Title Page"),
         {QStringLiteral("1 \"Page 1 of 1\" 115")}},
        {"notes page, nothing selected", 2, -1, false, 1, QStringLiteral("before"), {}},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new window, because AddRow appends and rows from the case before would
        // change the totals.
        FakeMainWindow& window = installFakeMainWindow();
        fillSteps(window, 40);
        // This character appears in steps 2 and 7. With step 4 selected, the next appearance is
        // therefore 7 and the last one 2. With no step selected the search begins at the top: the
        // next is 2, and there is no section for a last one.
        window.characters->AddRow({QStringLiteral("Ava"), QString(), QStringLiteral("KEYALPHAAA")});
        window.characters->setListIndex(0);
        window.outline->setListIndex(c.selectedStep);
        window.page = c.page;
        window.fullContent = c.fullContent;
        window.stepAtCaret = c.stepAtCaret;
        window.screenplay = true;
        // These three fields belong to Methods and not to the window, so a new window does not
        // reset them. The library row relies on refAvailable being false, and the PowerView row on
        // PVUserView being true and the title being empty.
        Methods::refAvailable = false;
        Methods::PVUserView = true;
        Methods::ProjectTitle.clear();
        // A case that expects "before" shows that the call left the label alone, as on the
        // characters page with no step selected.
        window.bar.label = QStringLiteral("before");
        Methods::ShowStatusBar(true);
        EXPECT_EQ(window.bar.label, c.label);
        EXPECT_EQ(window.bar.sections, c.sections);
    }
}

TEST(MethodsStatus, cardsInSceneModeAndStoryTasks)
{
    FakeMainWindow& window = installFakeMainWindow();
    fillSteps(window, 10);
    window.outline->setListIndex(0);
    // Cell 1 holds the scene number as text and cell 3 the step the scene belongs to. The selected
    // scene has 7 there, so the label names step 7 although step 1 is selected in the outline. In
    // "Scene 1 of 12A" the total is the number of the last scene, not the count of rows, which is
    // 2.
    window.scenes->AddRow(
        {QString(), QStringLiteral("1"), QStringLiteral("INT. HOUSE"), QStringLiteral("7"), QString()});
    window.scenes->AddRow(
        {QString(), QStringLiteral("12A"), QStringLiteral("EXT. ROAD"), QStringLiteral("9"), QString()});
    window.scenes->setListIndex(0);
    window.page = 8;
    window.fullContent = true;
    Methods::ShowStatusBar(true);
    EXPECT_EQ(window.bar.label, QStringLiteral("Step 7:  Title 7"));
    EXPECT_EQ(window.bar.sections,
              (QStringList{QStringLiteral("1 \"Scene Mode\" 140 click \"Switch Mode\" button Purple"),
                           QStringLiteral("2 \"Act Two (Midpoint)\" 120 fit"),
                           QStringLiteral("3 \"Scene 1 of 12A\" 115")}));

    // The window is used a second time, so the exact comparison below also shows that a new call
    // removes the sections of the previous one.
    window.page = 9;
    for (int i = 0; i < 5; ++i) {
        window.tasks->AddRow({QStringLiteral("Task")});
        // Two of the five tasks are checked, which gives "2 Done" and "3 To Do". The selected
        // index 1 reads as "Task 2 of 5".
        window.tasks->topLevelItem(i)->setCheckState(0, i < 2 ? Qt::Checked : Qt::Unchecked);
    }
    window.tasks->setListIndex(1);
    Methods::ShowStatusBar(true);
    EXPECT_EQ(window.bar.label, QStringLiteral("Story Tasks"));
    EXPECT_EQ(window.bar.sections,
              (QStringList{QStringLiteral("1 \"Task 2 of 5\" 115"), QStringLiteral("2 \"3 To Do\" 100"),
                           QStringLiteral("3 \"2 Done\" 100")}));
}

TEST(MethodsStatus, scenesWithoutSelectionReadNothingOutside)
{
    FakeMainWindow& window = installFakeMainWindow();
    fillSteps(window, 3);
    window.outline->setListIndex(0);
    window.page = 8;
    window.fullContent = true;
    Methods::ShowStatusBar(true);
    // There is no scene to supply a step, so the label stays empty even though the outline has a
    // selection. Both scene numbers are blank as well, which leaves two spaces in the middle of
    // "Scene  of ".
    EXPECT_EQ(window.bar.label, QString());
    EXPECT_EQ(window.bar.sections.last(), QStringLiteral("3 \"Scene  of \" 115"));
}

TEST(MethodsStatus, progressDisplayAndRebuildOrder)
{
    FakeMainWindow& window = installFakeMainWindow();
    fillSteps(window, 2);
    window.outline->setListIndex(1);
    // With false, the bar is reset and nothing else is called on it. The record is then cleared so
    // that the order of the second call can be read from its start.
    Methods::ShowStatusBar(false);
    EXPECT_EQ(window.bar.calls, QStringList{QStringLiteral("reset")});
    window.bar.calls.clear();
    Methods::ShowStatusBar(true);
    // Only the first four calls are compared. The old sections and the progress display must be
    // cleared before the label is written; the selected index 1 gives "2.  Title 2".
    EXPECT_EQ(window.bar.calls.mid(0, 4),
              (QStringList{QStringLiteral("resetSections grey"), QStringLiteral("ProgressActive False"),
                           QStringLiteral("setValue 0"), QStringLiteral("setLabel 0 \"2.  Title 2\"")}));
}
