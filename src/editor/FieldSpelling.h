#pragma once

#include <QString>

class CanvasField;
class lineProps;
struct CaretWord;

// A field's live spelling: the marks its records carry for the words the dictionary rejects, and the word
// at the caret that the context menu, the spell check and the thesaurus work on.
class FieldSpelling
{
public:
    explicit FieldSpelling(CanvasField& field);

    // Marks the rejected words of the lines the next drawing shows (with the lines just above and below
    // them) whose marks may be out of date: a line whose text or records changed since its picture was
    // made, or that has no picture yet; with recheck, every line they show, as after the word lists changed.
    // Returns whether any mark changed.
    bool markView(bool recheck);
    // Leaves the line of a typed character, with its neighbours, to the next markView: the word being
    // typed shows no mark, and its line is drawn before the dictionary has seen it.
    void deferLine(int line);
    // Whether the drawing hides the mark of the word whose mark begins at the position: the caret is in
    // that word, or right after it, and no key asked for it to show.
    bool hidesMarkAt(int position) const;
    // The first character of the one mark that the drawing hides on the characters from start on, 0 when
    // it hides none.
    int hiddenMarkIn(int start, int length) const;
    // Whether a line's picture shows other marks than its records now ask for: a mark it hid now shows,
    // or the records were marked anew since it was made.
    bool pictureOutdated(const lineProps& cached, int start) const;
    // Re-checks the lines in view (and the one above) after the word lists changed, changing only the
    // marks of the words whose verdict changed.
    void spellUpdate();
    // Records the word at the caret in spellSelStart, spellLength and spellWord (0, 0, empty: none).
    void setWord();
    // The word at the caret of a context click: True when the dictionary rejects it, with its mark shown
    // and SpellingModule::suggestions filled.
    bool isMisspelled();

    bool liveSpell = false;
    // Shows even the caret's word's mark on the next drawing.
    bool updateSpell = false;
    int spellSelStart = 0;
    int spellLength = 0;
    QString spellWord;

private:
    // Marks the line's rejected words and clears the rest; returns whether any record changed.
    bool checkSpelling(const QString& text, int start);
    bool caretInWord(int position) const;
    // Whether the records of a line hold other marks than when its picture was made.
    bool marksMoved(const lineProps& cached, int start) const;
    void record(const CaretWord& word);

    CanvasField& mField;
    // The lines deferLine left unchecked, none when the first is past the last.
    int mDeferredFrom = 1;
    int mDeferredTo = 0;
};
