#include "RandomLayouts.h"
#include "ScriptFieldHost.h"
#include "ScriptFixture.h"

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
    setShortcut(*host.field, Character, 12);
    EXPECT_TRUE(host.field->getShortcuts().contains(QStringLiteral(" [F3] Character [4]")));
}

TEST(CanvasFieldShortcuts, ctrlShiftDigitChangesInPlaceAndCtrlDigitOpensAParagraph)
{
    ScriptFieldHost host;
    host.script(QStringLiteral("Walks in"), {Action}, 4);
    host.key(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("#"));
    EXPECT_EQ(host.text(), QStringLiteral("Walks in"));
    EXPECT_EQ(host.elements(), QList<int>{Character});
    EXPECT_EQ(host.undoCount(), 1);
    host.key(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("#"));
    EXPECT_EQ(host.undoCount(), 1); // already Character

    host.script(QStringLiteral("Walks in"), {Action}, 4);
    host.key(Qt::Key_2, Qt::ControlModifier, QStringLiteral("2"));
    EXPECT_EQ(host.text(), QStringLiteral("Walks in|"));
    EXPECT_EQ(host.elements(), (QList<int>{Action, Action}));
    EXPECT_EQ(host.undoText(), QStringLiteral("Element Change"));

    // On an empty paragraph a plain Ctrl+digit changes the element in place.
    host.script(QStringLiteral("Walks in|"), {Action, Action}, 10);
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

    setShortcut(*host.field, General, 0);
    host.script(QStringLiteral("Hi|"), {Action, Action}, 4);
    host.key(Qt::Key_F1); // no element owns F1
    EXPECT_EQ(host.elements(), (QList<int>{Action, Action}));
    EXPECT_EQ(host.undoCount(), 0);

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
    keyboard.press(Qt::Key_3);
    keyboard.press(Qt::Key_Plus | Qt::KeypadModifier);
    host.field->controlKey = true;
    host.field->checkKeyCode();
    EXPECT_EQ(host.elements(), (QList<int>{Action, Character}));
    EXPECT_FLOAT_EQ(host.field->Zoom, 1.0F);
    EXPECT_FALSE(host.field->controlKey);
    keyboard.clear();

    host.field->setZoom(3.0F);
    QSignalSpy updates(host.field, &CanvasField::UpdateField);
    keyboard.press(Qt::Key_Plus | Qt::KeypadModifier);
    host.field->GotSKKey = true;
    host.field->checkKeyCode();
    keyboard.clear();
    EXPECT_FLOAT_EQ(host.field->Zoom, 3.0F);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.first().first().toString(), QStringLiteral("Zoom"));
    EXPECT_FALSE(host.field->GotSKKey);

    // A field that loses the focus is no longer polled, so a digit typed elsewhere never reaches it.
    host.field->controlKey = true;
    host.field->Event_LostFocus();
    EXPECT_FALSE(host.field->controlKey);
}

TEST(CanvasFieldShortcuts, theElementHint)
{
    struct Case
    {
        const char* name;
        QString text;
        QList<int> elements;
        int caret;
        int selection;
        bool extension;
        QString hint;
    };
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
    CanvasFieldGlobals::ACExtension = false;
    ScriptFieldHost host;
    EXPECT_EQ(host.field->getElementAsString(8), QString());
    EXPECT_EQ(host.field->getElementAsString(-1), QString());
}

TEST(CanvasFieldShortcuts, randomElementChangesStayParallelAndUndoCompletely)
{
    CanvasFieldGlobals::ACSlug = CanvasFieldGlobals::ACExtension = false;
    ScriptFieldHost host;
    host.script(QStringLiteral("INT. HOUSE|He walks in.|JOHN|(softly)|Hello there.|CUT TO:"),
                {SceneHeading, Action, Character, Parenthetical, Dialogue, Transition}, 1);
    const QString startText = host.text();
    const QList<charProps> startRecords = recordCopies(*host.field);
    QRandomGenerator random(15);
    int recorded = 0;
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(step);
        const int length = host.field->textLength();
        const int caret = random.bounded(1, length + 2);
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
            host.field->changeElement(QStringLiteral("\r"));
            break;
        case 2:
            host.field->tabElement();
            break;
        default:
            host.field->changeElement(QString::number(random.bounded(8)));
            break;
        }
        CanvasFieldGlobals::ACOff();
        ASSERT_EQ(host.field->propsBound(), std::max(host.field->textLength(), 1));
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
// own; with smart breaks, since a pass stops only at page starts it has not laid out before.
const std::vector<std::vector<std::uint64_t>> recordedElementKeys = {
    {
        0x34fac319b028379cULL, 0xf785accac25373e6ULL, 0xaf51fbd769a5f5f6ULL, 0xf7825ecacc5373e6ULL,
        0xaf51c2d767a5f5f6ULL, 0x0c733a524ce7e4a2ULL, 0x912abc78b23ad146ULL, 0x35f5d51de8f38edcULL,
        0x91301a78b23ad146ULL, 0x35f5d51de8f38edcULL, 0xee7ed24917f15883ULL, 0x86de4d73f2747ac6ULL,
        0x584f96dffe3c4c99ULL, 0x86d5e373f2747ac6ULL, 0x584f96dffe3c4c99ULL, 0xdaaf249965371165ULL,
        0xd6557a1f582b9505ULL, 0x89597fb68a42c6a5ULL, 0xd64aad1f582b9505ULL, 0x89597fb68a42c6a5ULL,
        0xe49f2c3c1945ed91ULL, 0xde89d9a8e1d619beULL, 0x19cc192cf3f1a55eULL, 0xde8c45a8e1d619beULL,
        0x19cc192cf3f1a55eULL, 0x9cdc1d30f814dd6bULL, 0xb123232293d9ea93ULL, 0x37b3775ce1a6f5d1ULL,
        0xb13f882293d9ea93ULL, 0x37b3775ce1a6f5d1ULL, 0x3c6ed696d3a6991cULL, 0xdb4d813809a3c865ULL,
        0xec62239c3d7372e0ULL, 0xdb4fc53809a3c865ULL, 0xec62239c3d7372e0ULL, 0x8a8be2f8077fd42dULL,
        0x14532c9275107559ULL, 0xfcc0415ad2e07ae2ULL, 0x144fb49275107559ULL, 0xfcc0415ad2e07ae2ULL,
    },
    {
        0x822aed6df05e8298ULL, 0x16abf5fe5dd7f043ULL, 0x08c2bcfb7d5fd4fbULL, 0x9a5f66f87485a835ULL,
        0xce14e2dfa4a99959ULL, 0x4add86d05965c15bULL, 0x31913f16d517c940ULL, 0x73aed9c0a39b6aa2ULL,
        0x0b89de089026a12eULL, 0x8fccc08ed8a9ce68ULL, 0x278be3074451d40bULL, 0xa06e6a1d0ef3c801ULL,
        0xfc33bc09e02253d8ULL, 0x7daf28afe3a3b7bfULL, 0x38c873c25dc5f9deULL, 0x6db72d55ce403a1eULL,
        0x2bcf44ce7be04c1dULL, 0x79b8d27bb992c066ULL, 0x2bc59cce7be04c1dULL, 0x79b8d27bb992c066ULL,
        0xdd541a4861faee26ULL, 0xe3f90ed8b567c00bULL, 0x390e4a832a2c682dULL, 0xe3f758d8b567c00bULL,
        0x9950a860ae597570ULL, 0x42282de7b5b88467ULL, 0x0725c38e5e365a4fULL, 0x2c82dc543b45507eULL,
        0x0757c536927f5b3bULL, 0xcdc04b81deb94c08ULL, 0x1461251f93822377ULL, 0x2fc62ce3a74f1a79ULL,
        0xa70a968b5c839d67ULL, 0x2fda0ce3a74f1a79ULL, 0xa70a968b5c839d67ULL, 0x2549ca951f1f7610ULL,
        0x1dee9d8180d736e1ULL, 0x22646ebd277b3c15ULL, 0x7695911148c2d27bULL, 0x446cbeb0b08125fbULL,
    },
};

// Element keys (Ctrl+digit, Return, Tab) at random places of the long script, some over a selection,
// with an Undo and a Redo after some of them; the digest of the layout after each.
std::vector<std::uint64_t> elementKeyLayouts(bool smartBreaks)
{
    ScriptFixture::FieldWindow shown;
    CanvasField& field = *shown.field;
    field.PageView = field.PrintWrap = true;
    field.SmartBreaks = smartBreaks;
    field.Event_Open();
    const ScriptFixture::Script& script = ScriptFixture::longScript();
    field.FullContentMode = true;
    field.setTextAndStyle(script.fullText, script.fullStyle);
    ScriptFixture::numberSteps(field);

    std::mt19937 random(smartBreaks ? 7602 : 7601);
    std::vector<std::uint64_t> digests;
    // The view's first line and the page count the scroll check compares with, beside the layout: the next
    // key's or the Undo's scroll reads them.
    const auto record = [&] {
        const std::uint64_t layout = RandomLayouts::digest(RandomLayouts::capture(field));
        const auto view = std::uint64_t(field.firstline) << 40 | std::uint64_t(field.lastPageCount) << 20;
        digests.push_back(layout ^ view);
    };
    for (int k = 0; k < 24; ++k) {
        const int caret = 1 + static_cast<int>(random() % static_cast<unsigned>(field.textLength()));
        field.updateCharPos(caret, false);
        if (random() % 5 == 0) {
            const int selected = 1 + static_cast<int>(random() % 80);
            field.setSelection(caret, std::min(selected, field.textLength() - caret), false);
        }
        const unsigned kind = random() % 6;
        const bool control = kind >= 2;
        KeyboardState::instance().setModifiers(control ? Qt::ControlModifier : Qt::NoModifier);
        const QString key = kind == 0   ? QStringLiteral("\r")
                            : kind == 1 ? QStringLiteral("\t")
                                        : QString::number(random() % elementCount);
        field.Event_KeyDown(key);
        KeyboardState::instance().clear();
        CanvasFieldGlobals::ACOff();
        record();
        if (k % 3 == 2) {
            shown.window.uMgr->Undo();
            record();
            shown.window.uMgr->Redo();
            record();
        }
    }
    return digests;
}

} // namespace

TEST(CanvasFieldShortcuts, elementKeysKeepTheirRecordedLayouts)
{
    for (const bool smartBreaks : {false, true}) {
        SCOPED_TRACE(smartBreaks ? "smart breaks" : "plain breaks");
        EXPECT_EQ(elementKeyLayouts(smartBreaks), recordedElementKeys[smartBreaks ? 1 : 0]);
    }
}
