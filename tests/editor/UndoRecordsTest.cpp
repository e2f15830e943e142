/*
 * Checks how keys pressed in a field gather into entries of the undo history. Each test drives a
 * field through TypingFieldHost and then reads the window's undo stack, mostly through the entries
 * helper, which turns the history into short strings. The tests cover where a run of keys ends,
 * fields or keys that record nothing, and an entry from another control arriving in the middle of
 * a run.
 */
#include "TypingFieldHost.h"

#include "undo/UndoStack.h"

#include <gtest/gtest.h>

namespace {

// What the history holds after some keys: each entry's menu text, old text and new text, with "|" for
// a Return.
QStringList entries(TypingFieldHost& host)
{
    // Reads ChangeAction entries only, since each cast result is used as it comes. For "ab" typed
    // into an empty text the result is "Typing 1 '' 'ab'".
    QStringList shown;
    for (const auto& action : host.uMgr().actions) {
        const auto change = std::dynamic_pointer_cast<ChangeAction>(action);
        shown << QStringLiteral("%1 %2 '%3' '%4'")
                     .arg(action->menuText)
                     .arg(change->pos)
                     .arg(change->oldContents.toString(), change->newContents.toString())
                     .replace(QChar(13), QLatin1Char('|'));
    }
    return shown;
}

// A control of the same window that records entries of its own.
struct OtherControl : UndoProvider
{
    // The replay overrides can stay empty because this control's entry is recorded but not undone
    // here.
    void Undo(const std::shared_ptr<UndoableAction>&) override {}
    void FireModifiedEvent(const std::shared_ptr<UndoableAction>&, const QString&) override {}
    void EndCurrentAction() override {}
    QString ClassName() const override { return QStringLiteral("Other"); }
};

} // namespace

TEST(UndoRecords, keysGatherIntoRunsThatCloseWhereTheRulesSay)
{
    struct Case
    {
        const char* name;
        QString text;
        int caret;
        std::function<void(TypingFieldHost&)> keys;
        QStringList expected;
    };
    const Case cases[] = {
        {"letters then Return, then a letter",
         "",
         1,
         [](TypingFieldHost& h) { h.type(para("abc|d")); },
         {"Typing 1 '' 'abc|'", "Typing 5 '' 'd'"}},
        {"Returns stay open until the run holds text",
         "",
         1,
         [](TypingFieldHost& h) { h.type(para("|||a|b")); },
         {"Typing 1 '' '|||a|'", "Typing 6 '' 'b'"}},
        {"Delete, Delete, Backspace",
         "abcdef",
         3,
         [](TypingFieldHost& h) {
             // From caret 3 the Deletes take c and d, then the Backspace takes b, so one entry at
             // 2 holds all three in text order.
             h.key(Qt::Key_Delete);
             h.key(Qt::Key_Delete);
             h.key(Qt::Key_Backspace);
         },
         {"Delete 2 'bcd' ''"}},
        {"an arrow splits Backspaces",
         "abcdef",
         5,
         [](TypingFieldHost& h) {
             // Takes d at 4. The arrow then moves the caret from 4 to 3, and the next Backspace
             // takes b at 2 as a separate entry.
             h.key(Qt::Key_Backspace);
             h.key(Qt::Key_Left);
             h.key(Qt::Key_Backspace);
         },
         {"Delete 4 'd' ''", "Delete 2 'b' ''"}},
        {"Backspace at the start records nothing",
         "abc",
         1,
         [](TypingFieldHost& h) { h.key(Qt::Key_Backspace); },
         {}},
        {"typing after deleting starts a new run",
         "abc",
         4,
         [](TypingFieldHost& h) {
             h.key(Qt::Key_Backspace);
             h.type(QStringLiteral("xy"));
         },
         {"Delete 3 'c' ''", "Typing 3 '' 'xy'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host;
        // Loading resets the history, so the entries compared come from the keys alone.
        host.load(c.text, c.caret);
        c.keys(host);
        EXPECT_EQ(entries(host), c.expected);
    }
}

TEST(UndoRecords, aSingleLineReturnAndAFieldThatKeepsNoUndoRecordNothing)
{
    TypingFieldHost single([](CanvasField& f) { f.Multiline = false; });
    single.load(QString(), 1);
    single.type(QStringLiteral("ab"));
    // The ignored Return must not close the run either: "ab" and "c" end up in one entry.
    single.key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    single.type(QStringLiteral("c"));
    EXPECT_EQ(entries(single), QStringList{"Typing 1 '' 'abc'"});

    TypingFieldHost plain([](CanvasField& f) { f.Undoable = false; });
    plain.load(QStringLiteral("abc"), 4);
    plain.type(QStringLiteral("de"));
    plain.key(Qt::Key_Backspace);
    EXPECT_TRUE(plain.uMgr().actions.empty());
}

TEST(UndoRecords, anotherControlsEntryClosesTheTypingRun)
{
    TypingFieldHost host;
    host.load(QString(), 1);
    host.type(QStringLiteral("ab"));
    OtherControl other;
    host.uMgr().Record(std::make_shared<UndoableAction>(&other), QStringLiteral("Change Step"));
    EXPECT_FALSE(host.field->undo().typingAction);
    host.type(QStringLiteral("c"));
    // The run "ab", the other control's entry and a new run with "c".
    EXPECT_EQ(host.uMgr().actions.size(), 3U);
    EXPECT_EQ(host.currentEntry()->newContents.toString(), QStringLiteral("c"));
}
