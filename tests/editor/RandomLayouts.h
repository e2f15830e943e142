#pragma once

#include "editor/CanvasFieldModel.h"

#include <QList>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

// Random scripts and the layouts the line breaker gives them, for checks that a change to the wrap keeps
// every line, page break and record where it was. Only std::mt19937's own sequence is drawn from, so a
// seed makes the same script on every platform.
namespace RandomLayouts {

// A script field on US Letter with one-inch margins and a random page height: paragraphs of random
// elements, spacing and indents, of a few words to tens of pages (one sentence mark or none in a long
// run), with empty paragraphs between some, laid out in full.
std::unique_ptr<CanvasFieldModel> randomScript(std::mt19937& random, bool smartBreaks);

// A screenplay of about that many pages in the same field: scenes of a heading, action and speeches
// (some with a parenthetical), spaced as a script is, laid out in full.
std::unique_ptr<CanvasFieldModel> screenplay(std::mt19937& random, int pages, int pageHeight,
                                             bool smartBreaks);

// Short Action paragraphs of one line each, spaced as the element is and without sentence ends, laid out in
// full: with smart breaks too, a page holds the same number of them and ends where the next no longer fits.
std::unique_ptr<CanvasFieldModel> oneLineParagraphs(int count, int pageHeight, bool smartBreaks);

// A scene of paragraphs of hundreds to a few thousand words (Action, Dialogue after its cue, a
// Parenthetical and General text, one of them indented) in the same field, spaced as their elements are and
// laid out in full.
std::unique_ptr<CanvasFieldModel> longParagraphs(std::mt19937& random, bool smartBreaks);

// One Action paragraph of that many words in the same field, spaced as the element is and laid out in full.
std::unique_ptr<CanvasFieldModel> oneParagraph(std::mt19937& random, int wordCount, int pageHeight,
                                               bool smartBreaks);

// Where the wrap after a key starts: at the page of the line 50 lines above the caret, as a typed key's
// wrap does, or at the page of the line above the edited one, as an element key's does with plain breaks.
enum class WrapStart
{
    aboveTheCaret,
    atTheEditedLine
};

// Text typed or pasted at a position, and the wrap the key gives it.
void typeIn(CanvasFieldModel& field, int at, const QString& inserted,
            WrapStart start = WrapStart::aboveTheCaret);

// The same text typed, laid out by a wrap that is not told where it went: the wrap a key's text takes when
// other code than the typing placed it, which measures every line from the wrap's start.
void typeInUnplaced(CanvasFieldModel& field, int at, const QString& inserted);

// The key that takes text away: Backspace, whose caret stands after the text, or Delete, whose caret stands
// before it.
enum class RemovalKey
{
    backspace,
    forwardDelete
};

// The count characters from a position taken away by the key, over a selection of them when more than one,
// and the wrap the key gives it.
void takeAway(CanvasFieldModel& field, int from, int count, RemovalKey key,
              WrapStart start = WrapStart::aboveTheCaret);

// The same characters taken away, laid out by a wrap that is not told where they were: the wrap a removal
// takes when other code than the key made it, which measures every line from the wrap's start.
void takeAwayUnplaced(CanvasFieldModel& field, int from, int count, RemovalKey key);

// The count characters before a position taken back, as Backspace over a selection of them does, and the
// wrap the key gives it.
void takeBack(CanvasFieldModel& field, int at, int count, WrapStart start = WrapStart::aboveTheCaret);

// A few words or a return typed or pasted at a random place, and the wrap a key gives it.
void randomEdit(CanvasFieldModel& field, std::mt19937& random, WrapStart start = WrapStart::aboveTheCaret);

// A key that adds or removes a line where a page ends: a return typed, or the character before the
// caret taken back, on the last or first line of a random page, and the wrap the key gives it.
void keyAtAPageEnd(CanvasFieldModel& field, std::mt19937& random, WrapStart start = WrapStart::aboveTheCaret);

// A few characters, or a return, taken back at a random place, and the wrap the key gives it.
void randomRemoval(CanvasFieldModel& field, std::mt19937& random, WrapStart start = WrapStart::aboveTheCaret);

// The field's text and formats laid out in full in a new field, whose records hold no layout yet.
std::unique_ptr<CanvasFieldModel> wholeWrapOf(const CanvasFieldModel& field);

// A record's place in the layout.
struct RecordPlace
{
    int line;
    bool lineStart;
    bool forceBreak;
    bool startsAPage;
    int element;
    int alignment;
    bool operator==(const RecordPlace&) const = default;
};

struct Layout
{
    QList<int> lineStarts;
    QList<int> pageAtLine;
    int pages;
    int blankLines;
    std::vector<RecordPlace> records;
    bool operator==(const Layout&) const = default;
};

Layout capture(const CanvasFieldModel& field);

// Where a key's lines and pages part from a whole wrap's, as a reader of the failure looks for it: the first
// line whose start or page differs, with the page counts; empty where they agree.
std::string linesApart(const Layout& typed, const Layout& whole);

// A digest of every value of a layout (FNV-1a), for layouts recorded once and checked against later.
std::uint64_t digest(const Layout& layout);

// The seeds a seeded check runs: count from first on, which CI runs, then as many more after them as the
// environment variable STORYLOOM_WRAP_SEEDS names, so that a sweep by hand widens the search and every
// seed it ran can be run again. The added seeds start at STORYLOOM_WRAP_FIRST_SEED when it is set, so that
// one seed a sweep found can be run alone after those of CI.
QList<unsigned> wrapSeeds(unsigned first, int count);

} // namespace RandomLayouts
