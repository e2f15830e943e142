#include "WriterSession.h"

#include "dialogs/autocomplete/ACWindow.h"
#include "dialogs/find/FindWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Listbox.h"
#include "undo/UndoablePopupMenu.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

namespace {

// A key as the desktop delivers it, with the text it composed.
void sendKey(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&target, &event);
    }
}

} // namespace

// The find window, open behind the main window, comes to the front with the keys in its first field
// however the writer asks for it again.
WRITER_SCENARIO(WindowKeys, aCommandBringsTheFindWindowToTheFront)
{
    OutlineWindow& w = window();
    ASSERT_TRUE(choose(QStringLiteral("EditFind")));
    FindWindow& find = FindWindow::instance();
    ASSERT_TRUE(waitUntil([&find] { return find.isActiveWindow(); })) << "Find & Replace opened behind";

    const auto findField = [&find] { return static_cast<QWidget*>(find.FindField); };
    const struct
    {
        const char* how;
        std::function<void()> ask;
        std::function<QWidget*()> firstField;
    } cases[] = {
        {"Ctrl+F", [this] { press(Qt::Key_F, Qt::ControlModifier); }, findField},
        {"Edit > Find & Replace", [this] { choose(QStringLiteral("EditFind")); }, findField},
        {"Ctrl+Shift+F", [this] { press(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier); },
         [&find] { return static_cast<QWidget*>(find.smartField); }},
        {"Ctrl+G", [this] { press(Qt::Key_G, Qt::ControlModifier); },
         [&find] { return static_cast<QWidget*>(find.GotoMenu); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        clickToEnd(*w.stepFields().TitleField);
        ASSERT_TRUE(w.isActiveWindow());
        c.ask();
        EXPECT_TRUE(waitUntil([&find] { return find.isActiveWindow(); })) << "the window stayed behind";
        EXPECT_EQ(QApplication::focusWidget(), c.firstField());
    }
}

// Alt with a letter no menu takes types nothing, in a step title and in a scene heading alike; AltGr,
// with or without the modifier the desktop reports for it, types what it composed.
WRITER_SCENARIO(WindowKeys, altTypesNothingAndAltGrTypes)
{
    OutlineWindow& w = window();
    const struct
    {
        int page;
        CanvasField* field;
    } pages[] = {{OutlinePages::outline, w.stepFields().TitleField},
                 {OutlinePages::script, w.scriptPage().ScriptField}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        showPage(p.page);
        clickToEnd(*p.field);
        type(QStringLiteral("INT"));
        const QString before = p.field->Text();
        sendKey(*focused(), Qt::Key_R, Qt::AltModifier, QStringLiteral("r"));
        sendKey(*focused(), Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("Q"));
        EXPECT_EQ(p.field->Text(), before);
        sendKey(*focused(), Qt::Key_Q, Qt::GroupSwitchModifier, QStringLiteral("@"));
        sendKey(*focused(), Qt::Key_E, Qt::NoModifier, QStringLiteral("€"));
        EXPECT_EQ(p.field->Text(), QString(before + QStringLiteral("@€")));
    }

    // The entry field of the auto-complete lists renames the chosen row as it is typed.
    answerModal(
        QStringLiteral("the auto-complete lists"),
        [](QWidget& modal) { return qobject_cast<ACWindow*>(&modal); },
        [this](QWidget& modal) {
            auto& lists = static_cast<ACWindow&>(modal);
            lists.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&lists));
            QTest::keyClicks(lists.CharacterField, QStringLiteral("BEN"));
            QTest::mouseClick(lists.AddButton, Qt::LeftButton);
            clickRow(*lists.CharacterList, 0);
            const QString chosen = lists.CharacterList->Cell(0, 0);
            sendKey(*lists.CharacterField, Qt::Key_R, Qt::AltModifier, QStringLiteral("r"));
            EXPECT_EQ(lists.CharacterList->Cell(0, 0), chosen);
            lists.CancelButton->click();
        });
    ASSERT_TRUE(choose(QStringLiteral("FormatAutoComplete")));
    EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); }));
}

// A new project over the script, the preferences closed with Escape, then the step title: the menus
// show the title's font and size.
WRITER_SCENARIO(WindowKeys, fontMenusShowTheFieldTyping)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::script);
    type(QStringLiteral("INT. HALL - DAY"));
    answerSavePrompt(1);
    ASSERT_TRUE(choose(QStringLiteral("FileNew")));
    settle();
    answerModal(
        QStringLiteral("the preferences"),
        [](QWidget& modal) { return modal.windowTitle() == "Preferences"; },
        [](QWidget& modal) {
            QTest::keyClick(modal.focusWidget() ? modal.focusWidget() : &modal, Qt::Key_Escape);
        });
    ASSERT_TRUE(choose(QStringLiteral("OptionsPreferences")));
    settle();
    type(QStringLiteral("Arrival"));
    ASSERT_EQ(focused(), w.stepFields().TitleField);
    ASSERT_NE(w.stepFields().TitleField->TextFont, w.scriptPage().ScriptField->TextFont);
    EXPECT_EQ(w.commandSurface().FontMenu->currentText(), w.stepFields().TitleField->TextFont);
    EXPECT_EQ(w.commandSurface().SizeMenu->currentText().toInt(), w.stepFields().TitleField->TextSize);
}

// The Go To box keeps digits only, whatever the writer types into it.
WRITER_SCENARIO(WindowKeys, goToBoxTakesDigitsOnly)
{
    ASSERT_TRUE(choose(QStringLiteral("EditGoTo")));
    FindWindow& find = FindWindow::instance();
    ASSERT_TRUE(waitUntil([&find] { return find.isActiveWindow(); }));
    for (const QChar c : QStringLiteral("1a-2 Z"))
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    EXPECT_EQ(find.GotoMenu->currentText(), QStringLiteral("12"));
}
