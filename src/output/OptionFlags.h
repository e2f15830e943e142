#pragma once

#include "platform/Dictionary.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// The remembered options of the output wizards: one preference per report kind holding a flag string,
// one character per option key of the preference's list, "1" chosen and "0" not. The lists are a stored
// format: a key moved or added changes what every "Prefs.dat" means.
namespace OptionFlags {

// The option keys of a remembered-options preference ("ExportOutline", "PrintArc", ...) in flag order;
// empty for any other name.
const QStringList& keysOf(const QString& preference);
// The export preference of a report kind: "ExportOutline" for the three outline kinds; empty for a kind
// the wizard does not know.
QString exportPreference(const QString& kind);
// The print preference of a report kind: "PrintOutline" for the three outline kinds, "Print" and the kind
// otherwise (a kind without a list stores an empty string there).
QString printPreference(const QString& kind);
// "1" when the options hold the key with a value that converts to True, "0" otherwise.
QString digit(const Dictionary<QVariant>& options, const QString& key);
// Whether the character at a 0-based position is on. Only the ASCII digits "1" to "9" are: a position past
// the end, "0", a letter and another script's digit are off.
bool isOn(const QString& flags, int position);

} // namespace OptionFlags
