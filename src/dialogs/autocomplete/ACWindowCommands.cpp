/*
 * Carries out the commands under the tabs on the list of the visible page, and decides which of
 * the buttons apply there. Each list command changes the rows first and then calls selectRow,
 * which brings the entry field and the rest of the page into step with them. Removals run with
 * mQuietLists set, so the list's own report of a lost selection does not act on a half-finished
 * change. The edits touch the dialog's controls and nothing beyond them.
 */
#include "dialogs/autocomplete/ACWindow.h"

#include "app/UnicodeStuff.h"
#include "controls/SelectColorBevel.h"
#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Listbox.h"

#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Must name the same tabs for which defaultEntries returns rows. Characters (0) and Locations (3)
// have none, and the Options tab or a negative number also gives false, which is why
// ResetButton_Action needs no range check.
bool hasDefaults(int tab)
{
    return tab == 1 || tab == 2 || tab == 4 || tab == 5;
}

} // namespace

QStringList ACWindow::defaultEntries(int kind)
{
    switch (kind) {
    case 1:
        return {"(V.O.)", "(O.S.)", "(O.C.)", "(CONT'D)", "(SUBTITLE)"};
    case 2:
        return {"INT", "EXT", "I/E", "C.U"};
    case 4:
        return {"DAY",     "NIGHT",         "MORNING", "AFTERNOON",    "EVENING",
                "SUNRISE", "SUNSET",        "DUSK",    "NEXT MORNING", "NEXT DAY",
                "LATER",   "MOMENTS LATER", "SAME",    "CONTINUOUS",   "INTERCUT"};
    case 5:
        return {"CUT TO:",        "DISSOLVE TO:",  "FADE TO:",     "FADE IN:",     "FADE OUT.",
                "FADE TO BLACK.", "CUT TO BLACK:", "JUMP CUT TO:", "SLAM CUT TO:", "MATCH CUT TO:",
                "MATCH CUT:",     "INTERCUT:",     "BACK TO:"};
    default:
        return {};
    }
}

// mChangeRuns tells whether setListIndex already led to a list_Change. Alphabetizing with row 0
// selected shows the need: the index stays 0 though the row holds another text, so the handler is
// called by hand to reload the field.
void ACWindow::selectRow(int kind, int row)
{
    const int before = mChangeRuns;
    list(kind)->setListIndex(row);
    // The list reports no change when the selection stays as it was: the page still follows the rows.
    if (mChangeRuns == before)
        list_Change(kind);
}

void ACWindow::AddButton_Action()
{
    withTrail("ACWindow.Add", [&] {
        const int kind = visibleKind();
        if (kind < 0 || kind >= listCount)
            return;
        Listbox& box = *list(kind);
        box.AddRow(QString());
        // The new row is empty and last; selecting it ties the entry field to it, so typing fills
        // it.
        selectRow(kind, box.ListCount() - 1);
    });
}

void ACWindow::DeleteButton_Action()
{
    withTrail("ACWindow.Delete", [&] {
        const int kind = visibleKind();
        if (kind < 0 || kind >= listCount)
            return;
        Listbox& box = *list(kind);
        // Read before the removal, as the selection may be lost with the row.
        const int removed = box.ListIndex();
        if (removed < 0)
            return;
        {
            // The inner braces end the guard before selectRow, whose change handling must run in
            // full.
            const FlagGuard quiet(mQuietLists, true);
            box.RemoveRow(removed);
        }
        // The row that moves up takes the selection. Of three rows, deleting row 1 selects row 1
        // again; deleting row 2 leaves a count of 2, so row 1 is chosen. Deleting a sole row gives
        // -1, no selection.
        selectRow(kind, removed == box.ListCount() ? removed - 1 : removed);
    });
}

void ACWindow::ClearButton_Action()
{
    withTrail("ACWindow.ClearAll", [&] {
        const int kind = visibleKind();
        if (kind < 0 || kind >= listCount)
            return;
        {
            const FlagGuard quiet(mQuietLists, true);
            list(kind)->DeleteAllRows();
        }
        selectRow(kind, -1);
    });
}

// Letters compare without their case, by the program's case tables; equal texts keep their order. The
// rows are single texts, so the sorted texts are written back in place: moving 10,000 rows one by one
// would cost far more than the comparison.
void ACWindow::AlphaButton_Action()
{
    withTrail("ACWindow.Alphabetize", [&] {
        const int kind = visibleKind();
        if (kind < 0 || kind >= listCount)
            return;
        Listbox& box = *list(kind);
        const int count = box.ListCount();
        // The texts are copied out first, since writing in place would overwrite cells still to be
        // read. For the rows b, A, a the keys are B, A, A and the order becomes 1, 2, 0, which
        // writes A, a, b.
        QStringList texts;
        QStringList keys;
        texts.reserve(count);
        keys.reserve(count);
        for (int row = 0; row < count; ++row) {
            texts << box.Cell(row, 0);
            keys << UnicodeStuff::Upper(texts.last());
        }
        std::vector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&keys](int a, int b) { return keys.at(a) < keys.at(b); });
        for (int row = 0; row < count; ++row)
            if (order[row] != row)
                box.setCell(row, 0, texts.at(order[row]));
        selectRow(kind, kind == 2 ? count - 1 : 0);
    });
}

void ACWindow::ResetButton_Action()
{
    withTrail("ACWindow.Reset", [&] {
        const int kind = visibleKind();
        if (!hasDefaults(kind))
            return;
        Listbox& box = *list(kind);
        {
            const FlagGuard quiet(mQuietLists, true);
            box.DeleteAllRows();
        }
        for (const QString& entry : defaultEntries(kind))
            box.AddRow(entry);
        // The separator belongs to its list's page, so each is put back only together with that
        // list.
        if (kind == 2)
            IntroSepField->setText(QStringLiteral(". "), false);
        else if (kind == 4)
            TimeSepField->setText(QStringLiteral(" - "), false);
        selectRow(kind, 0);
        focusField(entryField(kind));
    });
}

void ACWindow::ResetColorButton_Action()
{
    ColorButton->SetColor(QColor(128, 128, 128));
}

// Depends on its arguments alone. On the Locations tab with two rows and none selected, Add, Clear
// All and Alphabetize are on, while Delete and Reset are off.
ACWindow::ButtonStates ACWindow::buttonStates(int tab, int rowCount, int selectedRow)
{
    if (tab < 0 || tab >= listCount)
        return {false, false, false, false, false, false};
    return {true, true, selectedRow >= 0, rowCount > 0, hasDefaults(tab), rowCount > 0};
}

void ACWindow::setButtons()
{
    withTrail("ACWindow.setButtons", [&] {
        const int tab = visibleKind();
        const bool onList = tab >= 0 && tab < listCount;
        // The list is asked only on a list tab: mPages has six entries, and the Options tab's
        // number, 6, would read past its end.
        const ButtonStates states = onList ? buttonStates(tab, list(tab)->ListCount(), list(tab)->ListIndex())
                                           : buttonStates(tab, 0, -1);
        const std::pair<QPushButton*, bool> buttons[] = {
            {AddButton, states.add},     {DeleteButton, states.remove}, {ClearButton, states.clear},
            {ResetButton, states.reset}, {AlphaButton, states.alpha},
        };
        for (const auto& [button, enabled] : buttons) {
            button->setEnabled(enabled);
            button->setVisible(states.visible);
        }
    });
}

QString ACWindow::helpTag(const QPushButton* button, int tab) const
{
    static const char* const things[] = {"Character", "Character Extension", "Scene Intro",
                                         "Location",  "Scene Time",          "Transition"};
    if (tab < 0 || tab >= listCount)
        return {};
    const QString thing = QLatin1String(things[tab]);
    if (button == AddButton)
        return QStringLiteral("Add New ") + thing;
    if (button == DeleteButton)
        return QStringLiteral("Delete Selected ") + thing;
    // The Time tab is shortened here alone: its tag reads Clear Time List, but Reset Scene Time
    // List.
    if (button == ClearButton)
        return QStringLiteral("Clear ") + (tab == 4 ? QStringLiteral("Time") : thing) +
               QStringLiteral(" List");
    if (button == AlphaButton)
        return QStringLiteral("Alphabetize ") + thing + QStringLiteral(" List");
    if (button == ResetButton && hasDefaults(tab))
        return QStringLiteral("Reset ") + thing + QStringLiteral(" List");
    return {};
}

void ACWindow::listButton_MouseEnter(QPushButton* button)
{
    // Built anew at each entry, because the same button serves six tabs. An empty text shows no
    // tag.
    button->setToolTip(helpTag(button, visibleKind()));
}
