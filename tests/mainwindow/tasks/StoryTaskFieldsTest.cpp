/*
 * Drives the title and information fields of the story task page with key presses, focus changes
 * and selections in a shown, active window. Effects are read from the other side: the focused
 * widget, ActiveField, toolbar buttons, static Methods flags and the calls the fixture records.
 * Since those flags and the symbol window can outlive a main window, the StoryTaskFields fixture
 * puts them back in TearDown. One test uses the plain shell fixture instead, to see the fields
 * before tab 9 is chosen.
 */
#include "../ShellFixture.h"

#include "app/MsgWindow.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/SymbolWindow.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/SymbolPaletteLink.h"
#include "mainwindow/powerview/SmartSearch.h"
#include "platform/Picture.h"

#include <QApplication>

namespace {

class StoryTaskFields : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        window->TabsPanel->setCurrentIndex(9);
        window->show();
        window->activateWindow();
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus checks would fail if they ran before activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override
    {
        Methods::SpellOpen = false;
        Methods::spellCheckField = nullptr;
        Methods::resumeCheck = false;
        Methods::spellCheckTitle = false;
        Methods::symbolOpen = false;
        // Released before the base TearDown, because a test leaves this window's CurrentField
        // pointing at a field of the main window.
        ImplicitInstance<SymbolWindow>::release();
        ShellFixture::TearDown();
    }
    CanvasField* title() const { return window->storyTaskPanel().STTitleField; }
    CanvasField* info() const { return window->storyTaskPanel().STInfoField; }

    static QStringList menuTexts(CanvasField& field)
    {
        // The menu is rebuilt on each call, so the texts reflect the selection at that moment.
        field.contextMenu().BuildMenu(false);
        QStringList texts;
        for (const ContextMenuItem& item : field.contextMenu().Menu.children)
            texts << item.Text;
        return texts;
    }
    void alignmentButtons()
    {
        for (const char* name : {"left", "center", "right", "justified"}) {
            const auto icon = std::make_shared<Picture>(16, 16);
            window->commandSurface().topToolbar->CreateButton(QLatin1String(name), QLatin1String(name),
                                                              QString(), icon, icon, icon, icon, true, true,
                                                              nullptr, true);
        }
    }
    // Gives the first selected button in the order left, center, right, justified, and an empty
    // string when none is selected.
    QString selectedAlignment() const
    {
        for (const char* name : {"left", "center", "right", "justified"})
            if (window->commandSurface().topToolbar->ButtonSelected(QLatin1String(name)))
                return QLatin1String(name);
        return {};
    }
};

} // namespace

// As the window made them, before a task or the remembered style reaches them.
using StoryTaskFieldsOpened = ShellFixture;

TEST_F(StoryTaskFieldsOpened, framedAndAnEmptyTitleTypesBold)
{
    for (CanvasField* field : {window->storyTaskPanel().STTitleField, window->storyTaskPanel().STInfoField})
        EXPECT_EQ(field->options().BorderColor, ColorValue(0x7F9DB9));
    EXPECT_TRUE(window->storyTaskPanel().STTitleField->SelBold);
    EXPECT_FALSE(window->storyTaskPanel().STInfoField->SelBold);
    EXPECT_EQ(window->storyTaskPanel().STInfoField->viewport().myVerticalScrollbar(),
              window->storyTaskPanel().STScrollbar);
    EXPECT_FALSE(Methods::ProjectModified) << "opening the fields is no edit";
}

TEST_F(StoryTaskFields, returnAndTabHandTheFocusBetweenTitleAndInformation)
{
    const struct
    {
        const char* name;
        CanvasField* from;
        Qt::Key key;
        CanvasField* to;
        // 8 stands for the title and 9 for the information field.
        int activeField;
    } cases[] = {
        {"Return in the title", title(), Qt::Key_Return, info(), 9},
        {"Tab in the title", title(), Qt::Key_Tab, info(), 9},
        {"Tab in the information", info(), Qt::Key_Tab, title(), 8},
        {"a letter in the title", title(), Qt::Key_A, title(), 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Focus is set again for each row, since the row before may have moved it.
        c.from->setFocus();
        QTest::keyClick(c.from, c.key);
        EXPECT_EQ(QApplication::focusWidget(), c.to);
        EXPECT_EQ(window->ActiveField, c.activeField);
    }
    // One letter in all: neither Return nor Tab left a character in the title. The letter's case
    // is ignored here.
    EXPECT_EQ(title()->Text().toLower(), QStringLiteral("a"));
    EXPECT_FALSE(info()->Text().contains(QChar(9))) << "Tab moves, it types nothing";
}

// The search word is the selection trimmed; blanks alone open the find window.
TEST_F(StoryTaskFields, smartSearchIsOfferedOverASelectionAndSearchesTheUsersOutline)
{
    // A search that finds nothing says what it searched for and where.
    MsgWindow::setModalRunner([this](MsgWindow& box) { calls << box.ExplanationText->text(); });
    for (CanvasField* field : {title(), info()}) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setText(QStringLiteral("Paint the art today"), false);
        EXPECT_FALSE(menuTexts(*field).contains(QStringLiteral("SmartSearch")));
        // Positions count from 1, so start 10 and length 5 cover " art " with both blanks, and the
        // trimmed word is "art".
        field->setSelection(10, 5, false);
        EXPECT_EQ(menuTexts(*field).last(2), QStringList({"-", "SmartSearch"}));

        window->powerViewPanel().noPVExecute = false;
        // Both flags start opposite to what the menu search must set, so the checks below can't
        // pass on old values.
        Methods::smartWholeWord = false;
        Methods::smartMatchCase = true;
        Q_EMIT field->MenuAction(QStringLiteral("SmartSearch"));
        EXPECT_TRUE(window->powerViewPanel().noPVExecute)
            << "the menu's closing click must not reach the PowerView";
        EXPECT_TRUE(Methods::smartWholeWord);
        EXPECT_FALSE(Methods::smartMatchCase);
        // One character from position 10 is the blank before "art".
        field->setSelection(10, 1, false);
        Q_EMIT field->MenuAction(QStringLiteral("SmartSearch"));
        // The search found nothing and offers the find window with the word; a blank selection offers it
        // alone.
        EXPECT_EQ(takeCalls(), QStringList({"No instances of \"art\" found in Outline.",
                                            "OutlineWindow.showFind 2", "OutlineWindow.showFind 2"}));
    }
    MsgWindow::setModalRunner({});
    SmartSearch::resetSmartSearch(*window);
}

TEST_F(StoryTaskFields, aSelectionShowsTheTitleLeftAlignedAndTheInformationItsOwnAlignment)
{
    alignmentButtons();
    // "right" is selected first, so "left" below must come from the title's selection.
    window->commandSurface().topToolbar->SelectButton(QStringLiteral("right"), true, false);
    title()->setText(QStringLiteral("A task"), false);
    title()->setFocus();
    title()->setSelection(1, 6, false);
    // Alignment 1 is centre, as the information field shows below; the title is given it too, yet
    // the toolbar must show left.
    title()->setAlignment(1);
    title()->setSelection(1, 1, true);
    EXPECT_EQ(selectedAlignment(), QStringLiteral("left"));

    info()->setText(QStringLiteral("Centred"), false);
    info()->setFocus();
    info()->setSelection(1, 7, false);
    info()->setAlignment(1);
    info()->setSelection(1, 2, true);
    EXPECT_EQ(selectedAlignment(), QStringLiteral("center"));
}

TEST_F(StoryTaskFields, enteringAFieldClearsTheOthersSelectionPausesSpellingAndAimsThePalette)
{
    title()->setText(QStringLiteral("Plot hole"), false);
    title()->setFocus();
    title()->setSelection(1, 4, true);
    SymbolPaletteLink::Show();
    Methods::SpellOpen = true;
    // Discards the calls recorded while setting up, so the list at the end holds just what the
    // focus change caused.
    takeCalls();
    info()->setFocus();
    EXPECT_FALSE(title()->TextSelected);
    EXPECT_EQ(window->ActiveField, 9);
    EXPECT_EQ(ImplicitInstance<SymbolWindow>::get().CurrentField, info());
    EXPECT_EQ(takeCalls(), QStringList{"SpellCheckWindow.resume"});
}

TEST_F(StoryTaskFields, typingDuringASpellCheckStepsTheCheckBack)
{
    Methods::SpellOpen = true;
    // With the check standing in the information field, a key in the title sets spellCheckTitle
    // and leaves resumeCheck alone; a key in the field being checked sets resumeCheck.
    Methods::spellCheckField = info();
    title()->setFocus();
    QTest::keyClicks(title(), QStringLiteral("x"));
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_TRUE(Methods::spellCheckTitle);
    EXPECT_FALSE(Methods::resumeCheck);
    info()->setFocus();
    QTest::keyClicks(info(), QStringLiteral("y"));
    EXPECT_TRUE(Methods::resumeCheck);
}
