#include "ScriptViewFixture.h"

#include <QHash>

#include <functional>
#include <random>

namespace {

// What the history must give back of the script: its text and every character's style record, the
// paragraphs' element types among them.
struct ScriptMoment
{
    QString text;
    QString style;
    bool operator==(const ScriptMoment&) const = default;
};

void PrintTo(const ScriptMoment& moment, std::ostream* out)
{
    *out << '"' << QString(moment.text).replace(QChar(13), QLatin1String("\\r")).toStdString() << "\" style "
         << moment.style.toStdString();
}

// A key pressed a number of times.
struct Press
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = {};
    int times = 1;
};

} // namespace

// Undo and Redo of the writer's keys in an empty step's script, the Edit menu's shortcuts among them.
class ScriptHistory : public ScriptViewFixture
{
protected:
    void SetUp() override
    {
        ScriptViewFixture::SetUp();
        makeSteps({{QString(), 1}}, 0);
        // Cut and Paste are the Edit menu's shortcuts, which reach the active window only.
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        script->setFocus();
    }

    ScriptMoment now() const { return {script->Text(), script->getStyle()}; }

    // Each key as a person gives it, the event loop running before the next one. The moment before a key
    // that opens one new history entry is what undoing that entry must give back.
    void type(const QString& text)
    {
        for (const QChar c : text)
            noting([&] { QTest::keyClicks(script, QString(c)); });
    }
    void press(const Press& press)
    {
        for (int k = 0; k < press.times; ++k)
            noting([&] { QTest::keyClick(script, press.key, press.modifiers); });
    }
    void noting(const std::function<void()>& key)
    {
        const ScriptMoment before = now();
        const int entries = window->uMgr->index;
        key();
        QCoreApplication::processEvents();
        if (window->uMgr->index == entries + 1)
            beforeEntry.insert(window->uMgr->index, before);
    }

    bool canUndo() const { return window->uMgr->index >= 0; }
    bool canRedo() const { return window->uMgr->index + 1 < static_cast<int>(window->uMgr->actions.size()); }

    // Undoes everything, each entry giving back the moment before it where one was noted, then redoes
    // everything.
    void undoAndRedoAll(const ScriptMoment& start)
    {
        const ScriptMoment written = now();
        for (int bound = 0; bound < 1000 && canUndo(); ++bound) {
            const int entry = window->uMgr->index;
            window->uMgr->Undo();
            if (beforeEntry.contains(entry)) {
                EXPECT_EQ(now(), beforeEntry.value(entry)) << "after undoing entry " << entry;
            }
        }
        EXPECT_EQ(now(), start) << "after undoing everything";
        for (int bound = 0; bound < 1000 && canRedo(); ++bound)
            window->uMgr->Redo();
        EXPECT_EQ(now(), written) << "after redoing everything";
    }

    QHash<int, ScriptMoment> beforeEntry;
};

// A paste at the start of the script of nothing but breaks: the break appended behind the pasted text is
// the one standing in for its leading break, and the paragraph it opens takes its element from the copy.
TEST_F(ScriptHistory, undoAllAndRedoAllGiveBackEveryParagraphsElement)
{
    const Press toStart{Qt::Key_Home, Qt::ControlModifier};
    const Press cut{Qt::Key_X, Qt::ControlModifier};
    const Press paste{Qt::Key_V, Qt::ControlModifier};
    const Press selectRight{Qt::Key_Right, Qt::ShiftModifier};
    const ScriptMoment start = now();
    type(QStringLiteral(" W1"));
    for (const Press& key : {Press{Qt::Key_Tab}, toStart, Press{Qt::Key_Return}, Press{Qt::Key_Tab}, toStart,
                             Press{selectRight.key, selectRight.modifiers, 4}, cut, paste,
                             Press{selectRight.key, selectRight.modifiers, 11}, cut, toStart, paste})
        press(key);
    ASSERT_EQ(undoNames().last().toStdString(), "Paste");
    ASSERT_EQ(script->Text().toStdString(), "\rW1");
    undoAndRedoAll(start);
}

// A guard over the kinds of keys above: seeded walks of typing, Return, Backspace, caret moves, Tab, cut
// and paste, then everything undone (the empty script again) and redone (the script the keys left).
TEST_F(ScriptHistory, seededWalksComeBackWholeFromUndoAllAndRedoAll)
{
    const QString words[] = {QStringLiteral("W1"), QStringLiteral(" "), QStringLiteral("ab"),
                             QStringLiteral("Q "), QStringLiteral("x")};
    const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                             Qt::Key_Down, Qt::Key_Home,  Qt::Key_End};
    for (const unsigned seed : {1U, 2U, 3U}) {
        makeSteps({{QString(), 1}}, 0);
        std::mt19937 random(seed);
        const auto pick = [&](int count) {
            return static_cast<int>(random() % static_cast<unsigned>(count));
        };
        QStringList keys;
        const ScriptMoment start = now();
        for (int action = 0; action < 120; ++action) {
            const int kind = pick(9);
            if (kind < 2) {
                keys << words[pick(5)];
                type(keys.last());
                continue;
            }
            const Qt::KeyboardModifiers shift = pick(2) ? Qt::ShiftModifier : Qt::NoModifier;
            const Press keyOfKind[] = {{Qt::Key_Return},
                                       {Qt::Key_Backspace},
                                       {moves[pick(6)], shift},
                                       {pick(2) ? Qt::Key_Home : Qt::Key_End, shift | Qt::ControlModifier},
                                       {Qt::Key_Tab},
                                       {Qt::Key_X, Qt::ControlModifier},
                                       {Qt::Key_V, Qt::ControlModifier}};
            const Press& key = keyOfKind[kind - 2];
            keys << QKeySequence(key.key | key.modifiers).toString();
            press(key);
        }
        // A walk is held to the two ends of its history.
        beforeEntry.clear();
        SCOPED_TRACE(QStringLiteral("seed %1: %2").arg(seed).arg(keys.join(QLatin1Char(' '))).toStdString());
        undoAndRedoAll(start);
    }
}

// A paste at the start moves the character that stood first into the pasted text's last paragraph or
// behind its break. Redone, the paste leaves that character as the paste did, so a Return in front of it
// and a letter typed give the same paragraphs either way, step by step and in Full Script.
TEST_F(ScriptHistory, aPasteAtTheStartRedoneLeavesTheCharacterAfterItAsThePasteDid)
{
    struct Case
    {
        bool fullScript;
        int copied; // characters copied from the start of "ab\rcd\ref"
        int replaced; // characters selected from the start when pasting
    };
    const Press toStart{Qt::Key_Home, Qt::ControlModifier};
    for (const Case& c : {Case{false, 4, 0}, Case{false, 3, 0}, Case{false, 5, 2}, Case{false, 4, 3},
                          Case{true, 4, 0}, Case{true, 3, 0}, Case{true, 5, 2}, Case{true, 4, 3}}) {
        SCOPED_TRACE(testing::Message() << "full script " << c.fullScript << ", " << c.copied
                                        << " copied, " << c.replaced << " replaced");
        const auto splitBehindThePaste = [&](bool undoneAndRedone) {
            makeSteps({{QString(), 1}, {QStringLiteral("Next step."), 2}}, 0);
            if (c.fullScript)
                switchMode(true);
            EXPECT_EQ(script->FullContentMode, c.fullScript);
            type(QStringLiteral("ab"));
            press({Qt::Key_Return});
            press({Qt::Key_4, Qt::ControlModifier | Qt::ShiftModifier});
            type(QStringLiteral("cd"));
            press({Qt::Key_Return});
            type(QStringLiteral("ef"));
            press(toStart);
            press({Qt::Key_Right, Qt::ShiftModifier, c.copied});
            press({Qt::Key_C, Qt::ControlModifier});
            press(toStart);
            press({Qt::Key_Right, Qt::ShiftModifier, c.replaced});
            press({Qt::Key_V, Qt::ControlModifier});
            if (undoneAndRedone) {
                window->uMgr->Undo();
                window->uMgr->Redo();
            }
            press(toStart);
            press({Qt::Key_Right, {}, c.copied});
            press({Qt::Key_Return});
            type(QStringLiteral("z"));
            return now();
        };
        const ScriptMoment pasted = splitBehindThePaste(false);
        EXPECT_EQ(splitBehindThePaste(true), pasted);
    }
}
