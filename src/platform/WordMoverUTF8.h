#pragma once

#include <QString>

// The spelling splitter: walks a text by code point and yields, in order, the runs between separator
// characters with their offset and length in the text's own units. A run is empty where two separators
// meet; callers that want words pass over those. The separators are the control characters but the line
// feed, the space, most ASCII punctuation (not the apostrophe or the tilde), the typographic double
// quotes, the low single quote, the bullet and the en dash; letters, digits, "'", "~" and "£" join words.
class WordMoverUTF8
{
public:
    WordMoverUTF8() = default;
    explicit WordMoverUTF8(const QString& text) : mText(text) {}

    // Starts over on a new text.
    void setData(const QString& text);

    // Moves to the next run; False once the text is used up.
    bool MoveNext();
    // The current run: its first unit's offset (0-based) and its length.
    qsizetype Start() const { return mStart; }
    qsizetype Length() const { return mLength; }
    QString Word() const { return mText.mid(mStart, mLength); }

    static bool isSeparator(char32_t codePoint);

private:
    QString mText;
    qsizetype mNext = 0;
    qsizetype mStart = 0;
    qsizetype mLength = 0;
    bool mDone = false;
};
