/*
 * Drives the character panel of a live main window and checks that four stores agree: the project
 * list, the list of the current step, the characters column of the step rows, and
 * Methods::charDict, which maps a ten-letter key to a name. Tests act through the panel's own
 * calls, its drag handlers, its menus and its toolbar, then read the lists, the raw column text
 * and the undo stack. Letters for new keys come from CharacterPanel::drawLetter, which the fixture
 * replaces so that a test decides the keys. The fixture starts from empty character lists, three
 * steps and a reset undo stack, and most expectations count on that.
 */
#include "StepFieldsFixture.h"

#include "controls/KillerToolBar.h"
#include "controls/picCanvas.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "platform/DragItem.h"
#include "platform/Picture.h"
#include "undo/UndoStack.h"

#include <QApplication>
#include <QMenu>

#include <random>

namespace {

// Expected records are built with the separators StepRow itself uses, so a change of separator
// there needs no change here.
const QString sep = StepRow::fieldSeparator();
// Closes a record rather than standing between two, so the last record of a column carries it as
// well.
const QString end = StepRow::recordSeparator();

// Builds one character record as a step's column holds it: name, four answers, key, flag. The flag
// is "1" for the character selected in that step. With Bob, BBBBBBBBBB and "1" the result is Bob,
// four empty answers, the key and 1, joined by six field separators and closed by the record
// separator.
QString stepRecord(const QString& name, const QString& key, const QString& flag,
                   const QStringList& answers = {QString(), QString(), QString(), QString()})
{
    // value() gives an empty string past the end of the list, so a caller may pass fewer than four
    // answers and the key still lands in the sixth field.
    return QStringList{name, answers.value(0), answers.value(1), answers.value(2), answers.value(3), key,
                       flag}
               .join(sep) +
           end;
}

// A profile record as the wizard writes it: the name first.
QString profile(const QString& name)
{
    // The null character sits inside the text. QString keeps its length separately, so the part
    // after it survives, and comparing whole profiles also shows that the panel does not cut a
    // record there.
    return name + QStringLiteral("|") + QChar(0) + QStringLiteral("|rest");
}

// Fixture that makes key drawing predictable and offers short readers for the two lists, the step
// column and the undo texts.
class CharacterPanelTest : public StepFieldsFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the lines below use the window and the steps that this
        // class inherits.
        StepFieldsFixture::SetUp();
        // The drawing function is static and outlives the test, so it is kept here to be put back
        // in TearDown.
        oldDraw = CharacterPanel::drawLetter;
        // Hands out the queued letters from the front. Once the queue is empty it answers 0, that
        // is A, so a key drawn then is AAAAAAAAAA; a test that needs a second, different key must
        // queue its letters first.
        CharacterPanel::drawLetter = [this] { return letters.isEmpty() ? 0 : letters.takeFirst(); };
        window->characterPanel().CharacterList->DeleteAllRows();
        window->characterPanel().StepCharacterList->DeleteAllRows();
        makeSteps(3);
        showQuietly(3);
        // Comes last so that nothing done during the preparation shows up in menuTexts() or can be
        // undone by a test.
        window->uMgr->Reset();
    }

    void TearDown() override
    {
        // Must happen before the fixture goes away: the replacement captures this, and a later
        // draw through it would read a destroyed object.
        CharacterPanel::drawLetter = oldDraw;
        StepFieldsFixture::TearDown();
    }

    // Adds a character through the wizard's road, its key made of one repeated letter.
    void addProjectCharacter(const QString& name, int letter)
    {
        // A key takes ten draws, so ten equal letters give a key that is easy to read: 0 makes
        // AAAAAAAAAA, 1 makes BBBBBBBBBB. The assignment also drops letters left over from before.
        // Two characters in one test need different letters.
        letters = QList<int>(10, letter);
        // -1 tells addCharacter that the record is new; a row number makes it save over that row
        // instead.
        window->WizardIndex = -1;
        window->characterPanel().addCharacter(name, profile(name));
    }

    // Shows the window and waits until it is active, which the tests that move the keyboard focus
    // depend on. A failed ASSERT here leaves only this helper; the calling test is marked as
    // failed but runs on.
    void activate()
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Adds to the current step. The name must match a character of the project, in any letter
    // case, or nothing happens.
    void addToStep(const QString& name) { window->characterPanel().addStepChar(name); }

    // Names in row order. In the project list column 0 is the name, column 1 the profile and
    // column 2 the key.
    QStringList projectNames() const
    {
        QStringList names;
        for (int r = 0; r < window->characterPanel().CharacterList->ListCount(); ++r)
            names << window->characterPanel().CharacterList->Cell(r, 0);
        return names;
    }

    // Names in the list of the current step, in row order. Here the columns after the name hold
    // the answers, unlike in the project list.
    QStringList stepNames() const
    {
        QStringList names;
        for (int r = 0; r < window->characterPanel().StepCharacterList->ListCount(); ++r)
            names << window->characterPanel().StepCharacterList->Cell(r, 0);
        return names;
    }

    // Reads the stored step row and not the panel, so it shows what was really written back, for
    // steps that are not current too.
    QString column10(int step) const { return list->Cell(step, StepRow::Characters); }
    // The texts of the recorded undo actions, oldest first, so last() is the newest edit. An empty
    // list means that nothing undoable was done since the last Reset.
    QStringList menuTexts() const
    {
        QStringList texts;
        for (const auto& action : window->uMgr->actions)
            texts << action->menuText;
        return texts;
    }

    // Letters still to be drawn, counted from 0 for A.
    QList<int> letters;
    // The drawing function that was in place before SetUp.
    std::function<int()> oldDraw;
};

// Twenty letters are queued: the first ten spell AAAAAAAAAA, which is taken, the next ten
// BBBBBBBBBB, which becomes the key.
TEST_F(CharacterPanelTest, aNewCharacterGetsAFreshKeyAndIsSelected)
{
    // Ghost stands in the dictionary but has no row in the list, so this shows that a key is
    // tested against the dictionary and not against the visible characters.
    Methods::charDict.setValue(QStringLiteral("AAAAAAAAAA"), QStringLiteral("Ghost"));
    // The first draw gives a key already held, so all ten letters are drawn again.
    letters = QList<int>(10, 0) + QList<int>(10, 1);
    // SetUp left page 3 showing. Starting from page 0 makes the later check of the tab index prove
    // that adding a character switches the page.
    showQuietly(0);
    window->WizardIndex = -1;
    window->characterPanel().addCharacter(QStringLiteral("Anna"), profile(QStringLiteral("Anna")));
    ASSERT_EQ(projectNames(), QStringList{QStringLiteral("Anna")});
    EXPECT_EQ(window->characterPanel().CharacterList->Cell(0, 1), profile(QStringLiteral("Anna")));
    EXPECT_EQ(window->characterPanel().CharacterList->Cell(0, 2), QStringLiteral("BBBBBBBBBB"));
    EXPECT_EQ(Methods::charDict.Lookup(QStringLiteral("BBBBBBBBBB"), QString()), QStringLiteral("Anna"));
    EXPECT_EQ(window->characterPanel().CharacterList->ListIndex(), 0);
    EXPECT_EQ(window->TabsPanel->currentIndex(), 3);
    EXPECT_EQ(menuTexts(), QStringList{QStringLiteral("Add Character to Project")});
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_FALSE(Methods::ProcessingData);
}

TEST_F(CharacterPanelTest, savingAProfileChangesTheRowOnlyWhenTheRecordDiffers)
{
    addProjectCharacter(QStringLiteral("Anna"), 0);
    addToStep(QStringLiteral("Anna"));
    // Clears the traces of the two additions, so that the checks below see only what the save
    // does.
    window->uMgr->Reset();
    Methods::ProjectModified = false;
    // Row 0 is the one being saved, so the identical record is compared with Anna's own and leaves
    // neither an undo action nor a modified project.
    window->WizardIndex = 0;
    window->characterPanel().addCharacter(QStringLiteral("Anna"), profile(QStringLiteral("Anna")));
    EXPECT_TRUE(menuTexts().isEmpty());
    EXPECT_FALSE(Methods::ProjectModified);

    // A change of letter case alone is a change; the key stays and the step shows the name at once.
    window->WizardIndex = 0;
    window->characterPanel().addCharacter(QStringLiteral("ANNA"), profile(QStringLiteral("ANNA")));
    EXPECT_EQ(menuTexts(), QStringList{QStringLiteral("Modify Character")});
    EXPECT_EQ(projectNames(), QStringList{QStringLiteral("ANNA")});
    EXPECT_EQ(window->characterPanel().CharacterList->Cell(0, 2), QStringLiteral("AAAAAAAAAA"));
    // The step finds its character by the key, which the renaming leaves alone, so the new
    // spelling reaches the step without the character being added again.
    EXPECT_EQ(stepNames(), QStringList{QStringLiteral("ANNA")});
    EXPECT_EQ(Methods::charDict.Value(QStringLiteral("AAAAAAAAAA")), QStringLiteral("ANNA"));
}

// Follows the column through two additions. The flag belongs to the character added last, so
// Anna's goes from 1 to 0 when Bob arrives.
TEST_F(CharacterPanelTest, addingToAStepWritesOneRecordAndMovesTheFlag)
{
    addProjectCharacter(QStringLiteral("Anna"), 0);
    addProjectCharacter(QStringLiteral("Bob"), 1);
    window->uMgr->Reset();
    // The lower-case name still finds Anna's key, but the new record first keeps the spelling it
    // was given.
    addToStep(QStringLiteral("anna"));
    EXPECT_EQ(column10(0),
              stepRecord(QStringLiteral("anna"), QStringLiteral("AAAAAAAAAA"), QStringLiteral("1")));
    addToStep(QStringLiteral("Bob"));
    // The second addition rewrites the earlier record too: Anna now has the project's spelling in
    // place of the typed one.
    EXPECT_EQ(column10(0),
              stepRecord(QStringLiteral("Anna"), QStringLiteral("AAAAAAAAAA"), QStringLiteral("0")) +
                  stepRecord(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"), QStringLiteral("1")));
    EXPECT_EQ(stepNames(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bob")}));
    EXPECT_EQ(window->characterPanel().StepCharacterList->ListIndex(), 1);
    EXPECT_FALSE(window->characterPanel().CharacterField1->ReadOnly);
    EXPECT_EQ(menuTexts(), QStringList(2, QStringLiteral("Add Character to Step")));

    // A name already in the step (any case), an unknown name and the empty name change nothing.
    const QString before = column10(0);
    for (const QString& name : {QStringLiteral("BOB"), QStringLiteral("Zed"), QString()}) {
        addToStep(name);
        EXPECT_EQ(column10(0), before) << name.toStdString();
    }
    EXPECT_EQ(static_cast<int>(window->uMgr->actions.size()), 2);

    // Undo brings back the text as the page stored it before the addition, names from the project.
    window->uMgr->Undo();
    // Only Bob's addition is taken back. Anna has the flag again, and her name stays in the
    // project's spelling although the column began with "anna".
    EXPECT_EQ(column10(0),
              stepRecord(QStringLiteral("Anna"), QStringLiteral("AAAAAAAAAA"), QStringLiteral("1")));
}

// Calls the drag and drop handlers directly, without mouse events. The same DragItem is dropped
// twice to tell apart a row that came from the project list and one that came from the step.
TEST_F(CharacterPanelTest, droppingOnTheStepListAddsAndOnTheProjectListTakesOut)
{
    addProjectCharacter(QStringLiteral("Anna"), 0);
    DragItem drag;
    ASSERT_TRUE(window->characterPanel().CharacterList->DragRowHandler(drag, 0));
    EXPECT_EQ(drag.Text, QStringLiteral("Anna"));
    // Remembers that the drag began in the project list. A drop back on that list reads it to
    // leave the step alone, and clears it.
    EXPECT_TRUE(window->characterPanel().draggingCharacter);
    window->characterPanel().StepCharacterList->DropObjectHandler(drag, 0);
    EXPECT_EQ(stepNames(), QStringList{QStringLiteral("Anna")});

    // A row dragged from the project list back onto it takes nothing out.
    window->characterPanel().CharacterList->DropObjectHandler(drag, 0);
    EXPECT_EQ(stepNames(), QStringList{QStringLiteral("Anna")});
    EXPECT_FALSE(window->characterPanel().draggingCharacter);

    DragItem back;
    // This drag begins in the step list, so the same drop target now takes the character out.
    ASSERT_TRUE(window->characterPanel().StepCharacterList->DragRowHandler(back, 0));
    window->characterPanel().CharacterList->DropObjectHandler(back, 0);
    EXPECT_TRUE(stepNames().isEmpty());
    // When the last record goes, the column is left empty, with no stray separator.
    EXPECT_EQ(column10(0), QString());
    EXPECT_EQ(menuTexts().last(), QStringLiteral("Delete Character From Step"));
}

// Bob is deleted while he is in the steps 1 and 2. The test covers the project row, the dictionary
// entry, the records of all three steps and the selection, and then expects a single undo to
// restore them together.
TEST_F(CharacterPanelTest, deletingFromTheProjectStripsEveryStepAndUndoBringsAllBack)
{
    addProjectCharacter(QStringLiteral("Anna"), 0);
    addProjectCharacter(QStringLiteral("Bob"), 1);
    addProjectCharacter(QStringLiteral("Cy"), 2);
    // Step 2 holds a record the project never knew, which must survive byte for byte.
    const QString stranger =
        stepRecord(QStringLiteral("X"), QStringLiteral("ZZZZZZZZZZ"), QStringLiteral("0"),
                   {QStringLiteral("a"), QString(), QString(), QStringLiteral("d")});
    // Written straight into the row, past addStepChar, so that the mixture of known and unknown
    // records and of flags is exact.
    list->setCell(0, StepRow::Characters,
                  stepRecord(QStringLiteral("Anna"), QStringLiteral("AAAAAAAAAA"), QStringLiteral("0")) +
                      stepRecord(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"), QStringLiteral("1")) +
                      stepRecord(QStringLiteral("Cy"), QStringLiteral("CCCCCCCCCC"), QStringLiteral("0")));
    list->setCell(1, StepRow::Characters,
                  stranger +
                      stepRecord(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"), QStringLiteral("1")));
    list->setCell(2, StepRow::Characters, stranger);
    // Loads the step list from the row just written; without it the panel would still show the
    // step as it was before.
    window->setFieldsData(true, true);
    // Whole rows are kept, so the comparison after the undo covers profile and key as well as name
    // and order.
    const QStringList rowsBefore = {window->characterPanel().CharacterList->Row2String(0),
                                    window->characterPanel().CharacterList->Row2String(1),
                                    window->characterPanel().CharacterList->Row2String(2)};
    const QStringList column10Before = {column10(0), column10(1), column10(2)};
    window->uMgr->Reset();

    window->characterPanel().CharacterList->setListIndex(1);
    window->characterPanel().deleteCharacter(QStringLiteral("Project"));
    EXPECT_EQ(projectNames(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Cy")}));
    // Bob was in row 1 and Cy moved up into it, so the index stays the same while the character
    // behind it changes.
    EXPECT_EQ(window->characterPanel().CharacterList->ListIndex(), 1);
    EXPECT_FALSE(Methods::charDict.HasKey(QStringLiteral("BBBBBBBBBB")));
    // Bob was selected in step 1: his neighbour below takes the flag.
    EXPECT_EQ(column10(0),
              stepRecord(QStringLiteral("Anna"), QStringLiteral("AAAAAAAAAA"), QStringLiteral("0")) +
                  stepRecord(QStringLiteral("Cy"), QStringLiteral("CCCCCCCCCC"), QStringLiteral("1")));
    EXPECT_EQ(stepNames(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Cy")}));
    EXPECT_EQ(window->characterPanel().StepCharacterList->ListIndex(), 1);
    // Bob had the flag here too, but this step is not the current one: the unknown record that
    // remains keeps its 0 and is not selected in his place.
    EXPECT_EQ(column10(1), stranger);
    EXPECT_EQ(column10(2), stranger);
    // One action covers the project and every step, which is why one Undo is enough below.
    EXPECT_EQ(menuTexts(), QStringList{QStringLiteral("Delete Character From Project")});

    window->uMgr->Undo();
    EXPECT_EQ((QStringList{window->characterPanel().CharacterList->Row2String(0),
                           window->characterPanel().CharacterList->Row2String(1),
                           window->characterPanel().CharacterList->Row2String(2)}),
              rowsBefore);
    EXPECT_EQ((QStringList{column10(0), column10(1), column10(2)}), column10Before);
    EXPECT_EQ(Methods::charDict.Lookup(QStringLiteral("BBBBBBBBBB"), QString()), QStringLiteral("Bob"));

    // Deleting the last row selects the new last row; the only row leaves none.
    window->characterPanel().CharacterList->setListIndex(2);
    window->characterPanel().deleteCharacter(QStringLiteral("Project"));
    EXPECT_EQ(window->characterPanel().CharacterList->ListIndex(), 1);
}

// The cases run on one shrinking list, each starting from what the one before left. Removing row 1
// of four puts Cy in row 1; removing row 2 of three takes the last, so row 1 is selected; then row
// 0 twice, which ends with an empty list and index -1. Their order matters.
TEST_F(CharacterPanelTest, takingACharacterOutOfTheStepSelectsTheOneThatFollowedOrTheNewLast)
{
    const QStringList names = {"Anna", "Bob", "Cy", "Dee"};
    for (const QString& name : names) {
        // The letter comes from the initial: A gives 0, D gives 3 and so DDDDDDDDDD. The names
        // need different initials to get different keys.
        addProjectCharacter(name, int(name.at(0).unicode() - u'A'));
        addToStep(name);
    }
    ASSERT_EQ(stepNames(), names);
    // The row to take out, the names that must remain, and the row selected afterwards.
    struct Case
    {
        int removed;
        QStringList left;
        int selected;
    };
    const Case cases[] = {
        {1, {"Anna", "Cy", "Dee"}, 1}, // the one that followed
        {2, {"Anna", "Cy"}, 1},        // the new last
        {0, {"Cy"}, 0},
        {0, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        window->characterPanel().StepCharacterList->setListIndex(c.removed);
        window->characterPanel().deleteCharacter(QStringLiteral("Step"));
        EXPECT_EQ(stepNames(), c.left);
        EXPECT_EQ(window->characterPanel().StepCharacterList->ListIndex(), c.selected);
    }
}

// With row 0 gone, Bob follows into its place and gets the flag; with row 2 gone nothing follows,
// so Bob, the new last, gets it.
TEST_F(CharacterPanelTest, setStepCharFlagsANeighbourOfTheDepartedCharacter)
{
    addProjectCharacter(QStringLiteral("Anna"), 0);
    addProjectCharacter(QStringLiteral("Bob"), 1);
    addProjectCharacter(QStringLiteral("Cy"), 2);
    const struct
    {
        int selected;
        QString departed;
        QString expected;
    } cases[] = {
        {0, QStringLiteral("AAAAAAAAAA"),
         stepRecord(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"), QStringLiteral("1")) +
             stepRecord(QStringLiteral("Cy"), QStringLiteral("CCCCCCCCCC"), QStringLiteral("0"))},
        {2, QStringLiteral("CCCCCCCCCC"),
         stepRecord(QStringLiteral("Anna"), QStringLiteral("AAAAAAAAAA"), QStringLiteral("0")) +
             stepRecord(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"), QStringLiteral("1"))},
    };
    for (const auto& c : cases) {
        // No record has the flag, so the 1 in the result can only come from setStepChar and the
        // selection in the list.
        const QString all =
            stepRecord(QStringLiteral("Anna"), QStringLiteral("AAAAAAAAAA"), QStringLiteral("0")) +
            stepRecord(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"), QStringLiteral("0")) +
            stepRecord(QStringLiteral("Cy"), QStringLiteral("CCCCCCCCCC"), QStringLiteral("0"));
        list->setCell(0, StepRow::Characters, all);
        window->setFieldsData(true, true);
        window->characterPanel().StepCharacterList->setListIndex(c.selected);
        const QString name = Methods::charDict.Value(c.departed);
        // The key must be missing from the dictionary before the call, as it is for a character
        // that has left the project. The name is kept so that it can be put back.
        Methods::charDict.Remove(c.departed);
        window->characterPanel().setStepChar(c.departed);
        EXPECT_EQ(column10(0), c.expected) << c.selected;
        // Both cases use the same dictionary; without this the second would start with Anna's key
        // missing.
        Methods::charDict.setValue(c.departed, name);
    }
}

// Follows an answer from the field to the step list on the change of focus, and from there to the
// stored step when the page is saved.
TEST_F(CharacterPanelTest, anAnswerReachesItsColumnWhenTheFieldLosesTheFocus)
{
    activate();
    addProjectCharacter(QStringLiteral("Anna"), 0);
    addToStep(QStringLiteral("Anna"));
    window->uMgr->Reset();
    window->characterPanel().CharacterField2->setFocus();
    window->characterPanel().CharacterField2->setText(QStringLiteral("She wants the key"), true);
    // Moving the focus is what stores the answer, so no explicit save comes before the check.
    window->characterPanel().CharacterField1->setFocus();
    // Answer n stands in column n, so the second field fills column 2 and column 1 stays empty.
    EXPECT_EQ(window->characterPanel().StepCharacterList->Cell(0, 2), QStringLiteral("She wants the key"));
    EXPECT_EQ(window->characterPanel().StepCharacterList->Cell(0, 1), QString());
    // Storing an answer records no action, so Undo in the main window does not take it back.
    EXPECT_EQ(static_cast<int>(window->uMgr->actions.size()), 0);
    // The four answers are numbered 10 to 13; 10 is the first one, which has the focus now.
    EXPECT_EQ(window->ActiveField, 10);

    // Stored with the page, the answer stays in its step across a change of step.
    window->SaveData();
    // Has to come before the selection moves, while the panel and the selected step still belong
    // together.
    list->setListIndex(1);
    window->setFieldsData(true, true);
    // This step has no character, so there is nobody an answer could belong to and the fields are
    // locked.
    EXPECT_TRUE(window->characterPanel().CharacterField1->ReadOnly);
    list->setListIndex(0);
    // Cleared just before the reload, to show that filling the fields from the stored row does not
    // count as an edit.
    Methods::ProjectModified = false;
    window->setFieldsData(true, true);
    EXPECT_EQ(window->characterPanel().CharacterField2->Text(), QStringLiteral("She wants the key"));
    EXPECT_FALSE(Methods::ProjectModified);
}

// Tab from the fourth answer wraps to the first instead of leaving the group, while Shift+Tab from
// the same field goes back to the third.
TEST_F(CharacterPanelTest, tabInTheLastAnswerCyclesToTheFirst)
{
    activate();
    window->characterPanel().CharacterField4->setFocus();
    QTest::keyClick(window->characterPanel().CharacterField4, Qt::Key_Tab);
    EXPECT_TRUE(window->characterPanel().CharacterField1->hasFocus());
    window->characterPanel().CharacterField4->setFocus();
    QTest::keyClick(window->characterPanel().CharacterField4, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(window->characterPanel().CharacterField3->hasFocus());
}

} // namespace

namespace {

// The topmost row of the left strip that holds a pixel of the ball: neither grey (the rail), nor the
// background, nor the frame colour; -1 when there is none.
int ballTop(const picCanvas& strip)
{
    const QImage& image = strip.myPic->image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 1; x < image.width() - 1; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Equal red, green and blue count as grey, which takes in black and white. The first
            // and last columns are left out of the scan altogether.
            const bool grey = c.red() == c.green() && c.green() == c.blue();
            if (!grey && c != QColor(111, 139, 169) && c != QColor(62, 6, 206))
                return y;
        }
    return -1;
}

// Counts the pixels that have exactly the outline colour. The match allows no tolerance, so 0
// means that no outline is drawn.
int outlinePixels(const picCanvas& question)
{
    const QImage& image = question.myPic->image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == QColor(14, 48, 158);
    return count;
}

// The expected tops use the real field heights, because each question stands below the answers
// before it. The first is 13 - 6.5, cut to 6; the others add 27, 50 and 73 to the heights above,
// 23 more each time. Field 2 is not an answer, so no ball is drawn.
TEST_F(CharacterPanelTest, theBallStandsBesideTheQuestionAnsweredLast)
{
    const int F1 = window->characterPanel().CharacterField1->height();
    const int F2 = window->characterPanel().CharacterField2->height();
    const int F3 = window->characterPanel().CharacterField3->height();
    const std::pair<int, int> cases[] = {{10, static_cast<int>(13 - 13 / 2.0)},
                                         {11, F1 + 27},
                                         {12, F1 + F2 + 50},
                                         {13, F1 + F2 + F3 + 73},
                                         {2, -1}};
    for (const auto& [field, top] : cases) {
        // Set directly, without moving the focus, so that only setCharCanvas decides where the
        // ball goes.
        window->ActiveField = field;
        window->characterPanel().setCharCanvas();
        EXPECT_EQ(ballTop(*window->characterPanel().CharCanvas1), top) << field;
    }
}

TEST_F(CharacterPanelTest, onlyTheQuestionOfTheFocusedAnswerIsOutlined)
{
    activate();
    addProjectCharacter(QStringLiteral("MARCUS"), 0);
    addToStep(QStringLiteral("MARCUS"));
    window->characterPanel().CharacterField3->setFocus();
    // The first canvas is the strip with the ball, so question n is drawn on canvas n + 1: canvas
    // 2 is the first question, canvas 4 the focused third.
    EXPECT_EQ(outlinePixels(*window->characterPanel().CharCanvas2), 0);
    EXPECT_GT(outlinePixels(*window->characterPanel().CharCanvas4), 0);
    // Leaving for a control that is no answer draws the question plain; the ball stays.
    window->characterPanel().CharacterList->setFocus();
    EXPECT_EQ(outlinePixels(*window->characterPanel().CharCanvas4), 0);
    // The same height as for field 12 in the test above, the third answer.
    EXPECT_EQ(ballTop(*window->characterPanel().CharCanvas1),
              window->characterPanel().CharacterField1->height() +
                  window->characterPanel().CharacterField2->height() + 50);
}

} // namespace

namespace {

// Writes each entry as text=data. The data is the action name the panel reacts to, so a right
// caption with a wrong command fails as well.
QStringList items(const std::shared_ptr<QMenu>& menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text() + QLatin1Char('=') + action->data().toString();
    return texts;
}

TEST_F(CharacterPanelTest, theButtonsMenusFollowTheTwoSelections)
{
    // Builds the menus anew on every call, so each check sees the selections of that moment.
    const auto menus = [this] {
        App::instance().mainWindowHost().createCharacterMenus();
        return QList<QStringList>{items(window->characterPanel().addMenu),
                                  items(window->characterPanel().editMenu),
                                  items(window->characterPanel().deleteMenu)};
    };
    // With both lists empty only a new character can be offered; the other two menus have no
    // entries.
    EXPECT_EQ(menus(),
              (QList<QStringList>{{QStringLiteral("New Character to Project=AddProjectCharacter")}, {}, {}}));

    addProjectCharacter(QStringLiteral("Anna"), 0);
    addProjectCharacter(QStringLiteral("MARCUS"), 1);
    addToStep(QStringLiteral("MARCUS"));
    window->characterPanel().CharacterList->setListIndex(0);
    // Anna is selected in the project and MARCUS in the step, so both appear in the edit and
    // delete menus. A name that ends in S takes a bare apostrophe.
    EXPECT_EQ(menus(), (QList<QStringList>{{QStringLiteral("New Character to Project=AddProjectCharacter"),
                                            QStringLiteral("Anna to Current Step=AddStepCharacter")},
                                           {QStringLiteral("Anna's Profile=EditProjectCharacter"),
                                            QStringLiteral("MARCUS' Profile=EditStepCharacter")},
                                           {QStringLiteral("Anna From Project=DeleteProjectCharacter"),
                                            QStringLiteral("MARCUS From Step=DeleteStepCharacter")}}));

    // The same character selected in both lists, in another case, is offered once.
    window->characterPanel().CharacterList->setListIndex(1);
    // Only the text in the step list is changed, to get two spellings of one name. The offer to
    // add to the step goes and one profile entry remains, but both deletions stay, since they act
    // on different lists.
    window->characterPanel().StepCharacterList->setCell(0, 0, QStringLiteral("Marcus"));
    EXPECT_EQ(menus(), (QList<QStringList>{{QStringLiteral("New Character to Project=AddProjectCharacter")},
                                           {QStringLiteral("MARCUS' Profile=EditProjectCharacter")},
                                           {QStringLiteral("MARCUS From Project=DeleteProjectCharacter"),
                                            QStringLiteral("Marcus From Step=DeleteStepCharacter")}}));
}

// Each press rebuilds the three menus: whichever button was pressed before, the next one pressed still
// drops down its own fresh menu, and none loses its arrow.
TEST_F(CharacterPanelTest, everyPressOfAToolbarButtonDropsDownItsFreshMenu)
{
    addProjectCharacter(QStringLiteral("Anna"), 0);
    addProjectCharacter(QStringLiteral("Bob"), 1);
    addToStep(QStringLiteral("Anna"));
    showQuietly(OutlinePages::characters);
    activate();
    window->characterPanel().CharacterList->setListIndex(1);
    window->characterPanel().StepCharacterList->setListIndex(0);
    KillerToolBar& bar = *window->characterPanel().characterToolbar;
    // Clicks the named button in its middle and returns the texts of the menu that opened.
    // Failures come back as a bracketed text, so the comparison with the expected entries reports
    // them.
    const auto press = [&](const QString& name) {
        const auto button = std::find_if(bar.ButtonsUsed.begin(), bar.ButtonsUsed.end(),
                                         [&](const auto& b) { return b->Name == name; });
        if (button == bar.ButtonsUsed.end() || !(*button)->Enabled)
            return QStringList{QStringLiteral("(no enabled button)")};
        const KTBButton& b = **button;
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(b.x + b.Width / 2, b.y + b.Height / 2));
        // Relies on the click returning while the menu is still open.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return QStringList{QStringLiteral("(nothing drops down)")};
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text();
        QTest::keyClick(menu, Qt::Key_Escape);
        // Waits until the popup is gone, or the next press could read the old menu and take it for
        // its own.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 5000));
        return texts;
    };
    const QStringList add = {QStringLiteral("New Character to Project"),
                             QStringLiteral("Bob to Current Step")};
    const QStringList edit = {QStringLiteral("Bob's Profile"), QStringLiteral("Anna's Profile")};
    const QStringList remove = {QStringLiteral("Bob From Project"), QStringLiteral("Anna From Step")};
    // The edit and add buttons come twice, with others pressed in between, so that a menu already
    // shown once is rebuilt and opened again.
    const std::pair<QString, QStringList> presses[] = {{QStringLiteral("addChar"), add},
                                                       {QStringLiteral("editChar"), edit},
                                                       {QStringLiteral("deleteChar"), remove},
                                                       {QStringLiteral("editChar"), edit},
                                                       {QStringLiteral("addChar"), add}};
    for (const auto& [name, expected] : presses) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(press(name).join(QStringLiteral(" | ")).toStdString(),
                  expected.join(QStringLiteral(" | ")).toStdString());
        // Looks at all buttons after each press, since rebuilding the menus could detach one from
        // a button that was not pressed.
        for (const auto& button : bar.ButtonsUsed)
            EXPECT_TRUE(button->Menu) << button->Name.toStdString() << " lost its menu";
    }
}

TEST_F(CharacterPanelTest, menuItemsOpenTheWizardOrEditTheLists)
{
    addProjectCharacter(QStringLiteral("Anna"), 0);
    addProjectCharacter(QStringLiteral("Bob"), 1);
    // Emits the toolbar's signal as a chosen entry would, so no menu has to be opened.
    const auto choose = [this](const char* item) {
        Q_EMIT window->characterPanel().characterToolbar->Action(QLatin1String(item), QString());
    };
    window->characterPanel().CharacterList->setListIndex(1);
    choose("AddProjectCharacter");
    EXPECT_EQ(window->WizardIndex, -1);
    // The wizard is only asked for here: the request waits as a deferred action that the test does
    // not run. WizardIndex says whom it is for.
    EXPECT_EQ(window->deferredActions().GlitchAction, QStringLiteral("CharacterWizard"));
    choose("EditProjectCharacter");
    EXPECT_EQ(window->WizardIndex, 1);
    choose("AddStepCharacter");
    EXPECT_EQ(stepNames(), QStringList{QStringLiteral("Bob")});
    window->characterPanel().CharacterList->setListIndex(0);
    choose("EditStepCharacter");
    // The project selection is now Anna in row 0, but the step has Bob, whose project row is 1.
    // The index must therefore come from the step's selection.
    EXPECT_EQ(window->WizardIndex, 1);
    choose("DeleteStepCharacter");
    EXPECT_TRUE(stepNames().isEmpty());
    choose("DeleteProjectCharacter");
    // Anna in row 0 was the selected one, so Bob remains.
    EXPECT_EQ(projectNames(), QStringList{QStringLiteral("Bob")});
}

} // namespace

namespace {

// Random additions, step additions, deletions and undos keep a name for every row's key, and undoing
// everything gives back the project list and every step's characters exactly.
TEST_F(CharacterPanelTest, undoingEveryRandomEditRestoresTheListsExactly)
{
    // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing
    // round comes back on the next run.
    std::mt19937 random(30);
    // Keys draw from the same generator as the choice of edits, so an added or removed draw
    // anywhere changes all the rounds that follow.
    CharacterPanel::drawLetter = [&random] { return static_cast<int>(random() % 26); };
    const QStringList pool = {QStringLiteral("Anna"), QStringLiteral("Bob"), QStringLiteral("Cy"),
                              QStringLiteral("Dee")};
    // The project rows followed by the characters of every step. Selection is not part of it, so
    // it may differ after the undos.
    const auto snapshot = [this] {
        QStringList state;
        for (int r = 0; r < window->characterPanel().CharacterList->ListCount(); ++r)
            state << window->characterPanel().CharacterList->Row2String(r);
        for (int s = 0; s < list->ListCount(); ++s)
            state << column10(s);
        return state;
    };
    // The undo stack is still empty at this point, so undoing everything has to lead back to
    // exactly this state.
    const QStringList before = snapshot();
    for (int round = 0; round < 40; ++round) {
        UndoableListbox& characters = *window->characterPanel().CharacterList;
        switch (random() % 5) {
        case 0:
            window->WizardIndex = -1;
            // The round number keeps the names apart, as in Anna7 and Anna12, so no addition meets
            // a name that is already in the list.
            window->characterPanel().addCharacter(pool[random() % pool.size()] + QString::number(round),
                                                  QStringLiteral("record"));
            break;
        case 1:
            // The check for an empty list also keeps the remainder below from dividing by zero.
            if (characters.ListCount() > 0)
                addToStep(characters.Cell(random() % characters.ListCount(), 0));
            break;
        case 2:
            if (characters.ListCount() > 0) {
                characters.setListIndex(random() % characters.ListCount());
                window->characterPanel().deleteCharacter(QStringLiteral("Project"));
            }
            break;
        case 3:
            // Changes the current step between edits, so later undos must restore the step an edit
            // was made in and not the one now selected.
            list->setListIndex(random() % list->ListCount());
            window->setFieldsData(true, true);
            break;
        default:
            if (window->uMgr->HasUndo())
                window->uMgr->Undo();
            break;
        }
        // Checked in every round and not just at the end, so that the number printed names the
        // first edit that left a row without its dictionary entry.
        for (int r = 0; r < characters.ListCount(); ++r)
            EXPECT_TRUE(Methods::charDict.HasKey(characters.Cell(r, 2))) << round;
    }
    while (window->uMgr->HasUndo())
        window->uMgr->Undo();
    EXPECT_EQ(snapshot(), before);
}

} // namespace
