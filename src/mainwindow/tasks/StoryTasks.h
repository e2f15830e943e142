#pragma once

class OutlineWindow;

// The story-task checklist: one row of the task list per task, added, ticked and deleted with undo; the
// list never loses its last row nor stays without a selection.
namespace StoryTasks {

// Inserts an empty task after the selected one and readies the title field for it.
void addTask(OutlineWindow& window);
// Deletes the selected task; the only task is emptied instead.
void deleteTask(OutlineWindow& window);
// The list's selection change: records "Change Task" for a user's change and loads the task's fields.
void STList_Change(OutlineWindow& window);

} // namespace StoryTasks

void installStoryTasks(OutlineWindow& window);
