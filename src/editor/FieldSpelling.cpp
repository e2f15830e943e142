#include "editor/FieldSpelling.h"

#include "editor/CanvasField.h"
#include "editor/CaretWord.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/WordMoverUTF8.h"
#include "text/SpellingModule.h"

// Live spelling keeps its marks in the records: misSpelled and wordLength on every character of a
// rejected word, unMarked where the mark on screen is stale, so the renderer redraws that line.

namespace {

void setMark(CharPropsStore& props, int first, int count, bool misspelled, int wordLength, bool stale)
{
    const int bound = static_cast<int>(props.size()) - 1;
    for (int p = first; p < first + count && p <= bound; ++p) {
        props[p].misSpelled = misspelled;
        props[p].wordLength = wordLength;
        props[p].unMarked = stale;
    }
}

} // namespace

FieldSpelling::FieldSpelling(CanvasField& field) : mField(field) {}

void FieldSpelling::checkSpelling(const QString& text, int start)
{
    withTrail("CanvasField.checkSpelling", [&] {
        CharPropsStore& props = mField.props;
        const int bound = mField.propsBound();
        for (int p = std::max(start, 1); p < start + text.size() && p <= bound; ++p) {
            props[p].misSpelled = false;
            props[p].unMarked = false;
        }
        WordMoverUTF8 words(text);
        while (words.MoveNext()) {
            if (words.Length() == 0 || SpellingModule::gotWord(words.Word()))
                continue;
            const int n = static_cast<int>(words.Length());
            const int first = start + static_cast<int>(words.Start());
            for (int p = std::max(first, 1); p < first + n && p <= bound; ++p) {
                props[p].misSpelled = true;
                props[p].wordLength = n;
            }
        }
    });
}

// The caret's word is not marked while it is typed: its mark shows once the caret leaves it, when the
// line is drawn again because the word stays flagged as stale.
bool FieldSpelling::inWord(int position)
{
    return withTrail("CanvasField.inWord", [&] {
        if (!caretInWord(position))
            return false;
        CharPropsStore& props = mField.props;
        const int length = props[position].wordLength;
        for (int p = position; p < position + length && p <= mField.propsBound(); ++p)
            props[p].unMarked = true;
        return true;
    });
}

bool FieldSpelling::caretInWord(int position) const
{
    if (position < 1 || position > mField.propsBound())
        return false;
    const int length = mField.props[position].wordLength;
    return position <= mField.SelStart && mField.SelStart <= position + length;
}

void FieldSpelling::markLine(int start, int line, bool caretWords)
{
    if (!liveSpell)
        return;
    const QString text = mField.renderer().textOnline.value(line);
    checkSpelling(text, start);
    if (!caretWords)
        return;
    // Each run of marked characters is one word to the drawing, however many words the check found in it.
    const int last = start + static_cast<int>(text.size()) - 1;
    bool previousMarked = false;
    for (int p = start; p <= last; ++p) {
        const bool marked = mField.props[std::clamp(p, 0, mField.propsBound())].misSpelled;
        if (marked && !previousMarked)
            inWord(p);
        previousMarked = marked;
    }
}

void FieldSpelling::spellUpdate()
{
    withTrail("CanvasField.spellUpdate", [&] {
        const QList<int>& nLines = mField.nLines;
        const int firstline = mField.firstline;
        const int lastline = mField.lastline;
        const int entries = static_cast<int>(nLines.size());
        const int fromLine = firstline - 1 >= 1 ? firstline - 1 : firstline;
        if (fromLine < 0 || fromLine >= entries)
            return;
        int end = nLines.last();
        if (lastline + 1 >= 1 && lastline + 1 < entries)
            end = nLines.at(lastline + 1);
        else if (lastline >= 1 && lastline < entries)
            end = nLines.at(lastline);
        const int start = std::max(nLines.at(fromLine), 1);
        const QString text = mField.Text().mid(start - 1, std::max(end - start, 0));
        WordMoverUTF8 words(text);
        while (words.MoveNext()) {
            const int n = static_cast<int>(words.Length());
            const int P = start + static_cast<int>(words.Start());
            if (n == 0 || P > mField.propsBound())
                continue;
            const bool accepted = SpellingModule::gotWord(words.Word());
            const bool marked = mField.props[P].misSpelled;
            if (accepted && marked)
                setMark(mField.props, P, n, false, 0, true);
            else if (!accepted && !marked)
                setMark(mField.props, P, n, true, n, true);
        }
    });
}

void FieldSpelling::setWord()
{
    withTrail("CanvasField.setWord", [&] { record(CaretWord::of(mField)); });
}

void FieldSpelling::record(const CaretWord& word)
{
    spellSelStart = word.start;
    spellLength = word.length;
    spellWord = word.text;
}

bool FieldSpelling::isMisspelled()
{
    return withTrail("CanvasField.isMisspelled", [&] {
        // An empty word is no word: the dictionary would reject it and offer to learn "".
        const CaretWord word = CaretWord::of(mField);
        if (word.start < 1 || word.length == 0)
            return false;
        if (SpellingModule::gotWord(word.text)) {
            record({});
            return false;
        }
        record(word);
        if (liveSpell) {
            {
                const FlagGuard markEvenAtCaret(updateSpell, true);
                mField.renderer().renderText(true);
            }
            mField.SetPic();
        }
        SpellingModule::suggest(spellWord, true);
        return true;
    });
}
