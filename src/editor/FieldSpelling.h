#pragma once

#include <QString>

class CanvasField;
struct CaretWord;

// A field's live spelling: the marks its records carry for the words the dictionary rejects, and the word
// at the caret that the context menu, the spell check and the thesaurus work on.
class FieldSpelling
{
public:
    explicit FieldSpelling(CanvasField& field);

    // Checks the line's words; caretWords: the line's characters are drawn, so the caret's word is kept
    // unmarked and flagged.
    void markLine(int start, int line, bool caretWords);
    // Whether the caret lies in the word whose mark begins at the position: that word shows no mark yet.
    bool caretInWord(int position) const;
    // Re-checks the lines in view (and the one above) after the word lists changed, flagging only the
    // words whose verdict changed for redrawing.
    void spellUpdate();
    // Records the word at the caret in spellSelStart, spellLength and spellWord (0, 0, empty: none).
    void setWord();
    // The word at the caret of a context click: True when the dictionary rejects it, with its mark shown
    // and SpellingModule::suggestions filled.
    bool isMisspelled();

    bool liveSpell = false;
    // Marks even the caret's word on the next drawing.
    bool updateSpell = false;
    int spellSelStart = 0;
    int spellLength = 0;
    QString spellWord;

private:
    void checkSpelling(const QString& text, int start);
    // Flags the caret's word at the position as stale on screen when the caret is in it.
    bool inWord(int position);
    void record(const CaretWord& word);

    CanvasField& mField;
};
