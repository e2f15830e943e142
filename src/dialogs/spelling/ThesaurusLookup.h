#pragma once

#include <QString>

class CanvasField;
class QWidget;

// The thesaurus as the windows use it: the loaded table installed for the lookups, and a word's entry
// written into a read-only styled field.
namespace ThesaurusLookup {

// Reads the thesaurus from the resources and installs it; True when it holds a headword.
bool load();

// Writes the entry of the word's headword into the field, styled; the number of senses. While the
// thesaurus is loading or missing a note over the parent says so, the field stays as it is and the answer
// is -1.
int show(const QString& word, CanvasField& target, QWidget* parent);

} // namespace ThesaurusLookup
