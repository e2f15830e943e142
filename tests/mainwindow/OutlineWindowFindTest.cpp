/*
 * Checks finding and replacing text in the outline, the script and the title page. A search keeps
 * its place in static members of Methods: the field, the start row and whether anything was found
 * yet. Each Find goes on from where the last one stopped, so SetUp puts this state at the first
 * title before each test. Messages are answered by a runner that stores their texts in reports,
 * and the undo stack shows whether a command left an entry.
 */
#include "StepFieldsFixture.h"

#include "app/MsgWindow.h"
#include "mainwindow/OutlinePages.h"
#include "undo/UndoStack.h"
#include "undo/UndoableAction.h"

#include <QLabel>
#include <QPushButton>

namespace {

// A project with the "door" of the example, searched in the outline from step 1, every message
// answered at once and kept as "title / heading / explanation".
class FindNext : public StepFieldsFixture
{
protected:
    void SetUp() override
    {
        StepFieldsFixture::SetUp();
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            reports << box.windowTitle() + QStringLiteral(" / ") + box.TitleText->text() +
                           QStringLiteral(" / ") + box.ExplanationText->text();
            box.Button1->click();
        });
        // The three hits the tests start from are not all here: the set-up places "door" in the
        // content of step 1 and "DOOR" in the title of step 3, and single tests add more.
        makeSteps(4);
        const FlagGuard quiet(Methods::ProcessingData, true);
        list->setCell(0, 3, QStringLiteral("The door"));
        list->setCell(2, 1, QStringLiteral("DOOR OPENS"));
        // The cells were changed behind the fields' back. Loading them again lets the search see
        // "The door" in the field of the current step.
        window->setFieldsData(true, true);
        window->uMgr->Reset();
        Methods::SearchField = window->stepFields().TitleField;
        Methods::SearchStartIndex = 0;
        Methods::NewSearch = true;
        Methods::FoundWord = false;
    }

    void TearDown() override
    {
        MsgWindow::setModalRunner({});
        // Points to a field of this window, so it is cleared before the base class takes the
        // window down.
        Methods::SearchField = nullptr;
        StepFieldsFixture::TearDown();
    }

    // An index of -1 means that there is nothing to undo, which gives an empty text.
    QString lastEntry() const
    {
        const UndoStack& stack = *window->uMgr;
        return stack.index >= 0 ? stack.actions.at(stack.index)->menuText : QString();
    }

    QStringList reports;
};

TEST_F(FindNext, walksTitlesAndContentsStepByStepAndThenSaysSo)
{
    // The title "Step 1" has no hit, so the search moves on to the content. "The " takes four
    // characters and positions count from 1, hence 5. The step stays the same, so no undo entry
    // arises.
    window->projectFind().Find(QStringLiteral("door"), true, false);
    EXPECT_EQ(Methods::SearchField, window->stepFields().SceneField);
    EXPECT_EQ(window->stepFields().SceneField->SelText, QStringLiteral("door"));
    EXPECT_EQ(window->stepFields().SceneField->SelStart, 5);
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(window->uMgr->index, -1);
    EXPECT_TRUE(Methods::FoundWord);

    // Step 1 has no second hit and step 2 has none at all, so the title in row 2 is next. Getting
    // there selects another step, which is recorded.
    window->projectFind().Find(QStringLiteral("door"), true, false);
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(Methods::SearchStartIndex, 2);
    EXPECT_EQ(Methods::SearchField, window->stepFields().TitleField);
    EXPECT_EQ(window->stepFields().TitleField->SelText, QStringLiteral("DOOR"));
    EXPECT_EQ(lastEntry(), QStringLiteral("Change Step"));
    EXPECT_TRUE(reports.isEmpty());

    // Asked twice to show that the search neither wraps round to step 1 nor loses its place: the
    // same message comes again and the start row stays 2.
    for (int again = 0; again < 2; ++again)
        window->projectFind().Find(QStringLiteral("door"), true, false);
    const QString done =
        QStringLiteral("Search Complete. / Search Complete. / No more occurrences of \"door\" in the text.");
    EXPECT_EQ(reports, (QStringList{done, done}));
    EXPECT_EQ(Methods::SearchStartIndex, 2);
    EXPECT_FALSE(Methods::searching);
}

TEST_F(FindNext, nothingBeforeTheStartRowIsFound)
{
    // The hits are in rows 0 and 2, both before row 3. Nothing was found earlier in this search,
    // so the message says "could not be found" and not "No more occurrences".
    Methods::SearchStartIndex = 3;
    window->projectFind().Find(QStringLiteral("door"), true, false);
    EXPECT_EQ(reports, QStringList{QStringLiteral(
                           "Search Complete. / Search Complete. / The text \"door\" could not be found.")});
    EXPECT_EQ(list->ListIndex(), 0);
}

TEST_F(FindNext, theScriptIsSearchedOnItsOwnPage)
{
    {
        const FlagGuard quiet(Methods::ProcessingData, true);
        list->setCell(1, 6, QStringLiteral("A door slams."));
    }
    Methods::SearchField = window->scriptPage().ScriptField;
    // Starts from a page that is neither the outline nor the script, so Find itself has to bring
    // up the script page.
    showQuietly(OutlinePages::notes);
    window->projectFind().Find(QStringLiteral("DOOR"), false, false);
    EXPECT_EQ(window->TabsPanel->currentIndex(), int(OutlinePages::script));
    EXPECT_EQ(list->ListIndex(), 1);
    // "DOOR" was searched, but the selection holds the text as it stands in the script.
    EXPECT_EQ(window->scriptPage().ScriptField->SelText, QStringLiteral("door"));
}

TEST_F(FindNext, aTitlePageHitLeavesTheListsAlone)
{
    window->titlePagePanel().TPField->setText(QStringLiteral("A DOOR AJAR\rby someone"), false);
    Methods::SearchField = window->titlePagePanel().TPField;
    window->projectFind().Find(QStringLiteral("door"), true, false);
    EXPECT_EQ(window->TabsPanel->currentIndex(), int(OutlinePages::titlePage));
    EXPECT_EQ(Methods::SearchStartIndex, 1);
    // "A " takes two characters, so the hit starts at 3, counted from 1.
    EXPECT_EQ(window->titlePagePanel().TPField->SelStart, 3);
    EXPECT_EQ(list->ListIndex(), 0);
}

// Takes over the steps, search state and message runner unchanged; only the name of the test group
// differs.
class ReplaceEverywhere : public FindNext
{
};

TEST_F(ReplaceEverywhere, replacesTitlesAndContentsAsOneUndoableStep)
{
    {
        const FlagGuard quiet(Methods::ProcessingData, true);
        list->setCell(3, 3, QStringLiteral("Door to door"));
    }
    // Writes the fields back to the list before the rows are noted, so the comparison after the
    // undo is not upset by what a save puts into the cells.
    window->SaveData();
    QStringList before;
    for (int r = 0; r < 4; ++r)
        before << row(r).join(QLatin1Char('|'));
    Methods::SearchField = window->stepFields().SceneField;
    window->projectFind().ReplaceAll(QStringLiteral("door"), QStringLiteral("gate"), true, false,
                                     QStringLiteral("Find"));
    // One hit each in "The door" and "DOOR OPENS" and two in "Door to door" make 4.
    EXPECT_EQ(reports,
              QStringList{QStringLiteral(
                  "Replace All. / Replace All Complete. / \"door\" was replaced by \"gate\" 4 times.")});
    // Each hit passes its letter case on to the new word: "door" becomes "gate", "DOOR" becomes
    // "GATE" and "Door" becomes "Gate".
    EXPECT_EQ(list->Cell(0, 3), QStringLiteral("The gate"));
    EXPECT_EQ(list->Cell(2, 1), QStringLiteral("GATE OPENS"));
    EXPECT_EQ(list->Cell(3, 3), QStringLiteral("Gate to gate"));
    // The field on show has to be loaded again as well, not just the cell behind it.
    EXPECT_EQ(window->stepFields().SceneField->Text(), QStringLiteral("The gate"));
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_FALSE(Methods::FoundWord);
    EXPECT_EQ(lastEntry(), QStringLiteral("Replace All"));

    // A single undo has to bring back all the rows, whole and not only in the columns that were
    // replaced.
    window->uMgr->Undo();
    QStringList after;
    for (int r = 0; r < 4; ++r)
        after << row(r).join(QLatin1Char('|'));
    EXPECT_EQ(after, before);
}

TEST_F(ReplaceEverywhere, reportsOneTimeAndTheFailures)
{
    window->projectFind().ReplaceAll(QStringLiteral("DOOR OPENS"), QStringLiteral("gate opens"), false, true,
                                     QStringLiteral("Spell"));
    window->projectFind().ReplaceAll(QStringLiteral("window"), QStringLiteral("gate"), true, false,
                                     QStringLiteral("Find"));
    // Equal words are turned down before any search. That message has neither title nor heading,
    // which leaves only the separators in front of its text.
    window->projectFind().ReplaceAll(QStringLiteral("same"), QStringLiteral("same"), true, false,
                                     QStringLiteral("Find"));
    EXPECT_EQ(
        reports,
        (QStringList{
            QStringLiteral("Replace All. / Replace All Complete. / \"DOOR OPENS\" was replaced by "
                           "\"gate opens\" 1 time."),
            QStringLiteral("Replace All. / Replace All Failed. / The text \"window\" could not be found."),
            QStringLiteral(" /  / Both words match so no replacements were made.")}));
    EXPECT_EQ(list->Cell(2, 1), QStringLiteral("GATE OPENS"));
}

TEST_F(ReplaceEverywhere, nothingFoundLeavesHistoryAndTheModifiedMark)
{
    window->projectFind().ReplaceAll(QStringLiteral("window"), QStringLiteral("gate"), true, false,
                                     QStringLiteral("Find"));
    // A replace that finds nothing must not leave an empty entry that the user could undo.
    EXPECT_EQ(window->uMgr->index, -1);
    EXPECT_TRUE(window->uMgr->actions.empty());
    EXPECT_FALSE(Methods::ProjectModified);
}

TEST_F(ReplaceEverywhere, caseOnlyChangesRun)
{
    // The check for equal words minds letter case, so "door" and "Door" count as different. The
    // hit in capitals is counted as well, although it comes out as "DOOR" again; that is why the
    // message says 2 while only one cell looks different.
    window->projectFind().ReplaceAll(QStringLiteral("door"), QStringLiteral("Door"), true, false,
                                     QStringLiteral("Find"));
    EXPECT_EQ(reports,
              QStringList{QStringLiteral(
                  "Replace All. / Replace All Complete. / \"door\" was replaced by \"Door\" 2 times.")});
    EXPECT_EQ(list->Cell(0, 3), QStringLiteral("The Door"));
    EXPECT_EQ(list->Cell(2, 1), QStringLiteral("DOOR OPENS"));
}

} // namespace
