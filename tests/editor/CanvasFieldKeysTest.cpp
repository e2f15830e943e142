/*
 * Sends keys to a canvas field and checks which ones it takes, what they do to text, caret and
 * selection, and which signals follow. Keys arrive by direct calls to the input object, by
 * QKeyEvents sent to the widget, or through the host's key and type helpers; the last test clicks
 * keys on focused widgets in a shown window, because focus has to move there. Settings go in
 * through a callback given to the host's constructor, and load then sets the text and a caret
 * counted from 1. Signal spies on a host are created after that setup, so they count what the keys
 * cause.
 */
#include "EditorTestSupport.h"
#include "TypingFieldHost.h"
#include "editor/RecordEdits.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// One key press with the text sent along with it. The flag taken is compared with the event's
// accepted state, not with a change of the text.
struct GuardCase
{
    const char* name;
    int qtKey;
    QString text;
    bool taken;
};

// Returns whether the event was kept. It starts out accepted, so false means that a handler
// explicitly ignored it; sendEvent delivers at once, so the local event can be read straight
// afterwards.
bool sendKey(CanvasField& field, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    press.setAccepted(true);
    QCoreApplication::sendEvent(&field, &press);
    return press.isAccepted();
}

} // namespace

TEST(CanvasFieldKeys, theOwnerMayVetoAKey)
{
    TypingFieldHost host;
    host.load(QStringLiteral("ab"), 3);
    // The slot's return value is the owner's answer, and true refuses the key. That needs a direct
    // connection, which sender and receiver in one thread give.
    QObject::connect(host.field, &CanvasField::KeyNotValid, host.field,
                     [](const QString& key) { return key == QLatin1String("x"); });
    QSignalSpy keyDowns(host.field, &CanvasField::KeyDown);
    EXPECT_FALSE(host.field->input().Event_KeyDown(QStringLiteral("x")));
    EXPECT_TRUE(host.field->input().Event_KeyDown(QStringLiteral("y")));
    EXPECT_EQ(host.field->Text(), QStringLiteral("aby"));
    EXPECT_EQ(keyDowns.count(), 1);
    // Read after both calls: neither the refused key nor the taken one may leave the flag set.
    EXPECT_FALSE(host.field->editPass().typing);
}

TEST(CanvasFieldKeys, digitOnlyFieldsTakeDigitsAndEditingKeys)
{
    // The text alone can't decide: Return and Enter both bring "\r" but get different answers, and
    // so do Backspace and Up, which bring none.
    const GuardCase cases[] = {
        {"digit", Qt::Key_7, "7", true},
        {"Tab", Qt::Key_Tab, "\t", true},
        {"Backspace", Qt::Key_Backspace, "", true},
        {"Left", Qt::Key_Left, "", true},
        {"Right", Qt::Key_Right, "", true},
        {"Home", Qt::Key_Home, "", true},
        {"End", Qt::Key_End, "", true},
        {"Delete", Qt::Key_Delete, "", true},
        {"Return", Qt::Key_Return, "\r", true},
        {"letter", Qt::Key_A, "a", false},
        {"Up", Qt::Key_Up, "", false},
        {"Page Down", Qt::Key_PageDown, "", false},
        {"Enter", Qt::Key_Enter, "\r", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new host, since a digit or Backspace edits the text. The caret between
        // "1" and "2" gives the keys something on both sides to act on.
        TypingFieldHost host([](CanvasField& f) { f.input().DigitOnly = true; });
        host.load(QStringLiteral("12"), 2);
        EXPECT_EQ(sendKey(*host.field, c.qtKey, c.text), c.taken);
        EXPECT_FALSE(host.field->editPass().typing);
    }
}

TEST(CanvasFieldKeys, readOnlyFieldsMoveButNeverEdit)
{
    TypingFieldHost host([](CanvasField& f) { f.ReadOnly = true; });
    host.load(QStringLiteral("abc"), 1);
    QSignalSpy keyDowns(host.field, &CanvasField::KeyDown);
    EXPECT_TRUE(sendKey(*host.field, Qt::Key_Right, QString()));
    EXPECT_EQ(host.field->SelStart, 2);
    EXPECT_TRUE(sendKey(*host.field, Qt::Key_End, QString()));
    // Caret positions run from 1 to one past the last character, so the end of "abc" is 4.
    EXPECT_EQ(host.field->SelStart, 4);
    EXPECT_TRUE(sendKey(*host.field, Qt::Key_Tab, QStringLiteral("\t")));
    EXPECT_FALSE(sendKey(*host.field, Qt::Key_X, QStringLiteral("x")));
    EXPECT_FALSE(sendKey(*host.field, Qt::Key_Backspace, QString()));
    EXPECT_EQ(host.field->Text(), QStringLiteral("abc"));
    // Right, End and Tab raise KeyDown; the refused letter and Backspace don't. Tab counts as
    // taken although it inserts nothing here.
    EXPECT_EQ(keyDowns.count(), 3);
}

TEST(CanvasFieldKeys, upperOnlyFieldsTypeCapitals)
{
    TypingFieldHost host([](CanvasField& f) { f.options().upperOnly = true; });
    host.load(QString(), 1);
    QSignalSpy keyDowns(host.field, &CanvasField::KeyDown);
    host.type(QStringLiteral("a"));
    EXPECT_EQ(host.field->Text(), QStringLiteral("A"));
    ASSERT_EQ(keyDowns.count(), 1);
    // The signal carries the key as converted, so a listener sees "A" and not the "a" that was
    // typed.
    EXPECT_EQ(keyDowns.at(0).at(0).toString(), QStringLiteral("A"));
}

TEST(CanvasFieldKeys, returnAndTabInASingleLineFieldMoveToTheNextField)
{
    for (const int qtKey : {Qt::Key_Return, Qt::Key_Tab}) {
        for (const auto modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            TypingFieldHost host([](CanvasField& f) { f.Multiline = false; });
            host.load(QStringLiteral("ab"), 3);
            QSignalSpy changes(host.field, &CanvasField::ChangeField);
            EXPECT_TRUE(sendKey(*host.field, qtKey, qtKey == Qt::Key_Tab ? "\t" : "\r", modifiers));
            EXPECT_EQ(host.field->Text(), QStringLiteral("ab"));
            // One ChangeField for the key, with or without Ctrl, and neither "\t" nor "\r" ends up
            // in the text.
            EXPECT_EQ(changes.count(), 1);
        }
    }
}

TEST(CanvasFieldKeys, tabStaysInTheFieldAndCtrlKeysReachItFirst)
{
    TypingFieldHost host;
    EXPECT_TRUE(sendKey(*host.field, Qt::Key_Tab, QStringLiteral("\t")));
    // The field's own keys win over menu shortcuts; menu commands such as Undo, Paste, Spelling (Ctrl+:),
    // Preferences (Ctrl+,) and Help (Ctrl+?) stay the menu's.
    const std::pair<Qt::Key, bool> keys[] = {
        {Qt::Key_B, true},          {Qt::Key_Left, true},   {Qt::Key_Backspace, true},
        {Qt::Key_1, true},          {Qt::Key_Minus, true},  {Qt::Key_V, false},
        {Qt::Key_Z, false},         {Qt::Key_S, false},     {Qt::Key_Colon, false},
        {Qt::Key_Semicolon, false}, {Qt::Key_Comma, false}, {Qt::Key_Question, false}};
    for (const auto& [key, fieldFirst] : keys) {
        QKeyEvent shortcut(QEvent::ShortcutOverride, key, Qt::ControlModifier);
        // Starts out ignored, the opposite of sendKey, so an accepted event shows that the field
        // claimed it. Qt then delivers the key as an ordinary press instead of running the
        // shortcut.
        shortcut.ignore();
        QCoreApplication::sendEvent(host.field, &shortcut);
        EXPECT_EQ(shortcut.isAccepted(), fieldFirst) << key;
    }
}

TEST(CanvasFieldKeys, commandKeysTypeNothing)
{
    TypingFieldHost host;
    host.load(QStringLiteral("ab"), 3);
    QSignalSpy selChanges(host.field, &CanvasField::SelChange);
    // Ctrl+B arrives with a control character as its text, which must not be inserted.
    host.key(Qt::Key_B, Qt::ControlModifier, QStringLiteral("\x02"));
    EXPECT_EQ(host.field->Text(), QStringLiteral("ab"));
    EXPECT_EQ(selChanges.count(), 1);
}

TEST(CanvasFieldKeys, zoomKeysWorkOnlyInPrintWrapFields)
{
    for (const bool printWrap : {false, true}) {
        TypingFieldHost host([&](CanvasField& f) { f.PrintWrap = printWrap; });
        const float zoom = host.field->Zoom;
        QSignalSpy updates(host.field, &CanvasField::UpdateField);
        host.key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, QStringLiteral("+"));
        // The step is 0.25 and raises one UpdateField; without PrintWrap the key changes nothing
        // and raises none.
        EXPECT_EQ(host.field->Zoom, printWrap ? zoom + 0.25F : zoom);
        EXPECT_EQ(updates.count(), printWrap ? 1 : 0);
    }
}

TEST(CanvasFieldKeys, helpKeySwitchesOvertype)
{
    for (const bool allowed : {false, true}) {
        TypingFieldHost host([&](CanvasField& f) { f.AllowOverType = allowed; });
        host.key(Qt::Key_Insert);
        EXPECT_EQ(host.field->OverType, allowed);
        // Set by hand so that the second press starts from overtype in both rounds: Insert can
        // switch it off even where AllowOverType forbids switching it on.
        host.field->OverType = true;
        host.key(Qt::Key_Insert);
        EXPECT_FALSE(host.field->OverType);
    }
}

TEST(CanvasFieldKeys, spellingRecheckFollowsTheKey)
{
    TypingFieldHost host;
    host.load(QStringLiteral("ab cd"), 4);
    // Position 4 is the "c" right after the caret. A letter typed against this marked word leaves
    // the recheck flag down; the space that follows raises it.
    RecordEdits(*host.field)[4].misSpelled = true;
    host.type(QStringLiteral("x"));
    EXPECT_FALSE(host.field->spelling().updateSpell);
    host.type(QStringLiteral(" "));
    EXPECT_TRUE(host.field->spelling().updateSpell);
}

// A field on a window's tab page that takes Tab itself, when neither it nor its window does anything
// with the key, lets Tab and Shift+Tab move the keyboard on, and passes Ctrl+Tab and Ctrl+Shift+Tab on
// to the tabs, which turn their pages.
TEST(CanvasFieldKeys, tabMovesOnAndCtrlTabTurnsThePagesOfTheFieldsWindow)
{
    QWidget window;
    // The window owns the tabs, the tabs their pages and the page its fields, so everything goes
    // when the local window does.
    auto* tabs = new QTabWidget(&window);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("One"));
    tabs->addTab(new QWidget, QStringLiteral("Two"));
    auto* layout = new QVBoxLayout(page);
    CanvasField* fields[2];
    for (CanvasField*& field : fields) {
        field = new CanvasField;
        field->Multiline = false;
        field->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(field);
    }
    window.show();
    window.activateWindow();
    // Focus settles only in an active window, and the focusWidget checks below depend on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (CanvasField* field : fields)
        field->Event_Open();
    ASSERT_TRUE(fields[0]->options().AcceptTabs);

    fields[0]->setFocus();
    QTest::keyClick(fields[0], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), fields[1]);
    // Qt reports Shift+Tab as its own key, Backtab.
    QTest::keyClick(fields[1], Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), fields[0]);
    EXPECT_TRUE(fields[0]->Text().isEmpty()) << "Tab typed into the field";

    QTest::keyClick(fields[0], Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 1);
    // Turning the page hid the first field, and a hidden widget can't take the focus, so its page
    // must come back first.
    tabs->setCurrentIndex(0);
    fields[0]->setFocus();
    QTest::keyClick(fields[0], Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    // Going back from page 0 of two wraps round to page 1, the same index as going forward.
    EXPECT_EQ(tabs->currentIndex(), 1);
}
