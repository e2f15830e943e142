/*
 * Checks copying, cutting and pasting between a CanvasField, the editor clipboard in
 * CanvasFieldGlobals, which holds the text, a record per character and notes on what Copy added,
 * and the system clipboard. Copy fills both clipboards; Paste brings styles back only if the
 * system text still equals clipText, so a test chooses the way by what it passes to offer.
 * Clipboards, preferences and the installed line classifier are shared state, so a case that
 * depends on one has to set it first. Screenplay cases give the paragraphs their elements after
 * load and before copying.
 */
#include "EditorTestSupport.h"
#include "RandomPastes.h"
#include "ScriptFieldHost.h"

#include "app/MenuBar1.h"
#include "app/MethodsState.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/RecordEdits.h"
#include "editor/ScriptLineClassifier.h"
#include "editor/ScriptLineContext.h"
#include "platform/SystemClipboard.h"
#include "support/StandInLineClassifier.h"
#include "support/StoredFormat.h"
#include "undo/FormatAction.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

// Action, cue, parenthetical, dialogue and a scene heading, each paragraph's element on its break.
const QString screenplay = para(QStringLiteral("ACTION|JOHN|(very very quietly)|Hello world|INT. X"));

// Gives each paragraph, from its break up to the next break, its element.
void giveElements(CanvasField& field, std::initializer_list<std::pair<int, int>> breaks)
{
    // The first paragraph has no break in front of it, so position 1, its first letter, is given
    // in place of one.
    for (const auto& [position, element] : breaks) {
        RecordEdits(field).paragraphRecord(position).setElement(element);
        // The bound is tested before the character, as at() may not be asked for a place past the
        // text; the last paragraph's loop ends on it.
        for (int k = position + 1; k <= field.propsBound() && field.Text().at(k - 1) != QChar(13); ++k)
            RecordEdits(field).paragraphRecord(k).setElement(element);
    }
}

// Changes the system clipboard only. If the text differs from clipText, Paste treats it as coming
// from elsewhere.
void offer(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

// added is the part of clip that Copy puts in front of the selection. A closing bracket put behind
// it is not in added and shows only in right.
struct CopyCase
{
    const char* name;
    bool script;
    int start;
    int length;
    QString clip;
    QString added;
    bool cue, left, right;
};

} // namespace

TEST(CanvasFieldCopy, buildsTheEditorClipboardFromTheSelection)
{
    PreferenceSwitch retain(QStringLiteral("retainFormat"), true);
    // Breaks are at 7, 12, 32 and 44. Action gets a break in front, dialogue the cue above it, and
    // letters of a parenthetical the cue and both brackets. A selection from 32 has its own break,
    // so only "|JOHN" is added; 13 to 31 holds both brackets, so none are added; " very " at 18 to
    // 23 loses its outer spaces between the new brackets.
    const CopyCase cases[] = {
        {"plain field", false, 33, 5, "Hello", "", false, false, false},
        {"mid action", true, 2, 3, "|CTI", "|", false, false, false},
        {"dialogue word", true, 33, 5, "|JOHN|Hello", "|JOHN|", true, false, false},
        {"from the dialogue's break", true, 32, 6, "|JOHN|Hello", "|JOHN", true, false, false},
        {"parenthetical letters", true, 24, 5, "|JOHN|(quiet)", "|JOHN|(", true, true, true},
        {"word with both spaces", true, 18, 6, "|JOHN|(very)", "|JOHN|(", true, true, true},
        {"whole parenthetical", true, 13, 19, "|JOHN|(very very quietly)", "|JOHN|", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host([&](CanvasField& f) { f.ScriptFormat = c.script; });
        host.load(screenplay, 1);
        giveElements(*host.field, {{1, 2}, {7, 3}, {12, 4}, {32, 5}, {44, 1}});
        host.field->setSelection(c.start, c.length, false);
        host.field->Copy();
        using namespace CanvasFieldGlobals;
        EXPECT_EQ(clipText, para(c.clip));
        EXPECT_EQ(clipAddedText, para(c.added));
        EXPECT_EQ(clipAddedCharacter, c.cue);
        EXPECT_EQ(clipAddedLeftBracket, c.left);
        EXPECT_EQ(clipAddedRightBracket, c.right);
        // Text and records run side by side, so Copy needs a record for each character it adds, or
        // the styles would shift against the letters.
        EXPECT_EQ(clipProps.size(), clipText.size());
        EXPECT_EQ(SystemClipboard::text(), clipText);
        if (c.cue) {
            // The break in front of the cue carries the cue's paragraph, the last added break the
            // selection's first paragraph.
            EXPECT_EQ(storedFormat(clipProps[0]).element, 3);
            // For "|JOHN|(" this is index 5; for "|JOHN", where the second break came from the
            // selection itself, it is index 0.
            const int lastBreak = static_cast<int>(clipAddedText.lastIndexOf(QChar(13)));
            EXPECT_TRUE(clipProps[lastBreak].isLineBreak);
        }
        if (c.right) {
            // The added closing bracket belongs to the parenthetical, but it starts no paragraph
            // and carries no style.
            EXPECT_EQ(storedFormat(clipProps.last()).element, 4);
            EXPECT_FALSE(clipProps.last().isLineBreak);
            EXPECT_FALSE(clipProps.last().hasStyle);
        }
    }
}

TEST(CanvasFieldCopy, theAddedBreakCarriesTheParagraphFormat)
{
    PreferenceSwitch retain(QStringLiteral("retainFormat"), true);
    TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
    host.load(screenplay, 1);
    giveElements(*host.field, {{1, 2}, {7, 3}, {12, 4}, {32, 5}, {44, 1}});
    // A second paragraph value besides the element, to show that the added break takes over more
    // of the format than that.
    RecordEdits(*host.field).paragraphRecord(1).setSpacebefore(1);
    host.field->setSelection(2, 3, false);
    host.field->Copy();
    ASSERT_EQ(CanvasFieldGlobals::clipProps.size(), 4);
    EXPECT_TRUE(CanvasFieldGlobals::clipProps[0].isLineBreak);
    EXPECT_EQ(storedFormat(CanvasFieldGlobals::clipProps[0]).element, 2);
    EXPECT_EQ(storedFormat(CanvasFieldGlobals::clipProps[0]).spacebefore, 1);
    EXPECT_EQ(CanvasFieldGlobals::clipProps[0].stepNumber, 0);
}

TEST(CanvasFieldCopy, dialogueWithoutACueAboveGetsNothingAdded)
{
    PreferenceSwitch retain(QStringLiteral("retainFormat"), true);
    TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
    // Above the speech stands Action and no cue. Then not even a break is added, unlike a copy out
    // of an Action paragraph.
    host.load(para(QStringLiteral("ACTION|Hello")), 1);
    giveElements(*host.field, {{1, 2}, {7, 5}});
    host.field->setSelection(8, 3, false);
    host.field->Copy();
    EXPECT_EQ(CanvasFieldGlobals::clipText, QStringLiteral("Hel"));
    EXPECT_TRUE(CanvasFieldGlobals::clipAddedText.isEmpty());
}

TEST(CanvasFieldCopy, retainFormatOffAddsNothing)
{
    PreferenceSwitch retain(QStringLiteral("retainFormat"), false);
    TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
    host.load(screenplay, 1);
    giveElements(*host.field, {{1, 2}, {7, 3}, {12, 4}, {32, 5}, {44, 1}});
    // The same letters as in the parenthetical case of the first test, which there came with a cue
    // and two brackets.
    host.field->setSelection(24, 5, false);
    host.field->Copy();
    EXPECT_EQ(CanvasFieldGlobals::clipText, QStringLiteral("quiet"));
    EXPECT_EQ(CanvasFieldGlobals::clipProps.size(), 5);
    EXPECT_FALSE(CanvasFieldGlobals::clipAddedRightBracket);
}

TEST(CanvasFieldCopy, aSluglineCopyIsInCapitalsOfTheSameLength)
{
    TypingFieldHost host([](CanvasField& f) {
        f.Multiline = false;
        f.SlugFormat = true;
    });
    // Full Unicode capitals would turn ß into SS, seven characters for six records, so this letter
    // has to stay as it is.
    host.load(QStringLiteral("straße"), 1);
    host.field->setSelection(1, 6, false);
    host.field->Copy();
    EXPECT_EQ(CanvasFieldGlobals::clipText, QStringLiteral("STRAßE"));
    EXPECT_EQ(CanvasFieldGlobals::clipProps.size(), 6);
    EXPECT_EQ(SystemClipboard::text(), QStringLiteral("STRAßE"));
}

TEST(CanvasFieldCopy, withoutASelectionNeitherClipboardChanges)
{
    TypingFieldHost host;
    host.load(QStringLiteral("abc def"), 2);
    host.field->setSelection(1, 3, false);
    host.field->Copy();
    // Makes the two clipboards differ, so that the second Copy would show if it wrote to either of
    // them.
    offer(QStringLiteral("elsewhere"));
    host.load(QStringLiteral("abc def"), 5);
    host.field->Copy();
    EXPECT_EQ(CanvasFieldGlobals::clipText, QStringLiteral("abc"));
    EXPECT_EQ(SystemClipboard::text(), QStringLiteral("elsewhere"));
}

TEST(CanvasFieldCopy, wordBoundariesOfTheSelection)
{
    struct Case
    {
        int start, length;
        bool left, right;
    };
    // A side is true where the selection ends at a word boundary: "abc" has both, "bc" starts
    // inside its word, and "de" stops inside "defg".
    for (const Case& c : {Case{1, 3, true, true}, Case{2, 2, false, true}, Case{5, 2, true, false}}) {
        TypingFieldHost host;
        host.load(QStringLiteral("abc defg"), 1);
        host.field->setSelection(c.start, c.length, false);
        host.field->Copy();
        EXPECT_EQ(CanvasFieldGlobals::breakLeft, c.left);
        EXPECT_EQ(CanvasFieldGlobals::breakRight, c.right);
    }
}

TEST(CanvasFieldCut, copiesThenRecordsTheCut)
{
    TypingFieldHost host;
    host.load(QStringLiteral("one two three"), 1);
    // The space behind "two" is selected as well, so the cut leaves "one three" without smart
    // spacing.
    host.field->setSelection(5, 4, false);
    host.field->Cut();
    EXPECT_EQ(CanvasFieldGlobals::clipText, QStringLiteral("two "));
    EXPECT_EQ(host.field->Text(), QStringLiteral("one three"));
    ASSERT_NE(host.currentEntry(), nullptr);
    EXPECT_EQ(host.currentEntry()->menuText, QStringLiteral("Cut"));
}

TEST(CanvasFieldPaste, cleansForeignText)
{
    struct Case
    {
        const char* name;
        bool multiline;
        bool upper;
        QString offered;
        QString pasted;
    };
    // CR LF counts as one line end, so "a\r\nb" gets one break and not two. A single-line field
    // cannot hold a break and puts a space in its place, while a control character goes without a
    // replacement.
    const Case cases[] = {
        {"tab", true, false, "a\tb", "a          b"},
        {"en dash", true, false, QStringLiteral("x–y"), "x-y"},
        {"CR LF lines", true, false, "a\r\nb", "a|b"},
        {"LF lines", true, false, "a\nb\nc", "a|b|c"},
        {"single line joins", false, false, "a\nb", "a b"},
        {"control characters", true, false, QStringLiteral("a\u0001b"), "ab"},
        {"upper only", true, true, "abc", "ABC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host([&](CanvasField& f) {
            f.Multiline = c.multiline;
            f.options().upperOnly = c.upper;
        });
        host.load(QString(), 1);
        offer(c.offered);
        host.field->Paste();
        EXPECT_EQ(host.field->Text(), para(c.pasted));
        // The flag is set only while a paste runs and has to be cleared at its end.
        EXPECT_FALSE(host.field->pasting);
        EXPECT_TRUE(host.consistent());
    }
}

TEST(CanvasFieldPaste, recordsOnePasteEntryThatUndoes)
{
    TypingFieldHost host;
    host.load(QStringLiteral("one two three"), 1);
    host.field->setSelection(5, 3, false);
    offer(QStringLiteral("six"));
    host.field->Paste();
    EXPECT_EQ(host.field->Text(), QStringLiteral("one six three"));
    const auto record = host.currentEntry();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->menuText, QStringLiteral("Paste"));
    EXPECT_EQ(record->oldContents.toString(), QStringLiteral("two"));
    EXPECT_EQ(record->oldStyle.size(), 3);
    // The styles have to match the new text in length, since Redo puts both back.
    EXPECT_EQ(record->newStyle.size(), record->newContents.toString().size());
    EXPECT_EQ(static_cast<int>(host.uMgr().actions.size()), 1);
    host.uMgr().Undo();
    EXPECT_EQ(host.field->Text(), QStringLiteral("one two three"));
    host.uMgr().Redo();
    EXPECT_EQ(host.field->Text(), QStringLiteral("one six three"));
}

TEST(CanvasFieldPaste, nothingToPasteRecordsNothing)
{
    // A picture only: the editor clipboard is emptied too.
    {
        TypingFieldHost host;
        host.load(QStringLiteral("abc"), 2);
        // Text left from an earlier copy, which must not be pasted in place of the picture.
        CanvasFieldGlobals::clipText = QStringLiteral("old");
        QMimeData picture;
        picture.setImageData(QImage(2, 2, QImage::Format_RGB32));
        // The supplier returns the address of a local object, so resetSource has to run before
        // picture goes out of scope. The checks in between do not leave the block early.
        SystemClipboard::setSource([&picture] { return &picture; });
        host.field->Paste();
        SystemClipboard::resetSource();
        EXPECT_EQ(host.field->Text(), QStringLiteral("abc"));
        EXPECT_TRUE(CanvasFieldGlobals::clipText.isEmpty());
        EXPECT_TRUE(host.uMgr().actions.empty());
    }
    // A read-only field, and a full field under its limit.
    for (const bool readOnly : {true, false}) {
        TypingFieldHost host([&](CanvasField& f) {
            f.ReadOnly = readOnly;
            // "abc" already has three characters, so no room is left even for a part of "xyz".
            f.options().Limit = 3;
        });
        host.load(QStringLiteral("abc"), 4);
        offer(QStringLiteral("xyz"));
        host.field->Paste();
        EXPECT_EQ(host.field->Text(), QStringLiteral("abc"));
        EXPECT_TRUE(host.uMgr().actions.empty());
        EXPECT_FALSE(host.field->pasting);
    }
}

TEST(CanvasFieldPaste, theLimitCutsThePastedText)
{
    TypingFieldHost host([](CanvasField& f) { f.options().Limit = 10; });
    host.load(QStringLiteral("abcdefgh"), 9);
    // The selection counts as free room: without "gh" six characters remain, and four of the five
    // offered ones fit under the limit of 10.
    host.field->setSelection(7, 2, false);
    offer(QStringLiteral("12345"));
    host.field->Paste();
    EXPECT_EQ(host.field->Text(), QStringLiteral("abcdef1234"));
}

TEST(CanvasFieldPaste, screenplayBreakRules)
{
    struct Case
    {
        const char* name;
        QString before;
        int caret, selection;
        QString offered;
        QString after;
    };
    // A break that would leave an empty line is dropped or moved. "xy|" in front of the existing
    // break loses its own, and a lone break only removes the selection. At position 1 the leading
    // break goes behind "xy" to part it from "ab", while inside a paragraph it falls away, so that
    // "xy" joins the line.
    const Case cases[] = {
        {"selection before a break drops the last", "ab|cd", 1, 2, "xy|", "xy|cd"},
        {"a lone break over a selection inserts nothing", "ab|cd", 1, 2, "|", "|cd"},
        {"first position moves the break behind", "ab", 1, 0, "|xy", "xy|ab"},
        {"mid paragraph drops the break", "abcd", 3, 0, "|xy", "abxycd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
        host.load(para(c.before), c.caret, c.selection);
        offer(para(c.offered));
        host.field->Paste();
        EXPECT_EQ(host.field->Text(), para(c.after));
        EXPECT_TRUE(host.consistent());
    }
}

TEST(CanvasFieldPaste, theEditMenuCopiesAndPastes)
{
    TypingFieldHost host([](CanvasField& f) { f.Styled = true; });
    host.load(QStringLiteral("one two "), 1);
    host.field->setSelection(1, 3, false);
    EXPECT_FALSE(host.field->_EditCopy_Action());
    // Without this the paste could replace the selected "one" instead of adding a copy at the end.
    host.field->DeselectText();
    host.field->updateCharPos(9, false);
    EXPECT_FALSE(host.field->_EditPaste_Action());
    EXPECT_EQ(host.field->Text(), QStringLiteral("one two one"));
    host.field->setSelection(1, 4, false);
    EXPECT_FALSE(host.field->_EditCut_Action());
    EXPECT_EQ(host.field->Text(), QStringLiteral("two one"));
}

TEST(CanvasFieldPaste, foreignTextInAScriptFieldGoesToPasteAsScript)
{
    struct Case
    {
        bool script, scriptPaste, ownCopy, asScript;
    };
    // Paste as script needs three things together: a ScriptFormat field, the scriptPaste
    // preference and a text that is not the editor's own copy. The last three rows each lack one
    // of them.
    const Case cases[] = {{true, true, false, true},
                          {true, true, true, false},
                          {true, false, false, false},
                          {false, true, false, false}};
    for (const Case& c : cases) {
        PreferenceSwitch scriptPaste(QStringLiteral("scriptPaste"), c.scriptPaste);
        TypingFieldHost host([&](CanvasField& f) { f.ScriptFormat = c.script; });
        host.load(QStringLiteral("abc"), 4);
        CanvasFieldGlobals::clipText = QStringLiteral("Own");
        // "own" differs from "Own" only in case, and that is enough to count as foreign.
        offer(c.ownCopy ? QStringLiteral("Own") : QStringLiteral("own"));
        host.field->_EditPaste_Action();
        // Pasting as script rebuilds the editor's clipboard from the classified lines.
        EXPECT_EQ(CanvasFieldGlobals::clipText != QStringLiteral("Own"), c.asScript);
        // Whichever way was taken, something has to arrive in the field.
        EXPECT_NE(host.field->Text(), QStringLiteral("abc"));
    }
}

TEST(CanvasFieldResaveUndo, theTypingEntryBecomesARecordOfItsOwn)
{
    TypingFieldHost host;
    host.load(QString(), 1);
    host.type(QStringLiteral("ab"));
    const std::shared_ptr<ChangeAction> open = host.field->undo().typingAction;
    ASSERT_NE(open, nullptr);
    // These two values are set by hand, so that finding them in the saved record proves they were
    // carried over.
    open->isSelected = true;
    open->oldStartPos = 7;
    // Saving the entry anew is bookkeeping, not an edit, so the flag has to come out as it went
    // in.
    const bool dirty = host.uMgr().dirty;
    host.field->EndCurrentAction();
    const auto saved = host.currentEntry();
    ASSERT_NE(saved, nullptr);
    // The entry in the history is another object than the typing record, yet it takes that
    // record's place, so the count stays 1.
    EXPECT_NE(saved, open);
    EXPECT_EQ(static_cast<int>(host.uMgr().actions.size()), 1);
    EXPECT_EQ(saved->menuText, QStringLiteral("Typing"));
    EXPECT_EQ(saved->newContents.toString(), QStringLiteral("ab"));
    EXPECT_EQ(saved->newStyle.size(), 2);
    EXPECT_TRUE(saved->isSelected);
    EXPECT_EQ(saved->oldStartPos, 7);
    EXPECT_EQ(host.uMgr().dirty, dirty);
    // Changing the old record afterwards shows that the saved one shares no contents with it.
    open->newContents = QStringLiteral("abc");
    EXPECT_EQ(saved->newContents.toString(), QStringLiteral("ab"));
}

TEST(CanvasFieldResaveUndo, leavesTheHistoryAloneWithoutATypingRecord)
{
    TypingFieldHost host;
    host.load(QStringLiteral("abc"), 4);
    // A deletion made by key is not a typing record, so resaveUndo has nothing to replace.
    host.key(Qt::Key_Backspace);
    const auto deleting = host.currentEntry();
    ASSERT_NE(deleting, nullptr);
    host.field->undo().resaveUndo();
    EXPECT_EQ(host.currentEntry(), deleting);

    // An open typing record over an entry of another class, and over an empty history.
    host.field->undo().typingAction =
        std::make_shared<ChangeAction>(host.field, 1, QString(), QStringLiteral("x"));
    auto format = std::make_shared<FormatAction>(host.field);
    host.uMgr().actions.push_back(format);
    // The index counts from 0, so 1 makes the format entry just added at actions[1] the current
    // one.
    host.uMgr().index = 1;
    host.field->undo().resaveUndo();
    EXPECT_EQ(host.uMgr().actions[1], format);
    host.uMgr().Reset();
    host.field->undo().resaveUndo();
    EXPECT_TRUE(host.uMgr().actions.empty());
    // The record was put there by hand, so it is taken out again before the host goes away.
    host.field->undo().typingAction = nullptr;
}

namespace {

// A styled field holding the text with the characters from..through in bold.
void loadWithBold(TypingFieldHost& host, const QString& text, int from, int through)
{
    host.load(text, 1);
    for (int k = from; k <= through; ++k) {
        // The flag hasStyle is set together with bold, so that the record counts as styled.
        RecordEdits(*host.field)[k].bold = true;
        RecordEdits(*host.field)[k].hasStyle = true;
    }
}

} // namespace

TEST(CanvasFieldPasteStyled, theCopyComesBackWithItsStylesAsOneEntry)
{
    TypingFieldHost host([](CanvasField& f) {
        f.Styled = true;
        f.SmartReplace = true;
    });
    loadWithBold(host, QStringLiteral("bold plain"), 1, 4);
    host.field->setSelection(1, 4, false);
    host.field->Copy();
    host.field->DeselectText();
    // "bold plain" has ten characters, so 11 is its end, right behind a letter. SmartReplace
    // therefore puts a space at 11, and the copy lands on 12 to 15.
    host.field->updateCharPos(11, false);
    host.field->Paste();
    EXPECT_EQ(host.field->Text(), QStringLiteral("bold plain bold"));
    for (int k = 12; k <= 15; ++k)
        EXPECT_TRUE(host.field->characterFields(k).bold) << k;
    EXPECT_FALSE(host.field->pasting);
    EXPECT_TRUE(host.consistent());
    const auto record = host.currentEntry();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->menuText, QStringLiteral("Paste"));
    // The smart space is part of the entry, so one Undo removes it with the word: five characters
    // and five styles.
    EXPECT_EQ(record->newContents.toString(), QStringLiteral(" bold"));
    EXPECT_EQ(record->newStyle.size(), 5);
    EXPECT_EQ(host.uMgr().actions.size(), 1U);

    host.uMgr().Undo();
    EXPECT_EQ(host.field->Text(), QStringLiteral("bold plain"));
    host.uMgr().Redo();
    EXPECT_EQ(host.field->Text(), QStringLiteral("bold plain bold"));
    EXPECT_TRUE(host.field->characterFields(15).bold);
}

TEST(CanvasFieldPasteStyled, aCaseDifferenceOrACutGoesPlain)
{
    struct Case
    {
        const char* name;
        int limit;
        QString offered;
        QString after;
    };
    // A limit of 0 sets no bound, as all 14 characters go in. With 12 only "bo" fits, the text no
    // longer matches the copied records, and it goes in without styles. "BOLD" fails the
    // comparison with clipText by its case alone.
    const Case cases[] = {{"case difference", 0, "BOLD", "bold plainBOLD"},
                          {"limit cut", 12, "bold", "bold plainbo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host([&](CanvasField& f) {
            f.Styled = true;
            f.options().Limit = c.limit;
        });
        loadWithBold(host, QStringLiteral("bold plain"), 1, 4);
        host.field->setSelection(1, 4, false);
        host.field->Copy();
        offer(c.offered);
        host.field->DeselectText();
        host.field->updateCharPos(11, false);
        host.field->Paste();
        EXPECT_EQ(host.field->Text(), c.after);
        EXPECT_FALSE(host.field->characterFields(11).bold);
    }
}

TEST(CanvasFieldPasteStyled, aSingleLineFieldZeroesTheParagraphFormat)
{
    TypingFieldHost host([](CanvasField& f) {
        f.Styled = true;
        f.Multiline = false;
    });
    host.load(QStringLiteral("ab"), 3);
    CanvasFieldGlobals::clipText = QStringLiteral("xy");
    charProps indented;
    indented.setAlignment(2);
    indented.setLM(QStringLiteral("1.50"));
    indented.setRM(QStringLiteral("1.00"));
    indented.setSpacebefore(1);
    indented.italic = true;
    indented.hasStyle = true;
    // One record for each character of clipText, and the same text offered below, as the styled
    // way needs both.
    CanvasFieldGlobals::clipProps = {indented, indented};
    offer(QStringLiteral("xy"));
    host.field->Paste();
    ASSERT_EQ(host.field->Text(), QStringLiteral("abxy"));
    for (int k = 3; k <= 4; ++k) {
        // Alignment, margin and spacing belong to paragraphs, which a single-line field does not
        // have, so they are reset. The italic belongs to the letters and stays.
        EXPECT_EQ(storedFormat(host.field->wholeRecord(k)).alignment, 0);
        EXPECT_EQ(storedFormat(host.field->wholeRecord(k)).LM, QStringLiteral("0.00"));
        EXPECT_EQ(storedFormat(host.field->wholeRecord(k)).spacebefore, 0);
        EXPECT_TRUE(host.field->characterFields(k).italic);
    }
    // The record at position 1 is marked as a break although its character is "a": it stands for
    // the first paragraph.
    EXPECT_TRUE(host.field->characterFields(1).isLineBreak);
    EXPECT_EQ(storedFormat(host.field->wholeRecord(1)).LM, QStringLiteral("0.00"));
}

TEST(CanvasFieldPasteStyled, retainFormatOffLeavesTheCopysAdditionsBehind)
{
    TypingFieldHost host([](CanvasField& f) {
        f.Styled = true;
        f.ScriptFormat = true;
    });
    host.load(screenplay, 1);
    giveElements(*host.field, {{1, 2}, {7, 3}, {12, 4}, {32, 5}, {44, 1}});
    {
        // The inner block ends this switch before the next one for the same preference begins. The
        // copy is thus made with retainFormat on and pasted with it off.
        PreferenceSwitch retain(QStringLiteral("retainFormat"), true);
        host.field->setSelection(24, 5, false);
        host.field->Copy();
    }
    PreferenceSwitch retain(QStringLiteral("retainFormat"), false);
    host.field->DeselectText();
    host.field->updateCharPos(4, false);
    host.field->Paste();
    // The clipboard holds "|JOHN|(quiet)", but only the five selected letters go in at position 4,
    // between "ACT" and "ION".
    EXPECT_EQ(host.field->Text().left(11), QStringLiteral("ACTquietION"));
    EXPECT_TRUE(host.consistent());
}

TEST(CanvasFieldPasteStyled, aLeadingBreakAtTheTextStartGivesItsFormatToTheFirstRecord)
{
    PreferenceSwitch retain(QStringLiteral("retainFormat"), true);
    TypingFieldHost host([](CanvasField& f) {
        f.Styled = true;
        f.ScriptFormat = true;
    });
    host.load(screenplay, 1);
    giveElements(*host.field, {{1, 2}, {7, 3}, {12, 4}, {32, 5}, {44, 1}});
    host.field->setSelection(45, 2, false); // "IN" of the scene heading
    host.field->Copy();
    EXPECT_EQ(CanvasFieldGlobals::clipText, para(QStringLiteral("|IN")));
    host.field->DeselectText();
    host.field->updateCharPos(1, false);
    host.field->Paste();
    // The heading fragment splits the Action line it lands at the start of.
    EXPECT_TRUE(host.field->Text().startsWith(para(QStringLiteral("IN|ACTION|"))));
    // Position 1 has no break in front of it, so the first record itself takes the heading's
    // element from the copied break. That break goes behind "IN" to position 3 and there opens the
    // Action paragraph, element 2.
    EXPECT_EQ(storedFormat(host.field->wholeRecord(1)).element, 1);
    EXPECT_TRUE(host.field->characterFields(1).isLineBreak);
    EXPECT_EQ(storedFormat(host.field->wholeRecord(3)).element, 2);
    host.uMgr().Undo();
    EXPECT_EQ(host.field->Text(), screenplay);
}

TEST(CanvasFieldPasteStyled, randomCopiesAndPastesUndoToTheOriginal)
{
    for (const bool retainOn : {false, true}) {
        SCOPED_TRACE(retainOn);
        PreferenceSwitch retain(QStringLiteral("retainFormat"), retainOn);
        TypingFieldHost host([](CanvasField& f) {
            f.Styled = true;
            f.ScriptFormat = true;
        });
        host.load(screenplay, 1);
        giveElements(*host.field, {{1, 2}, {7, 3}, {12, 4}, {32, 5}, {44, 1}});
        // Gives the first "very" a style, so that the comparison of records covers styles as well
        // as elements.
        for (int k = 14; k <= 17; ++k)
            RecordEdits(*host.field)[k].italic = RecordEdits(*host.field)[k].hasStyle = true;
        // Taken as copies, since the field's own records change with the pastes that follow.
        const QList<charProps> original = recordCopies(*host.field);

        randomCopiesAndPastes(host, 7, 12);
        const QString final = host.field->Text();
        const QList<charProps> finalRecords = recordCopies(*host.field);
        undoAll(host);
        EXPECT_EQ(host.field->Text(), screenplay);
        // Equal text is not enough: an Undo that restored the letters but not their styles or
        // elements would pass the check above.
        EXPECT_TRUE(sameRecords(recordCopies(*host.field), original));
        redoAll(host);
        EXPECT_EQ(host.field->Text(), final);
        EXPECT_TRUE(sameRecords(recordCopies(*host.field), finalRecords));
    }
}

namespace {

// A field whose styled paste fails half-way, with the insertion's one-shot requests still set.
class FailingPasteField : public CanvasField
{
public:
    using CanvasField::CanvasField;
    // Paste reaches this override through the virtual call, so the exception comes from the middle
    // of a paste, after both requests are set and before anything has used them up.
    void PasteStyled(const QString&) override
    {
        editPass().noRenderAction = true;
        editing().NoSpaceAfter = true;
        throw std::runtime_error("the paste broke");
    }
};

} // namespace

TEST(CanvasFieldPaste, aFailureLeavesNoPasteStateBehind)
{
    UndoWindow window;
    // The window is built by hand here, since the field is of the test's own class. As its central
    // widget the field belongs to the window, which deletes it.
    auto* field = new FailingPasteField(&window);
    window.setCentralWidget(field);
    field->Multiline = true;
    field->Styled = true;
    window.show();
    field->Event_Open();
    field->setText(QStringLiteral("ab"), true);
    // The editor clipboard and the offered text agree and Styled is on, which leads Paste into
    // PasteStyled.
    CanvasFieldGlobals::clipText = QStringLiteral("xy");
    CanvasFieldGlobals::clipProps = {charProps(), charProps()};
    offer(QStringLiteral("xy"));
    // Paste puts its state in order but does not swallow the exception.
    EXPECT_ANY_THROW(field->Paste());
    EXPECT_FALSE(field->pasting);
    EXPECT_FALSE(field->editPass().noRenderAction);
    EXPECT_FALSE(field->editing().NoSpaceAfter);
    ASSERT_NE(field->myTimer, nullptr);
    // The timer, too, has to be left in this mode when a paste breaks off.
    EXPECT_EQ(field->myTimer->Mode(), 2);
}

namespace {

// Action, cue, parenthetical, dialogue, action and a scene heading.
const QString sixParagraphs =
    para(QStringLiteral("ACTION|JOHN|(very very quietly)|Hello world|She waits|INT. X"));

// The breaks are at 7, 12, 32, 44 and 54; the fourth and fifth open "She waits" and the heading.
void giveSixElements(CanvasField& field)
{
    giveElements(field, {{1, 2}, {7, 3}, {12, 4}, {32, 5}, {44, 2}, {54, 1}});
}

} // namespace

TEST(CanvasFieldPasteStyled, fitsTheCopyToTheDialogueBlockItLandsIn)
{
    struct Case
    {
        const char* name;
        int copyStart, copyLength, caret;
        QString after;
        int caretAfter;
        // The list does not own its pairs. They live as long as cases only because Case is
        // initialised as an aggregate; with a constructor they would be gone after the
        // initialisation.
        std::initializer_list<std::pair<int, int>> elements;
        // The characters selected from the caret on, which the paste replaces.
        int selected = 0;
    };
    // 39 to 43 is "world", which the copy holds as "|JOHN|world". Inside a speech the cue is left
    // out; in Action it stays, and a break behind "world" closes the speech. Action put into a
    // speech splits it and repeats the cue behind itself, so that the remaining words keep their
    // speaker. The caret ends behind the pasted letters, except where a closing break was added:
    // then it is behind that, as at 60 in the second case.
    const Case cases[] = {
        {"dialogue into dialogue leaves the cue behind",
         39,
         5,
         39,
         "ACTION|JOHN|(very very quietly)|Hello worldworld|She waits|INT. X",
         44,
         {{39, 5}, {43, 5}}},
        {"dialogue into mid action brings its cue and splits the action",
         39,
         5,
         48,
         "ACTION|JOHN|(very very quietly)|Hello world|She|JOHN|world| waits|INT. X",
         60,
         {{48, 3}, {53, 5}, {59, 2}}},
        {"dialogue at the start of the line below the speech brings its cue",
         39,
         5,
         45,
         "ACTION|JOHN|(very very quietly)|Hello world|JOHN|world|She waits|INT. X",
         56,
         {{44, 3}, {49, 5}, {55, 2}}},
        {"dialogue over a selection from the end of the speech brings its cue",
         39,
         5,
         44,
         "ACTION|JOHN|(very very quietly)|Hello world|JOHN|world| waits|INT. X",
         56,
         {{44, 3}, {49, 5}, {55, 2}},
         4},
        {"parenthetical letters into a parenthetical go in alone",
         24,
         5,
         19,
         "ACTION|JOHN|(very quietvery quietly)|Hello world|She waits|INT. X",
         24,
         {{19, 4}, {23, 4}}},
        {"action into a parenthetical closes it, repeats the cue and reopens it",
         2,
         3,
         19,
         "ACTION|JOHN|(very )|CTI|JOHN|(very quietly)|Hello world|She waits|INT. X",
         24,
         {{20, 2}, {24, 3}, {29, 4}}},
        {"action into a speech repeats the cue",
         2,
         3,
         39,
         "ACTION|JOHN|(very very quietly)|Hello |CTI|JOHN|world|She waits|INT. X",
         43,
         {{39, 2}, {43, 3}, {48, 5}}},
        {"action at a dialogue's start goes before the cue of the speech",
         2,
         3,
         33,
         "ACTION|JOHN|(very very quietly)|CTI|JOHN|Hello world|She waits|INT. X",
         36,
         {{32, 2}, {36, 3}, {41, 5}}},
    };
    PreferenceSwitch retain(QStringLiteral("retainFormat"), true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host([](CanvasField& f) {
            f.Styled = true;
            f.ScriptFormat = true;
        });
        host.load(sixParagraphs, 1);
        giveSixElements(*host.field);
        host.field->setSelection(c.copyStart, c.copyLength, false);
        host.field->Copy();
        host.field->DeselectText();
        host.field->updateCharPos(c.caret, false);
        // The selection is made after the caret is moved. Length 4 from 44 covers the break and
        // "She", so the paste begins at the end of the speech.
        if (c.selected > 0)
            host.field->setSelection(c.caret, c.selected, false);
        host.field->Paste();
        EXPECT_EQ(host.field->Text(), para(c.after));
        EXPECT_EQ(host.field->SelStart, c.caretAfter);
        // The positions are those of breaks and letters in the text after the paste, not in the
        // loaded one.
        for (const auto& [position, element] : c.elements)
            EXPECT_EQ(storedFormat(host.field->wholeRecord(position)).element, element) << "at " << position;
        EXPECT_TRUE(host.consistent());
        host.uMgr().Undo();
        EXPECT_EQ(host.field->Text(), sixParagraphs);
    }
}

// Dialogue pasted at the start of the next speech's cue: the copy's cue comes along on a line of its own
// in front of that cue, the speech above left as it was.
TEST(CanvasFieldPasteStyled, dialogueAtTheNextCueKeepsItsOwnCue)
{
    PreferenceSwitch retain(QStringLiteral("retainFormat"), true);
    TypingFieldHost host([](CanvasField& f) {
        f.Styled = true;
        f.ScriptFormat = true;
    });
    const QString twoSpeeches = para(QStringLiteral("ACTION|JOHN|Hello world|BEN|Yes."));
    host.load(twoSpeeches, 1);
    giveElements(*host.field, {{1, 2}, {7, 3}, {12, 5}, {24, 3}, {28, 5}});
    host.field->setSelection(19, 5, false);
    host.field->Copy();
    host.field->DeselectText();
    // "BEN" starts at 25, right behind the break at 24 that carries the cue's element.
    host.field->updateCharPos(25, false);
    host.field->Paste();
    EXPECT_EQ(host.field->Text(), para(QStringLiteral("ACTION|JOHN|Hello world|JOHN|world|BEN|Yes.")));
    // The caret stands behind "world" and in front of the break at 35, not at the start of the
    // next cue.
    EXPECT_EQ(host.field->SelStart, 35);
    // The break at 24 now opens the copied cue, 29 its dialogue, and the new one at 35 has taken
    // over the element of "BEN".
    for (const auto& [position, element] : {std::pair{24, 3}, {29, 5}, {35, 3}})
        EXPECT_EQ(storedFormat(host.field->wholeRecord(position)).element, element) << "at " << position;
    EXPECT_TRUE(host.consistent());
    host.uMgr().Undo();
    EXPECT_EQ(host.field->Text(), twoSpeeches);
}

namespace {

// Headings by their prefix, capitals as cues, speech after a cue, Action otherwise; "Page" lines are
// furniture. A line "fail" makes the classifier fail.
class FakeClassifier final : public ScriptLineClassifier
{
public:
    // An emptied line is the sign for the caller to leave the line out.
    void parseScriptLine(QString& line, ScriptLineContext&) const override
    {
        if (line.startsWith(QStringLiteral("Page ")))
            line.clear();
    }
    int getElement(const QString& line, ScriptLineContext& context) const override
    {
        if (line == QStringLiteral("fail"))
            throw std::runtime_error("classifier failed");
        // The prefix is tested before the capitals, since "INT. HOUSE" is all capitals too and
        // would pass for a cue.
        if (line.startsWith(QStringLiteral("INT.")))
            return 1;
        if (line == line.toUpper())
            return 3;
        // The context is only read here. Whoever calls this has to store each result in
        // lastElement, or the line after a cue would come out as Action.
        return context.lastElement == 3 || context.lastElement == 5 ? 5 : 2;
    }
};

struct ClassifierSwap
{
    ClassifierSwap()
    {
        ScriptLineClassifier::install(std::make_unique<FakeClassifier>());
        // The context is shared, so a cue or speech left by another test would turn the first
        // plain line here into dialogue.
        ScriptLineContext::shared().lastElement = 0;
    }
    // Runs also when a fatal check leaves the test early, so the classifier that fails on demand
    // does not stay installed for later tests.
    ~ClassifierSwap() { StandInLineClassifier::provide(); }
};

std::unique_ptr<TypingFieldHost> scriptHost()
{
    auto host = std::make_unique<TypingFieldHost>([](CanvasField& f) {
        f.Styled = true;
        f.ScriptFormat = true;
    });
    // The caret is put at 4, behind "END", so that a script paste has to begin with a break of its
    // own.
    host->load(QStringLiteral("END"), 4);
    giveElements(*host->field, {{1, 2}});
    return host;
}

} // namespace

TEST(CanvasFieldPasteScript, buildsTheEditorClipboardFromClassifiedLines)
{
    const ClassifierSwap swap;
    auto host = scriptHost();
    // Blank lines in front go, and so does the indentation. "Hello" and "there" follow each other
    // as dialogue and are joined by a space, while the blank line before "again" starts a new
    // paragraph. "Page 2" is cleared and leaves only the break at the end.
    host->field->clipboard().parseText(
        QStringLiteral("\r\r\rINT. HOUSE\r\rJOHN\r  Hello\r  there\r\r  again\rPage 2"));
    using namespace CanvasFieldGlobals;
    EXPECT_EQ(clipText, QStringLiteral("\rINT. HOUSE\rJOHN\rHello there\ragain\r"));
    ASSERT_EQ(clipProps.size(), clipText.size());
    EXPECT_EQ(SystemClipboard::text(), clipText);
    EXPECT_TRUE(clipAddedText.isEmpty());
    // These are indexes from 0 into clipText, not field positions from 1: "INT. HOUSE" fills 1 to
    // 10, so the next break is 11.
    const std::pair<int, int> breaks[] = {{0, 1}, {11, 3}, {16, 5}, {28, 5}, {34, 5}};
    for (const auto& [index, element] : breaks) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(clipProps[index].isLineBreak);
        EXPECT_EQ(storedFormat(clipProps[index]).element, element);
        EXPECT_EQ(storedFormat(clipProps[index]).alignment, host->field->getAlignment(element));
        EXPECT_EQ(storedFormat(clipProps[index]).spacebefore, host->field->getSpaceBefore(element));
        EXPECT_EQ(storedFormat(clipProps[index]).LM, QStringLiteral("0.00"));
    }
    // The records between the breaks carry element 2 whatever their paragraph is; only the break
    // tells heading, cue and dialogue apart. Index 22 is the space that joined the two speech
    // lines.
    for (const int index : {1, 12, 22, 33}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(clipProps[index].isLineBreak);
        EXPECT_EQ(storedFormat(clipProps[index]).element, 2);
        EXPECT_EQ(storedFormat(clipProps[index]).spacebefore, 0);
        EXPECT_FALSE(clipProps[index].hasStyle);
    }
    EXPECT_EQ(ScriptLineContext::shared().lastElement, 5);

    // With every line cleared, the single break remains with an element of 0 and an empty margin,
    // not the "0.00" of a classified one. It also replaces the earlier contents and does not take
    // over the element 5 left in the context.
    host->field->clipboard().parseText(QStringLiteral("Page 1\rPage 2"));
    EXPECT_EQ(clipText, QStringLiteral("\r"));
    ASSERT_EQ(clipProps.size(), 1);
    EXPECT_EQ(storedFormat(clipProps[0]).element, 0);
    EXPECT_TRUE(storedFormat(clipProps[0]).LM.isEmpty());
}

TEST(CanvasFieldPasteScript, pastesTheParagraphsAsOneEntryAndAgainStyled)
{
    PreferenceSwitch retain(QStringLiteral("retainFormat"), true);
    const ClassifierSwap swap;
    auto host = scriptHost();
    offer(QStringLiteral("INT. HOUSE\r\nJOHN\r\n  Hello\r\n  there\r\n\r\n  again\r\n"));
    host->field->pasteScript();
    const QString pasted = para(QStringLiteral("END|INT. HOUSE|JOHN|Hello there|again"));
    EXPECT_EQ(host->field->Text(), pasted);
    // This is the end of the text, 37 characters long: the final line end offered above leaves no
    // empty paragraph behind.
    EXPECT_EQ(host->field->SelStart, 38);
    for (const auto& [position, element] : {std::pair{4, 1}, {15, 3}, {20, 5}, {32, 5}})
        EXPECT_EQ(storedFormat(host->field->wholeRecord(position)).element, element) << "at " << position;
    EXPECT_TRUE(host->consistent());
    EXPECT_TRUE(Methods::Controls);
    EXPECT_FALSE(host->field->pasting);

    host->uMgr().Undo();
    // One Undo is enough, so the four paragraphs went in as a single entry.
    EXPECT_EQ(host->field->Text(), QStringLiteral("END"));
    // The system clipboard now holds the editor's own copy: a plain Paste brings the formats back.
    host->field->updateCharPos(4, false);
    host->field->Paste();
    EXPECT_EQ(host->field->Text(), pasted);
    EXPECT_EQ(storedFormat(host->field->wholeRecord(15)).element, 3);
}

TEST(CanvasFieldPasteScript, aFailureGivesTheCommandsBack)
{
    const ClassifierSwap swap;
    auto host = scriptHost();
    offer(QStringLiteral("fail"));
    // Set beforehand, so that the check after the failure does not depend on what another test
    // left here.
    Methods::Controls = true;
    EXPECT_ANY_THROW(host->field->pasteScript());
    EXPECT_TRUE(Methods::Controls);
    EXPECT_FALSE(host->field->pasting);
    EXPECT_FALSE(host->field->editPass().noRenderAction);
}

TEST(CanvasFieldPasteStyled, aBracketedFragmentBehindTheClosingBracketTakesItsPlace)
{
    TypingFieldHost host([](CanvasField& f) {
        f.Styled = true;
        f.ScriptFormat = true;
    });
    host.load(sixParagraphs, 1);
    giveSixElements(*host.field);
    {
        // Without the format retained the copy adds no cue and no brackets of its own.
        PreferenceSwitch plainCopy(QStringLiteral("retainFormat"), false);
        // 28 to 31 is the end of "quietly" with its closing bracket.
        host.field->setSelection(28, 4, false);
        host.field->Copy();
    }
    EXPECT_EQ(CanvasFieldGlobals::clipText, QStringLiteral("tly)"));
    PreferenceSwitch retain(QStringLiteral("retainFormat"), true);
    host.field->DeselectText();
    // 32 is behind the closing bracket at 31 and in front of the paragraph's break. Inserting
    // there as it stands would give "quietly)tly)", with letters outside the brackets.
    host.field->updateCharPos(32, false);
    host.field->Paste();
    EXPECT_EQ(host.field->Text(),
              para(QStringLiteral("ACTION|JOHN|(very very quietlytly)|Hello world|She waits|INT. X")));
    // The pasted letters are at 31 to 33, so the caret is in front of the bracket at 34 and
    // further typing stays inside.
    EXPECT_EQ(host.field->SelStart, 34);
    const auto entry = host.currentEntry();
    ASSERT_NE(entry, nullptr);
    // The bracket at 31 was replaced by "tly)", so the entry holds it as old text although nothing
    // was selected, and isSelected stays false.
    EXPECT_EQ(entry->oldContents.toString(), QStringLiteral(")"));
    EXPECT_FALSE(entry->isSelected);
    host.uMgr().Undo();
    EXPECT_EQ(host.field->Text(), sixParagraphs);
}

// The field's own enabling of the Edit menu, as a field of any window answers it.
TEST(CanvasFieldEditMenu, selectAllNeedsTextAndSelectingAllowed)
{
    struct Case
    {
        const char* name;
        QString text;
        bool allowSelection;
        bool enabled;
    };
    const Case cases[] = {
        {"empty", QString(), true, false},
        {"text", QStringLiteral("A gun."), true, true},
        {"text, no selecting", QStringLiteral("A gun."), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host;
        host.load(c.text, 1);
        host.field->AllowSelection = c.allowSelection;
        // Starts from the opposite state, so that the check passes only if Event_EnableMenuItems
        // really sets the item.
        MenuItems::EditSelectAll()->setEnabled(!c.enabled);
        host.field->Event_EnableMenuItems();
        EXPECT_EQ(MenuItems::EditSelectAll()->isEnabled(), c.enabled);
    }
}
