/*
 * Opens the step cards' context menu and the status bar's mode menu with real clicks, then walks
 * them by keyboard and checks the state each command leaves behind. One table drives the scenario:
 * for each row it shows a page, sets up the answer to a window if one will open, opens the menu,
 * presses the letters and polls for the result. The rows share one running session, so a row
 * starts from what the rows before it left.
 */
#include "SampleProjectSession.h"

#include "controls/DragCanvas.h"
#include "controls/StatusBarClass.h"
#include "dialogs/cards/CardWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/cards/StepCardsPanel.h"
#include "platform/Mnemonics.h"
#include "prefs/PrefsWindow.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <functional>

// The step cards' context menu and the status bar's mode menu, opened with the mouse as the writer opens
// them, and each item chosen by its letter alone.

namespace {

// Null when no popup is open or the active popup is not a menu. With a submenu open Qt reports the
// submenu, which is how pressLetters() follows a path inward.
QMenu* shownMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace

class MenuLettersSession : public SampleProjectSession
{
protected:
    DragCanvas& cards() const { return *window().stepCardsPanel().CardCanvas; }

    // A right-click on the middle of the first card.
    void rightClickACard()
    {
        settle();
        DragCanvas& canvas = cards();
        ASSERT_FALSE(canvas.cards().empty());
        const auto& card = *canvas.cards().front();
        // Card positions do not move with scrolling, so the scroll value is taken off to get a
        // point in the widget. A card at y 300, 100 high, scrolled by 120, is clicked at 300 - 120
        // + 50 = 230. Without a scrollbar the offset is 0.
        const int scrolled = canvas.myScrollbar ? canvas.myScrollbar->value() : 0;
        click(canvas, QPoint(card.x + card.width / 2, card.y - scrolled + card.height / 2), {},
              Qt::RightButton);
    }

    // A click on the status bar's section that names the script's mode.
    void clickTheMode()
    {
        settle();
        StatusBarClass& bar = *window().StatusBar;
        for (const sbSection& section : bar.sections()) {
            // Matching the ending alone finds the section whichever mode is current; the first
            // match is clicked.
            if (section.label.endsWith(QLatin1String(" Mode"))) {
                click(bar, QPoint(section.left + section.width / 2, bar.height() / 2));
                return;
            }
        }
        // FAIL() leaves only this helper, so the scenario itself stops later, at the ASSERT_TRUE
        // around pressLetters().
        FAIL() << "no mode on the status bar";
    }

    // With a menu open, presses the letter of each item on the path in turn, each submenu opened by its
    // own letter; false (with the reason as a test failure) when an item has no letter or its letter
    // chooses nothing.
    static bool pressLetters(const QStringList& path)
    {
        for (const QString& name : path) {
            if (!waitUntil([] { return shownMenu() != nullptr; })) {
                ADD_FAILURE() << "no menu open for " << name.toStdString();
                return false;
            }
            QMenu& menu = *shownMenu();
            const QList<QAction*> items = menu.actions();
            const auto item = std::find_if(items.begin(), items.end(), [&](const QAction* action) {
                // The path holds names as the reader sees them, so the comparison uses the shown
                // text; the raw text is still needed below to find the letter.
                return Mnemonics::shownText(action->text()) == name;
            });
            if (item == items.end()) {
                ADD_FAILURE() << "no item " << name.toStdString();
                return false;
            }
            const QChar key = Mnemonics::accessKey((*item)->text());
            if (key.isNull()) {
                ADD_FAILURE() << name.toStdString() << " has no letter";
                return false;
            }
            QTest::keyClick(&menu, key.toLatin1());
            // Only an item with a submenu is waited for. For "Cards Across" then "2", going on too
            // early would look for "2" in the outer menu. A plain item's effect is left to the
            // caller to check.
            if ((*item)->menu() && !waitUntil([&] { return shownMenu() == (*item)->menu(); })) {
                ADD_FAILURE() << "the letter of " << name.toStdString() << " never opened its submenu";
                return false;
            }
        }
        return true;
    }
};

// Each item of both menus answers to its letter, and the letter runs the item's own command.
WRITER_SCENARIO_OF(MenuLettersSession, MenuLetters, everyItemOfTheCardAndModeMenusRunsByItsLetter)
{
    openSample(OutlinePages::cards);
    CanvasField& script = *window().scriptPage().ScriptField;
    const auto closes = [this](const QString& what, const char* className) {
        answerModal(
            what, [className](QWidget& modal) { return modal.inherits(className); },
            [](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); });
    };
    // Order matters: each row's check should be false before its letters are pressed. "Use
    // PowerView Colors" is chosen twice, on and then off, and Cards Across goes 2, 10, 1 so that
    // no value is left over from the row before. The mode rows switch FullContentMode on and then
    // off on both pages.
    const struct
    {
        int page;
        bool onACard;
        QStringList path;
        // Expects the window the item opens.
        std::function<void()> answer;
        // Polled until true, so it may run many times and must only read state.
        std::function<bool()> ran;
    } cases[] = {
        {OutlinePages::cards,
         true,
         {QStringLiteral("Use PowerView Colors")},
         {},
         [&] { return cards().showPVColor; }},
        {OutlinePages::cards,
         true,
         {QStringLiteral("Use PowerView Colors")},
         {},
         [&] { return !cards().showPVColor; }},
        {OutlinePages::cards,
         true,
         {QStringLiteral("Cards Across"), QStringLiteral("2")},
         {},
         [&] { return cards().cardsAcross == 2; }},
        {OutlinePages::cards,
         true,
         {QStringLiteral("Cards Across"), QStringLiteral("10")},
         {},
         [&] { return cards().cardsAcross == 10; }},
        {OutlinePages::cards,
         true,
         {QStringLiteral("Cards Across"), QStringLiteral("1")},
         {},
         [&] { return cards().cardsAcross == 1; }},
        {OutlinePages::cards,
         false,
         {QStringLiteral("Switch to Scene Mode")},
         {},
         [&] { return script.FullContentMode; }},
        {OutlinePages::cards,
         false,
         {QStringLiteral("Switch to Step Mode")},
         {},
         [&] { return !script.FullContentMode; }},
        {OutlinePages::cards,
         false,
         {QStringLiteral("Options")},
         [&] { closes(QStringLiteral("the step cards' options"), "CardWindow"); },
         [&] { return modalsAnswered() && !CardWindow::instance().isVisible(); }},
        {OutlinePages::script,
         false,
         {QStringLiteral("Switch to Full Script Mode")},
         {},
         [&] { return script.FullContentMode; }},
        {OutlinePages::script,
         false,
         {QStringLiteral("Switch to Step Mode")},
         {},
         [&] { return !script.FullContentMode; }},
        {OutlinePages::script,
         false,
         {QStringLiteral("Options")},
         [&] { closes(QStringLiteral("the preferences"), "PrefsWindow"); },
         [&] { return modalsAnswered() && !PrefsWindow::isOpen(); }},
    };
    for (const auto& c : cases) {
        const std::string what = c.path.join(QLatin1String(" > ")).toStdString();
        SCOPED_TRACE(what);
        showPage(c.page);
        // Set up before the menu opens, since the last letter is what brings up the window. Rows
        // that open no window leave this empty, which tests as false.
        if (c.answer)
            c.answer();
        if (c.onACard)
            rightClickACard();
        else
            clickTheMode();
        ASSERT_TRUE(pressLetters(c.path));
        EXPECT_TRUE(waitUntil(c.ran)) << "the letters of " << what << " never ran its command";
        settle();
        // A menu left open would be taken by shownMenu() for the next row's menu.
        if (QWidget* left = QApplication::activePopupWidget())
            left->close();
    }
}
