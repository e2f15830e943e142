/*
 * Types, overtypes and pastes into a field and checks the text, the caret, the change signals and
 * the undo entries that result. A TypingFieldHost loads a text with a caret and an optional
 * selection, then feeds it keys, while paste and drag cases call addText directly with the
 * matching flags set around the call. Carets count from 1, so a caret of length + 1 is behind the
 * last character. The paste cases also set two global break flags, which they clear before they
 * end.
 */
#include "EditorTestSupport.h"
#include "TypingFieldHost.h"

#include "editor/CanvasFieldGlobalsEditor.h"
#include "undo/ChangeAction.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

struct TypeCase
{
    const char* name;
    QString before;
    int caret;
    int selection;
    bool overtype;
    // Sent one character at a time, so "\rc" is two keys and has to raise two TextChange signals.
    QString typed;
    QString after;
    int caretAfter;
};

} // namespace

TEST(CanvasFieldTyping, insertsReplacesAndOvertypes)
{
    // In the overtype row the caret at 2 stands before b, so X takes its place and the caret moves
    // to 3. Return is the exception: it opens a paragraph and overwrites nothing, and at the end
    // of the text there is nothing to overwrite, so the key appends.
    const TypeCase cases[] = {
        {"into an empty field", "", 1, 0, false, "a", "a", 2},
        {"over a selection", "abcde", 2, 3, false, "X", "aXe", 3},
        {"overtype", "abc", 2, 0, true, "X", "aXc", 3},
        {"overtyped Return is inserted", "abc", 2, 0, true, "\r", para("a|bc"), 3},
        {"overtype at the end appends", "abc", 4, 0, true, "X", "abcX", 5},
        {"a new paragraph", "ab", 3, 0, false, "\rc", para("ab|c"), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host([&](CanvasField& f) { f.AllowOverType = true; });
        host.load(c.before, c.caret, c.selection);
        // AllowOverType permits the mode and OverType switches it on, so rows with overtype off
        // still run in a field that would allow it.
        host.field->OverType = c.overtype;
        QSignalSpy changes(host.field, &CanvasField::TextChange);
        host.type(c.typed);
        EXPECT_EQ(host.field->Text(), c.after);
        EXPECT_EQ(host.field->SelStart, c.caretAfter);
        EXPECT_FALSE(host.field->TextSelected);
        EXPECT_EQ(changes.count(), c.typed.size());
        EXPECT_TRUE(host.consistent());
    }
}

TEST(CanvasFieldTyping, typedKeysBuildOneTypingEntryThatUndoesAndRedoes)
{
    TypingFieldHost host;
    host.load(QStringLiteral("abcde"), 2);
    // Selects "bcd". The first key replaces it and the second only inserts, yet both have to land
    // in the same undo entry.
    host.field->setSelection(2, 3, false);
    host.type(QStringLiteral("XY"));
    ASSERT_EQ(host.uMgr().actions.size(), 1U);
    EXPECT_EQ(host.currentEntry()->menuText, QStringLiteral("Typing"));
    EXPECT_EQ(host.currentEntry()->newContents.toString(), QStringLiteral("XY"));

    host.uMgr().Undo();
    EXPECT_EQ(host.field->Text(), QStringLiteral("abcde"));
    // The replaced text comes back selected.
    EXPECT_TRUE(host.field->TextSelected);
    EXPECT_EQ(host.field->SelStart, 2);
    EXPECT_EQ(host.field->SelText, QStringLiteral("bcd"));

    host.uMgr().Redo();
    EXPECT_EQ(host.field->Text(), QStringLiteral("aXYe"));
}

TEST(CanvasFieldTyping, limitRefusesTheKeyAndLeavesTheHistoryAsItWas)
{
    TypingFieldHost host([](CanvasField& f) { f.options().Limit = 3; });
    host.load(QString(), 1);
    host.type(QStringLiteral("abcd"));
    EXPECT_EQ(host.field->Text(), QStringLiteral("abc"));
    ASSERT_EQ(host.uMgr().actions.size(), 1U);
    // The refused d must not slip into the open entry either, or a Redo would bring back four
    // characters.
    EXPECT_EQ(host.currentEntry()->newContents.toString(), QStringLiteral("abc"));

    // A refused key that would open a new entry leaves no entry behind.
    host.field->EndCurrentAction();
    // The spy starts after the permitted keys, so the refused one has to leave its count at zero.
    QSignalSpy changes(host.field, &CanvasField::TextChange);
    host.type(QStringLiteral("d"));
    EXPECT_EQ(host.field->Text(), QStringLiteral("abc"));
    EXPECT_EQ(host.uMgr().actions.size(), 1U);
    EXPECT_EQ(changes.count(), 0);
    // One Undo has to empty the field. An entry left by the refused key would use up this Undo and
    // leave "abc" standing.
    host.uMgr().Undo();
    EXPECT_EQ(host.field->Text(), QString());
}

TEST(CanvasFieldTyping, refusedOvertypeLeavesNoPhantomCharacter)
{
    TypingFieldHost host([](CanvasField& f) {
        f.options().Limit = 3;
        f.AllowOverType = true;
    });
    host.load(QStringLiteral("ab"), 1);
    host.field->OverType = true;
    // Both keys overwrite, so the length stays 2 and the limit of 3 is not reached. The caret then
    // stands behind the Y, where further keys append.
    host.type(QStringLiteral("XY"));
    EXPECT_EQ(host.field->Text(), QStringLiteral("XY"));
    host.type(QStringLiteral("Z")); // would append a third character: allowed
    host.type(QStringLiteral("W")); // a fourth: refused
    EXPECT_EQ(host.field->Text(), QStringLiteral("XYZ"));
    // All three accepted keys share one entry, so a single Undo removes XYZ and brings the two
    // overwritten letters back.
    host.uMgr().Undo();
    EXPECT_EQ(host.field->Text(), QStringLiteral("ab"));
}

struct SmartCase
{
    QString before;
    int caret;
    QString pasted;
    QString after;
    // What addText is expected to report about each side of the paste: a space added, or a space
    // of the pasted text dropped.
    bool addbefore, addafter, removebefore, removeafter;
};

TEST(CanvasFieldTyping, smartSpacingOfPastes)
{
    // A side gets a space where the paste would touch a letter, and loses one where it would stand
    // at the edge of the text. In "hello world" at 6 the space after is already there, so only the
    // one before is added. A paste made of spaces alone goes in unchanged.
    const SmartCase cases[] = {
        {"helloworld", 6, "big", "hello big world", true, true, false, false},
        {"hello world", 6, "big", "hello big world", true, false, false, false},
        {"world", 1, " big ", "big world", false, false, true, false},
        {"", 1, " word ", "word", false, false, true, true},
        {"ab", 2, "   ", "a   b", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.toStdString() + " + " + c.pasted.toStdString());
        TypingFieldHost host([](CanvasField& f) { f.SmartReplace = true; });
        host.load(c.before, c.caret);
        // addText reads these globals, so they are set before the call, and again in each round.
        CanvasFieldGlobals::breakLeft = true;
        CanvasFieldGlobals::breakRight = true;
        host.field->pasting = true;
        host.field->addText(c.pasted);
        host.field->pasting = false;
        EXPECT_EQ(host.field->Text(), c.after);
        EXPECT_EQ(host.field->editing().addbefore, c.addbefore);
        EXPECT_EQ(host.field->editing().addafter, c.addafter);
        EXPECT_EQ(host.field->editing().removebefore, c.removebefore);
        EXPECT_EQ(host.field->editing().removeafter, c.removeafter);
    }
    CanvasFieldGlobals::breakLeft = CanvasFieldGlobals::breakRight = false;
}

TEST(CanvasFieldTyping, noSpaceAfterIsConsumedWhereASpaceWouldBeAppended)
{
    TypingFieldHost host([](CanvasField& f) { f.SmartReplace = true; });
    host.load(QStringLiteral("helloworld"), 6);
    CanvasFieldGlobals::breakLeft = CanvasFieldGlobals::breakRight = true;
    host.field->pasting = true;
    // The same paste without this flag gives "hello big world", as in the first row above. The
    // flag holds back the space after and is used up by doing so.
    host.field->editing().NoSpaceAfter = true;
    host.field->addText(QStringLiteral("big"));
    host.field->pasting = false;
    CanvasFieldGlobals::breakLeft = CanvasFieldGlobals::breakRight = false;
    EXPECT_EQ(host.field->Text(), QStringLiteral("hello bigworld"));
    EXPECT_FALSE(host.field->editing().NoSpaceAfter);
}

TEST(CanvasFieldTyping, noRenderActionAndDragInsert)
{
    TypingFieldHost host;
    host.load(QStringLiteral("abc"), 2);
    QSignalSpy changes(host.field, &CanvasField::TextChange);
    host.field->editPass().noRenderAction = true;
    host.field->addText(QStringLiteral("X"));
    // The flag works for one call: addText clears it itself and still reports the change.
    EXPECT_FALSE(host.field->editPass().noRenderAction);
    EXPECT_EQ(changes.count(), 1);

    host.field->DragInsert = true;
    // A drag insert raises no TextChange and leaves the caret alone. Y goes in at 3, behind the X,
    // and the caret is still 3 afterwards. The caller has to switch DragInsert off again.
    host.field->addText(QStringLiteral("Y"));
    host.field->DragInsert = false;
    EXPECT_EQ(host.field->Text(), QStringLiteral("aXYbc"));
    EXPECT_EQ(host.field->SelStart, 3);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(host.field->propsBound(), 5);
}

TEST(CanvasFieldTyping, anyScriptIsTypedAndControlCharactersAreRefused)
{
    TypingFieldHost host;
    host.load(QString(), 1);
    const QString typed = QStringLiteral("é € “ ” — ж 中 😀");
    // Goes through whole code points, since the emoji takes two UTF-16 units and has to arrive as
    // one key.
    for (const uint code : typed.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        host.key(Qt::Key_unknown, Qt::NoModifier, character);
    }
    EXPECT_EQ(host.field->Text(), typed);
    // size() counts UTF-16 units, so the caret ends up behind both halves of the emoji.
    EXPECT_EQ(host.field->SelStart, typed.size() + 1);
    EXPECT_TRUE(host.consistent());

    // Two control characters, an invisible direction mark and half of a surrogate pair. None of
    // them may reach the text.
    for (const QString& refused : {QStringLiteral("\x02"), QStringLiteral("\u0085"), QStringLiteral("\u200E"),
                                   QString(QChar(0xD83D))}) {
        SCOPED_TRACE(static_cast<int>(refused.at(0).unicode()));
        host.key(Qt::Key_unknown, Qt::NoModifier, refused);
        EXPECT_EQ(host.field->Text(), typed);
    }

    // Loops until the stack is empty, so the test does not depend on how many entries the keys
    // were grouped into.
    while (host.uMgr().HasUndo())
        host.uMgr().Undo();
    EXPECT_EQ(host.field->Text(), QString());
    while (host.uMgr().HasRedo())
        host.uMgr().Redo();
    EXPECT_EQ(host.field->Text(), typed);
}
