/*
 * Checks the spelling and thesaurus commands of the main window, from loading the encrypted word
 * tables to marking words, and the loading of the tips. Where tables are needed, a test writes
 * tiny ones into its own folder and starts spellThread_Run, then either issues a command at once
 * or lets the event loop finish the load. Window calls and message boxes are gathered in one list,
 * which takeCalls() returns and empties. Engine, thesaurus and the loaded flags are static, so
 * they are cleared again after use.
 */
#include "ShellFixture.h"

#include "app/MethodsOutlineState.h"
#include "app/MsgWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlinePages.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Cipher.h"
#include "platform/FlagGuard.h"
#include "platform/FolderItem.h"
#include "text/SpellingModule.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// Adds to the shell fixture a runner for message boxes and the clearing of the static spelling
// state.
class SpellingCommands : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            // Recorded as "message", the title and the explanation, among the other calls, so
            // boxes can be filtered out by that first word.
            calls << QStringLiteral("message ") + box.windowTitle() + QStringLiteral(" | ") +
                         box.ExplanationText->text();
            box.Button1->click();
        });
    }

    void TearDown() override
    {
        // These point at fields of the window, so they are dropped before the base fixture takes
        // its part down.
        CanvasFieldGlobals::WorkingCanvasField = nullptr;
        Methods::SearchField = nullptr;
        Methods::gotDictionary = Methods::gotThesaurus = Methods::thesOpen = false;
        MsgWindow::setModalRunner({});
        ShellFixture::TearDown();
    }
};

// Asked while the tables load, a command waits for them and goes on; without them it says so.
TEST_F(SpellingCommands, waitForTheTablesThenGoOnOrSayTheyAreUnavailable)
{
    // Runs even when an assertion leaves the test early, so no engine stays installed for the
    // tests that follow.
    const auto noTablesAfter = qScopeGuard([] {
        SpellingModule::installEngine(nullptr);
        SpellingModule::installThesaurus(nullptr);
        SpellingModule::userWordsLoaded = false;
    });
    const FlagGuard userFolder(Methods::UserFolder, FolderItem(root));
    // The round with tables comes first, so the second also proves that a failed load clears what
    // the first had made available.
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present);
        const QString resources = root + (present ? QStringLiteral("/resources") : QStringLiteral("/none"));
        QDir().mkpath(resources + QStringLiteral("/Spelling"));
        if (present) {
            const QString& password = SpellingModule::defaultResourcePassword;
            // Encrypted with the default resource password, as the loader expects. The dictionary
            // holds one word to a line.
            AtomicFileWriter::writeWhole(resources + QStringLiteral("/Spelling/EnglishUS.dic"),
                                         Cipher::Encrypt("CAT\nDOG", password, 0));
            AtomicFileWriter::writeWhole(resources + QStringLiteral("/Spelling/EnglishUS.ths"),
                                         Cipher::Encrypt("dog\tnoun\ta pet\t\tcanine\r", password, 0));
        }
        const FlagGuard resourcesFolder(Methods::MacResourcesFolder, FolderItem(resources));
        for (void (ProjectFind::*command)() : {&ProjectFind::showSpell, &ProjectFind::showThesaurus}) {
            // Started anew for each command, so both meet a load still under way. The flag is
            // checked before and after: the test turns no event loop in between, so the command
            // itself must have waited.
            window->spellThread_Run();
            ASSERT_TRUE(window->projectFind().loadingDictionary);
            (window->projectFind().*command)();
            EXPECT_FALSE(window->projectFind().loadingDictionary);
            EXPECT_EQ(Methods::gotDictionary, present);
            EXPECT_EQ(Methods::gotThesaurus, present);
        }
        // Taking the calls empties the list, so the next round sees only its own.
        const QStringList calls = takeCalls();
        EXPECT_EQ(calls.contains(QStringLiteral("SpellCheckWindow.Show")), present);
        EXPECT_EQ(calls.contains(QStringLiteral("ThesWindow.Show")), present);
        const QStringList unavailable{
            QStringLiteral("message Dictionary Unavailable. | Please contact Storyloom Support."),
            QStringLiteral("message Thesaurus Unavailable. | Please contact Storyloom Support.")};
        // One message for each command, the dictionary's first because showSpell ran first; with
        // the tables present there is none.
        EXPECT_EQ(calls.filter(QStringLiteral("message")), present ? QStringList() : unavailable);
    }

    // With the controls off the command does nothing at all, not even a message about the tables.
    Methods::Controls = false;
    window->projectFind().showSpell();
    EXPECT_TRUE(takeCalls().isEmpty());
}

// The start-up may show the last project while the dictionary still loads, when every word passes.
TEST_F(SpellingCommands, aDictionaryThatArrivesAfterTheTextWasShownMarksItsWords)
{
    const auto noDictionaryAfter = qScopeGuard([] {
        SpellingModule::installEngine(nullptr);
        SpellingModule::userWordsLoaded = false;
    });
    const QString resources = root + QStringLiteral("/resources");
    QDir().mkpath(resources + QStringLiteral("/Spelling"));
    AtomicFileWriter::writeWhole(resources + QStringLiteral("/Spelling/EnglishUS.dic"),
                                 Cipher::Encrypt("CAT\nDOG", SpellingModule::defaultResourcePassword, 0));
    const FlagGuard resourcesFolder(Methods::MacResourcesFolder, FolderItem(resources));
    const FlagGuard userFolder(Methods::UserFolder, FolderItem(root));
    window->setFieldPrefs(); // live spelling, as the start-up sets it
    window->show();
    // The notes page has to be on show, because the test compares what is painted there.
    window->TabsPanel->setCurrentIndex(OutlinePages::notes);
    CanvasField& notes = *window->stepFields().NotesField;
    notes.setText(QStringLiteral("CAT DOGG"), false);
    // A deep copy, so later painting cannot change the picture kept for comparison.
    const QImage unmarked = notes.renderer().screenImage().copy();
    // Positions count from 1, so 5 is the D of DOGG. No dictionary is loaded yet, and the unknown
    // word passes.
    ASSERT_FALSE(notes.characterFields(5).misSpelled);

    window->spellThread_Run();
    // No command is given this time; the load has to finish through the event loop alone.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->projectFind().loadingDictionary; }, 5000));
    EXPECT_TRUE(notes.characterFields(5).misSpelled);
    EXPECT_FALSE(notes.characterFields(1).misSpelled);
    const QImage marked = notes.renderer().screenImage().copy();
    // The picture changed without any refresh by the test. The full refresh below must then change
    // nothing more, which shows that the marks were already drawn completely.
    EXPECT_NE(marked, unmarked);
    notes.refreshField(true);
    EXPECT_EQ(marked, notes.renderer().screenImage());
}

TEST_F(SpellingCommands, spellingStartsOnTheFocusedFieldWithItsSelection)
{
    // Set by hand, so the command goes ahead without loading a table.
    Methods::gotDictionary = true;
    window->TabsPanel->setCurrentIndex(2);
    window->stepFields().NotesField->setText(QStringLiteral("Tke the gun."), false);
    // Start 1 and length 3 select "Tke", the word that must be handed to the spelling window.
    window->stepFields().NotesField->setSelection(1, 3, false);
    CanvasFieldGlobals::WorkingCanvasField = window->stepFields().NotesField;
    // Drops what the preparation has recorded, so the list below holds the command's own calls in
    // their order.
    takeCalls();
    window->projectFind().showSpell();
    EXPECT_EQ(Methods::SearchField, window->stepFields().NotesField);
    EXPECT_EQ(takeCalls(), (QStringList{QStringLiteral("SpellCheckWindow.Show"),
                                        QStringLiteral("SpellCheckWindow.setFieldMenu 2"),
                                        QStringLiteral("SpellCheckWindow.checkSelected Tke")}));
}

TEST_F(SpellingCommands, theThesaurusTakesTheWordAtTheCaretWithoutOnePairOfQuotes)
{
    Methods::gotThesaurus = true;
    CanvasField& field = *window->stepFields().NotesField;
    CanvasFieldGlobals::WorkingCanvasField = &field;
    // Positions count from 1. In the first row the quoted word begins at 5 and is 6 long; without
    // its quotes it begins at 6 and is 4 long. In the second, 'a' with its quotes is only three
    // characters, and the quotes stay. In the third there is nothing to strip.
    const struct
    {
        const char* text;
        int caret;
        int start;
        int length;
        const char* word;
    } cases[] = {
        {"the 'plot' thickens", 7, 6, 4, "plot"},
        {"say 'a' now", 6, 5, 3, "'a'"},
        {"plain word", 3, 1, 5, "plain"},
    };
    for (const auto& c : cases) {
        field.setText(QString::fromUtf8(c.text), false);
        field.SelStart = c.caret;
        // Nothing is selected, so the word has to be found from the caret.
        field.SelLength = 0;
        window->projectFind().showThesaurus();
        EXPECT_EQ(field.spelling().spellSelStart, c.start) << c.text;
        EXPECT_EQ(field.spelling().spellLength, c.length) << c.text;
        EXPECT_EQ(Methods::thesWord, QString::fromUtf8(c.word)) << c.text;
    }
    EXPECT_EQ(takeCalls().count(QStringLiteral("ThesWindow.Show")), 3);
}

TEST_F(SpellingCommands, theTipsAreAppendedWhole)
{
    // One entry is there beforehand, to show that loading appends 59 tips and does not replace the
    // list.
    Methods::tipArray = {QStringLiteral("kept")};
    window->projectFind().loadTips();
    ASSERT_EQ(Methods::tipArray.size(), 60);
    EXPECT_EQ(Methods::tipArray.first(), QStringLiteral("kept"));
    for (qsizetype i = 1; i < Methods::tipArray.size(); ++i) {
        const QString& tip = Methods::tipArray.at(i);
        // The bounds are the shortest and longest tip allowed: one cut off would fall below them,
        // two run together would exceed them.
        EXPECT_GE(tip.size(), 293) << i;
        EXPECT_LE(tip.size(), 411) << i;
        EXPECT_EQ(tip, tip.trimmed()) << i;
        // Character 10 is the line feed; a tip must be a single line.
        EXPECT_FALSE(tip.contains(QChar(10))) << i;
    }
    EXPECT_TRUE(Methods::tipArray.join(QString()).contains(QStringLiteral("Ctrl")));
    // The list is static and would otherwise carry the tips into later tests.
    Methods::tipArray.clear();
}

} // namespace
