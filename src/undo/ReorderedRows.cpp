#include "undo/ReorderedRows.h"

#include "undo/ChangeAction.h"
#include "undo/ChangeRowAction.h"
#include "undo/InsertAction.h"
#include "undo/MoveAction.h"
#include "undo/RemoveAction.h"
#include "undo/UndoStack.h"

#include <algorithm>
#include <numeric>

namespace {

// The list as one entry's replay finds it, twice: its rows in the order the entry was recorded in and
// in the order they stand in after the reorder, each row by an identity of its own.
class Frame
{
public:
    explicit Frame(const QList<int>& newPlaces) : recorded(newPlaces.size()), present(newPlaces.size())
    {
        std::iota(recorded.begin(), recorded.end(), 0);
        for (int row = 0; row < newPlaces.size(); ++row)
            present[newPlaces.at(row)] = row;
        nextRow = static_cast<int>(newPlaces.size());
    }

    // The present place of the row recorded at place; a place that names no row stays as it was.
    int presentPlace(int place) const
    {
        return place >= 0 && place < recorded.size() ? static_cast<int>(present.indexOf(recorded.at(place)))
                                                     : place;
    }

    // The replay takes the row at place out; answers its present place.
    int takeOut(int place)
    {
        const int now = presentPlace(place);
        if (place >= 0 && place < recorded.size()) {
            recorded.removeAt(place);
            present.removeAt(now);
        }
        return now;
    }

    // The replay puts a row in at place; it goes in before the row it is put in before, there as here.
    int putIn(int place)
    {
        const int now = place < recorded.size() ? presentPlace(place) : static_cast<int>(present.size());
        recorded.insert(std::clamp(place, 0, static_cast<int>(recorded.size())), nextRow);
        present.insert(std::clamp(now, 0, static_cast<int>(present.size())), nextRow);
        ++nextRow;
        return now;
    }

private:
    QList<int> recorded;
    QList<int> present;
    int nextRow = 0;
};

// Rewrites one entry of the list for the present order and moves the frame on past its replay; false
// when the replay puts back the whole list as recorded, after which the entries further on need no
// rewrite. A list's changes of contents are of a row or of the whole list: no list that is reordered
// this way records a cell or a column.
bool rewrite(UndoableAction& entry, Frame& frame)
{
    if (auto* change = dynamic_cast<ChangeAction*>(&entry)) {
        if (change->action.compare(QLatin1String("Contents"), Qt::CaseInsensitive) == 0)
            return false;
        change->pos = frame.presentPlace(change->pos);
    } else if (auto* insert = dynamic_cast<InsertAction*>(&entry)) {
        insert->pos = frame.takeOut(insert->pos);
        insert->selectAfter = frame.presentPlace(insert->selectAfter);
    } else if (auto* remove = dynamic_cast<RemoveAction*>(&entry)) {
        remove->pos = frame.putIn(remove->pos);
    } else if (auto* move = dynamic_cast<MoveAction*>(&entry)) {
        // The moved row goes back in before the row it was moved back before.
        const int from = frame.takeOut(move->newPos);
        move->newPos = from;
        move->oldPos = frame.putIn(move->oldPos);
        move->originalPos = frame.presentPlace(move->originalPos);
    } else if (auto* changeRow = dynamic_cast<ChangeRowAction*>(&entry)) {
        changeRow->oldPos = frame.presentPlace(changeRow->oldPos);
        changeRow->newPos = frame.presentPlace(changeRow->newPos);
    }
    return true;
}

} // namespace

void ReorderedRows::rewriteHistory(UndoStack& stack, const UndoProvider& list, const QList<int>& newPlaces)
{
    const int count = static_cast<int>(stack.actions.size());
    // The undone side from the present back, the redone side from the present on.
    Frame back(newPlaces);
    for (int entry = stack.index; entry >= 0; --entry)
        if (stack.actions[entry]->sender == &list && !rewrite(*stack.actions[entry], back))
            break;
    Frame ahead(newPlaces);
    for (int entry = stack.index + 1; entry < count; ++entry)
        if (stack.actions[entry]->sender == &list && !rewrite(*stack.actions[entry], ahead))
            break;
}
