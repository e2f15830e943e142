#pragma once

#include <QString>

class OutlineWindow;

// Replacing the open project with a new, untitled one: one empty step and one empty task, empty panels,
// the document settings reset as the reset preferences ask, not modified and with no undo history.
namespace NewProject {

void NewFile(OutlineWindow& window);
// File > New and the toolbar's new-project button: offers to save a modified project first, then posts
// "NewFile"; a cancelled or failed save posts nothing.
void requestNewFile(OutlineWindow& window);

// The question of the save offer.
inline const QString saveFirstQuestion = QStringLiteral("Do you want to save changes first?");

} // namespace NewProject
