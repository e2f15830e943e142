#pragma once

#include <QString>

class QWidget;

namespace Methods {

// The program-wide message box: fills the message window and shows it modally within the parent.
// Icon kinds: 0 "Note", 1 "Caution", 2 "Stop". Returns True once the window has closed.
bool showMsgBox(const QString& windowTitle, const QString& heading, const QString& explanation, int iconKind,
                const QString& button1Caption, QWidget* parent, bool showSecondButton);

} // namespace Methods
