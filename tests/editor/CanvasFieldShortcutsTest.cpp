/*
 * Drives a script field with element keys and checks which element each paragraph ends up with,
 * what reaches the undo stack and how the lines are laid out. Small cases run on a
 * ScriptFieldHost, which loads a text where | marks a paragraph break, with one element per
 * paragraph, then sends keys and reads the outcome back. Two seeded random runs go further: one
 * undoes its steps and compares with the start, the other checks the layout after each key against
 * a fresh layout and stored digests. Key state and completion flags are global, so tests that
 * touch them also reset them.
 */
#include "RandomLayouts.h"
#include "ScriptFieldHost.h"
#include "ScriptFixture.h"
#include "support/LaidOutAnew.h"

#include "controls/KeyboardState.h"
#include "undo/UndoStack.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

using namespace ElementTable;

namespace {

// The field looks an element's shortcut number up in its element dictionary, under the element's
// key name with SK appended, so writing there rebinds the element at once. Numbers from 10 up
// stand for function keys: 10 is F1 and 12 is F3.
void setShortcut(CanvasField& field, int element, int number)
{
    field.elementDict.setValue(keyName(element) + QLatin1String("SK"), number);
}

} // namespace

TEST(CanvasFieldShortcuts, theStatusBarList)
{
    ScriptFieldHost host;
    EXPECT_EQ(host.field->getShortcuts(),
              QStringLiteral("[0] General [1] Scene Heading [2] Action [3] Character [4] Parenthetical "
                             "[5] Dialogue [6] Transition [7] Shot "));
    // The neighbouring text in the expected piece matters: it shows that Character keeps its place
    // before [4] and that its label alone went from 3 to F3.
    setShortcut(*host.field, Character, 12);
    EXPECT_TRUE(host.field->getShortcuts().contains(QStringLiteral(" [F3] Character [4]")));
}

TEST(CanvasFieldShortcuts, ctrlShiftDigitChangesInPlaceAndCtrlDigitOpensAParagraph)
{
    ScriptFieldHost host;
    host.script(QStringLiteral("Walks in"), {Action}, 4);
    // The key's text is "#", not a digit, so the number 3 has to come from the key code. The caret
    // sits inside the paragraph, and the element still changes without splitting the text.
    host.key(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("#"));
    EXPECT_EQ(host.text(), QStringLiteral("Walks in"));
    EXPECT_EQ(host.elements(), QList<int>{Character});
    EXPECT_EQ(host.undoCount(), 1);
    // Asking for the element the paragraph already has must not add an undo entry that would undo
    // nothing.
    host.key(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("#"));
    EXPECT_EQ(host.undoCount(), 1); // already Character

    // Loading again puts the paragraph back to Action, so the next key starts from the same state
    // as the first one did.
    host.script(QStringLiteral("Walks in"), {Action}, 4);
    host.key(Qt::Key_2, Qt::ControlModifier, QStringLiteral("2"));
    // The caret was at 4, inside "Walks in", yet the new paragraph opens after the whole text
    // instead of cutting it in two.
    EXPECT_EQ(host.text(), QStringLiteral("Walks in|"));
    EXPECT_EQ(host.elements(), (QList<int>{Action, Action}));
    EXPECT_EQ(host.undoText(), QStringLiteral("Element Change"));

    // On an empty paragraph a plain Ctrl+digit changes the element in place.
    host.script(QStringLiteral("Walks in|"), {Action, Action}, 10);
    // Position 10 is the empty second paragraph: eight letters take 1 to 8, the break takes 9. No
    // third paragraph may appear here.
    host.key(Qt::Key_5, Qt::ControlModifier, QStringLiteral("5"));
    EXPECT_EQ(host.text(), QStringLiteral("Walks in|"));
    EXPECT_EQ(host.elements(), (QList<int>{Action, Dialogue}));
}

TEST(CanvasFieldShortcuts, functionKeysAndTheLowerCodeWins)
{
    ScriptFieldHost host;
    setShortcut(*host.field, General, 10);
    host.script(QStringLiteral("Hi|"), {Action, Action}, 4);
    host.key(Qt::Key_F1);
    EXPECT_EQ(host.elements(), (QList<int>{Action, General}));

    // With General back on 0 nothing is bound to 10 any more, so F1 has to leave both the elements
    // and the undo stack alone.
    setShortcut(*host.field, General, 0);
    host.script(QStringLiteral("Hi|"), {Action, Action}, 4);
    host.key(Qt::Key_F1); // no element owns F1
    EXPECT_EQ(host.elements(), (QList<int>{Action, Action}));
    EXPECT_EQ(host.undoCount(), 0);

    // Character holds 3 by default, so two elements now share the number. The one with the lower
    // element code, Character, has to win over Transition.
    setShortcut(*host.field, Transition, 3);
    host.script(QStringLiteral("Hi|"), {Action, Action}, 4);
    host.field->setShortCut(3);
    EXPECT_EQ(host.elements(), (QList<int>{Action, Character}));
}

TEST(CanvasFieldShortcuts, thePollPrefersDigitsAndStepsTheZoomWithinItsBounds)
{
    ScriptFieldHost host([](CanvasField& f) { f.PrintWrap = true; });
    KeyboardState& keyboard = KeyboardState::instance();
    host.script(QStringLiteral("Hi|"), {Action, Action}, 4);
    host.field->setZoom(1.0F);
    // A digit and the keypad plus are held down together. One poll acts on the digit and leaves
    // the zoom at 1.0, so a single poll never does both here.
    keyboard.press(Qt::Key_3);
    keyboard.press(Qt::Key_Plus | Qt::KeypadModifier);
    host.field->input().controlKey = true;
    host.field->checkKeyCode();
    EXPECT_EQ(host.elements(), (QList<int>{Action, Character}));
    EXPECT_FLOAT_EQ(host.field->Zoom, 1.0F);
    // The poll uses the flag up. If it stayed set, the next poll would act on the same key press
    // again.
    EXPECT_FALSE(host.field->input().controlKey);
    // The keyboard state is a singleton, so keys left pressed would leak into the next check and
    // into later tests.
    keyboard.clear();

    host.field->setZoom(3.0F);
    // The spy is created after setZoom, so the one signal counted below comes from the poll and
    // not from the preparation.
    QSignalSpy updates(host.field, &CanvasField::UpdateField);
    keyboard.press(Qt::Key_Plus | Qt::KeypadModifier);
    host.field->input().GotSKKey = true;
    host.field->checkKeyCode();
    keyboard.clear();
    // 3.0 is the upper bound: the step up is cut off there, but the field still reports a Zoom
    // update.
    EXPECT_FLOAT_EQ(host.field->Zoom, 3.0F);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.first().first().toString(), QStringLiteral("Zoom"));
    EXPECT_FALSE(host.field->input().GotSKKey);

    // A field that loses the focus is no longer polled, so a digit typed elsewhere never reaches it.
    host.field->input().controlKey = true;
    host.field->input().Event_LostFocus();
    EXPECT_FALSE(host.field->input().controlKey);
}

TEST(CanvasFieldShortcuts, theElementHint)
{
    struct Case
    {
        const char* name;
        QString text;
        QList<int> elements;
        // Caret positions count from 1 and lie before the character of that number. In "JOHN", 1
        // is before the J and 5 is behind the N; in "JOHN|", 6 is the empty paragraph after the
        // break.
        int caret;
        int selection;
        // Goes into the global ACExtension. It matters in front of a name, where Tab offers
        // Extension when it is on and Parenthetical when it is off.
        bool extension;
        QString hint;
    };
    // Rows come in pairs that differ in one thing. In "He walks in" at caret 5, for example, Tab
    // keeps Action without a selection but offers Character once three characters are selected.
    const Case cases[] = {
        {"empty Character", "JOHN|", {Action, Character}, 6, 0, true, "[Tab] Transition  [Return] Character"},
        {"end of a name", "JOHN", {Character}, 5, 0, true, "[Tab] Parenthetical  [Return] Dialogue"},
        {"before a name", "JOHN", {Character}, 1, 0, true, "[Tab] Extension  [Return] Character"},
        {"before a name, no extensions",
         "JOHN",
         {Character},
         1,
         0,
         false,
         "[Tab] Parenthetical  [Return] Character"},
        {"inside Action", "He walks in", {Action}, 5, 0, true, "[Tab] Action  [Return] Action"},
        {"selection in Action", "He walks in", {Action}, 5, 3, true, "[Tab] Character  [Return] Action"},
        {"end of Transition",
         "CUT TO:",
         {Transition},
         8,
         0,
         true,
         "[Tab] Scene Heading  [Return] Scene Heading"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasFieldGlobals::ACExtension = c.extension;
        ScriptFieldHost host;
        host.script(c.text, c.elements, c.caret, c.selection);
        EXPECT_EQ(host.field->getElementInfo(), c.hint);
    }
    // The flag is global and the last row left it on, so it is switched off for whatever test runs
    // next.
    CanvasFieldGlobals::ACExtension = false;
    ScriptFieldHost host;
    // Element codes run from 0 to 7, so 8 and -1 are the nearest values outside. Both must give an
    // empty name instead of reading past the table.
    EXPECT_EQ(host.field->getElementAsString(8), QString());
    EXPECT_EQ(host.field->getElementAsString(-1), QString());
}

TEST(CanvasFieldShortcuts, randomElementChangesStayParallelAndUndoCompletely)
{
    CanvasFieldGlobals::ACSlug = CanvasFieldGlobals::ACExtension = false;
    ScriptFieldHost host;
    host.script(QStringLiteral("INT. HOUSE|He walks in.|JOHN|(softly)|Hello there.|CUT TO:"),
                {SceneHeading, Action, Character, Parenthetical, Dialogue, Transition}, 1);
    // Text and per-character records are both kept, because an undo could restore the letters and
    // still leave a paragraph with the wrong element.
    const QString startText = host.text();
    const QList<charProps> startRecords = recordCopies(*host.field);
    // The fixed seed makes each run take the same steps, so a failure at a traced step number can
    // be reproduced.
    QRandomGenerator random(15);
    int recorded = 0;
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(step);
        const int length = host.field->textLength();
        // The upper bound is exclusive, so the caret falls between 1 and length + 1. With 10
        // characters that is 1 to 11, where 11 is behind the last one.
        const int caret = random.bounded(1, length + 2);
        // About one step in four selects 1 to 11 characters, cut to what follows the caret. With
        // length 10 and caret 8 at most 3 remain; with caret 11 none do, and the step runs without
        // a selection.
        const int selection =
            random.bounded(4) == 0 ? std::min(random.bounded(1, 12), length + 1 - caret) : 0;
        host.field->updateCharPos(caret, false);
        if (selection > 0)
            host.field->setSelection(caret, selection, false);
        switch (random.bounded(4)) {
        case 0:
            host.field->setElement(random.bounded(8));
            break;
        case 1:
            // changeElement takes the text of a key: a carriage return acts as Return, while the
            // default branch passes a digit from 0 to 7.
            host.field->formatting().elements().changeElement(QStringLiteral("\r"));
            break;
        case 2:
            host.field->formatting().elements().tabElement();
            break;
        default:
            host.field->formatting().elements().changeElement(QString::number(random.bounded(8)));
            break;
        }
        CanvasFieldGlobals::ACOff();
        // There must be one record per character, and an empty text still keeps one. A mismatch
        // would let later edits read another character's format, so the run stops here.
        ASSERT_EQ(host.field->propsBound(), std::max(host.field->textLength(), 1));
        // Read from the stack instead of added up, since a step may record nothing. The value
        // after the last step is the number of undos needed.
        recorded = host.undoCount();
    }
    for (int k = 0; k < recorded; ++k)
        host.uMgr().Undo();
    EXPECT_EQ(host.text(), startText);
    EXPECT_TRUE(sameRecords(recordCopies(*host.field), startRecords));
}

namespace {

// The digests of the long script's layout and view after each key below, plain and smart breaks, as they
// were when an element key laid its new paragraph out twice: in the element it was typed in, then in its
// own. Taken again when Courier's lines came to 12 pixels, from the same keys laid out once; with smart
// breaks, where each key's lines and pages are those of the same text laid out anew; those with smart
// breaks taken again once a measured record no longer kept a forced break an earlier pass had left on it.
const std::vector<std::vector<std::uint64_t>> recordedElementKeys = {
    {
        0x0893a9247349d979ULL, 0xfd29cb2125861890ULL, 0xa45a4613edadf87cULL, 0xfd2e392128861890ULL,
        0xa45a7f13e0adf87cULL, 0x29793687b32663a4ULL, 0xc922b26a59be4d68ULL, 0x5eb430878ddeb856ULL,
        0xc938146a59be4d68ULL, 0x5eb430878ddeb856ULL, 0xd588b3ee3384fdd8ULL, 0x9eaffab5eb853e67ULL,
        0x1b75f130ad9183b7ULL, 0x9ea455b5eb853e67ULL, 0x1b75f130ad9183b7ULL, 0x3185dc88ec4433f8ULL,
        0x31009c82c21dfc4aULL, 0xd34e81fc548100c9ULL, 0x311f4982c21dfc4aULL, 0xd34e81fc548100c9ULL,
        0xa2fa572d5ead7827ULL, 0x4e779f43515ae918ULL, 0x8a929471cdfc983eULL, 0x4e720343515ae918ULL,
        0x8a929471cdfc983eULL, 0x1a2572ff0da38b91ULL, 0x2d57183f47d74142ULL, 0x246ee00e07fb0010ULL,
        0x2d4bb23f47d74142ULL, 0x246ee00e07fb0010ULL, 0x33ce5681c0164e70ULL, 0x4ece42f8a10f7390ULL,
        0x4be2a8d5548546b8ULL, 0x4ecc0ef8a10f7390ULL, 0x4be2a8d5548546b8ULL, 0x17c2c30fc0e4f6b6ULL,
        0x0d018502e23c6c8dULL, 0x3b4a6dbd65dee05eULL, 0x0d1d1202e23c6c8dULL, 0x3b4a6dbd65dee05eULL,
    },
    {
        0xfc892f9247a9609fULL, 0x7e6e9af4fdbf8987ULL, 0xa1f23251c98d83f7ULL, 0x7e716ff4f0cf8987ULL,
        0xa1f2cb51c4fd83f7ULL, 0xe9259b091239a3fbULL, 0xe74f89a0035edfb1ULL, 0xcad18e0b2198b02fULL,
        0xe7481aa0035edfb1ULL, 0xcad18e0b2198b02fULL, 0x7f498dd5c190785fULL, 0xac0d7965c1924642ULL,
        0x5d4b981b27ad7820ULL, 0xac13c365c1924642ULL, 0x5d4b981b27ad7820ULL, 0x6acafd29241eccc6ULL,
        0x9ed6fc1e6173dbc9ULL, 0xd711d98e231d352aULL, 0x9edc111e6173dbc9ULL, 0xd711d98e231d352aULL,
        0xf7593890be76816fULL, 0xcdb5368be8fe8faeULL, 0x8e9204e03bb92097ULL, 0xcdbb5b8be8fe8faeULL,
        0x8e9204e03bb92097ULL, 0xab0568d1a6eed151ULL, 0xe1a24f8fd363ce71ULL, 0x86aa0f7928ff387cULL,
        0xe1a5498fd363ce71ULL, 0x86aa0f7928ff387cULL, 0xf1f58b3f8d432c19ULL, 0x54f9b3cef6f79936ULL,
        0xa3460678de09962fULL, 0x54e597cef6f79936ULL, 0xa3460678de09962fULL, 0x054ecec70f67c63fULL,
        0xb93234bb4b481564ULL, 0xeb55c2e3362d5f6dULL, 0xb93540bb4b481564ULL, 0xeb55c2e3362d5f6dULL,
    },
};

// Element keys (Ctrl+digit, Return, Tab) at random places of the long script, some over a selection,
// with an Undo and a Redo after some of them; the digest of the layout after each, whose lines and pages
// are those of the same text laid out anew.
std::vector<std::uint64_t> elementKeyLayouts(bool smartBreaks)
{
    ScriptFixture::FieldWindow shown;
    CanvasField& field = *shown.field;
    field.PageView = field.PrintWrap = true;
    field.SmartBreaks = smartBreaks;
    // The view and wrap flags are set before the field is opened, and the text is loaded after it,
    // so the first layout already uses them.
    field.Event_Open();
    const ScriptFixture::Script& script = ScriptFixture::longScript();
    field.FullContentMode = true;
    field.setTextAndStyle(script.fullText, script.fullStyle);
    ScriptFixture::numberSteps(field);

    // The digests depend on each number drawn. The standard fixes the output of mt19937, and a
    // plain remainder is used because distributions may differ between standard libraries. Adding,
    // dropping or reordering a draw shifts all later keys and invalidates the stored values.
    std::mt19937 random(smartBreaks ? 7602 : 7601);
    std::vector<std::uint64_t> digests;
    // The view's first line and the page count the scroll check compares with, beside the layout: the next
    // key's or the Undo's scroll reads them.
    const auto record = [&](const std::string& key) {
        using namespace LaidOutAnewCheck;
        const Layout typed = layoutOf(field);
        const Layout anew = layoutOf(LaidOutAnew(field));
        EXPECT_TRUE(typed == anew) << key << ": " << firstDifference(field, typed, anew);
        const std::uint64_t layout = RandomLayouts::digest(RandomLayouts::capture(field));
        // The first visible line starts at bit 40 and the page count at bit 20, so they stay apart
        // while the count is below 2^20. The value is mixed into the layout digest by exclusive
        // or, so a view that scrolled differently also fails.
        const auto view = std::uint64_t(field.firstline) << 40 | std::uint64_t(field.lastPageCount) << 20;
        digests.push_back(layout ^ view);
    };
    // 24 keys give 24 digests, and every third key adds two more for its Undo and Redo: 24 + 8 * 2
    // = 40, the length of each stored list.
    for (int k = 0; k < 24; ++k) {
        const int caret = 1 + static_cast<int>(random() % static_cast<unsigned>(field.textLength()));
        field.updateCharPos(caret, false);
        if (random() % 5 == 0) {
            // Wants 1 to 80 characters, cut to length minus caret. A caret on the last character
            // gives a length of 0.
            const int selected = 1 + static_cast<int>(random() % 80);
            field.setSelection(caret, std::min(selected, field.textLength() - caret), false);
        }
        // Of six kinds, 0 is Return, 1 is Tab and 2 to 5 are Ctrl with a digit, so element digits
        // make up about two thirds of the keys.
        const unsigned kind = random() % 6;
        const bool control = kind >= 2;
        // Event_KeyDown receives just the key's text, so Ctrl has to be in the shared keyboard
        // state before the call and is cleared straight after it.
        KeyboardState::instance().setModifiers(control ? Qt::ControlModifier : Qt::NoModifier);
        const QString key = kind == 0   ? QStringLiteral("\r")
                            : kind == 1 ? QStringLiteral("\t")
                                        : QString::number(random() % elementCount);
        field.input().Event_KeyDown(key);
        KeyboardState::instance().clear();
        CanvasFieldGlobals::ACOff();
        const std::string pressed = kind == 0 ? "Return" : kind == 1 ? "Tab" : "Ctrl+" + key.toStdString();
        const std::string named = "key " + std::to_string(k) + " (" + pressed + ")";
        record(named);
        if (k % 3 == 2) {
            shown.window.uMgr->Undo();
            record("the Undo of " + named);
            shown.window.uMgr->Redo();
            record("the Redo of " + named);
        }
    }
    return digests;
}

} // namespace

TEST(CanvasFieldShortcuts, elementKeysKeepTheirRecordedLayouts)
{
    for (const bool smartBreaks : {false, true}) {
        SCOPED_TRACE(smartBreaks ? "smart breaks" : "plain breaks");
        // Entry 0 holds the digests for plain breaks and entry 1 those for smart breaks. Each mode
        // has its own seed, so the two lists do not match key by key.
        EXPECT_EQ(elementKeyLayouts(smartBreaks), recordedElementKeys[smartBreaks ? 1 : 0]);
    }
}
