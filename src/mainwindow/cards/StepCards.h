#pragma once

#include <QString>

class OutlineWindow;

// The step-card canvas in the main window: its operations under the names the step loader calls, what it
// reads of the window, and the answers to a Shift-click, a drag in progress and a drop.
void installStepCards(OutlineWindow& window);

namespace StepCards {

// Moves step row `dragged` so that it lands before the row at `insertAt` (counted before the move; the
// row count means after the last), cell by cell, as one "Drag Step Card" undo entry.
void dropStep(OutlineWindow& window, int dragged, int insertAt);
// The status-bar text of a drag in progress; empty for none.
QString dragText(int dragged, int insertAt, int stepCount);

} // namespace StepCards
