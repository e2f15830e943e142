/*
 * Checks the ways a character wizard can end: Cancel, closing the window, OK, and the save
 * question with its three answers. open(-1) starts a new profile and open(n) edits row n of the
 * main window's CharacterList. promptAnswer must be set before the click that raises the question,
 * while prompts and boxes collect the texts shown. Results are read from the list rows, from
 * WizardIndex and from added(), which counts finished saves.
 */
#include "WizardFixture.h"

#include "app/MethodsOutlineState.h"

#include <QRegularExpression>

namespace {

using CharacterWindowClosing = WizardFixture;

const QString saveQuestion = QStringLiteral("Save Changes?");

} // namespace

TEST_F(CharacterWindowClosing, anUntouchedOrGenderOnlyNewProfileClosesSilently)
{
    // Both menu entries are tried. Picking a gender alone does not count as an edit of a new
    // profile.
    for (const int gender : {0, 1}) {
        SCOPED_TRACE(gender);
        CharacterWindow& w = open(-1);
        w.GenderMenu->setCurrentIndex(gender);
        w.CancelButton->click();
        settle();
        EXPECT_TRUE(prompts.isEmpty());
        EXPECT_TRUE(gone());
        EXPECT_EQ(added(), 0);
        EXPECT_EQ(window->WizardIndex, -1);
        // One more turn before the next open(), so that the closed wizard is out of the way by
        // then.
        settle();
    }
}

TEST_F(CharacterWindowClosing, oneLetterAsksAndEachAnswerDoesItsPart)
{
    // With Bob present, a profile saved by mistake would raise the row count from 1 to 2.
    addCharacter(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"));

    promptAnswer = SavePrompt::DontSave;
    // A pointer and not a reference, because it is moved to a second wizard further down.
    CharacterWindow* w = &open(-1);
    type(w->NameField, QStringLiteral("A"));
    w->CancelButton->click();
    settle();
    EXPECT_EQ(prompts, QStringList{saveQuestion});
    EXPECT_TRUE(gone());
    EXPECT_EQ(window->characterPanel().CharacterList->ListCount(), 1);
    EXPECT_EQ(window->WizardIndex, -1);
    settle();

    promptAnswer = SavePrompt::Cancel;
    w = &open(0);
    type(w->BioField, QStringLiteral("7"));
    w->close();
    settle();
    // The answer Cancel calls off the closing: the wizard, its row index and the typed text all
    // stay, and the same wizard is closed again below.
    EXPECT_FALSE(gone());
    EXPECT_EQ(window->WizardIndex, 0);
    EXPECT_EQ(w->BioField->Text(), QStringLiteral("7"));

    promptAnswer = SavePrompt::Save;
    w->close();
    settle();
    EXPECT_TRUE(gone());
    // The two earlier answers saved nothing, so this is the first save counted.
    EXPECT_EQ(added(), 1);
    EXPECT_EQ(window->WizardIndex, -1);
    // Field 16 of the record is the biography; field 17 is the arc.
    EXPECT_EQ(ProfileRecord::fields(window->characterPanel().CharacterList->Cell(0, 1))[16],
              QStringLiteral("7"));
}

TEST_F(CharacterWindowClosing, saveFromThePromptAddsAKeyedRowAndLeavesNoWizard)
{
    promptAnswer = SavePrompt::Save;
    CharacterWindow& w = open(-1);
    type(w.NameField, QStringLiteral("Anna"));
    w.CancelButton->click();
    settle();
    EXPECT_TRUE(gone());
    // The cells below can only be read if the row exists, so the test stops here otherwise.
    ASSERT_EQ(window->characterPanel().CharacterList->ListCount(), 1);
    EXPECT_EQ(window->characterPanel().CharacterList->Cell(0, 0), QStringLiteral("Anna"));
    // A list row holds the name in column 0, the record in column 1 and the key in column 2. For a
    // new character the key is made while saving, ten capital letters long, and charDict maps it
    // to the name.
    const QString key = window->characterPanel().CharacterList->Cell(0, 2);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{10}$")).match(key).hasMatch()) << key.toStdString();
    EXPECT_EQ(Methods::charDict.Value(key), QStringLiteral("Anna"));
    EXPECT_EQ(window->WizardIndex, -1);
    // After a further turn the wizard's instance itself must be gone, not just its window.
    settle();
    EXPECT_FALSE(ImplicitInstance<CharacterWindow>::exists());
}

TEST_F(CharacterWindowClosing, anExistingProfileAsksOnlyForARealEdit)
{
    const QString bio = QStringLiteral("met the others");
    addCharacter(QStringLiteral("Anna"), QStringLiteral("AAAAAAAAAA"));
    addCharacter(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"));
    QStringList fields = ProfileRecord::fields(window->characterPanel().CharacterList->Cell(0, 1));
    fields[16] = bio;
    window->characterPanel().CharacterList->setCell(0, 1, fields.join(ProfileRecord::fieldSeparator()));

    struct Case
    {
        const char* what;
        std::function<void(CharacterWindow&)> edit;
        bool asks;
    };
    // The stored record has fewer answers than the wizard writes, so comparing the two texts as
    // they stand would ask without any edit. A change from "met" to "Met" is a real edit, so the
    // comparison must respect case.
    const Case cases[] = {
        {"untouched, stored in the older 78-entry form", [](CharacterWindow&) {}, false},
        {"case only",
         [](CharacterWindow& w) { w.BioField->setText(QStringLiteral("Met the others"), false); }, true},
        {"another character's name", [](CharacterWindow& w) { type(w.BioField, QStringLiteral(" Bob")); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Questions add up until cleared, and one left from the case before would look like one
        // asked here.
        prompts.clear();
        CharacterWindow& w = open(0);
        c.edit(w);
        w.CancelButton->click();
        settle();
        EXPECT_EQ(!prompts.isEmpty(), c.asks);
        EXPECT_TRUE(gone());
        settle();
    }
}

TEST_F(CharacterWindowClosing, theNameIsCheckedBeforeAnySave)
{
    addCharacter(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"));
    promptAnswer = SavePrompt::Save;
    CharacterWindow& w = open(-1);
    type(w.BioField, QStringLiteral("story"));
    // Three blanks count as no name. Choosing Save therefore leads to the message, and the wizard
    // stays open.
    type(w.NameField, QStringLiteral("   "));
    w.close();
    settle();
    EXPECT_EQ(boxes,
              QStringList{QStringLiteral(
                  "Invalid Character Profile./Please enter a name for your character before saving.")});
    EXPECT_FALSE(gone());
    EXPECT_EQ(window->WizardIndex, -1);

    boxes.clear();
    // Names are compared without regard to case, so "BOB" is refused because of "Bob".
    w.NameField->setText(QStringLiteral("BOB"), false);
    w.OKButton->click();
    settle();
    EXPECT_EQ(boxes,
              QStringList{QStringLiteral("Character already exists./Please choose a different name.")});
    // All three letters of the refused name are selected, so the next typing replaces it.
    EXPECT_EQ(w.NameField->SelLength, 3);
    EXPECT_FALSE(gone());
    EXPECT_EQ(added(), 0);
}

TEST_F(CharacterWindowClosing, twoQueuedOksAddOneCharacter)
{
    CharacterWindow& w = open(-1);
    type(w.NameField, QStringLiteral("Anna"));
    // There is no settle() between the clicks, so the second one arrives before the first has been
    // fully dealt with. It must not save again.
    w.OKButton->click();
    w.OKButton->click();
    settle();
    EXPECT_EQ(added(), 1);
    EXPECT_EQ(window->characterPanel().CharacterList->ListCount(), 1);
    EXPECT_EQ(window->WizardIndex, -1);
    EXPECT_TRUE(gone());
}

TEST_F(CharacterWindowClosing, okOnAnExistingCharacterKeepingItsNameSaves)
{
    addCharacter(QStringLiteral("Anna"), QStringLiteral("AAAAAAAAAA"));
    CharacterWindow& w = open(0);
    type(w.ArcField, QStringLiteral("Grows up"));
    w.OKButton->click();
    settle();
    // The search for a taken name has to pass over the character's own row, or no existing profile
    // could be saved under its name.
    EXPECT_TRUE(boxes.isEmpty());
    // A save of an existing row is counted as well, although the list does not grow.
    EXPECT_EQ(added(), 1);
    EXPECT_EQ(window->characterPanel().CharacterList->ListCount(), 1);
    EXPECT_EQ(ProfileRecord::fields(window->characterPanel().CharacterList->Cell(0, 1))[17],
              QStringLiteral("Grows up"));
}

TEST_F(CharacterWindowClosing, theMainWindowsDeferredActionOpensAFreshWizardEachTime)
{
    addCharacter(QStringLiteral("Anna"), QStringLiteral("AAAAAAAAAA"));
    // The deferred action takes the row from WizardIndex when it runs, so the index must be set
    // first.
    window->WizardIndex = 0;
    window->runGlitchTimer(QStringLiteral("CharacterWizard"));
    ASSERT_TRUE(QTest::qWaitFor([] { return CharacterWindow::isOpen(); }, 2000));
    // QPointer turns null once its object is destroyed. It can thus tell a deleted wizard from a
    // hidden one.
    QPointer<CharacterWindow> first = &CharacterWindow::instance();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->NameField->Text(), QStringLiteral("Anna"));
    first->CancelButton->click();
    settle();
    EXPECT_TRUE(first.isNull());

    window->WizardIndex = -1;
    window->runGlitchTimer(QStringLiteral("CharacterWizard"));
    ASSERT_TRUE(QTest::qWaitFor([] { return CharacterWindow::isOpen(); }, 2000));
    // The second wizard must show nothing of Anna's profile, which the first had loaded.
    EXPECT_TRUE(CharacterWindow::instance().NameField->Text().isEmpty());
    EXPECT_EQ(CharacterWindow::instance().lastRelIndex, 0);
}
