/*
 * Opens the field's context menu and checks its entries, their states and what a choice does.
 * OpenMenu() builds a tree of ContextMenuItem and hands it to the installed presenter with a
 * callback; RecordingPresenter keeps both, so a test can read the tree and deliver a choice later,
 * without a window. The last test installs no presenter and clicks a real QMenu. Presenter, main
 * window host, thesaurus and suggestions are shared by the whole process, so the helper structs
 * set them up for their own lifetime and put them back in their destructors.
 */
#include "../../app/FakeMainWindow.h"
#include "../ScriptFieldHost.h"

#include "app/MethodsShellState.h"
#include "editor/contextmenu/ContextMenuPresenter.h"
#include "editor/typingTimer.h"
#include "platform/Listbox.h"
#include "platform/Mnemonics.h"
#include "text/SpellingModule.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Keeps the menu it is asked to show and the callback that delivers a choice.
struct RecordingPresenter : ContextMenuPresenter
{
    RecordingPresenter() { install(this); }
    // Leaves no pointer to a destroyed presenter behind and makes way for the desktop menu.
    ~RecordingPresenter() override { install(nullptr); }

    // Returns without a choice, as if the menu stayed open. A later popUp replaces both the menu
    // and the callback.
    void popUp(const ContextMenuItem& menu, QWidget&, Chosen chosen) override
    {
        // A copy, so the tree outlives the call. References from level() and item() point into it
        // and hold until the next popUp.
        shown = menu;
        ++popUps;
        choose = std::move(chosen);
    }

    // The texts of a menu level: the top level, or a submenu's.
    QStringList texts(const QString& submenu = {}) const
    {
        QStringList found;
        for (const ContextMenuItem& item : level(submenu).children)
            found << item.Text;
        return found;
    }

    // Looks among the top entries only. An empty or unknown name gives the top level, so a
    // misspelt submenu shows up as unexpected texts and not as a failure here.
    const ContextMenuItem& level(const QString& submenu) const
    {
        if (!submenu.isEmpty()) {
            for (const ContextMenuItem& item : shown.children)
                if (item.Text == submenu)
                    return item;
        }
        return shown;
    }

    // The first entry with the text wins, which matters for repeated ones such as "-". A missing
    // text is recorded as a failure, and the whole menu is returned so that the reference stays
    // valid.
    const ContextMenuItem& item(const QString& text, const QString& submenu = {}) const
    {
        for (const ContextMenuItem& candidate : level(submenu).children)
            if (candidate.Text == text)
                return candidate;
        ADD_FAILURE() << text.toStdString();
        return shown;
    }

    // Needs an earlier popUp, which supplies the callback. It runs the choice before it returns,
    // whether or not the item is enabled.
    void pick(const QString& text, const QString& submenu = {}) { choose(item(text, submenu)); }

    ContextMenuItem shown;
    int popUps = 0;
    Chosen choose;
};

// A field with every menu switch on, its owner's entries, and a thesaurus that knows "quick".
struct MenuHost : ScriptFieldHost
{
    explicit MenuHost(bool script = true)
        : ScriptFieldHost([script](CanvasField& f) {
              f.ScriptFormat = script;
              FieldContextMenu& switches = f.contextMenu();
              switches.ContextMenu = switches.UndoRedoMenu = switches.EditMenu = switches.StyleMenu =
                  switches.AlignmentMenu = switches.spellMenu = true;
              // The text before ">" names a submenu and ":" parts its entries; a string without
              // ">" is an entry of the top level.
              switches.CustomMenu = {u"SmartSearch"_qs,
                                     u"Selected Character>Edit Character Profile:Goto Last Step "
                                     u"with Character:Goto Next Step with "
                                     u"Character"_qs};
          })
    {
        Methods::gotThesaurus = true;
        // Each string is one sense, its words parted by commas. "fast" stands in both senses to
        // show that the menu lists it once.
        SpellingModule::thesaurusSenses = [](const QString& word) {
            return word.compare(u"quick"_qs, Qt::CaseInsensitive) == 0
                       ? QStringList{u"fast, rapid, swift (adj)"_qs, u"speedy,fast"_qs}
                       : QStringList();
        };
    }
    // These are statics that would otherwise carry over into the next test, suggestions set by the
    // test itself included.
    ~MenuHost()
    {
        Methods::gotThesaurus = false;
        SpellingModule::thesaurusSenses = nullptr;
        SpellingModule::suggestions.clear();
    }

    PreferenceSwitch scriptPaste{u"scriptPaste"_qs, false};
    // A member, so it is installed after the field is built and removed before the field is
    // destroyed.
    RecordingPresenter menu;
};

// The project's characters and steps, as the main window lists them.
struct Project
{
    Project()
    {
        auto fake = std::make_unique<FakeMainWindow>();
        // Taken before the move, which empties `fake`. The host slot owns the window from then on,
        // so this pointer is good until the destructor resets the slot.
        window = fake.get();
        App::instance().setMainWindowHost(std::move(fake));
    }
    ~Project() { App::instance().setMainWindowHost(nullptr); }

    void character(const QString& name, const QString& key)
    {
        // The third cell holds the key by which the steps refer to the character.
        window->characterList().AddRow({name, QString(), key});
    }
    // Adds one step for each cell and then makes `current` the selected row, counted from 0; -1
    // selects none.
    void steps(const QStringList& characterCells, int current)
    {
        Listbox& steps = window->outlineList();
        for (const QString& cell : characterCells) {
            QStringList row(12);
            // The cell that names the step's character by key; the other eleven stay empty.
            row[10] = cell;
            steps.AddRow(row);
        }
        steps.setListIndex(current);
    }

    FakeMainWindow* window = nullptr;
};

} // namespace

TEST(ContextMenu, aMisspelledWordLeadsWithItsSuggestions)
{
    MenuHost host;
    host.script(u"recieve it"_qs, {2}, 3);
    // Set by hand, since no spelling check runs here to find the word.
    host.field->spelling().spellWord = u"recieve"_qs;
    SpellingModule::suggestions = {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs, u"f"_qs, u"g"_qs, u"h"_qs};
    host.field->contextMenu().OpenMenu(true);
    // Six of the eight suggestions are shown. In this form of the menu Undo, Redo and Select All
    // are left out.
    EXPECT_EQ(host.menu.texts(),
              (QStringList{"a", "b", "c", "d", "e", "f", "-", "Ignore All", "Learn", "-", "Cut", "Copy",
                           "Paste", "Paste As Script", "Clear", "-", "Style", "Alignment"}));
    EXPECT_EQ(host.menu.item(u"a"_qs).Tag, u"Suggestion"_qs);

    // With nothing to suggest, a disabled line takes the place of the suggestions, and Ignore All
    // and Learn stay within reach.
    SpellingModule::suggestions.clear();
    host.field->contextMenu().OpenMenu(true);
    EXPECT_EQ(host.menu.texts().first(4), (QStringList{"(no suggestions)", "-", "Ignore All", "Learn"}));
    EXPECT_FALSE(host.menu.item(u"(no suggestions)"_qs).Enabled);
}

TEST(ContextMenu, aSelectedCharacterAndAKnownWordBringTheirSubmenus)
{
    Project project;
    project.character(u"Anna"_qs, u"AAAAAAAAAA"_qs);
    MenuHost host;
    // Selects the four letters of "anna" from position 7. The project lists "Anna", so the match
    // does not depend on letter case.
    host.script(u"quick anna "_qs, {2}, 7, 4);
    host.field->contextMenu().OpenMenu(false);
    EXPECT_EQ(host.menu.texts(), (QStringList{"Undo", "Redo", "-", "Cut", "Copy", "Paste", "Paste As Script",
                                              "Clear", "Select All", "-", "Style", "Alignment", "-",
                                              "SmartSearch", "Selected Character", "-", "Synonyms"}));
    EXPECT_EQ(host.menu.texts(u"Alignment"_qs), (QStringList{"Left", "Center", "Right", "Justified"}));
    EXPECT_EQ(host.menu.texts(u"Style"_qs),
              (QStringList{"Plain Text", "Bold", "Italic", "Underline", "-", "Uppercase", "Lowercase",
                           "Titlecase", "Strikeout"}));

    // The caret in "quick" without a selection: no owner block, the word's synonyms.
    host.script(u"quick anna "_qs, {2}, 3);
    host.field->contextMenu().OpenMenu(false);
    EXPECT_EQ(host.menu.texts().last(4), (QStringList{"Style", "Alignment", "-", "Synonyms"}));
    // The words of both senses in order: "swift (adj)" is not offered and the second "fast" adds
    // nothing.
    EXPECT_EQ(host.menu.texts(u"Synonyms"_qs), (QStringList{"fast", "rapid", "speedy", "-", "Thesaurus"}));

    // White space to the end of the text: no synonyms, whatever the last menu offered.
    host.script(u"quick   "_qs, {2}, 8);
    host.field->contextMenu().OpenMenu(false);
    EXPECT_FALSE(host.menu.texts().contains(u"Synonyms"_qs));
}

TEST(ContextMenu, ownerEntriesAndEmptyMenus)
{
    MenuHost host;
    FieldContextMenu& switches = host.field->contextMenu();
    switches.UndoRedoMenu = switches.EditMenu = switches.StyleMenu = switches.AlignmentMenu = false;
    switches.spellMenu = false;
    // The second ">" ends the list of entries: "A" and "B" are kept and "C" is dropped.
    switches.CustomMenu = {u"Tools>A:B>C"_qs};
    host.script(u"x"_qs, {2}, 1);
    host.field->contextMenu().OpenMenu(false);
    EXPECT_EQ(host.menu.texts(), (QStringList{"-", "Tools"}));
    EXPECT_EQ(host.menu.texts(u"Tools"_qs), (QStringList{"A", "B"}));

    switches.CustomMenu.clear();
    host.field->contextMenu().OpenMenu(false);
    // Still the one popup from before: with no entries left, the presenter is not called at all.
    EXPECT_EQ(host.menu.popUps, 1);
    // The main switch wins over the owner's entries, which would otherwise be enough to open a
    // menu.
    switches.ContextMenu = false;
    switches.CustomMenu = {u"Tools>A"_qs};
    host.field->contextMenu().OpenMenu(false);
    EXPECT_EQ(host.menu.popUps, 1);
}

TEST(ContextMenu, theCharacterItemsCarryTheListsNameAndKnowItsSteps)
{
    struct CharacterCase
    {
        const char* listed;
        const char* selected;
        QStringList steps;
        int current;
        QStringList items;
        QList<bool> enabled;
    };
    // Last and Next look for the character's key before and after the current step. JAMES has
    // steps 0 and 2 around current step 1, so both are enabled. LENA's one step is itself the
    // current one, which counts for neither. With -1 as the current step, her step 1 counts as a
    // next one. A name ending in S takes a bare apostrophe, and blanks around the selection are
    // ignored.
    const CharacterCase cases[] = {
        {"JAMES",
         "james",
         {"KJAMES", "x", "KJAMES"},
         1,
         {"Edit JAMES' Profile", "Goto Last Step with JAMES", "Goto Next Step with JAMES"},
         {true, true, true}},
        {"LENA",
         " lena ",
         {"KLENA", "x"},
         0,
         {"Edit LENA's Profile", "Goto Last Step with LENA", "Goto Next Step with LENA"},
         {true, false, false}},
        {"LENA",
         "lena",
         {"x", "KLENA"},
         -1,
         {"Edit LENA's Profile", "Goto Last Step with LENA", "Goto Next Step with LENA"},
         {true, false, true}},
    };
    for (const CharacterCase& c : cases) {
        SCOPED_TRACE(c.selected);
        Project project;
        const QString listed = QString::fromLatin1(c.listed);
        // Comes first in the list, so that taking the first character instead of the matching one
        // would show.
        project.character(u"Other"_qs, u"KOTHER"_qs);
        project.character(listed, u"K"_qs + listed);
        project.steps(c.steps, c.current);
        MenuHost host;
        const QString selected = QString::fromLatin1(c.selected);
        // The full stop stays outside the selection, which covers exactly the name with its
        // blanks.
        host.script(selected + u"."_qs, {2}, 1, static_cast<int>(selected.size()));
        host.field->contextMenu().OpenMenu(false);
        const ContextMenuItem& submenu = host.menu.level(u"Selected Character"_qs);
        // Stops the test here if the count differs, because the loop below indexes three entries.
        ASSERT_EQ(submenu.children.size(), 3);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(submenu.children[k].Text, c.items[k]);
            EXPECT_EQ(submenu.children[k].Enabled, c.enabled[k]) << k;
        }
    }
}

TEST(ContextMenu, statesFollowTheFieldTheHistoryAndTheClipboard)
{
    MenuHost host;
    host.script(u"Some text"_qs, {2}, 3);
    host.field->ReadOnly = false;
    host.field->contextMenu().OpenMenu(false);
    // A freshly loaded script has no history for Undo and Redo, and without a selection there is
    // nothing to cut, copy or clear.
    for (const char* off : {"Undo", "Redo", "Cut", "Copy", "Clear"})
        EXPECT_FALSE(host.menu.item(QString::fromLatin1(off)).Enabled) << off;
    EXPECT_TRUE(host.menu.item(u"Select All"_qs).Enabled);
    EXPECT_TRUE(host.menu.item(u"Plain Text"_qs, u"Style"_qs).Checked);
    EXPECT_FALSE(host.menu.item(u"Uppercase"_qs, u"Style"_qs).Enabled);

    // Covers all of "Some text". Copy leaves the text alone and so stays enabled in a read-only
    // field, while Cut and Paste do not.
    host.field->setSelection(1, 9, false);
    host.field->ReadOnly = true;
    host.field->contextMenu().OpenMenu(false);
    EXPECT_TRUE(host.menu.item(u"Copy"_qs).Enabled);
    EXPECT_FALSE(host.menu.item(u"Cut"_qs).Enabled);
    EXPECT_FALSE(host.menu.item(u"Paste"_qs).Enabled);
    EXPECT_FALSE(host.menu.item(u"Select All"_qs).Enabled);
}

TEST(ContextMenu, aChosenSuggestionReplacesTheWordInItsLetterCase)
{
    struct CaseCase
    {
        const char* word;
        const char* corrected;
    };
    // The suggestion is in small letters each time; the capitals of the result come from the word
    // it replaces, either all of them or just the first.
    for (const CaseCase& c :
         {CaseCase{"RECIEVE", "RECEIVE"}, CaseCase{"Recieve", "Receive"}, CaseCase{"recieve", "receive"}}) {
        SCOPED_TRACE(c.word);
        MenuHost host(false);
        const QString word = QString::fromLatin1(c.word);
        host.script(u"We "_qs + word + u" it"_qs, {2}, 5);
        host.field->spelling().spellWord = word;
        // "We " fills positions 1 to 3, so the word starts at 4; each of the three spellings has
        // seven letters.
        host.field->spelling().spellSelStart = 4;
        host.field->spelling().spellLength = 7;
        SpellingModule::suggestions = {u"receive"_qs};
        QSignalSpy actions(host.field, &CanvasField::MenuAction);
        host.field->contextMenu().OpenMenu(true);
        host.menu.pick(u"receive"_qs);
        EXPECT_EQ(host.text(), u"We "_qs + QString::fromLatin1(c.corrected) + u" it"_qs);
        EXPECT_EQ(host.undoText(), u"Spelling Change"_qs);
        EXPECT_TRUE(host.field->spelling().spellWord.isEmpty());
        EXPECT_EQ(actions.count(), 1);
        host.uMgr().Undo();
        EXPECT_EQ(host.text(), u"We "_qs + word + u" it"_qs);
    }
}

TEST(ContextMenu, aChosenSynonymIsAReplaceText)
{
    MenuHost host(false);
    // Position 4 lies inside "quick", which is enough to find the word without a selection.
    host.script(u"A quick fox"_qs, {2}, 4);
    host.field->contextMenu().OpenMenu(false);
    host.menu.pick(u"rapid"_qs, u"Synonyms"_qs);
    EXPECT_EQ(host.text(), u"A rapid fox"_qs);
    EXPECT_EQ(host.undoText(), u"Replace Text"_qs);
}

TEST(ContextMenu, everyChoiceIsReportedAfterItsCommandAndOnlyBuiltInItemsRunCommands)
{
    MenuHost host(false);
    host.field->contextMenu().FontSizeMenu = true;
    host.field->Styled = true;
    // "FREDO" contains "REDO" and "LEARNER" contains "LEARN", so a command looked up by part of
    // the text would run here and change the text or the user's words.
    host.field->contextMenu().CustomMenu = {u"Goto Next Step with FREDO"_qs, u"Edit LEARNER's Profile"_qs};
    host.script(u"Bold me"_qs, {2}, 8);
    host.type(u"x"_qs); // something that Redo could redo once undone
    host.uMgr().Undo();
    const QString before = host.text();
    // A copy to compare with later: a Learn run by mistake would add a word.
    const QStringList userWords = SpellingModule::userWords;
    // Both signals write to the same list, which makes their order visible.
    QStringList events;
    QObject::connect(host.field, &CanvasField::MenuAction, [&](const QString& item) { events << item; });
    QObject::connect(host.field, &CanvasField::SelChange, [&] { events << u"SelChange"_qs; });

    const auto choose = [&](const QString& text, const QString& submenu = {}) {
        // Drops what earlier choices and changes of selection have reported, so the result covers
        // this one choice.
        events.clear();
        host.field->contextMenu().OpenMenu(false);
        host.menu.pick(text, submenu);
        return events;
    };
    EXPECT_EQ(choose(u"Goto Next Step with FREDO"_qs),
              (QStringList{"Goto Next Step with FREDO", "SelChange"}));
    EXPECT_EQ(choose(u"Edit LEARNER's Profile"_qs), (QStringList{"Edit LEARNER's Profile", "SelChange"}));
    EXPECT_EQ(host.text(), before);
    EXPECT_EQ(SpellingModule::userWords, userWords);

    host.field->TextSize = 12;
    // Choosing the size the field already has is reported like any other choice.
    EXPECT_EQ(choose(u"12"_qs, u"Font Size"_qs), (QStringList{"12", "SelChange"}));
    EXPECT_EQ(host.field->TextSize, 12);

    // The command has run when the owner hears of it.
    host.field->setSelection(1, 4, false);
    bool boldWhenReported = false;
    // Reads the first character at the moment of the signal, since a check after the choice could
    // not tell which came first.
    QObject::connect(host.field, &CanvasField::MenuAction, [&](const QString& item) {
        if (item == u"Bold"_qs)
            boldWhenReported = host.field->characterFields(1).bold;
    });
    // Just the last two are compared, so signals sent while the command itself runs do not matter.
    EXPECT_EQ(choose(u"Bold"_qs, u"Style"_qs).last(2), (QStringList{"Bold", "SelChange"}));
    EXPECT_TRUE(boldWhenReported);
}

TEST(ContextMenu, aMenuClosedWithoutAChoiceOrOverAClosedFieldDoesNothing)
{
    MenuHost host(false);
    host.script(u"text"_qs, {2}, 1);
    QSignalSpy actions(host.field, &CanvasField::MenuAction);
    host.field->contextMenu().OpenMenu(false);
    EXPECT_EQ(actions.count(), 0); // popped up, nothing chosen yet
    const ContextMenuItem selectAll = host.menu.item(u"Select All"_qs);
    // The window gives up its old central widget through a deferred delete, so the next line has
    // to send that event before the field is really gone.
    host.window.setCentralWidget(new QWidget); // the field goes while its menu is open
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The object no longer exists, so the pointer is cleared before anything can use it.
    host.field = nullptr;
    // The callback outlives the field and has to notice that the field is gone.
    host.menu.choose(selectAll);
    EXPECT_EQ(actions.count(), 0);
}

TEST(ContextMenu, theDesktopMenuRunsTheChosenCommandOnceItHasClosedAndItsHandlerReturned)
{
    ScriptFieldHost host([](CanvasField& f) {
        FieldContextMenu& switches = f.contextMenu();
        switches.ContextMenu = switches.EditMenu = true;
    });
    host.script(u"text"_qs, {2}, 1);
    // The typing timer draws the caret's placement long before a writer reaches for the menu. Left
    // pending, it would make the focus change that follows the menu redraw the field whole, and a
    // whole redraw drops the selection the command made.
    host.field->myTypingTimer->Event_Action();
    QSignalSpy actions(host.field, &CanvasField::MenuAction);
    host.field->contextMenu().OpenMenu(false);
    // Guarded, because the menu is deleted after it closes and the last check asks whether that
    // has happened.
    const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_FALSE(menu.isNull());
    const QList<QAction*> items = menu->actions();
    const auto selectAll = std::find_if(items.begin(), items.end(), [](const QAction* item) {
        // An action's text may carry a mnemonic mark, so the text as shown is compared.
        return Mnemonics::shownText(item->text()) == u"Select All"_qs;
    });
    ASSERT_NE(selectAll, items.end());

    // The click is handled before this call returns, so the two checks after it see the state
    // right after the menu's own handler.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*selectAll).center());
    EXPECT_EQ(actions.count(), 0) << "the command ran inside the menu's own handler";
    EXPECT_FALSE(host.field->TextSelected);

    // Runs the event loop until the delayed command has reported itself, or fails when the wait
    // times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return actions.count() == 1; }));
    EXPECT_EQ(actions.value(0).value(0).toString(), u"Select All"_qs);
    EXPECT_TRUE(host.field->TextSelected);
    EXPECT_TRUE(menu.isNull()) << "the closed menu was never deleted";
}
