/*
 * Runs the thesaurus window against a three-word table and a real title field of the main window.
 * A test makes a step, opens the window through openFor or the main window's command, then works
 * its controls and handlers directly. The looked-up word, its senses and its synonyms are checked
 * in the window, and replacements in the title field. SearchField, thesWord, gotThesaurus and
 * thesOpen are static state shared with the code under test, so the fixture or the test sets them
 * around each use.
 */
#include "SpellCheckFixture.h"

#include "dialogs/spelling/ThesWindow.h"
#include "text/SpellingWindowsHost.h"
#include "text/Thesaurus.h"

#include <QToolButton>

namespace {

class ThesWindowTest : public SpellCheckFixture
{
protected:
    void SetUp() override
    {
        SpellCheckFixture::SetUp();
        // A record ends with a carriage return and has five tab-separated fields: word, part of
        // speech, meaning, one left empty here, and the synonyms. "dog" and "hound" list each
        // other, so lookups can go both ways, while "pooch" and "cur" have no entry.
        SpellingModule::installThesaurus(std::make_shared<ThesaurusTable>(
            ThesaurusTable::parse("dog\tnoun\ta pet\t\thound, pooch, cur\r"
                                  "hound\tnoun\ta hunting dog\t\tdog, beagle\r"
                                  "big\tadjective\tlarge\t\tlarge, great\r")));
        Methods::gotThesaurus = true;
        // The word is static and would otherwise carry over from an earlier test.
        Methods::thesWord.clear();
    }
    void TearDown() override
    {
        // The window is released before the table it looks words up in is taken away.
        if (ImplicitInstance<ThesWindow>::exists())
            ImplicitInstance<ThesWindow>::release();
        SpellingModule::installThesaurus(nullptr);
        Methods::gotThesaurus = false;
        Methods::thesOpen = false;
        SpellCheckFixture::TearDown();
    }

    // Opens the window for the word at the position of the field, as the thesaurus command does.
    ThesWindow& openFor(CanvasField& field, int start, int length)
    {
        Methods::SearchField = &field;
        field.spelling().spellSelStart = start;
        field.spelling().spellLength = length;
        // Positions count from 1 while mid counts from 0: in "Big dog", start 5 and length 3 give
        // mid(4, 3), "dog". The field's spelling state must be complete before the window is
        // shown, since it names the word to look up and later to replace.
        field.spelling().spellWord = field.Text().mid(start - 1, length);
        Methods::thesWord = field.spelling().spellWord;
        SpellingWindowsHost::current().showThesaurus();
        thes = &ThesWindow::instance();
        return *thes;
    }

    QStringList synonyms() const
    {
        // Needs thes to be set, by openFor or by the test itself.
        QStringList rows;
        for (int row = 0; row < thes->synonymList->ListCount(); ++row)
            rows << thes->synonymList->Cell(row, 0);
        return rows;
    }

    // Not owned by the fixture. It is set again at each opening, because a replace closes the
    // window it points to.
    ThesWindow* thes = nullptr;
};

// Whether the button shows the named picture as it stands, not a greyed form of another.
bool shows(const QToolButton& button, const char* picture)
{
    // Asks for the icon's normal mode, so greying that Qt itself would draw for a disabled button
    // stays out of the comparison. Both images get the same format because QImage equality also
    // depends on it.
    const QImage shown = button.icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
    return shown == ThesWindow::historyPicture(QLatin1String(picture))
                        .toImage()
                        .convertToFormat(QImage::Format_ARGB32);
}

TEST_F(ThesWindowTest, opensWithTheWordLookedUp)
{
    makeSteps({{"Big dog", ""}});
    openFor(*window->stepFields().TitleField, 5, 3);
    EXPECT_TRUE(Methods::thesOpen);
    EXPECT_EQ(thes->windowTitle(), "Thesaurus");
    EXPECT_EQ(thes->findField->Text(), "dog");
    EXPECT_TRUE(thes->infoField->Text().startsWith("1. dog noun :  a pet"));
    EXPECT_EQ(thes->senses->text(), "1 Sense.");
    EXPECT_EQ(synonyms(), (QStringList{"hound", "pooch", "cur"}));
    EXPECT_TRUE(thes->findButton->isEnabled());
    // Loading the opener's word is no step of the history.
    EXPECT_FALSE(thes->UndoTB->isEnabled());
    EXPECT_FALSE(thes->RedoTB->isEnabled());
}

TEST_F(ThesWindowTest, choosingAndClickingPlaceWordsWithoutALookup)
{
    makeSteps({{"dog", ""}});
    openFor(*window->stepFields().TitleField, 1, 3);
    // Row 1 is "pooch", which has no entry. The count staying at "1 Sense." shows that choosing a
    // row fills the find field without looking the word up, though it already enables undo.
    thes->synonymList->setListIndex(1);
    EXPECT_EQ(thes->findField->Text(), "pooch");
    EXPECT_EQ(thes->senses->text(), "1 Sense.");
    EXPECT_TRUE(thes->UndoTB->isEnabled());

    // Counted from 1, characters 4 to 6 of "1. dog noun" are "dog". The click puts that word in
    // the find field and leaves the senses as they were.
    thes->infoField->setSelection(4, 3, false);
    thes->infoField_SingleClick();
    EXPECT_EQ(thes->findField->Text(), "dog");
    EXPECT_TRUE(thes->infoField->Text().startsWith("1. dog"));

    thes->findField->setText("hound", false);
    // Here the lookup does run: both the senses and the synonym list change to those of "hound".
    thes->findButton_Action();
    EXPECT_EQ(thes->infoField->Text(), "1. hound noun :  a hunting dog\rSynonyms: dog, beagle");
    EXPECT_EQ(synonyms(), (QStringList{"dog", "beagle"}));
}

TEST_F(ThesWindowTest, undoAndRedoWalkTheLookups)
{
    makeSteps({{"dog", ""}});
    openFor(*window->stepFields().TitleField, 1, 3);
    thes->synonymList->setListIndex(0);
    // Selecting the row and double-clicking it make a single history step: one undo below leads
    // back to "dog" and leaves nothing more to undo.
    thes->synonymList_DoubleClick();
    ASSERT_EQ(thes->findField->Text(), "hound");
    ASSERT_TRUE(thes->infoField->Text().startsWith("1. hound"));

    thes->UndoTB->click();
    EXPECT_EQ(thes->findField->Text(), "dog");
    EXPECT_TRUE(thes->infoField->Text().startsWith("1. dog"));
    EXPECT_FALSE(thes->UndoTB->isEnabled());
    EXPECT_TRUE(thes->RedoTB->isEnabled());
    thes->RedoTB->click();
    EXPECT_EQ(thes->findField->Text(), "hound");
    EXPECT_TRUE(thes->infoField->Text().startsWith("1. hound"));
}

TEST_F(ThesWindowTest, theHistoryButtonsSwitchToThePicturesOfTheirState)
{
    makeSteps({{"dog", ""}});
    openFor(*window->stepFields().TitleField, 1, 3);
    // With no history, both buttons carry their grey pictures. The lookup switches the undo
    // picture, and undoing it swaps the two.
    EXPECT_TRUE(shows(*thes->UndoTB, "undoThesgrey"));
    EXPECT_TRUE(shows(*thes->RedoTB, "redoThesgrey"));
    thes->synonymList->setListIndex(0);
    thes->synonymList_DoubleClick();
    EXPECT_TRUE(shows(*thes->UndoTB, "undoThes"));
    EXPECT_TRUE(shows(*thes->RedoTB, "redoThesgrey"));
    thes->UndoTB->click();
    EXPECT_TRUE(shows(*thes->UndoTB, "undoThesgrey"));
    EXPECT_TRUE(shows(*thes->RedoTB, "redoThes"));
    // Also proves that the two redo pictures differ; if they were alike, the checks above would
    // say nothing.
    EXPECT_FALSE(shows(*thes->RedoTB, "redoThesgrey"));
}

TEST_F(ThesWindowTest, replaceKeepsTheCapitalsOfTheWord)
{
    // A word in full capitals makes the replacement all capitals, and a capital first letter
    // raises its first letter. Capitals typed in the replacement stay, as "HOUND" for "Dog" shows.
    const struct
    {
        const char* title;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"a DOG ran", "hound", "a HOUND ran"},
        {"a Dog ran", "hound", "a Hound ran"},
        {"a dog ran", "hound", "a hound ran"},
        {"a Dog ran", "HOUND", "a HOUND ran"},
    };
    for (const auto& c : cases) {
        makeSteps({{c.title, ""}});
        // In each title the word sits at characters 3 to 5, so one position serves all the cases.
        openFor(*window->stepFields().TitleField, 3, 3);
        thes->findField->setText(c.replacement, false);
        thes->replaceButton_Action();
        settle();
        EXPECT_EQ(window->stepFields().TitleField->Text(), c.result) << c.title << c.replacement;
        EXPECT_FALSE(ThesWindow::isOpen());
        EXPECT_FALSE(Methods::thesOpen);
        // The length returns to 0, so the field no longer remembers a word to replace.
        EXPECT_EQ(window->stepFields().TitleField->spelling().spellLength, 0);
    }
    EXPECT_EQ(window->uMgr->actions.back()->menuText, "Replace Text");
}

TEST_F(ThesWindowTest, aChangedTargetKeepsItsOtherText)
{
    makeSteps({{"a dog ran", ""}});
    openFor(*window->stepFields().TitleField, 3, 3);
    // The remembered characters 3 to 5 now read "e c", not "dog". The replacement therefore must
    // not overwrite them; it goes in at the caret, which at 8 stands behind the seven characters
    // of "the cat".
    window->stepFields().TitleField->setText("the cat", false);
    window->stepFields().TitleField->SelStart = 8;
    thes->findField->setText("hound", false);
    thes->replaceButton_Action();
    EXPECT_EQ(window->stepFields().TitleField->Text(), "the cathound");
}

TEST_F(ThesWindowTest, aReadOnlyTargetRefusesTheReplace)
{
    makeSteps({{"a dog", ""}});
    openFor(*window->stepFields().TitleField, 3, 3);
    window->stepFields().TitleField->ReadOnly = true;
    thes->replaceButton_Action();
    EXPECT_EQ(window->stepFields().TitleField->Text(), "a dog");
    // A refused replace leaves the window open, unlike a successful one.
    EXPECT_TRUE(ThesWindow::isOpen());
    window->stepFields().TitleField->ReadOnly = false;
}

TEST_F(ThesWindowTest, theSpellWindowClosesTheThesaurus)
{
    makeSteps({{"dog", ""}});
    openFor(*window->stepFields().TitleField, 1, 3);
    // Opens the spell check through the base fixture; the thesaurus has to close and clear its
    // open flag as well.
    open();
    EXPECT_FALSE(ThesWindow::isOpen());
    EXPECT_FALSE(Methods::thesOpen);
}

} // namespace

// The main window's thesaurus command (Tools > Thesaurus, Ctrl+;, the toolbar button) opens the window on
// the word at the caret, and with the window open looks the next word up there.
TEST_F(ThesWindowTest, theThesaurusCommandOpensTheWindowThenLooksUpTheNextWord)
{
    makeSteps({{"Big dog", ""}});
    CanvasField& title = *window->stepFields().TitleField;
    Methods::SearchField = &title;
    // Position 6 lies inside "dog", so the command has to find the whole word around the caret.
    // Nothing is selected and no spelling position is set by hand.
    title.updateCharPos(6, false);
    window->projectFind().showThesaurus();
    ASSERT_TRUE(ThesWindow::isOpen()) << "the command opened nothing";
    // openFor isn't used here, so thes must be set before synonyms() can read it.
    thes = &ThesWindow::instance();
    EXPECT_EQ(thes->findField->Text(), "dog");
    EXPECT_EQ(synonyms(), (QStringList{"hound", "pooch", "cur"}));

    Methods::SearchField = &title;
    title.updateCharPos(2, false);
    window->projectFind().showThesaurus();
    EXPECT_EQ(&ThesWindow::instance(), thes) << "the open window serves again";
    // The find field keeps the capital of the title, yet the entry "big" is found, so the lookup
    // ignores case.
    EXPECT_EQ(thes->findField->Text(), "Big");
    EXPECT_EQ(synonyms(), (QStringList{"large", "great"}));
}

// With the Spell Check window open the thesaurus command still shows the thesaurus, in front.
TEST_F(ThesWindowTest, theThesaurusCommandShowsTheThesaurusWhileSpellCheckIsOpen)
{
    makeSteps({{"Big dog", ""}});
    // The opposite order to the earlier test: a spell check opened second closes the thesaurus,
    // but one already open must not stop the command from showing it.
    window->upperLayers().spelling().showSpellCheckWindow();
    ASSERT_TRUE(SpellCheckWindow::isOpen());
    CanvasField& title = *window->stepFields().TitleField;
    Methods::SearchField = &title;
    title.updateCharPos(6, false);
    window->projectFind().showThesaurus();
    ASSERT_TRUE(ThesWindow::isOpen());
    thes = &ThesWindow::instance();
    EXPECT_TRUE(thes->isVisible());
    EXPECT_EQ(thes->findField->Text(), "dog");
}
