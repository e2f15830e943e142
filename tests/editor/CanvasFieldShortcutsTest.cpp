#include "ScriptFieldHost.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <gtest/gtest.h>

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
