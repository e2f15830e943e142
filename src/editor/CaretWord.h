#pragma once

#include <QString>

class CanvasField;

// The word that holds a field's caret, as the context menu, the spell check and the thesaurus take it:
// the run around the caret between break characters, less a pair of enclosing single quotes.
struct CaretWord
{
    int start = 0; // 0: no word
    int length = 0;
    QString text;

    static CaretWord of(const CanvasField& field);
};
