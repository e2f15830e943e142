#pragma once

#include <QString>

#include <vector>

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
    // markView(false) for a timer's tick: only when the text, the layout, the view or the line pictures
    // changed since the last tick that marked, or lines wait deferred; an idle field costs a look at its
    // line pictures and nothing more.
    bool markChangedView();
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

    // Turns live spelling on or off; the typing timer's next tick marks what the field shows.
    void setLiveSpell(bool on);

    bool liveSpell = false;
    // Shows even the caret's word's mark on the next drawing.
    bool updateSpell = false;
    int spellSelStart = 0;
    int spellLength = 0;
    QString spellWord;

private:
    // What markView reads of the field, short of the characters: the text's length, the layout, the view
    // and each line picture's identity with the sizes of its text and records. A picture is made anew, or
    // grows, whenever the text or the records it shows change.
    struct ViewState
    {
        struct Layout
        {
            int textLength = 0;
            int lines = 0;
            qsizetype lineStarts = 0;
            int firstLine = 0;
            int lastLine = 0;
            int upcomingFirstLine = 0;
            int height = 0;
            bool operator==(const Layout&) const = default;
        };
        struct Picture
        {
            int line = 0;
            const lineProps* cached = nullptr;
            qsizetype textSize = 0;
            qsizetype records = 0;
            bool operator==(const Picture&) const = default;
        };
        Layout layout;
        std::vector<Picture> pictures;
    };
    static ViewState::Picture pictureOf(int line, const lineProps* cached);
    ViewState::Layout layoutNow() const;
    // Whether the field is still as markChangedView last marked it: read in place, as an idle field's
    // every tick asks.
    bool showsMarkedView() const;
    void recordView();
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
    // The field as markChangedView last marked it.
    ViewState mMarkedView;
};
