/*
 * Saves what the visible page's fields hold into the current outline row and checks the row cell
 * by cell. A test fills fields, shows a page and calls SaveData, or saveStepData on the step
 * record; the shown page decides which cells are written, and several shared flags can hold a save
 * back. The second half loads five scripts into one field, where a save has to pick the steps to
 * write from the edited list, the caret and the last chosen scene. Story tasks go to a list of
 * their own.
 */
#include "StepFieldsFixture.h"

#include "app/MethodsScript.h"
#include "editor/FullScriptJoin.h"

namespace {

class StepSave : public StepFieldsFixture
{
};

} // namespace

TEST_F(StepSave, theOutlinePageStoresATitleInCapitalsUnderSceneHeadingFormatAndTheFieldKeepsItsText)
{
    // The second argument is the current row counted from zero, so the save below lands in row 1
    // while row 0 must still read "Title 1".
    makeSteps(3, 1);
    window->stepFields().TitleField->setTextAndStyle(QStringLiteral("int. kitchen - night"), QString());
    window->stepFields().TitleField->SlugFormat = true;
    window->stepFields().SceneField->setTextAndStyle(QStringLiteral("They talk."), QString());
    window->SaveData();
    EXPECT_EQ(list->Cell(1, 1), QStringLiteral("INT. KITCHEN - NIGHT"));
    EXPECT_EQ(list->Cell(1, 2), window->stepFields().TitleField->getStyle());
    EXPECT_FALSE(list->Cell(1, 2).isEmpty());
    // The capitals are made on the way to the cell. The field keeps the typed lower case, so a
    // save does not change the text being edited.
    EXPECT_EQ(window->stepFields().TitleField->Text(), QStringLiteral("int. kitchen - night"));
    EXPECT_EQ(list->Cell(1, 3), QStringLiteral("They talk."));
    EXPECT_EQ(list->Cell(1, 4), window->stepFields().SceneField->getStyle());
    EXPECT_EQ(list->Cell(0, 1), QStringLiteral("Title 1"));

    // Saving again without an edit has to give the same row, styles included.
    const QStringList once = row(1);
    window->SaveData();
    EXPECT_EQ(row(1), once);
}

TEST_F(StepSave, pagesWithoutStepFieldsAndAScriptInTheMiddleOfAModeSwitchWriteNothing)
{
    makeSteps(2);
    // All four fields differ from the row, so a write from any of them would show up in the
    // comparisons with the row as it was.
    for (CanvasField* field : {window->stepFields().TitleField, window->stepFields().SceneField,
                               window->scriptPage().ScriptField, window->stepFields().NotesField})
        field->setTextAndStyle(QStringLiteral("edited"), QString());
    const QStringList before = row(0);
    // Page 9 is left out because it stores the selected story task, which has its own test.
    for (const int page : {4, 5, 6, 7, 8, 10}) {
        showQuietly(page);
        window->SaveData();
        EXPECT_EQ(row(0), before) << page;
    }
    showQuietly(1);
    {
        // Page 1 stores the script, but while the script mode is being switched the field's
        // content may not be taken for the row's script.
        const FlagGuard switching(window->scriptPage().settingScriptMode, true);
        window->SaveData();
    }
    EXPECT_EQ(row(0), before);
    window->scriptPage().ScriptField->FullContentMode = true;
    window->scriptPage().ScriptField->saveAllSteps = true;
    {
        // With saveAllSteps requested, a save during a scene rebuild must neither write nor use up
        // the request: the flag is still set afterwards.
        const FlagGuard rebuilding(Methods::updatingScenes, true);
        window->SaveData();
    }
    EXPECT_EQ(row(0), before);
    EXPECT_TRUE(window->scriptPage().ScriptField->saveAllSteps);
    // With the flags released and the field back to one step, the same text is stored. This shows
    // that the earlier saves were held back by the flags and not by a lack of changes.
    window->scriptPage().ScriptField->FullContentMode = false;
    window->SaveData();
    EXPECT_EQ(list->Cell(0, 6), QStringLiteral("edited"));
    showQuietly(2);
    window->SaveData();
    EXPECT_EQ(list->Cell(0, 8), QStringLiteral("edited"));
    EXPECT_EQ(list->Cell(0, 9), window->stepFields().NotesField->getStyle());
}

TEST_F(StepSave, theStoryTaskPageStoresTheSelectedTask)
{
    makeSteps(1);
    window->STList->setCell(0, 1, QStringLiteral("old"));
    window->storyTaskPanel().STTitleField->setTextAndStyle(QStringLiteral("Find the ending"), QString());
    window->storyTaskPanel().STInfoField->setTextAndStyle(QStringLiteral("By Friday"), QString());
    showQuietly(9);
    window->SaveData();
    // Title and information sit in cells 1 and 3 of the task list, with the title's style between
    // them in cell 2.
    EXPECT_EQ(window->STList->Cell(0, 1), QStringLiteral("Find the ending"));
    EXPECT_EQ(window->STList->Cell(0, 2), window->storyTaskPanel().STTitleField->getStyle());
    EXPECT_EQ(window->STList->Cell(0, 3), QStringLiteral("By Friday"));
}

TEST_F(StepSave, theCharactersPageRebuildsTheStepsCharactersFromTheList)
{
    makeSteps(2, 1);
    Methods::charDict.setValue(QStringLiteral("AAAAAAAAAA"), QStringLiteral("Anna"));
    Methods::charDict.setValue(QStringLiteral("BBBBBBBBBB"), QStringLiteral("Bob"));
    UndoableListbox& characters = *window->characterPanel().StepCharacterList;
    // A list row is the name, four answers in cells 1 to 4, the key in cell 5 and a flag in cell
    // 6.
    const auto addCharacter = [&](const char* name, const char* key) {
        characters.AddRow({QLatin1String(name), QString(), QString(), QString(), QString(),
                           QLatin1String(key), QStringLiteral("0")});
    };
    {
        const FlagGuard building(Methods::ProcessingData, true);
        addCharacter("Anna", "AAAAAAAAAA");
        // This key is not in charDict, so the save must leave the row out. Bob is at list index 2
        // but becomes the second record of the cell.
        addCharacter("Deleted", "ZZZZZZZZZZ");
        addCharacter("Bob", "BBBBBBBBBB");
        characters.setListIndex(2);
    }
    CanvasField* const answers[] = {
        window->characterPanel().CharacterField1, window->characterPanel().CharacterField2,
        window->characterPanel().CharacterField3, window->characterPanel().CharacterField4};
    for (int i = 0; i < 4; ++i)
        answers[i]->setTextAndStyle(QStringLiteral("answer %1").arg(i + 1), QString());
    showQuietly(3);
    const QString R = StepRow::recordSeparator();
    const QString F = StepRow::fieldSeparator();
    // Anna's record up to its last field: five separators in a row stand for four empty answers
    // between name and key. The expected flag is added where the record is used.
    const QString anna = QStringLiteral("Anna") + F + F + F + F + F + QStringLiteral("AAAAAAAAAA") + F;

    {
        // Under noSaveFields the answers stay out of the list, yet the step's cell is still
        // rebuilt from the list rows. Bob's record ends in 1 because he is selected, although his
        // row was added with "0".
        const FlagGuard undoing(Methods::noSaveFields, true);
        window->SaveData();
    }
    EXPECT_EQ(characters.Cell(2, 1), QString());
    EXPECT_EQ(list->Cell(1, 10), anna + QStringLiteral("0") + R + QStringLiteral("Bob") + F + F + F + F + F +
                                     QStringLiteral("BBBBBBBBBB") + F + QStringLiteral("1") + R);

    // Without the flag the four answer fields first go into the selected row's cells 1 to 4, and
    // the record is then built from that row.
    window->SaveData();
    EXPECT_EQ(characters.Cell(2, 4), QStringLiteral("answer 4"));
    EXPECT_EQ(list->Cell(1, 10), anna + QStringLiteral("0") + R + QStringLiteral("Bob") + F +
                                     QStringLiteral("answer 1") + F + QStringLiteral("answer 2") + F +
                                     QStringLiteral("answer 3") + F + QStringLiteral("answer 4") + F +
                                     QStringLiteral("BBBBBBBBBB") + F + QStringLiteral("1") + R);

    // An empty list must clear the cell completely, with no separator left behind. Row 0 was not
    // the current step and stays empty.
    characters.DeleteAllRows();
    window->SaveData();
    EXPECT_EQ(list->Cell(1, 10), QString());
    EXPECT_EQ(list->Cell(0, 10), QString());
}

// ---------------------------------------------------------------------------------------------------
// The full script

namespace {

// The outline has six rows but the field holds five scripts. Step 6 therefore has a row and no
// text in the field, while a number such as 9 has neither.
class FullScriptSave : public StepFieldsFixture
{
protected:
    // Six rows; the script field holds the scripts of the first five in full-script mode.
    void SetUp() override
    {
        StepFieldsFixture::SetUp();
        makeSteps(6);
        QList<FullScriptJoin::StoredStep> stored;
        for (int i = 1; i <= 5; ++i)
            stored.append({QStringLiteral("Step %1 script.").arg(i), QString()});
        const QList<FullScriptJoin::StepLoad> loads = FullScriptJoin::join(stored, {});
        CanvasField& field = *window->scriptPage().ScriptField;
        for (int i = 0; i < 5; ++i)
            field.setStepTextAndStyle(loads[i].text, loads[i].style, i + 1, 5, 1);
        field.FullContentMode = true;
        // The script cells are emptied after the field is loaded, so any text found there later
        // was put there by a save.
        for (int r = 0; r < 6; ++r) {
            list->setCell(r, 6, QString());
            list->setCell(r, 7, QString());
        }
        showQuietly(1);
    }

    void TearDown() override
    {
        // The field leaves full-script mode before the base class takes the window down.
        window->scriptPage().ScriptField->FullContentMode = false;
        StepFieldsFixture::TearDown();
    }

    // The caret inside the given step's text.
    void caretIn(int step)
    {
        CanvasField& field = *window->scriptPage().ScriptField;
        // The caret goes three characters into "Step n", clear of the borders between steps. The
        // step must be 1 to 5: for 6 the search gives -1 and the caret would land at 2, inside
        // step 1.
        const int start = static_cast<int>(field.Text().indexOf(QStringLiteral("Step %1").arg(step)));
        field.SelStart = start + 3;
    }

    QStringList edited() const { return window->scriptPage().ScriptField->stepsEdited.Keys(); }
    // Steps count from 1 and rows from 0. Text and style must both match; an empty cell already
    // fails on the text.
    bool written(int step) const
    {
        return list->Cell(step - 1, 6) == QStringLiteral("Step %1 script.").arg(step) &&
               list->Cell(step - 1, 7) == window->scriptPage().ScriptField->getStepStyle(step);
    }
};

} // namespace

TEST_F(FullScriptSave, aPassWritesTheEditedStepsTheCaretsStepAndTheLastChosenScenesStep)
{
    // Each of the three sources names a different step: 2 is edited, 3 has the caret and 5 is the
    // last chosen. Steps 1 and 4 must stay empty.
    window->scriptPage().ScriptField->stepsEdited.setValue(QStringLiteral("2"), 2);
    caretIn(3);
    window->scriptPage().lastStepNum = 5;
    window->SaveData();
    for (int step = 1; step <= 6; ++step)
        EXPECT_EQ(written(step), step == 2 || step == 3 || step == 5) << step;
    EXPECT_TRUE(edited().isEmpty());
}

TEST_F(FullScriptSave, aStepPastTheRowsIsDroppedAndAStepNotFoundIsKept)
{
    CanvasField& field = *window->scriptPage().ScriptField;
    // Step 9 has no row, so its entry is dropped. Step 6 has a row but is not found in the field,
    // so its entry stays and its cell is not overwritten.
    field.stepsEdited.setValue(QStringLiteral("9"), 9);
    field.stepsEdited.setValue(QStringLiteral("6"), 6);
    caretIn(1);
    window->scriptPage().lastStepNum = 0;
    window->stepRecord().saveStepData();
    EXPECT_TRUE(written(1));
    EXPECT_EQ(list->Cell(5, 6), QString());
    EXPECT_EQ(edited(), QStringList{QStringLiteral("6")});
}

TEST_F(FullScriptSave, allStepsAreWrittenOrKeptAndTheFlagEndsOff)
{
    CanvasField& field = *window->scriptPage().ScriptField;
    // The request covers all six rows. Step 6 cannot be read from the field, so it ends up among
    // the edited steps although nothing put it there beforehand, and the flag is cleared all the
    // same.
    field.saveAllSteps = true;
    window->stepRecord().saveStepData();
    for (int step = 1; step <= 5; ++step)
        EXPECT_TRUE(written(step)) << step;
    EXPECT_EQ(edited(), QStringList{QStringLiteral("6")});
    EXPECT_FALSE(field.saveAllSteps);
}
