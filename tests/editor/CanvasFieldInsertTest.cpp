/*
 * Checks what CanvasField::Insert does to text before it goes in and how typed letters are
 * capitalised. TypingFieldHost sets the field's options, loads text with a caret counted from 1,
 * and gives access to the undo entries; para turns the | of a literal into the field's paragraph
 * break. The insert tests compare the field with its undo entry, since text that was cleaned, cut
 * or given a space must be recorded as it went in. The capitalisation tests send one key after
 * another, because the outcome depends on what was typed before.
 */
#include "EditorTestSupport.h"
#include "TypingFieldHost.h"

#include "editor/RecordEdits.h"
#include "undo/ChangeAction.h"

#include <gtest/gtest.h>

namespace {

// One call of fitInsertBreaks: the field's text with its caret and selection length, the text
// about to go in, and what that text and the caret must be afterwards.
struct FitCase
{
    const char* name;
    QString text;
    int caret;
    int selection;
    QString inserted;
    QString fitted;
    int caretAfter;
};

} // namespace

// Line ends and tabs are normalised first, and the undo entry takes the caller's name or, when
// that is empty, "Insert".
TEST(CanvasFieldInsert, cleansTheTextAndNamesTheEntry)
{
    for (const bool multiline : {false, true}) {
        TypingFieldHost host([&](CanvasField& f) { f.Multiline = multiline; });
        host.load(QString(), 1);
        // The carriage return and line feed count as one break, which a single-line field turns
        // into a space; the tab turns into a space in both kinds of field.
        host.field->Insert(QStringLiteral("a\r\nb\tc"), QStringLiteral("Spelling Change"), false);
        EXPECT_EQ(host.field->Text(), multiline ? para("a|b c") : QStringLiteral("a b c"));
        ASSERT_NE(host.currentEntry(), nullptr);
        EXPECT_EQ(host.currentEntry()->menuText, QStringLiteral("Spelling Change"));
        // One style for each character that went in: five, not the six that were passed.
        EXPECT_EQ(host.currentEntry()->newStyle.size(), 5);
        host.uMgr().Undo();
        EXPECT_EQ(host.field->Text(), QString());
    }
    for (const auto& [given, named] : {std::pair{"", "Insert"}, std::pair{"Replace Text", "Replace Text"}}) {
        TypingFieldHost host;
        host.load(QStringLiteral("one two"), 5);
        host.field->setSelection(5, 3, false);
        host.field->Insert(QStringLiteral("six"), QString::fromLatin1(given), true);
        EXPECT_EQ(host.field->Text(), QStringLiteral("one six"));
        EXPECT_EQ(host.currentEntry()->menuText, QString::fromLatin1(named));
        host.uMgr().Undo();
        // Undo restores the selection as well as the replaced word.
        EXPECT_EQ(host.field->SelText, QStringLiteral("two"));
    }
}

TEST(CanvasFieldInsert, theLimitCutsTheText)
{
    struct Case
    {
        int selected;
        // The part of the inserted text that got in. The insert is at position 1, so it is looked
        // for at the front of the field.
        QString expectedTail;
    };
    // With 95 characters and a limit of 100 there is room for 5. Replacing 3 selected characters
    // leaves 92 and so makes room for 8.
    for (const auto& c : {Case{0, "abcde"}, Case{3, "abcdefgh"}}) {
        TypingFieldHost host([](CanvasField& f) { f.options().Limit = 100; });
        host.load(QString(95, QLatin1Char('x')), 1);
        if (c.selected > 0)
            host.field->setSelection(1, c.selected, false);
        host.field->Insert(QStringLiteral("abcdefghij"), QString(), false);
        EXPECT_EQ(host.field->Text().size(), 100);
        EXPECT_TRUE(host.field->Text().startsWith(c.expectedTail));
    }
    TypingFieldHost full([](CanvasField& f) { f.options().Limit = 3; });
    full.load(QStringLiteral("abc"), 4);
    full.field->Insert(QStringLiteral("d"), QString(), false);
    EXPECT_EQ(full.field->Text(), QStringLiteral("abc"));
    // When nothing fits, no empty entry may be left behind for Undo to step through.
    EXPECT_TRUE(full.uMgr().actions.empty());
}

TEST(CanvasFieldInsert, readOnlyFieldsTakeNothing)
{
    TypingFieldHost host([](CanvasField& f) { f.ReadOnly = true; });
    host.load(QStringLiteral("abc"), 1);
    host.field->Insert(QStringLiteral("x"), QString(), true);
    EXPECT_EQ(host.field->Text(), QStringLiteral("abc"));
    EXPECT_TRUE(host.uMgr().actions.empty());
}

// The space that smart replacement adds is part of the same entry, so one Undo removes word and
// space together.
TEST(CanvasFieldInsert, aSmartSpaceAtAParagraphStartJoinsTheEntry)
{
    TypingFieldHost host([](CanvasField& f) { f.SmartReplace = true; });
    host.load(QStringLiteral("world"), 1);
    host.field->Insert(QStringLiteral("hello"), QString(), false);
    EXPECT_EQ(host.field->Text(), QStringLiteral("hello world"));
    EXPECT_EQ(host.currentEntry()->newContents.toString(), QStringLiteral("hello "));
    // Five letters and the added space.
    EXPECT_EQ(host.currentEntry()->newStyle.size(), 6);
}

// In script text, breaks at the ends of an insert are dropped, kept or moved so that the insert
// does not leave an empty paragraph beside the breaks already there.
TEST(CanvasFieldInsert, scriptTextHasItsBreaksFitted)
{
    // At the start of a paragraph a leading break moves to the end, so WORD stands before "abcd".
    // With both breaks after the break in "ab|cd", the caret steps back from 4 to 3 and "|WORD"
    // goes in there, giving "ab|WORD|cd": the old break now closes WORD.
    const FitCase cases[] = {
        {"a lone break", "ab", 2, 0, "|", "|", 2},
        {"leading break mid-paragraph", "abcd", 3, 0, "|WORD", "WORD", 3},
        {"trailing break mid-paragraph", "abcd", 3, 0, "WORD|", "WORD", 3},
        {"trailing break at the start", "abcd", 1, 0, "WORD|", "WORD|", 1},
        {"leading break at the start", "abcd", 1, 0, "|WORD", "WORD|", 1},
        {"leading break after a break", "ab|cd", 4, 0, "|WORD", "WORD", 4},
        {"after the final break", "ab|", 4, 0, "|WORD", "|WORD", 4},
        {"both breaks after a break", "ab|cd", 4, 0, "|WORD|", "|WORD", 3},
        {"both breaks into an empty field", "", 1, 0, "|WORD|", "WORD", 1},
        {"over a selection between breaks", "ab|cd|ef", 4, 2, "|WORD|", "WORD", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
        host.load(para(c.text), c.caret, c.selection);
        QString fitted = para(c.inserted);
        // Changes the string it is given and may move the caret, but does not insert anything
        // itself, so both are checked here.
        host.field->editing().fitInsertBreaks(fitted);
        EXPECT_EQ(fitted, para(c.fitted));
        EXPECT_EQ(host.field->SelStart, c.caretAfter);
    }
}

struct CapitalCase
{
    const char* name;
    QString typed;
    QString expected;
};

TEST(CanvasFieldCapitalisation, firstLettersOfSentencesAndParagraphs)
{
    // The first t of "t\bt" is turned into T; erasing it and typing t again is taken as the
    // writer's wish, while x in its place is capitalised. A quote mark uses up the pending
    // capital, so the g after it stays small.
    const CapitalCase cases[] = {
        {"after a full stop", "end. next", "End. Next"},
        {"after two spaces", "end.  next", "End.  Next"},
        {"an ellipsis disarms", "wait... what", "Wait... what"},
        {"a new paragraph", "really?\ryes", "Really?\rYes"},
        {"a quote mark spends it", "said. \"go", "Said. \"go"},
        {"a retyped letter keeps its case", "t\bt", "t"},
        {"another letter is capitalised", "t\bx", "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host;
        const PreferenceSwitch capitals(QStringLiteral("autoCapitalize"), true);
        host.load(QString(), 1);
        for (const QChar key : c.typed) {
            // Character 8 stands for the Backspace key; anything else is typed, the carriage
            // return that starts a paragraph included.
            if (key == QChar(8))
                host.key(Qt::Key_Backspace);
            else
                host.type(QString(key));
        }
        EXPECT_EQ(host.field->Text(), c.expected);
    }
}

// A single-line field capitalises only under certain object names, so renaming such a field
// changes how it types.
TEST(CanvasFieldCapitalisation, singleLineFieldsOnlyByName)
{
    for (const auto& [name, expected] :
         {std::pair{"Other", "abc"}, std::pair{"TitleField", "Abc"}, std::pair{"STTitleField", "Abc"}}) {
        // The name is copied by an init capture because C++17 does not let a lambda capture a
        // structured binding directly.
        TypingFieldHost host([name = name](CanvasField& f) {
            f.Multiline = false;
            f.setObjectName(QString::fromLatin1(name));
        });
        const PreferenceSwitch capitals(QStringLiteral("autoCapitalize"), true);
        host.load(QString(), 1);
        host.type(QStringLiteral("abc"));
        EXPECT_EQ(host.field->Text(), QString::fromLatin1(expected));
    }
}

TEST(CanvasFieldCapitalisation, theShotExceptionLeavesTheNextParagraphAlone)
{
    for (const bool exception : {true, false}) {
        const PreferenceSwitch shots(QStringLiteral("autoCapitalizeException"), exception);
        TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
        const PreferenceSwitch capitals(QStringLiteral("autoCapitalize"), true);
        host.load(para("ext. shot|"), 11);
        RecordEdits(*host.field).paragraphRecord(1).setElement(7);
        // Position 10 is the break, whose record keeps the format of the empty paragraph after it,
        // so element 7 sits on the first paragraph and 2 on the one being typed in.
        RecordEdits(*host.field).paragraphRecord(10).setElement(2);
        host.type(QStringLiteral("a"));
        // The exception looks at the paragraph before: after element 7 the new paragraph's first
        // letter stays as typed.
        EXPECT_EQ(host.field->Text(), para(exception ? "ext. shot|a" : "ext. shot|A"));
    }
}

TEST(CanvasFieldInsert, aSingleLinePageViewFieldTakesOnlyWhatFitsItsLine)
{
    TypingFieldHost host([](CanvasField& f) {
        f.Multiline = false;
        f.PageView = true;
        f.options().Limit = 1000;
    });
    host.load(QString(), 1);
    // 400 letters are well under the limit of 1000, so a cut can only come from the width of the
    // line.
    const QString wide(400, QLatin1Char('W'));
    host.field->Insert(wide, QString(), false);
    EXPECT_LT(host.field->Text().size(), wide.size()) << "a paste is cut to the longest beginning that fits";
}
