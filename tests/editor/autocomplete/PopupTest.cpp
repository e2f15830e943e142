/*
 * Types into a field that has room for a popup and compares the AutoCompleteWin window with the
 * offer held in the globals. The field keeps the focus and passes the arrow keys on, so the
 * highlighted row and ACText have to move together. ACOff() clears ACOpen at once, but the window
 * goes on a later turn of the event loop, which is why settle() stands before checks that it is
 * gone.
 */
#include "AutoCompleteFixture.h"

#include "editor/ACListbox.h"
#include "editor/AutoCompleteWindow.h"

#include "../../controls/PaintCounter.h"

#include <QApplication>
#include <QPointer>

using namespace AC;
using namespace CanvasFieldGlobals;

TEST(AutoCompletePopup, sizeFollowsTheEntries)
{
    // One row fewer than the entries, times the text height, plus 20; at most 100.
    EXPECT_EQ(AutoCompleteWindow::popupHeight(2, 15), 50);
    // 6 * 15 + 20 would be 110, so the limit of 100 applies.
    EXPECT_EQ(AutoCompleteWindow::popupHeight(6, 15), 100);
    // The widest entry gets 50 more, kept between 150 and 300: 180 gives 230, 40 is raised to 150
    // and 400 is cut to 300.
    const std::pair<int, int> widths[] = {{40, 150}, {180, 230}, {400, 300}};
    for (const auto& [widest, width] : widths)
        EXPECT_EQ(AutoCompleteWindow::popupWidth(0, widest), width) << widest;
    // A first argument other than 0 is taken as the width, whatever the entries measure.
    EXPECT_EQ(AutoCompleteWindow::popupWidth(200, 400), 200);
}

TEST_F(AutoCompleteTest, thePopupShowsTheOfferUnderTheCaretAndLeavesTheFocusInTheField)
{
    auto host = popupHost();
    host->script(QString(), {SceneHeading}, 1);
    host->type(u"i"_qs);
    ASSERT_TRUE(AutoCompleteWin);
    AutoCompleteWindow& popup = *AutoCompleteWin;
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.windowTitle(), u" Auto-Complete"_qs);
    // Two entries begin with the typed "i". ACText holds just the part still to come, "NT. " for
    // the first and "/E. " for the second.
    EXPECT_EQ(popup.list->count(), 2);
    EXPECT_EQ(popup.list->currentRow(), 0);
    EXPECT_GE(popup.y(), host->window.geometry().top() + 35);
    EXPECT_EQ(QApplication::focusWidget(), host->field);

    // Down moves the highlight and the suggestion with it; Up on the first row moves nothing.
    host->key(Qt::Key_Down, Qt::NoModifier, QString(QChar(31)));
    EXPECT_EQ(popup.list->currentRow(), 1);
    EXPECT_EQ(ACText, u"/E. "_qs);
    // Brings the highlight back to the first row, so that the Up after it has nowhere to go.
    host->key(Qt::Key_PageUp, Qt::NoModifier, QString(QChar(11)));
    host->key(Qt::Key_Up, Qt::NoModifier, QString(QChar(30)));
    EXPECT_EQ(popup.list->currentRow(), 0);
    EXPECT_EQ(ACText, u"NT. "_qs);
    EXPECT_TRUE(ACOpen);

    // A refill does not change the suggestion through the list's own highlight.
    ACText = u"kept"_qs;
    showACWin(0, 0, 0, false);
    EXPECT_EQ(ACText, u"kept"_qs);
}

TEST_F(AutoCompleteTest, aClickedEntryIsAccepted)
{
    ACLocations = {u"KITCHEN"_qs, u"HALL"_qs};
    auto host = popupHost();
    host->script(u"INT. "_qs, {SceneHeading}, 6);
    host->type(u"h"_qs);
    // The list grows between two keys, so the offer for "ha" has to be made from the new list.
    ACLocations << u"HOUSE"_qs;
    host->type(u"a"_qs);
    ASSERT_TRUE(AutoCompleteWin);
    AutoCompleteWin->complete(0);
    // The typed "ha" keeps its small letters and just "LL" comes from the entry. The separator
    // follows, and with it the offer of times.
    EXPECT_EQ(host->text(), u"INT. haLL - "_qs);
    EXPECT_EQ(ACList, ACTimes);
}

// The rows are measured once for all: they draw as rows each measured on its own do, an entry wider
// than the popup and the highlighted one included.
TEST_F(AutoCompleteTest, theRowsDrawAsRowsMeasuredOneByOne)
{
    ACLocations = {u"HALL"_qs, u"HOUSE WITH A NAME FAR LONGER THAN THE POPUP IS WIDE, AND LONGER STILL"_qs,
                   u"HUT"_qs, u"HANGAR"_qs};
    auto host = popupHost();
    host->script(u"INT. "_qs, {SceneHeading}, 6);
    host->type(u"h"_qs);
    ASSERT_TRUE(AutoCompleteWin);
    QListWidget& list = *AutoCompleteWin->list;
    // Row 0 is a short entry and row 1 the one wider than the popup, so each is pictured once with
    // the highlight.
    for (const int row : {0, 1}) {
        SCOPED_TRACE(row);
        list.setCurrentRow(row);
        list.setUniformItemSizes(true);
        // Changing the flag does not lay the rows out again, so the layout is run by hand before
        // each picture is taken.
        list.doItemsLayout();
        const QImage measuredOnce = list.viewport()->grab().toImage();
        list.setUniformItemSizes(false);
        list.doItemsLayout();
        EXPECT_EQ(measuredOnce, list.viewport()->grab().toImage());
    }
}

TEST_F(AutoCompleteTest, aFieldNarrowerThanThePopupKeepsOnlyTheInlineSuggestion)
{
    auto host = popupHost();
    // Less than 150, the least width a popup takes for its entries.
    host->window.setFixedWidth(100);
    host->script(QString(), {SceneHeading}, 1);
    host->type(u"i"_qs);
    EXPECT_EQ(ACText, u"NT. "_qs);
    EXPECT_FALSE(ACOpen);
    // Gives a delayed popup the chance to appear before the check that there is none.
    settle();
    EXPECT_FALSE(AutoCompleteWin);
}

TEST_F(AutoCompleteTest, theElementChoicesAnswerTheirLetters)
{
    struct LetterCase
    {
        const char* name;
        QString script;
        int element;
        QString key;
        int result;
    };
    // A letter counts by the element it stands for: "a" turns the last paragraph into Action. Each
    // of these keys closes the choices, also when the element stays as it was.
    const LetterCase cases[] = {
        {"a letter sets its element", "Hi.|", Dialogue, "a", Action},
        {"the element it has changes nothing", "(x)|", Parenthetical, "p", Parenthetical},
        {"Tab sets nothing", "Hi.|", Dialogue, "\t", Dialogue},
        {"another key sets nothing", "Hi.|", Dialogue, "z", Dialogue},
    };
    for (const LetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto host = popupHost();
        host->script(c.script, {Action, c.element}, static_cast<int>(c.script.size()) + 1);
        host->field->updateStyle();
        host->field->formatting().elements().changeElement(returnKey);
        ASSERT_TRUE(ACElements);
        EXPECT_EQ(AutoCompleteWin->windowTitle(), u" Element Choices"_qs);
        AutoCompleteWin->setIndex(c.key);
        EXPECT_EQ(host->elements().last(), c.result);
        EXPECT_FALSE(ACOpen);
        settle();
    }
}

TEST_F(AutoCompleteTest, theCloseComesOnALaterTurnAndRepaintsTheOfferingField)
{
    auto host = popupHost();
    host->script(QString(), {SceneHeading}, 1);
    host->type(u"i"_qs);
    const QPointer<AutoCompleteWindow> popup(AutoCompleteWin);
    // A second field takes the focus, so that a repaint sent to the focused field would miss the
    // one that made the offer.
    ScriptFieldHost other;
    other.field->setFocus();
    // Lets the paints caused by the change of focus happen now, before the counting starts.
    QCoreApplication::processEvents();
    ACOff();
    EXPECT_FALSE(ACOpen);
    EXPECT_TRUE(popup && popup->isVisible());
    const PaintCounter offering(*host->field);
    settle();
    EXPECT_FALSE(popup);
    EXPECT_EQ(ACField, host->field);
    EXPECT_GE(offering.paints, 1);
}

TEST_F(AutoCompleteTest, theCharacterChoicesTitleDoesNotOutliveThem)
{
    ACCharacters = {u"ANNA"_qs};
    auto host = popupHost();
    host->script(u"Hi.|"_qs, {Dialogue, Character}, 5);
    host->field->completion().showACCharacters();
    ASSERT_TRUE(AutoCompleteWin);
    EXPECT_EQ(AutoCompleteWin->windowTitle(), u" Character Choices"_qs);
    ACOff();
    // Ends the first window, so the next offer has to open and title one afresh.
    settle();
    host->script(QString(), {SceneHeading}, 1);
    host->type(u"i"_qs);
    ASSERT_TRUE(AutoCompleteWin);
    EXPECT_EQ(AutoCompleteWin->windowTitle(), u" Auto-Complete"_qs);
}
