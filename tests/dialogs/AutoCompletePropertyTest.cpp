/*
 * Puts the auto-complete window through 60 random steps in each of three rounds and checks after
 * each step that lists, fields and buttons agree. The first and last rounds end with OK and must
 * store the trimmed rows; the middle one ends with Cancel and must leave the globals as they were.
 * The rounds share those globals, so a later round starts from what an earlier one saved. The seed
 * is fixed, so a failing step can be reached again.
 */
#include "AutoCompleteFixture.h"

#include <QRandomGenerator>

namespace {

using AutoCompleteProperty = AutoCompleteFixture;

// The page invariants after any step: a selected row and its field hold the same text, a page without a
// selection has an empty read-only field, and the buttons are those of the rule.
void expectConsistent(ACWindow& w, int step)
{
    SCOPED_TRACE(step);
    for (int kind = 0; kind < ACWindow::listCount; ++kind) {
        const Listbox& list = *w.list(kind);
        const CanvasField& field = *w.entryField(kind);
        const int selected = list.ListIndex();
        if (selected >= 0) {
            EXPECT_EQ(list.Cell(selected, 0), field.Text()) << kind;
            EXPECT_FALSE(field.ReadOnly) << kind;
        } else {
            EXPECT_TRUE(field.Text().isEmpty()) << kind;
            EXPECT_TRUE(field.ReadOnly) << kind;
        }
    }
    const int tab = w.ACPanel->currentIndex();
    // The page after the lists has no list of its own. It counts as zero rows with no selection,
    // so the rule can be asked for that page as well.
    const Listbox* list = tab < ACWindow::listCount ? w.list(tab) : nullptr;
    // The expected states come from the rule itself, so this check finds buttons that were not
    // refreshed after a step.
    const ACWindow::ButtonStates expected =
        ACWindow::buttonStates(tab, list ? list->ListCount() : 0, list ? list->ListIndex() : -1);
    // Filled by position: Add visible, then Add, Delete, Clear, Reset and Alpha enabled.
    // isVisible() also needs the window itself to be shown.
    const ACWindow::ButtonStates shown{w.AddButton->isVisible(),    w.AddButton->isEnabled(),
                                       w.DeleteButton->isEnabled(), w.ClearButton->isEnabled(),
                                       w.ResetButton->isEnabled(),  w.AlphaButton->isEnabled()};
    EXPECT_EQ(shown, expected);
}

} // namespace

TEST_F(AutoCompleteProperty, randomEditingKeepsPagesConsistentAndOkSavesTheRows)
{
    using namespace CanvasFieldGlobals;
    // One entry has blanks to trim and one is empty, so saving has work to do even if the random
    // steps leave them alone.
    ACCharacters = {"ANN", " bob ", ""};
    ACIntros = {"INT", "EXT"};
    ACTimes = {"DAY"};
    QRandomGenerator random(39);
    for (int round = 0; round < 3; ++round) {
        ACWindow& w = open();
        for (int step = 0; step < 60; ++step) {
            const int tab = w.ACPanel->currentIndex();
            switch (random.bounded(9)) {
            case 0:
                // Gives 0 to 6, so the page without a list is visited too.
                showTab(int(random.bounded(7)));
                break;
            case 1:
                w.AddButton->click();
                break;
            case 2:
                w.DeleteButton->click();
                break;
            case 3:
                // With one draw in nine and then one in four, Clear comes about once in 36 steps.
                // Lists thus keep rows for the other steps to work on.
                if (random.bounded(4) == 0)
                    w.ClearButton->click();
                break;
            case 4:
                w.AlphaButton->click();
                break;
            case 5:
                if (w.ResetButton->isEnabled())
                    w.ResetButton->click();
                break;
            case 6:
                // bounded() needs a limit above zero, so an empty list is passed over.
                if (tab < ACWindow::listCount && w.list(tab)->ListCount() > 0)
                    clickRow(*w.list(tab), int(random.bounded(w.list(tab)->ListCount())));
                break;
            case 7:
                // Keys are sent even if the field is read-only; the check below then expects it to
                // have stayed empty.
                if (tab < ACWindow::listCount)
                    QTest::keyClicks(w.entryField(tab), QStringLiteral("a b"));
                break;
            case 8:
                w.EditUndo();
                break;
            }
            settle();
            expectConsistent(w, step);
        }
        // Read while the window is still open, since its list widgets cannot be relied on after
        // the closing click.
        std::array<QStringList, ACWindow::listCount> expected;
        for (int kind = 0; kind < ACWindow::listCount; ++kind)
            expected[kind] = ACWindow::savedRows(*w.list(kind));
        const std::array<QStringList, ACWindow::listCount> before{ACCharacters, ACExtensions, ACIntros,
                                                                  ACLocations,  ACTimes,      ACTransitions};
        const bool save = round != 1;
        (save ? w.OKButton : w.CancelButton)->click();
        settle();
        const std::array<QStringList, ACWindow::listCount> after{ACCharacters, ACExtensions, ACIntros,
                                                                 ACLocations,  ACTimes,      ACTransitions};
        EXPECT_EQ(after, save ? expected : before);
    }
}
