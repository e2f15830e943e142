/*
 * Exercises the spell-check window from opening to completion, with the prompt that appears when a
 * pass ends part way or the text has changed. Most tests fill a few steps, press Start and follow
 * the selection from word to word through shown(). Flags such as startOver and resumeCheck are set
 * by hand where a test needs a certain state. Later tests construct the prompt directly, and check
 * how the field menu and the tab page choose the text. A completed or cancelled pass closes the
 * window, so those tests then look at static state and recorded messages.
 */
#include "SpellCheckFixture.h"

namespace {

class SpellCheckWalk : public SpellCheckFixture
{
};

TEST_F(SpellCheckWalk, opensFloatingInItsStartState)
{
    open();
    EXPECT_EQ(spell->windowTitle(), " Spell Check");
    EXPECT_EQ(spell->size(), QSize(518, 292));
    EXPECT_TRUE(spell->windowFlags() & Qt::Tool);
    EXPECT_TRUE(Methods::SpellOpen);
    EXPECT_EQ(spell->StartButton->text(), "&Start");
    EXPECT_TRUE(spell->StartButton->isEnabled());
    // These buttons act on a shown word, and none is shown before Start.
    for (QPushButton* button :
         {spell->IgnoreButton, spell->IgnoreAllButton, spell->ReplaceButton, spell->ReplaceAllButton,
          spell->LearnButton, spell->AddButton, spell->DeleteButton})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_EQ(spell->fieldMenu->currentText(), "Outline");
    EXPECT_TRUE(spell->startRadioButton->isChecked());
    EXPECT_TRUE(spell->suggestionField->ReadOnly);
    // Positions are the window's, also for the controls on a tab page and in the group box.
    spell->show();
    settle();
    for (const auto& entry : spell->controls())
        EXPECT_EQ(QRect(entry.widget->mapTo(spell, QPoint(0, 0)), entry.widget->size()), entry.rect)
            << entry.widget->objectName().toStdString();
}

TEST_F(SpellCheckWalk, walksTitleContentThenNextTitleAndCompletes)
{
    makeSteps({{"Teh cat", "on teh mat"}, {"Fine qzx", "here"}});
    open();
    press(spell->StartButton);
    // Word positions count from 1: "Teh" starts at 1, "teh" in "on teh mat" at 4 and "qzx" in
    // "Fine qzx" at 6.
    EXPECT_EQ(shown(), (Shown{window->stepFields().TitleField, 0, 1, 3}));
    EXPECT_EQ(spell->misspelledStatic->text(), "Teh");
    EXPECT_EQ(spell->statusStatic->text(), "Misspelled Word:");
    EXPECT_EQ(spell->suggestionField->Text(), "The");
    EXPECT_EQ(spell->StartButton->text(), "&Close");
    EXPECT_TRUE(spell->IgnoreButton->isEnabled());

    press(spell->IgnoreButton);
    EXPECT_EQ(shown(), (Shown{window->stepFields().SceneField, 0, 4, 3}));
    press(spell->IgnoreButton);
    EXPECT_EQ(shown(), (Shown{window->stepFields().TitleField, 1, 6, 3}));
    // Going from title to content within a row leaves no undo entry; the move to the next row
    // leaves this one.
    EXPECT_EQ(undoNames(), QStringList{"Change Step"});
    EXPECT_EQ(spell->StartButton->text(), "&Close");

    // This was the last unknown word, so the press completes the pass and closes the window; spell
    // is not touched from here on.
    press(spell->IgnoreButton);
    EXPECT_EQ(messages, QStringList{"Spell Check Complete.|Spell Check Complete."});
    EXPECT_FALSE(SpellCheckWindow::isOpen());
    EXPECT_FALSE(Methods::SpellOpen);
    EXPECT_FALSE(Methods::searching);
    // The user dictionary is written even though no word was learned.
    EXPECT_TRUE(userFileWritten());
}

TEST_F(SpellCheckWalk, quotesAndPositionsCountCharacters)
{
    makeSteps({{"cat", "caf\u00e9 'zzyq' \U0001F600 blorp 'x' ,,, ran"}});
    // Without this entry the emoji would be reported, as the dictionary does not hold it.
    SpellingModule::ignoredList = {"\U0001F600"};
    open();
    press(spell->StartButton);
    // The é counts as one position and the opening quote is left out of the selection: "café"
    // fills 1 to 4, the quote is 6 and "zzyq" starts at 7.
    EXPECT_EQ(shown(), (Shown{window->stepFields().SceneField, 0, 7, 4}));
    EXPECT_EQ(window->stepFields().SceneField->SelText, "zzyq");
    press(spell->IgnoreButton);
    EXPECT_EQ(window->stepFields().SceneField->SelText, "blorp");
    // The emoji takes two UTF-16 units, 13 and 14, so after the space at 15 the word starts at 16.
    EXPECT_EQ(window->stepFields().SceneField->SelStart, 16);
    // A quoted single letter is checked with its quotes.
    press(spell->IgnoreButton);
    EXPECT_EQ(window->stepFields().SceneField->SelText, "'x'");
}

TEST_F(SpellCheckWalk, anEditedTitleIsCheckedOnceMoreAfterTheContent)
{
    makeSteps({{"cat", "qzx"}, {"fine", "here"}});
    open();
    press(spell->StartButton);
    ASSERT_EQ(shown(), (Shown{window->stepFields().SceneField, 0, 1, 3}));
    // The title is changed while a word of the content is shown, and the flag asks for the second
    // look at it. In "cat blorp" the unknown word starts at 5 and is 5 long.
    window->stepFields().TitleField->setText("cat blorp", false);
    Methods::spellCheckTitle = true;
    press(spell->IgnoreButton);
    ASSERT_EQ(shown(), (Shown{window->stepFields().TitleField, 0, 5, 5}));
    press(spell->IgnoreButton);
    // On to the next title, not the same content again.
    EXPECT_EQ(messages, QStringList{"Spell Check Complete.|Spell Check Complete."});
}

TEST_F(SpellCheckWalk, anEmptyTaskListEndsThePassAtOnce)
{
    makeSteps({{"qzx", ""}});
    open();
    // Entry 3 checks the task list. The outline's "qzx" must therefore not stop the pass, which
    // finds no task and completes.
    spell->setFieldMenu(3);
    EXPECT_EQ(Methods::SearchField, window->storyTaskPanel().STTitleField);
    EXPECT_EQ(spell->startRadioButton->text(), "Task 1");
    EXPECT_EQ(spell->stepRadioButton->text(), "Current Task");
    spell->selectRadio(spell->startRadioButton);
    press(spell->StartButton);
    EXPECT_EQ(messages, QStringList{"Spell Check Complete.|Spell Check Complete."});
}

TEST_F(SpellCheckWalk, noSelectedStepStartsAtTheFirstRow)
{
    makeSteps({{"qzx", ""}, {"cat", ""}});
    open();
    // A start index of -1 stands for no selected step; the walk must begin at row 0 and not look
    // for a row before it.
    Methods::SearchStartIndex = -1;
    Methods::NewSearch = true;
    press(spell->StartButton);
    EXPECT_EQ(shown(), (Shown{window->stepFields().TitleField, 0, 1, 3}));
}

TEST_F(SpellCheckWalk, aPassStartedPartWayOffersToStartAgain)
{
    makeSteps({{"Teh cat", ""}, {"fine", "qzx"}}, 1);
    open();
    spell->selectRadio(spell->stepRadioButton);
    // Makes the end of the pass ask whether to start over instead of reporting completion.
    spell->startOver = true;
    press(spell->StartButton);
    // The pass begins at the selected row 1, so "Teh" in row 0 has not been seen yet.
    ASSERT_EQ(shown(), (Shown{window->stepFields().SceneField, 1, 1, 3}));

    answer = [](ResumeWindow& prompt) {
        EXPECT_EQ(prompt.RadioButton1->text(), "Spell Check from Start of Current Step?");
        EXPECT_EQ(prompt.RadioButton2->text(), "Spell Check from Start of Outline?");
        prompt.RadioButton2->setChecked(true);
    };
    press(spell->IgnoreButton);
    EXPECT_EQ(prompts, QStringList{"Storyloom has finished checking from the original caret position. If you "
                                   "want to continue, please select from the choices below:"});
    EXPECT_EQ(actionWhileAsked, QStringList{"reCheck"});
    EXPECT_EQ(spell->spellAction, "");
    // The second choice restarts at the top of the outline, which brings up the word skipped so
    // far.
    EXPECT_EQ(shown(), (Shown{window->stepFields().TitleField, 0, 1, 3}));

    // The second pass has no start-over of its own.
    press(spell->IgnoreButton);
    press(spell->IgnoreButton);
    EXPECT_EQ(messages, QStringList{"Spell Check Complete.|Spell Check Complete."});
}

TEST_F(SpellCheckWalk, cancellingThePromptClosesTheWindow)
{
    // The text holds no unknown word, so Start runs straight to the prompt.
    makeSteps({{"cat", ""}});
    open();
    spell->startOver = true;
    answer = [](ResumeWindow& prompt) { prompt.RadioButton3->setChecked(true); };
    press(spell->StartButton);
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_FALSE(SpellCheckWindow::isOpen());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SpellCheckWalk, resumeAfterAStepChangeMissesNoWord)
{
    makeSteps({{"cat", "on teh mat"}, {"fine", "here"}});
    open();
    press(spell->StartButton);
    ASSERT_EQ(shown(), (Shown{window->stepFields().SceneField, 0, 4, 3}));
    // Selecting another step pauses the check: the button turns to Resume and the word buttons are
    // disabled.
    window->OutlineList->setListIndex(1);
    EXPECT_EQ(spell->StartButton->text(), "&Resume");
    EXPECT_EQ(spell->statusStatic->text(), "Ready:");
    EXPECT_FALSE(spell->IgnoreButton->isEnabled());

    press(spell->StartButton);
    // The word was not answered before the pause, so resuming goes back to row 0 and shows it
    // again.
    EXPECT_EQ(shown(), (Shown{window->stepFields().SceneField, 0, 4, 3}));
    EXPECT_EQ(spell->StartButton->text(), "&Close");
}

TEST_F(SpellCheckWalk, resumeFromTheCurrentPositionGoesOnFromTheCaret)
{
    makeSteps({{"cat", "qzx on teh mat blorp"}});
    open();
    press(spell->StartButton);
    ASSERT_EQ(shown(), (Shown{window->stepFields().SceneField, 0, 1, 3}));
    spell->resume();
    // With this flag the next press asks where to continue.
    Methods::resumeCheck = true;
    window->stepFields().SceneField->DeselectText();
    // Position 12 is the "m" of "mat". The unanswered "qzx" at 1 and "teh" at 8 lie before the
    // caret, so "blorp" is the next word shown.
    window->stepFields().SceneField->SelStart = 12;
    answer = [](ResumeWindow& prompt) {
        EXPECT_EQ(
            prompt.StaticText1->text(),
            "Text has been changed since the spell check began.  Please select where to continue from:");
        prompt.RadioButton2->setChecked(true);
    };
    press(spell->StartButton);
    EXPECT_EQ(window->stepFields().SceneField->SelText, "blorp");
}

} // namespace

namespace {

class ResumePrompt : public SpellCheckFixture
{
};

TEST_F(ResumePrompt, endOfCheckCaptionsFollowThePage)
{
    open();
    // This action selects the end-of-check captions; the empty action belongs to the prompt after
    // a text change.
    spell->spellAction = "reCheck";
    const struct
    {
        int page;
        bool fullScript;
        const char* first;
        const char* second;
    } cases[] = {
        {9, false, "Spell Check from Start of Current Task?", "Spell Check from Start of Task List?"},
        {1, true, "Spell Check from Start of Current Step?", "Spell Check from Start of Script"},
        {1, false, "Spell Check from Start of Current Step?", "Spell Check from Start of Outline?"},
        {2, false, "Spell Check from Start of Current Step?", "Spell Check from Start of Outline?"},
    };
    for (const auto& c : cases) {
        window->TabsPanel->setCurrentIndex(c.page);
        window->scriptPage().ScriptField->FullContentMode = c.fullScript;
        // The captions are read without showing the prompt, so page and mode must be set before it
        // is constructed.
        const ResumeWindow prompt(*spell);
        EXPECT_EQ(prompt.RadioButton1->text(), c.first) << c.page;
        EXPECT_EQ(prompt.RadioButton2->text(), c.second) << c.page;
        EXPECT_EQ(prompt.RadioButton3->text(), "Cancel Spell Check");
        EXPECT_TRUE(prompt.RadioButton1->isChecked());
    }
    window->scriptPage().ScriptField->FullContentMode = false;
}

TEST_F(ResumePrompt, okRecordsTheAnswer)
{
    open();
    // With an empty action the first choice starts a new search and the second goes on from the
    // caret. With "reCheck" the second choice starts a new search too. The third cancels in both
    // cases and leaves NewSearch alone.
    const struct
    {
        const char* action;
        int radio;
        bool newSearch;
        bool cancel;
    } cases[] = {
        {"", 1, true, false},        {"", 2, false, false},       {"", 3, false, true},
        {"reCheck", 2, true, false}, {"reCheck", 3, false, true},
    };
    for (const auto& c : cases) {
        spell->spellAction = c.action;
        // Cleared for each case, so that a true value can come from this prompt alone.
        Methods::NewSearch = false;
        ResumeWindow prompt(*spell);
        QRadioButton* radios[] = {prompt.RadioButton1, prompt.RadioButton2, prompt.RadioButton3};
        radios[c.radio - 1]->setChecked(true);
        // Escape leaves the prompt as it is: OK is the one way out.
        prompt.show();
        QTest::keyClick(&prompt, Qt::Key_Escape);
        EXPECT_TRUE(prompt.isVisible());
        prompt.OKButton->click();
        EXPECT_FALSE(prompt.isVisible());
        EXPECT_EQ(Methods::NewSearch, c.newSearch) << c.action << c.radio;
        EXPECT_EQ(prompt.cancelCheck, c.cancel) << c.action << c.radio;
    }
}

class SpellCheckScope : public SpellCheckFixture
{
};

TEST_F(SpellCheckScope, fieldMenuAndPageChooseTheCheckedText)
{
    open();
    spell->setFieldMenu(4);
    EXPECT_EQ(Methods::SearchField, window->titlePagePanel().TPField);
    EXPECT_TRUE(spell->radioBox->isHidden());
    EXPECT_FALSE(spell->stepRadioButton->isEnabled());
    // The title page is a single text without steps, so the radio buttons have no use and are
    // hidden.
    EXPECT_TRUE(spell->startOver);
    spell->setFieldMenu(2);
    EXPECT_EQ(Methods::SearchField, window->stepFields().NotesField);
    EXPECT_FALSE(spell->radioBox->isHidden());
    EXPECT_TRUE(spell->stepRadioButton->isEnabled());
    EXPECT_EQ(spell->startRadioButton->text(), "Step 1");

    // Pairs of tab page and expected menu entry. Page 3 follows page 9, so the menu has to move
    // back from 3 to 0.
    for (const auto& [page, entry] :
         std::initializer_list<std::pair<int, int>>{{10, 4}, {1, 1}, {9, 3}, {3, 0}, {0, 0}}) {
        window->TabsPanel->setCurrentIndex(page);
        EXPECT_EQ(spell->fieldMenu->currentIndex(), entry) << page;
        EXPECT_TRUE(Methods::NewSearch);
        EXPECT_EQ(Methods::SearchStartIndex, 0);
    }
}

TEST_F(SpellCheckScope, workElsewherePausesOnlyABegunCheck)
{
    makeSteps({{"qzx", ""}, {"cat", ""}});
    open();
    // Pausing before Start must change nothing.
    spell->resume();
    EXPECT_EQ(spell->StartButton->text(), "&Start");
    press(spell->StartButton);
    window->upperLayers().spelling().resumeSpellCheck();
    EXPECT_EQ(spell->StartButton->text(), "&Resume");
    EXPECT_EQ(spell->suggestionList->ListCount(), 0);
    EXPECT_TRUE(spell->misspelledStatic->text().isEmpty());
    // The pause clears the word and its suggestions, but the check still counts as started.
    EXPECT_TRUE(window->upperLayers().spelling().spellCheckStarted());
    // Choosing a starting point gives up the paused position, so the button offers a fresh start.
    spell->selectRadio(spell->startRadioButton);
    EXPECT_EQ(spell->StartButton->text(), "&Start");
    EXPECT_EQ(spell->statusStatic->text(), "Ready:");
}

} // namespace
