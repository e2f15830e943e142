/*
 * Exercises the spell checker's window: the walk through the steps' texts, the buttons that act on
 * the word found, the user dictionary page and the thesaurus tab. A check stops at an unknown word
 * by selecting it in its field, and each command deals with that word and lets the walk go on to
 * the next one. Word lists, search position and installed thesaurus are static state shared with
 * the main window, so tests set them before the call that reads them. Text positions count from 1.
 */
#include "SpellCheckFixture.h"

#include "app/MethodsMessages.h"
#include "text/Thesaurus.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

class SpellCheckCommands : public SpellCheckFixture
{
};

TEST_F(SpellCheckCommands, replaceWritesTheSuggestionAsOneChangeAndChecksIt)
{
    makeSteps({{"Teh cat", "qzx"}});
    open();
    press(spell->StartButton);
    ASSERT_EQ(spell->suggestionField->Text(), "The");
    EXPECT_TRUE(spell->ReplaceButton->isEnabled());
    // Both words of the title are now correct, so the walk moves on to the scene field of step 0
    // and selects "qzx", 3 characters from position 1.
    press(spell->ReplaceButton);
    EXPECT_EQ(window->stepFields().TitleField->Text(), "The cat");
    EXPECT_EQ(shown(), (Shown{window->stepFields().SceneField, 0, 1, 3}));
}

TEST_F(SpellCheckCommands, aReplacementThatIsItselfMisspelledIsShownAgain)
{
    makeSteps({{"Teh cat", ""}});
    open();
    press(spell->StartButton);
    spell->suggestionField->setText("Thx", false);
    // The check resumes at the replaced word and not behind it, so a misspelled replacement is
    // found at once.
    press(spell->ReplaceButton);
    EXPECT_EQ(window->stepFields().TitleField->Text(), "Thx cat");
    EXPECT_EQ(window->stepFields().TitleField->SelText, "Thx");
}

TEST_F(SpellCheckCommands, ignoreAllAndLearnChangeTheWordLists)
{
    makeSteps({{"qzx Zorro", "qzx zorro blorp"}});
    SpellingModule::userWords = {"Mango"};
    open();
    EXPECT_EQ(spell->userList->Cell(0, 0), "Mango");
    press(spell->StartButton);
    press(spell->IgnoreAllButton);
    EXPECT_EQ(SpellingModule::ignoredList, QStringList{"qzx"});
    EXPECT_EQ(window->stepFields().TitleField->SelText, "Zorro");
    // Learning "Zorro" also covers "zorro" in the scene field: the lookup ignores case.
    press(spell->LearnButton);
    EXPECT_EQ(SpellingModule::userWords, (QStringList{"Mango", "Zorro"}));
    // The ignored and learned words pass everywhere now: on to the next unknown word.
    EXPECT_EQ(window->stepFields().SceneField->SelText, "blorp");
    press(spell->IgnoreAllButton);
    EXPECT_EQ(SpellingModule::ignoredList, (QStringList{"qzx", "blorp"}));
}

TEST_F(SpellCheckCommands, aWordWithoutSuggestionsLeavesTheFieldToTheUser)
{
    makeSteps({{"qzx", ""}});
    open();
    press(spell->StartButton);
    EXPECT_EQ(spell->suggestionList->ListCount(), 0);
    EXPECT_FALSE(spell->suggestionField->ReadOnly);
    // Replacing needs a text to put in, so the buttons wake up only when the user fills the
    // suggestion field.
    EXPECT_FALSE(spell->ReplaceButton->isEnabled());
    spell->suggestionField->setText("quiz", false);
    EXPECT_TRUE(spell->ReplaceButton->isEnabled());
    EXPECT_TRUE(spell->ReplaceAllButton->isEnabled());
}

TEST_F(SpellCheckCommands, closeEndsTheCheckAndSavesTheUserWordsOnlyOnceTheyWereLoaded)
{
    makeSteps({{"qzx", ""}});
    SpellingModule::userWordsLoaded = false;
    open();
    press(spell->StartButton);
    // Once a check is running the start button serves as the close button, so the second press
    // ends it.
    press(spell->StartButton);
    EXPECT_FALSE(SpellCheckWindow::isOpen());
    EXPECT_FALSE(Methods::SpellOpen);
    // A user list that was not loaded is not written, so it cannot take the place of the words on
    // disk.
    EXPECT_FALSE(userFileWritten());

    SpellingModule::userWordsLoaded = true;
    open();
    // Saving does not depend on a check having been started; closing the window is enough.
    spell->close();
    EXPECT_TRUE(userFileWritten());
}

TEST_F(SpellCheckCommands, checkSelectedStartsWithTheSelectedWord)
{
    makeSteps({{"cat 'qzxy' dog", ""}, {"fine", ""}});
    open();
    CanvasField& title = *window->stepFields().TitleField;
    // checkSelected() receives only the text, so the field it belongs to has to be set beforehand.
    Methods::SearchField = &title;
    // The selection takes in both quotes, 6 characters from position 5. The check narrows it to
    // the word itself, which starts at 6, and records that as the start position.
    title.setSelection(5, 6, false);
    spell->checkSelected(title.SelText);
    EXPECT_EQ(title.SelStart, 6);
    EXPECT_EQ(title.SelText, "qzxy");
    EXPECT_TRUE(spell->startOver);
    EXPECT_EQ(spell->StartButton->text(), "&Close");
    EXPECT_TRUE(spell->IgnoreButton->isEnabled());
    EXPECT_EQ(Methods::spellStartPos, 6);
}

TEST_F(SpellCheckCommands, checkSelectedWithoutAWordAfterTheCaretStillWalks)
{
    for (const char* text : {"cat ", ""}) {
        makeSteps({{"cat", ""}, {QString::fromUtf8(text), "qzx"}}, 1);
        open();
        CanvasField& title = *window->stepFields().TitleField;
        Methods::SearchField = &title;
        Methods::SearchStartIndex = 1;
        // Puts the caret behind the last character, at 5 for "cat ", so no word follows it in the
        // title and the walk has to go on to the scene field of step 1.
        title.SelStart = title.Text().size() + 1;
        spell->checkSelected(QString());
        EXPECT_TRUE(messages.isEmpty()) << text;
        EXPECT_EQ(shown(), (Shown{window->stepFields().SceneField, 1, 1, 3})) << text;
        // The window is closed and its events handled before the next round opens a new one.
        spell->close();
        settle();
    }
}

TEST_F(SpellCheckCommands, aCorrectSelectionAsksWhetherToGoOn)
{
    makeSteps({{"cat qzx", ""}});
    open();
    CanvasField& title = *window->stepFields().TitleField;
    Methods::SearchField = &title;
    title.setSelection(1, 3, false);
    for (const bool yes : {true, false}) {
        // Answers the question in place of a user by clicking the button with the wanted label.
        Methods::setConfirmRunner([yes](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons())
                if (button->text() == (yes ? "Yes" : "No"))
                    button->click();
        });
        // The Yes round left "qzx" selected, so the correct word is selected again to bring the
        // question back.
        if (!yes)
            title.setSelection(1, 3, false);
        spell->checkSelected(title.SelText);
        if (yes) {
            EXPECT_EQ(title.SelText, "qzx");
        }
    }
    EXPECT_FALSE(SpellCheckWindow::isOpen());
    // The runner is static and would otherwise answer questions in later tests.
    Methods::setConfirmRunner({});
}

TEST_F(SpellCheckCommands, userDictionaryPageAddsAndDeletes)
{
    SpellingModule::userWords = {"Mango", "apple"};
    open();
    EXPECT_EQ(spell->newWordField->Text(), "Mango");
    EXPECT_TRUE(spell->DeleteButton->isEnabled());
    EXPECT_TRUE(spell->AddButton->isEnabled());

    spell->newWordField->setText("  kiwi ", false);
    press(spell->AddButton);
    // The new word is trimmed and sorted in without regard to case, which puts "apple" before
    // "Mango".
    EXPECT_EQ(SpellingModule::userWords, (QStringList{"apple", "kiwi", "Mango"}));
    EXPECT_EQ(spell->userList->ListIndex(), 0);

    // A duplicate is recognised regardless of case: "KIWI" is refused with a message and the list
    // keeps its three words.
    spell->newWordField->setText("KIWI", false);
    press(spell->AddButton);
    EXPECT_EQ(messages, QStringList{"Can't Add Word.|Can't Add Word."});
    EXPECT_EQ(SpellingModule::userWords.size(), 3);

    spell->userList->setListIndex(2);
    press(spell->DeleteButton);
    EXPECT_EQ(SpellingModule::userWords, (QStringList{"apple", "kiwi"}));
    // Deleting the last row moves the selection to the new last one, so repeated presses empty the
    // list without selecting again.
    EXPECT_EQ(spell->userList->ListIndex(), 1);
    press(spell->DeleteButton);
    press(spell->DeleteButton);
    EXPECT_TRUE(SpellingModule::userWords.isEmpty());
    EXPECT_FALSE(spell->DeleteButton->isEnabled());
    EXPECT_EQ(spell->uMgr->index, -1);
}

} // namespace

namespace {

class SpellCheckThesaurus : public SpellCheckFixture
{
protected:
    // Both the table and the flag are static, so they are reset for the tests that expect no
    // thesaurus.
    void TearDown() override
    {
        SpellingModule::installThesaurus(nullptr);
        Methods::gotThesaurus = false;
        SpellCheckFixture::TearDown();
    }
};

TEST_F(SpellCheckThesaurus, theTabShowsTheStyledEntryOfTheReplacement)
{
    SpellingModule::installThesaurus(
        std::make_shared<ThesaurusTable>(ThesaurusTable::parse("big\tadj\tlarge\t\tlarge, great\r")));
    Methods::gotThesaurus = true;
    open();
    // The word is looked up without its surrounding blanks. "bigger" finds nothing, whereas "bigs"
    // below leads to the entry for "big".
    spell->suggestionField->setText(" bigger ", false);
    spell->spellPanel->setCurrentIndex(2);
    settle();
    EXPECT_EQ(spell->infoField->Text(), "No Entries Found.");

    spell->suggestionField->setText(" bigs ", false);
    // Qt signals a tab change only when the index really changes, so the detour over the first tab
    // makes the entry load again.
    spell->spellPanel->setCurrentIndex(0);
    spell->spellPanel->setCurrentIndex(2);
    settle();
    const CanvasField& info = *spell->infoField;
    ASSERT_EQ(info.Text(), "1. big adj :  large\rSynonyms: large, great");
    // Each run styles one character more than its length: the blank after the part of speech too.
    for (int p : {1, 10, 11})
        EXPECT_TRUE(info.characterFields(p).bold) << p;
    EXPECT_FALSE(info.characterFields(12).bold);
    // The part of speech fills positions 8 to 10, and its italics reach one further, to the blank
    // at 11.
    EXPECT_TRUE(info.characterFields(8).italic && info.characterFields(11).italic &&
                !info.characterFields(7).italic);
    // indexOf() counts from 0 and characterFields() from 1, hence the added one: the heading
    // starts at 21.
    const int synonyms = int(info.Text().indexOf("Synonyms:")) + 1;
    EXPECT_EQ(info.characterFields(synonyms).textcolor, ColorValue((185 << 16) | 92));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SpellCheckThesaurus, aMissingThesaurusIsReportedAndTheTextKept)
{
    open();
    spell->infoField->setText("kept", false);
    // No thesaurus was installed, so opening the tab brings a message and leaves the field's
    // earlier text alone.
    spell->spellPanel->setCurrentIndex(2);
    settle();
    EXPECT_EQ(messages, QStringList{"Thesaurus Unavailable.|Thesaurus Unavailable."});
    EXPECT_EQ(spell->infoField->Text(), "kept");
}

} // namespace
