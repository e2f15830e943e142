#pragma once

#include "platform/DesktopKeyboard.h"

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace Methods {

// The program-wide message box: fills the message window and shows it modally within the parent.
// Icon kinds: 0 "Note", 1 "Caution", 2 "Stop"; any other kind leaves the box without an icon.
// Returns True once the window has closed, whichever button closed it. A message that answers the writer's
// own gesture (a chooser, a menu command) opens forTheWriter, with the keyboard.
bool showMsgBox(const QString& windowTitle, const QString& heading, const QString& explanation, int iconKind,
                const QString& button1Caption, QWidget* parent, bool showSecondButton,
                DesktopKeyboard::Opening opening = DesktopKeyboard::Opening::byItself);

// Asks the yes/no question named by the key ("SpellCheck", "SpellCheckStart", "DeleteScene"); True only
// when the user pressed "Yes".
bool Confirm(const QString& key);
// How the question dialog is run; tests replace it so that nothing blocks (empty puts exec() back).
void setConfirmRunner(std::function<void(QMessageBox&)> runner);
// Runs another question box the way Confirm runs its own, through the same replaceable runner.
void runQuestion(QMessageBox& dialog, DesktopKeyboard::Opening opening = DesktopKeyboard::Opening::byItself);

// Shows the save prompt with the question, centred on the main window, and returns its answer:
// 0 Save, 1 Don't Save, 2 Cancel.
int SaveChanges(const QString& question);

} // namespace Methods
