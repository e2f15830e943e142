#pragma once

#include <QString>

// Edits of a step's characters text (records ended by "|", NUL, "|"; seven fields joined by "^", NUL,
// "^"; the key sixth, the selected flag seventh) that keep every other record byte for byte.
namespace StepCharactersText {

// The records whose key is not the given one, each with its terminator; a trailing piece without a
// terminator is no record and goes.
QString without(const QString& text, const QString& key);

// Every record with fields 1 to 6 unchanged and its flag "0", then the new record of the name and key,
// with four empty answers, flagged "1".
QString withAdded(const QString& text, const QString& name, const QString& key);

} // namespace StepCharactersText
