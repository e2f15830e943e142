/*
 * Drives the preferences window's save from its controls to the places where a setting ends up:
 * the preference store, the file on disk, the global folders and flags, the main window's fields
 * and the open script. Most tests prepare that state, open a dialog, change a few controls and
 * call savePrefs directly; those that care about the window closing or staying open go through the
 * OK or Cancel button. The dialog takes its starting values when it opens, so state has to be
 * prepared before openDialog unless a test wants the two to differ. Tables of cases share globals
 * between rounds, which is why many loops reset them or ask for a fresh main window.
 */
#include "PrefsDialogFixture.h"
#include "support/FailureMessage.h"

#include "app/MsgWindow.h"
#include "controls/SelectColorBevel.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <functional>

namespace {

QStringList names(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* name : list)
        result << QString::fromUtf8(name);
    return result;
}

// The log must equal the three lists joined together, so a missing, extra, repeated or moved key
// fails. "<Write>" stands once at the very end: a save that stops halfway has then not touched the
// file. DefaultTemplate is not listed, so this save must not store it.
TEST_F(PrefsDialog, savingStoresEveryPageInItsOrderAndWritesOnceAtTheEnd)
{
    RecordingStore& store = recordingStore();
    const auto dialog = openDialog();
    // With this box checked the save also stores the scene number margins and the bold flag as
    // preferences, which puts their keys into the expected log.
    dialog->NewProjectSceneNumberingCheckbox->setChecked(true);
    // Drops whatever was logged up to here, so that the comparison sees the save alone.
    store.log.clear();
    dialog->savePrefs();

    const QStringList locationsAndGeneral =
        names({"SaveToDirectory", "BackupDirectory", "TemplateDirectory", "OpenLastProject", "autoBackup",
               "MaxRecents", "Tips", "launchExport", "ExportEncoding", "PlainTextEncoding", "AutoSave",
               "askAutoSave", "AutoSaveIndex"});
    const QStringList fontsAndSwitches = names({"OutlineFont",
                                                "ScriptFont",
                                                "NotesFont",
                                                "STFont",
                                                "OutlineFontSize",
                                                "ScriptFontSize",
                                                "NotesFontSize",
                                                "STFontSize",
                                                "PVFontSize",
                                                "UseDefaultSystemFont",
                                                "DSFont",
                                                "lockPVSections",
                                                "ShowPageBreak",
                                                "ResetMargins",
                                                "SmartReplace",
                                                "Overtype",
                                                "ResetHeaders",
                                                "ResetPageBreaks",
                                                "ResetElements",
                                                "ResetElementStyle",
                                                "ImportSlug",
                                                "ImportCharacters",
                                                "SortCharacters",
                                                "SmartBreaks",
                                                "AutoFind",
                                                "liveSpell",
                                                "scriptPaste",
                                                "retainFormat",
                                                "checkUpdate",
                                                "SlugAnimation",
                                                "EmptyStepHighlight",
                                                "ShowStepMarker",
                                                "slugAnimationSpeed",
                                                "SceneIndexScriptLink",
                                                "autoCapitalize",
                                                "autoCapitalizeException"});
    const QStringList scriptAndView = names({"IgnoreUKVariations",
                                             "sceneNumberLM",
                                             "sceneNumberRM",
                                             "sceneNumberBold",
                                             "NewProjectSceneNumbering",
                                             "SceneNumberLeft",
                                             "SceneNumberRight",
                                             "ACSlug",
                                             "ACTransition",
                                             "ACCharacter",
                                             "ACGuessCharacter",
                                             "ACExtension",
                                             "ACSeparator",
                                             "ACWindow",
                                             "ACColor",
                                             "TitleACWindow",
                                             "TitleAC",
                                             "ShowRefList",
                                             "ShowRefPanel",
                                             "playSound",
                                             "<Write>"});
    EXPECT_EQ(store.log, locationsAndGeneral + fontsAndSwitches + scriptAndView);
    // The field shows the margin with an inch mark, the store keeps the bare number.
    EXPECT_EQ(prefs().GetString(QStringLiteral("sceneNumberLM")), QStringLiteral("0.75"));
    // The log only shows that a write was asked for; this shows that the value reached the disk.
    EXPECT_TRUE(prefsFile().contains("NewProjectSceneNumbering = 1\n"));
    EXPECT_FALSE(Methods::ProjectModified);
}

// OK on an unchanged dialog may write the file but must not mark the project as modified, rebuild
// the spelling additions or set another font on the lists.
TEST_F(PrefsDialog, okWithNothingChangedStillWritesButTouchesNothingElse)
{
    const auto dialog = openDialog();
    // A marker word that a rebuilt list of additions would not contain, so its survival shows that
    // the list was left alone.
    SpellingModule::additions = {QStringLiteral("untouched")};
    // Shown first, since otherwise the check for a hidden window would pass without OK having
    // closed anything.
    dialog->show();
    dialog->OKButton_Action();

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(Methods::ProjectModified);
    EXPECT_EQ(SpellingModule::additions, QStringList{QStringLiteral("untouched")});
    // A setting that the dialog does not store still has to be in the file after the rewrite.
    EXPECT_TRUE(prefsFile().startsWith("SplitterPos = 227\n"));
    EXPECT_EQ(window().OutlineList->TextFont(), QStringLiteral("System"));
}

// Both failures must leave savePrefs as an exception whose message ends in the name of that
// method, keep the dialog open and skip the final write. Values stored before the failing step may
// already be changed in memory; the test promises only that the file is unchanged.
TEST_F(PrefsDialog, aFailureEndsTheSaveWithItsTrailAndLeavesTheFileAsItWas)
{
    // The first case fails at the very first key, the second at ACColor, when most keys are
    // already stored. Together they show that the distance covered makes no difference to the
    // file.
    const std::pair<const char*, std::function<void(PrefsWindow&, RecordingStore&)>> failures[] = {
        {"no project folder in use",
         [](PrefsWindow& dialog, RecordingStore&) {
             // A blank field falls back to the folder in use, so that folder has to be missing as
             // well before the step can fail.
             Methods::ProjectFolder = FolderItem();
             dialog.SaveDirectoryField->setText(QStringLiteral("   "), false);
         }},
        {"a late step fails",
         [](PrefsWindow&, RecordingStore& store) { store.failAt = QStringLiteral("ACColor"); }},
    };
    for (const auto& [name, prepare] : failures) {
        SCOPED_TRACE(name);
        // The first case empties this global; it is put back at the end of the round so that the
        // second case fails at its own step and not here.
        const FolderItem projects = Methods::ProjectFolder;
        RecordingStore& store = recordingStore();
        const QByteArray before = prefsFile();
        const auto dialog = openDialog();
        // Gives the save a changed value, so a file written by mistake would differ from the bytes
        // kept above.
        dialog->TipsCheckbox->setChecked(false);
        prepare(*dialog, store);
        dialog->show();

        EXPECT_TRUE(
            failureMessage([&] { dialog->OKButton_Action(); }).endsWith(QStringLiteral("\rsavePrefs")));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(store.log.contains(QStringLiteral("<Write>")));
        EXPECT_EQ(prefsFile(), before);
        Methods::ProjectFolder = projects;
    }
}

// A failing write is treated differently from a failing step: the user gets one message, the
// dialog closes and the new values stay in force in memory.
TEST_F(PrefsDialog, aFileThatCannotBeWrittenIsReportedAndOkStillCloses)
{
    // Makes sure that there is a file to remove, as the next check insists on it.
    prefs().Write();
    const QString path = Methods::PreferenceFile.AbsolutePath();
    ASSERT_TRUE(QFile::remove(path));
    // A folder with something in it takes the file's place, so the path can neither be opened for
    // writing nor simply be replaced by a new file.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/blocked")));
    QStringList messages;
    // Answers the message box without a user and keeps its title and text. The runner refers to a
    // local list, so it has to be taken out again before the test ends.
    MsgWindow::setModalRunner([&messages](MsgWindow& box) {
        messages << box.windowTitle() + QLatin1Char('/') + box.ExplanationText->text();
        box.ButtonPressed = 0;
        box.hide();
    });
    const auto dialog = openDialog();
    dialog->TipsCheckbox->setChecked(false);
    dialog->show();
    dialog->OKButton_Action();
    MsgWindow::setModalRunner({});
    // The folder would otherwise go on blocking the preference file for whatever runs next.
    QDir(path).removeRecursively();

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("Tips")));
    // Stops here if there is no message, because the next check reads the first one.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Preferences Not Saved./Cannot write ")))
        << messages.first().toStdString();
}

// The text is built by a function because the folder it starts from is only known once the test
// has made it. becomesGlobal answers three questions at once: whether the store changes, whether
// the folder in use changes, and whether the text names a folder after the save.
struct FolderCase
{
    const char* name;
    std::function<QString(const QString& existing)> text;
    bool becomesGlobal;
};

// A text that cannot serve as a folder leaves the folder in use as it is, and that one is stored.
// A new absolute path is created by the save. Trailing spaces belong to the name: "spaced  " must
// exist with both of its spaces.
TEST_F(PrefsDialog, folderFieldsChangeTheFolderInUseOnlyWhenTheyNameAFolder)
{
    const QString existing = TestEnvironment::makeFolder(QStringLiteral("existing"));
    // A plain file at the path covers the case where something exists there but is no folder.
    QFile file(existing + QStringLiteral("/a file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const FolderCase cases[] = {
        {"blank", [](const QString&) { return QStringLiteral("   "); }, false},
        {"names nothing", [](const QString&) { return QStringLiteral("relative/folder"); }, false},
        {"an existing file", [](const QString& e) -> QString { return e + QStringLiteral("/a file"); },
         false},
        {"an existing folder", [](const QString& e) -> QString { return e; }, true},
        {"a new folder", [](const QString& e) -> QString { return e + QStringLiteral("/new one"); }, true},
        {"a folder with trailing spaces",
         [](const QString& e) -> QString { return e + QStringLiteral("/spaced  "); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew in every round, because an accepted folder stays in use for the cases after
        // it.
        const FolderItem before = Methods::ProjectFolder;
        const QString text = c.text(existing);
        const auto dialog = openDialog();
        dialog->SaveDirectoryField->setText(text, false);
        dialog->savePrefs();

        // The store holds the folder in its saved form, so it is turned back into a FolderItem
        // before comparing.
        const FolderItem stored =
            FolderItem::fromSaveInfo(prefs().GetString(QStringLiteral("SaveToDirectory")));
        EXPECT_EQ(stored, c.becomesGlobal ? FolderItem(text) : before);
        EXPECT_EQ(Methods::ProjectFolder, c.becomesGlobal ? FolderItem(text) : before);
        // For the refused texts this also shows that the save created no folder by that name.
        EXPECT_EQ(QFileInfo(text).isDir(), c.becomesGlobal);
    }
}

// Blank and unusable are told apart here: three spaces keep the stored template, while a bare file
// name without a folder clears it. The folder fields treat both alike and keep what they had.
TEST_F(PrefsDialog, defaultTemplateIsKeptWhenBlankAndClearedWhenItNamesNothing)
{
    const QString stored = FolderItem(QStringLiteral("/t/Default.pvt")).SaveInfo();
    const std::pair<const char*, QString> cases[] = {
        {"   ", stored},
        {"/t/Other.pvt", FolderItem(QStringLiteral("/t/Other.pvt")).SaveInfo()},
        {"Other.pvt", QString()},
    };
    for (const auto& [text, expected] : cases) {
        // Stored again for each case, since the case before may have replaced it.
        prefs().PutString(QStringLiteral("DefaultTemplate"), stored);
        const auto dialog = openDialog();
        dialog->DefaultTemplateField->setText(QString::fromUtf8(text), false);
        dialog->savePrefs();
        EXPECT_EQ(prefs().GetString(QStringLiteral("DefaultTemplate")), expected) << text;
    }
}

// Menus differ in what they store. The recents menu stores its row, 10 for row 10; the encoding
// menu stores the number attached to the row, 874 for "Windows Thai"; the size menu stores the
// number it shows, 24.
TEST_F(PrefsDialog, menusStoreTheirRowsTagsAndTheAutoSaveTimer)
{
    const auto dialog = openDialog();
    dialog->RecentsMenu->setCurrentIndex(10);
    dialog->ExportEncodingMenu->setCurrentIndex(
        dialog->ExportEncodingMenu->findText(QStringLiteral("Windows Thai")));
    dialog->PlainTextEncodingMenu->setCurrentIndex(1);
    // The row showing 60 is stored as index 6, and the timer gets the minutes as milliseconds: 60
    // * 60 * 1000 = 3600000.
    dialog->AutoSaveMenu->setCurrentIndex(dialog->AutoSaveMenu->findText(QStringLiteral("60")));
    // With auto-save off the timer still takes the new interval but must not run.
    dialog->AutoSaveCheckbox->setChecked(false);
    dialog->ScriptSizeMenu->setCurrentIndex(dialog->ScriptSizeMenu->findText(QStringLiteral("24")));
    dialog->slugSpeedSlider->setValue(1);
    dialog->savePrefs();

    const std::pair<const char*, std::int32_t> stored[] = {
        {"MaxRecents", 10}, {"ExportEncoding", 874}, {"PlainTextEncoding", 1},  {"AutoSaveIndex", 6},
        {"AutoSave", 0},    {"ScriptFontSize", 24},  {"slugAnimationSpeed", 1},
    };
    for (const auto& [key, value] : stored)
        EXPECT_EQ(prefs().GetInteger(QString::fromUtf8(key)), value) << key;
    EXPECT_EQ(window().AutoSaveTimer->interval(), 3600000);
    EXPECT_FALSE(window().AutoSaveTimer->isActive());

    // No chosen code page keeps the stored one.
    prefs().PutInteger(QStringLiteral("ExportEncoding"), 437);
    // Nothing in the menu matches 437, so this dialog has no encoding to store and has to leave
    // the key alone.
    const auto unmatched = openDialog();
    unmatched->savePrefs();
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("ExportEncoding")), 437);
}

// A canvas that counts how often it is laid out or rebuilt.
struct CountingCardCanvas : DragCanvas
{
    using DragCanvas::DragCanvas;
    // Counts and does not call the base class, so no cards are laid out; the test needs only the
    // number of calls.
    void refreshCanvas() override { ++calls; }
    int calls = 0;
};

// shown is the font the lists have before the save, listFont the one expected afterwards.
// answerFont is expected in the character fields once the font has been applied; for the system
// font the lists say "System" but the fields "Arial". rebuilds counts refreshes of the card canvas
// and also tells whether the font was applied at all.
struct DisplayFontCase
{
    const char* name;
    const char* shown;
    bool systemChosen;
    const char* customFont;
    const char* listFont;
    const char* answerFont;
    bool customFlag;
    int rebuilds;
};

// Applying the font refreshes the cards, so it must happen only on a real change. The change is
// judged by the name the lists show: a custom font called "System" on lists already showing
// "System" counts as no change, and the custom flag stays off.
TEST_F(PrefsDialog, theDisplayFontIsAppliedOnlyWhenTheStepListShowsAnother)
{
    const DisplayFontCase cases[] = {
        {"unchanged system font", "System", true, "Arial", "System", "Arial", false, 0},
        {"system to custom", "System", false, "DejaVu Serif", "DejaVu Serif", "DejaVu Serif", true, 1},
        {"custom to system", "DejaVu Serif", true, "DejaVu Serif", "System", "Arial", false, 1},
        {"another custom font", "DejaVu Serif", false, "DejaVu Sans", "DejaVu Sans", "DejaVu Sans", true, 1},
        {"custom font named System", "System", false, "System", "System", "Arial", false, 0},
    };
    // The font menu needs a row of this name for the last case, so it is added before a dialog is
    // opened.
    Methods::FontsArray << QStringLiteral("System");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new window, so that fonts and counts from the case before do not
        // carry over.
        freshMainWindow();
        auto* cards = new CountingCardCanvas(&window());
        window().stepCardsPanel().CardCanvas = cards;
        const bool startsCustom = QLatin1String(c.shown) != QLatin1String("System");
        // Puts the window into the state that an earlier choice of this font would have left
        // behind.
        for (Listbox* list : std::initializer_list<Listbox*>{window().OutlineList,
                                                             window().scriptPage().sceneListPanel().SceneList,
                                                             window().STList, window().ReferenceList})
            list->setTextFont(QString::fromUtf8(c.shown));
        for (CanvasField* field :
             {window().characterPanel().CharacterField1, window().characterPanel().CharacterField4})
            field->TextFont = startsCustom ? QString::fromUtf8(c.shown) : QStringLiteral("Arial");

        const auto dialog = openDialog();
        (c.systemChosen ? dialog->DefaultFontRadioButton : dialog->CustomFontRadioButton)->setChecked(true);
        dialog->DefaultFontMenu->setCurrentIndex(
            dialog->DefaultFontMenu->findText(QString::fromUtf8(c.customFont)));
        dialog->savePrefs();

        for (const Listbox* list : std::initializer_list<Listbox*>{
                 window().OutlineList, window().scriptPage().sceneListPanel().SceneList, window().STList,
                 window().ReferenceList})
            EXPECT_EQ(list->TextFont(), QString::fromUtf8(c.listFont));
        // The cases without a rebuild both start from the system font, so their field must still
        // have the "Arial" set above.
        EXPECT_EQ(window().characterPanel().CharacterField4->TextFont,
                  QString::fromUtf8(c.rebuilds ? c.answerFont : "Arial"));
        EXPECT_EQ(window().referencePanel().RefTitleField->options().useCustomFont, c.customFlag);
        EXPECT_EQ(cards->calls, c.rebuilds);
        // The custom font is stored even when the system font is chosen, so a later switch to the
        // custom font finds it again.
        EXPECT_EQ(prefs().GetString(QStringLiteral("DSFont")), QString::fromUtf8(c.customFont));
    }
}

// column5 is the text in the library row's column 5, counted from zero, which tells a publisher's
// outline from others.
struct ReferenceListCase
{
    const char* name;
    bool available;
    const char* column5;
    bool systemChosen;
    const char* expected;
};

// The publisher rule beats the custom font, but only while a reference outline is available: the
// same "Publisher" row with available false gets "DejaVu Sans".
TEST_F(PrefsDialog, aPublisherOutlineIsAlwaysListedInTheSystemFont)
{
    const ReferenceListCase cases[] = {
        {"publisher, custom font", true, "Publisher", false, "System"},
        {"other outline, custom font", true, "Studio", false, "DejaVu Sans"},
        {"other outline, system font", true, "Studio", true, "System"},
        {"no reference outline", false, "Publisher", false, "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshMainWindow();
        // The empty cells matter: they push the text into column 5, and fewer of them would put it
        // into another column.
        window().referencePanel().LibraryList->AddRow(
            {QStringLiteral("Outline"), {}, {}, {}, {}, QString::fromUtf8(c.column5)});
        // The row is selected before the dialog saves, so that there is a current outline to
        // judge.
        window().referencePanel().LibraryList->setListIndex(0);
        Methods::refAvailable = c.available;
        const auto dialog = openDialog();
        (c.systemChosen ? dialog->DefaultFontRadioButton : dialog->CustomFontRadioButton)->setChecked(true);
        dialog->DefaultFontMenu->setCurrentIndex(
            dialog->DefaultFontMenu->findText(QStringLiteral("DejaVu Sans")));
        dialog->savePrefs();
        EXPECT_EQ(window().ReferenceList->TextFont(), QString::fromUtf8(c.expected));
    }
}

// The margins are compared as texts, not as numbers: "0.750\"" against "0.75\"" marks the project
// as modified although the margin remains 54. Margins are kept at 72 to the inch, so 0.75 gives 54
// and 1.00 gives 72. A changed bold flag alone is enough to mark the project.
TEST_F(PrefsDialog, sceneNumbersOfTheOpenProjectChangeWhenTheirTextsDo)
{
    const std::tuple<const char*, const char*, bool, bool, float> cases[] = {
        {"0.75\"", "0.75\"", false, false, 54.0f},
        {"0.750\"", "0.75\"", false, true, 54.0f},
        {"1.00\"", "0.75\"", false, true, 72.0f},
        {"0.75\"", "0.75\"", true, true, 54.0f},
    };
    for (const auto& [left, right, bold, changed, pixels] : cases) {
        SCOPED_TRACE(left);
        // All three are set back in each round, before the dialog reads them; the case with 1.00
        // would otherwise leave a margin of 72 for the next one.
        Methods::ProjectModified = false;
        script().pageSettings().sceneNumberLM = 54;
        script().pageSettings().sceneNumberBold = false;
        const auto dialog = openDialog();
        dialog->LMField->setText(QString::fromUtf8(left), false);
        dialog->RMField->setText(QString::fromUtf8(right), false);
        dialog->BoldSceneNumberingCheckBox->setChecked(bold);
        dialog->savePrefs();
        EXPECT_EQ(Methods::ProjectModified, changed);
        EXPECT_EQ(script().pageSettings().sceneNumberLM, pixels);
        EXPECT_EQ(script().pageSettings().sceneNumberBold, bold);
    }
}

// The box stands for more than the stored flag: it is shown checked when the stored scene number
// settings also match the project's. Saving an unchecked box clears the flag only if the user
// unchecked it, so a dialog that merely opened on a differing project must not erase the defaults.
TEST_F(PrefsDialog, newProjectSceneNumberingIsClearedOnlyWhenItWasShownChecked)
{
    prefs().PutBoolean(QStringLiteral("NewProjectSceneNumbering"), true);
    // Differs from the project's margin of 0.75, so the flag and this margin must both survive a
    // save with nothing changed.
    prefs().PutString(QStringLiteral("sceneNumberLM"), QStringLiteral("1.50"));
    auto differing = openDialog();
    differing->savePrefs();
    EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("NewProjectSceneNumbering")));
    EXPECT_EQ(prefs().GetString(QStringLiteral("sceneNumberLM")), QStringLiteral("1.50"));

    prefs().PutString(QStringLiteral("sceneNumberLM"), QStringLiteral("0.75"));
    auto matching = openDialog();
    ASSERT_TRUE(matching->NewProjectSceneNumberingCheckbox->isChecked());
    matching->NewProjectSceneNumberingCheckbox->setChecked(false);
    // Changed together with unchecking the box: the bold flag belongs to the open project then and
    // must not reach the preferences, as the last check shows.
    matching->BoldSceneNumberingCheckBox->setChecked(true);
    matching->savePrefs();
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("NewProjectSceneNumbering")));
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("sceneNumberBold")));
}

// One save has to reach the spelling and page break options of several fields, the script itself,
// the shared completion settings and the list of added spellings.
TEST_F(PrefsDialog, viewSwitchesReachTheFieldsThatShowThem)
{
    const auto dialog = openDialog();
    dialog->liveSpellCheckbox->setChecked(false);
    dialog->PageBreakCheckbox->setChecked(true);
    dialog->SmartBreaksCheckbox->setChecked(true);
    dialog->UKVariationCheckbox->setChecked(false);
    dialog->ACSlugCheckBox->setChecked(false);
    dialog->ACColorButton->SetColor(QColor(10, 20, 30));
    // Set against the dialog after it has opened, so the true values found later can only have
    // come from the save.
    script().options().ShowPageBreak = false;
    script().SmartBreaks = false;
    dialog->savePrefs();

    // The list for live spelling and the one for page breaks below differ: the reference scene
    // field is checked for page breaks only, the title and note fields for spelling only.
    for (const CanvasField* field :
         {window().stepFields().TitleField, window().stepFields().SceneField,
          window().scriptPage().ScriptField, window().stepFields().NotesField,
          window().storyTaskPanel().STTitleField, window().storyTaskPanel().STInfoField,
          window().titlePagePanel().TPField})
        EXPECT_FALSE(field->spelling().liveSpell);
    for (const CanvasField* field :
         {window().scriptPage().ScriptField, window().referencePanel().RefSceneField,
          window().titlePagePanel().TPField})
        EXPECT_TRUE(field->options().ShowPageBreak);
    EXPECT_TRUE(script().SmartBreaks);
    EXPECT_TRUE(Methods::ProjectModified);
    // With the UK variations no longer ignored, their spellings must be gone from the additions.
    EXPECT_FALSE(SpellingModule::additions.contains(QStringLiteral("colour")));
    EXPECT_FALSE(CanvasFieldGlobals::ACSlug);
    EXPECT_EQ(CanvasFieldGlobals::ACColor, QColor(10, 20, 30));
    // A colour is stored as its red, green and blue parts in decimal, separated by commas.
    EXPECT_EQ(prefs().GetString(QStringLiteral("ACColor")), QStringLiteral("10,20,30"));
}

// The view of the reference panel must not decide whether its field takes the setting. The margin
// is checked as well, 1.00 inch giving 72, to show that the rest of the save is carried out in
// both views.
TEST_F(PrefsDialog, theReferenceFieldTakesThePageBreakSettingInEitherView)
{
    for (const bool scriptView : {true, false}) {
        SCOPED_TRACE(scriptView);
        freshMainWindow();
        window().referencePanel().RefScriptView = scriptView;
        const auto dialog = openDialog();
        dialog->liveSpellCheckbox->setChecked(false);
        dialog->LMField->setText(QStringLiteral("1.00\""), false);
        dialog->PageBreakCheckbox->setChecked(false);
        dialog->savePrefs();
        EXPECT_FALSE(window().referencePanel().RefSceneField->options().ShowPageBreak);
        EXPECT_EQ(script().pageSettings().sceneNumberLM, 72.0f);
    }
}

// The two highlighting options are set on the script, yet without full script mode there is
// nothing to mark in the text, so the project must stay unmodified.
TEST_F(PrefsDialog, stepHighlightingOutsideFullScriptModeMarksNothing)
{
    const auto dialog = openDialog();
    dialog->ShowStepMarkerCheckbox->setChecked(true);
    dialog->savePrefs();
    EXPECT_TRUE(script().options().showStepMarker);
    // No control was touched for this one: it comes from the value that the dialog opened with.
    EXPECT_TRUE(script().options().EmptyStepHighlight);
    EXPECT_FALSE(Methods::ProjectModified);
}

TEST_F(PrefsDialog, cancelStoresNothing)
{
    RecordingStore& store = recordingStore();
    const auto dialog = openDialog();
    // Cleared after opening, so that the empty log at the end speaks of Cancel alone. Writes are
    // logged too, so an empty log also means that no file was written.
    store.log.clear();
    dialog->show();
    dialog->CancelButton->click();
    // Lets events that the click may have queued run before the window's state is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(store.log.isEmpty());
}

} // namespace
