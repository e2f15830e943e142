/*
 * Compares the dictionary's verdicts with the marks in the field's records and rewrites those that
 * differ. markChangedView first compares the field with a snapshot of its last marking; on a
 * difference, or with lines deferred, it goes on to markView, which picks the lines and hands them
 * to checkSpelling. hiddenMarkIn and pictureOutdated only read the marks, to tell which are hidden
 * or which pictures are stale. isMisspelled records the caret's word before it redraws and fetches
 * suggestions. Positions count from 1, so the character at offset i of a line has its record at
 * start + i.
 */
#include "editor/FieldSpelling.h"

#include "editor/CanvasField.h"
#include "editor/CaretWord.h"
#include "editor/RecordEdits.h"
#include "editor/lineProps.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/WordMoverUTF8.h"
#include "text/SpellingModule.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

// Live spelling keeps its marks in the records: misSpelled and wordLength on every character of a
// rejected word. The marks are made where the text changes, as the lines come into view; the drawing only
// reads them, and redraws a line whose records hold other marks than its picture shows.

namespace {

void setMark(RecordEdits props, int first, int count, bool misspelled, int wordLength)
{
    const int bound = static_cast<int>(props.size()) - 1;
    for (int p = first; p < first + count && p <= bound; ++p) {
        props[p].misSpelled = misspelled;
        props[p].wordLength = wordLength;
    }
}

} // namespace

FieldSpelling::FieldSpelling(CanvasField& field) : mField(field) {}

bool FieldSpelling::checkSpelling(const QString& text, int start)
{
    return withTrail("CanvasField.checkSpelling", [&] {
        // Each character's mark as the dictionary gives it: the length of its rejected word, 0 for none.
        std::vector<int> lengths(static_cast<std::size_t>(text.size()), 0);
        WordMoverUTF8 words(text);
        while (words.MoveNext()) {
            if (words.Length() == 0 || SpellingModule::gotWord(words.Word()))
                continue;
            // Word offsets count from 0 within the text: with start 11, a rejected word of length
            // 3 at offset 4 fills lengths[4] to lengths[6], which the loop below carries to
            // records 15 to 17.
            const auto first = lengths.begin() + static_cast<qsizetype>(words.Start());
            std::fill(first, first + static_cast<qsizetype>(words.Length()),
                      static_cast<int>(words.Length()));
        }
        bool changed = false;
        RecordEdits props(mField);
        const int bound = mField.propsBound();
        for (int p = std::max(start, 1); p < start + text.size() && p <= bound; ++p) {
            const int length = lengths[static_cast<std::size_t>(p - start)];
            const CharacterFields& now = std::as_const(props)[p];
            // An unmarked record may keep an old wordLength, so lengths are compared only on
            // marked ones; otherwise leftovers would be reported as changes.
            if (now.misSpelled == (length > 0) && (length == 0 || now.wordLength == length))
                continue;
            changed = true;
            props[p].misSpelled = length > 0;
            if (length > 0)
                props[p].wordLength = length;
        }
        return changed;
    });
}

bool FieldSpelling::caretInWord(int position) const
{
    if (position < 1 || position > mField.propsBound())
        return false;
    const int length = mField.characterFields(position).wordLength;
    // Both ends count: a word at 5 with length 3 fills 5 to 7, and SelStart from 5 to 8 matches, 8
    // being right after it.
    return position <= mField.SelStart && mField.SelStart <= position + length;
}

bool FieldSpelling::hidesMarkAt(int position) const
{
    return caretInWord(position) && !updateSpell;
}

// Each run of marked characters is one word to the drawing, however many words the check found in it.
int FieldSpelling::hiddenMarkIn(int start, int length) const
{
    if (!liveSpell)
        return 0;
    bool previousMarked = false;
    for (int p = start; p < start + length; ++p) {
        // The clamp covers only this read; hidesMarkAt gets the plain p and answers false outside
        // 1 to propsBound, which leaves 0 free to mean none.
        const bool marked = mField.characterFields(std::clamp(p, 0, mField.propsBound())).misSpelled;
        if (marked && !previousMarked && hidesMarkAt(p))
            return p;
        previousMarked = marked;
    }
    return 0;
}

bool FieldSpelling::marksMoved(const lineProps& cached, int start) const
{
    const int count = static_cast<int>(cached.props.size());
    for (int i = 0; i < count; ++i) {
        const charProps& drawn = cached.props.at(i);
        // Marks only: the line numbers a read would pay into the records are not needed.
        const CharacterFields& now =
            mField.characterFieldsOwingShift(std::clamp(start + i, 0, mField.propsBound()));
        if (drawn.misSpelled != now.misSpelled || (now.misSpelled && drawn.wordLength != now.wordLength))
            return true;
    }
    return false;
}

bool FieldSpelling::pictureOutdated(const lineProps& cached, int start) const
{
    if (!liveSpell)
        return false;
    // hiddenMark is an offset from the line's start, negative for none. Only a hidden mark that
    // must now appear counts; the caret entering a word whose mark is drawn does not by itself
    // outdate the picture.
    if (cached.hiddenMark >= 0 && !hidesMarkAt(start + cached.hiddenMark))
        return true;
    return marksMoved(cached, start);
}

void FieldSpelling::setLiveSpell(bool on)
{
    liveSpell = on;
    mField.editPass().wakeTypingTimer();
}

void FieldSpelling::deferLine(int line)
{
    if (!liveSpell)
        return;
    // A character typed at a line's start or end can move its word to the line above or below.
    if (mDeferredFrom > mDeferredTo) {
        mDeferredFrom = line - 1;
        mDeferredTo = line + 1;
    } else {
        mDeferredFrom = std::min(mDeferredFrom, line - 1);
        mDeferredTo = std::max(mDeferredTo, line + 1);
    }
}

bool FieldSpelling::markView(bool recheck)
{
    return withTrail("CanvasField.markView", [&] {
        if (!liveSpell || !mField.isOpen() || mField.lines < 1)
            return false;
        const auto [first, last] = mField.viewport().linesInView();
        const int length = mField.textLength();
        // A picture is found where its line began when it was drawn, or where an edit before the line
        // has moved that beginning.
        QHash<int, const lineProps*> pictured;
        for (const std::shared_ptr<lineProps>& cached : std::as_const(mField.renderer().oldLineProps)) {
            if (!cached)
                continue;
            pictured.insert(cached->start, cached.get());
            // A startFromEnd of 60 gives 40 in a text of 100 and 45 once five characters went in
            // before the line. Should two pictures claim one start, the later insert wins, and the
            // text comparison below catches a wrong match.
            pictured.insert(length - cached->startFromEnd, cached.get());
        }
        // Takes the waiting range and empties it in one step, after the early return, so a field
        // that cannot be marked yet keeps its deferred lines.
        const int deferredFrom = std::exchange(mDeferredFrom, 1);
        const int deferredTo = std::exchange(mDeferredTo, 0);
        bool changed = false;
        for (int line = std::max(first - 1, 1); line <= std::min(last + 1, mField.lines); ++line) {
            const int start = mField.nLines.at(line);
            const QString text = mField.getTextOnLine(line);
            const lineProps* cached = pictured.value(start);
            const bool deferred = deferredFrom <= line && line <= deferredTo;
            // A deferred line is checked even when its picture matches, because that picture may
            // have been drawn before the dictionary saw the typed text.
            if (!recheck && !deferred && cached && cached->text == text && !marksMoved(*cached, start))
                continue;
            // The check stands before the ||, so it still runs once changed is true.
            changed = checkSpelling(text, start) || changed;
        }
        return changed;
    });
}

namespace {

using LinePictures = QMap<int, std::shared_ptr<lineProps>>;

} // namespace

FieldSpelling::ViewState::Picture FieldSpelling::pictureOf(int line, const lineProps* cached)
{
    return {line, cached, cached ? cached->text.size() : 0, cached ? cached->props.size() : 0};
}

FieldSpelling::ViewState::Layout FieldSpelling::layoutNow() const
{
    // Filled by position: this order must match the members of Layout, as swapped ints would
    // compile unnoticed.
    return {mField.textLength(), mField.lines,     mField.nLines.size(),
            mField.firstline,    mField.lastline, mField.viewport().upcomingFirstLine(),
            mField.height()};
}

bool FieldSpelling::showsMarkedView() const
{
    const LinePictures& cache = mField.renderer().oldLineProps;
    // With equal sizes settled first, recorded cannot run past its end below; both sides follow
    // the map's key order. Recorded pointers are compared, never followed, so they may outlive
    // their pictures.
    if (layoutNow() != mMarkedView.layout || std::cmp_not_equal(cache.size(), mMarkedView.pictures.size()))
        return false;
    auto recorded = mMarkedView.pictures.cbegin();
    for (auto it = cache.cbegin(); it != cache.cend(); ++it, ++recorded) {
        if (pictureOf(it.key(), it.value().get()) != *recorded)
            return false;
    }
    return true;
}

void FieldSpelling::recordView()
{
    const LinePictures& cache = mField.renderer().oldLineProps;
    mMarkedView.layout = layoutNow();
    mMarkedView.pictures.clear();
    for (auto it = cache.cbegin(); it != cache.cend(); ++it)
        mMarkedView.pictures.push_back(pictureOf(it.key(), it.value().get()));
}

bool FieldSpelling::markChangedView()
{
    if (!liveSpell)
        return false;
    if (mDeferredFrom > mDeferredTo && showsMarkedView())
        return false;
    // The snapshot is taken before marking, so pictures remade afterwards to show new marks differ
    // from it and get another look on the next call.
    recordView();
    return markView(false);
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
        // end is exclusive, the start of the line after the range: start 41 and end 90 take 49
        // characters, positions 41 to 89.
        const QString text = mField.Text().mid(start - 1, std::max(end - start, 0));
        WordMoverUTF8 words(text);
        while (words.MoveNext()) {
            const int n = static_cast<int>(words.Length());
            const int P = start + static_cast<int>(words.Start());
            if (n == 0 || P > mField.propsBound())
                continue;
            const bool accepted = SpellingModule::gotWord(words.Word());
            const bool marked = mField.characterFields(P).misSpelled;
            // The word's first record speaks for the whole word, and records are edited only when
            // verdict and mark disagree.
            if (accepted && marked)
                setMark(RecordEdits(mField), P, n, false, 0);
            else if (!accepted && !marked)
                setMark(RecordEdits(mField), P, n, true, n);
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
                // While the flag is set hidesMarkAt answers false, so this drawing includes the
                // mark of the word the caret is in.
                const FlagGuard markEvenAtCaret(updateSpell, true);
                mField.renderer().renderText(true);
            }
            mField.SetPic();
        }
        SpellingModule::suggest(spellWord, true);
        return true;
    });
}
