#include "SmartBreakScriptSession.h"
#include "support/LaidOutAnew.h"

#include "editor/CanvasField.h"

#include <QList>

#include <string>

using namespace LaidOutAnewCheck;

namespace {

// An element key as the writer gives it, at a place relative to a paragraph's end.
struct ElementKey
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int beforeTheEnd;
};

// The thirty-page fixture in four steps, some fifty pages with smart breaks in the full script: every
// element key that opens a paragraph lays it out as the same text laid out anew, and a second layout of it
// from the same start, as the key once made, changes nothing.
class ElementBreakLayoutsSession : public SmartBreakScriptSession
{
protected:
    // The key at every paragraph end from the position on (less its offset), each followed by an Undo.
    void sweep(const ElementKey& key, int from);
    // Where the script's last quarter starts.
    int lastQuarterStart() const;

private:
    void caretTo(int position);
    void expectLaidOutOnce(const std::string& after);
};

int ElementBreakLayoutsSession::lastQuarterStart() const
{
    return static_cast<int>(script().Text().size() * 3 / 4);
}

// Walked there with the arrow keys from where the caret stands, a few lines above.
void ElementBreakLayoutsSession::caretTo(int position)
{
    CanvasField& field = script();
    const int line = field.getLine(position);
    for (int k = 0; field.currentline < line && k < 5'000; ++k)
        press(Qt::Key_Down);
    for (int k = 0; field.currentline > line && k < 5'000; ++k)
        press(Qt::Key_Up);
    press(Qt::Key_End);
    for (int k = 0; field.SelStart > position && k < 200; ++k)
        press(Qt::Key_Left);
    for (int k = 0; field.SelStart < position && k < 200; ++k)
        press(Qt::Key_Right);
    ASSERT_EQ(field.SelStart, position);
}

void ElementBreakLayoutsSession::sweep(const ElementKey& key, int from)
{
    SCOPED_TRACE(key.name);
    QList<int> places;
    const QString text = script().Text();
    for (qsizetype k = text.indexOf(QChar(paragraphBreak), from); k >= 0;
         k = text.indexOf(QChar(paragraphBreak), k + 1)) {
        const int place = static_cast<int>(k) + 1 - key.beforeTheEnd;
        const bool inItsParagraph =
            place > 1 && !text.mid(place - 2, key.beforeTheEnd + 1).contains(QChar(paragraphBreak));
        if (inItsParagraph && (places.isEmpty() || place > places.last()))
            places << place;
    }
    ASSERT_GE(places.size(), 30);
    press(Qt::Key_Home, Qt::ControlModifier);
    // Each key is undone, so the places found first stay where they were.
    for (const int place : places) {
        SCOPED_TRACE("at " + std::to_string(place));
        ASSERT_NO_FATAL_FAILURE(caretTo(place));
        press(key.key, key.modifiers);
        ASSERT_NO_FATAL_FAILURE(expectLaidOutOnce(key.name));
        ASSERT_NO_FATAL_FAILURE(expectLaidOutAsAnew(key.name));
        press(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_NO_FATAL_FAILURE(expectLaidOutAsAnew(std::string("the Undo of ") + key.name));
        ASSERT_EQ(script().Text(), text) << "the Undo took the key back";
    }
}

// Right after the key, as the second of the two layouts a key once made would: from the page above the
// new paragraph's break, over the same text.
void ElementBreakLayoutsSession::expectLaidOutOnce(const std::string& after)
{
    CanvasField& field = script();
    const Layout typed = layoutOf(field);
    const RecordMarks typedMarks = recordMarksOf(field);
    const int caretLine = field.currentline;
    field.currentline = field.getLine(field.paragraphRecordAt(field.SelStart));
    field.wrapText(QString(), false, 0);
    field.currentline = caretLine;
    const Layout again = layoutOf(field);
    ASSERT_TRUE(typed == again) << after << ", laid out again: " << firstDifference(field, typed, again);
    const RecordMarks againMarks = recordMarksOf(field);
    ASSERT_TRUE(typedMarks == againMarks)
        << after << ", laid out again: " << marksApart(typedMarks, againMarks);
}

constexpr ElementKey plainReturn{"a Return at a paragraph's end", Qt::Key_Return, Qt::NoModifier, 0};
constexpr ElementKey returnsInside[] = {
    {"a Return seven characters before a paragraph's end", Qt::Key_Return, Qt::NoModifier, 7},
    {"a Return thirty characters before a paragraph's end", Qt::Key_Return, Qt::NoModifier, 30},
};
// Tab after an Action opens a Character, after a Character a Parenthetical in its brackets; Return after a
// Character opens its Dialogue. A heading keeps with what follows it, and a Transition and a Parenthetical
// inside a line are formatted unlike any paragraph they are typed after.
constexpr ElementKey newElements[] = {
    {"a Tab at a paragraph's end", Qt::Key_Tab, Qt::NoModifier, 0},
    {"Ctrl+3 at a paragraph's end", Qt::Key_3, Qt::ControlModifier, 0},
    {"Ctrl+1 at a paragraph's end", Qt::Key_1, Qt::ControlModifier, 0},
    {"Ctrl+4 at a paragraph's end", Qt::Key_4, Qt::ControlModifier, 0},
    {"Ctrl+6 at a paragraph's end", Qt::Key_6, Qt::ControlModifier, 0},
};

} // namespace

WRITER_SCENARIO_OF(ElementBreakLayoutsSession, ElementBreakLayouts, keysInTheLastStepOnItsOwn)
{
    fillTheFixture();
    ASSERT_NO_FATAL_FAILURE(showView(false));
    ASSERT_NO_FATAL_FAILURE(expectLaidOutAsAnew("the view's own layout"));
    ASSERT_NO_FATAL_FAILURE(sweep(plainReturn, 1));
    for (const ElementKey& key : returnsInside)
        ASSERT_NO_FATAL_FAILURE(sweep(key, 1));
    for (const ElementKey& key : newElements)
        ASSERT_NO_FATAL_FAILURE(sweep(key, 1));
}

WRITER_SCENARIO_OF(ElementBreakLayoutsSession, ElementBreakLayouts, returnsInTheFullScriptsLastQuarter)
{
    fillTheFixture();
    ASSERT_NO_FATAL_FAILURE(showView(true));
    ASSERT_NO_FATAL_FAILURE(expectLaidOutAsAnew("the view's own layout"));
    ASSERT_NO_FATAL_FAILURE(sweep(plainReturn, lastQuarterStart()));
    ASSERT_NO_FATAL_FAILURE(sweep(returnsInside[0], lastQuarterStart()));
}
