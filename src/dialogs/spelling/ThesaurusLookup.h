#pragma once

#include <QString>

class CanvasField;
class QWidget;

// The thesaurus as the windows use it: the loaded table installed for the lookups, and a word's entry
// written into a read-only styled field.
namespace ThesaurusLookup {

// Writes the entry of the word's headword into the field, styled; the number of senses. A thesaurus not yet
// read is read first; while it is missing a note over the parent says so, the field stays as it is and the
// answer is -1.
int show(const QString& word, CanvasField& target, QWidget* parent);

} // namespace ThesaurusLookup
