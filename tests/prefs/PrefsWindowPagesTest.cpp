/*
 * Works the controls on the window's pages and checks what they show and what OK stores. Edits
 * stay in the window until OK, which takes them to the preferences, the page settings of the open
 * project and the folders in use. Typed margins are clamped and formatted late, when the focus
 * moves on and selectionTimer fires, so tests wait for the timer or for a selection of five
 * characters before relying on the text. Choosers deliver chosenFolder or chosenTemplate, which a
 * test sets before it clicks the button.
 */
#include "PrefsOpeningFixture.h"

#include "controls/KeyboardState.h"
#include "controls/SelectColorBevel.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/elements/MarginField.h"
#include "dialogs/structure/MethodsStructure.h"
#include "dialogs/structure/UpDownArrows.h"
#include "platform/Listbox.h"
#include "platform/SystemClipboard.h"
#include "platform/WindowTimer.h"
#include "undo/UndoableListbox.h"

#include <QSignalSpy>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>

namespace {

// Ends each margin text. "0.75" with this mark is five characters, the selection length the tests
// wait for.
const QString mark = QStringLiteral("\"");

TEST_F(PrefsOpening, marginArrowsStepThroughTheFifteenSteps)
{
    struct Case
    {
        // The text put into the field before each arrow; the two expected results leave out the
        // inch mark.
        const char* text;
        const char* up;
        const char* down;
    };
    // The steps run from 0.25 to 2.00 in eighths of an inch, shown with two decimals: 0.25, 0.38,
    // 0.50 and so on. 0.80 lies between two steps and goes to its neighbours, 0.88 and 0.75. "9"
    // is above the range and gives 2.00 either way, an empty field gives 0.25 either way, and at
    // the ends the outward arrow changes nothing.
    const Case cases[] = {
        {"0.80\"", "0.88", "0.75"}, {"0.38\"", "0.50", "0.25"}, {"9", "2.00", "2.00"},
        {"", "0.25", "0.25"},       {"2.00\"", "2.00", "1.88"}, {"0.25\"", "0.38", "0.25"},
    };
    open("SceneNumbering");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dialog->LMField->setText(QString::fromUtf8(c.text), false);
        Q_EMIT dialog->LMArrows->Up();
        EXPECT_EQ(dialog->LMField->Text(), QString::fromUtf8(c.up) + mark);
        // An arrow leaves the timer running so that the new text gets selected.
        EXPECT_TRUE(dialog->selectionTimer->isActive());
        // Put back first, because Up has already replaced the text and Down has to start from the
        // same value.
        dialog->LMField->setText(QString::fromUtf8(c.text), false);
        Q_EMIT dialog->LMArrows->Down();
        EXPECT_EQ(dialog->LMField->Text(), QString::fromUtf8(c.down) + mark);
    }
}

TEST_F(PrefsOpening, typedMarginsFollowTheKeyRulesAndAreClampedOnTheNextFocus)
{
    openActive("SceneNumbering");
    MarginField* left = dialog->LMField;
    // Typing has to wait for this selection: with all five characters selected the first key
    // replaces the margin, without it the key would be added to the old text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return left->SelLength == 5; }));
    key(left, QStringLiteral("7"));
    // The field adds the decimal point itself after the first digit.
    EXPECT_EQ(left->Text(), QStringLiteral("7.") + mark);
    // Positions count from 1, so 3 is the place after the two characters of "7.".
    EXPECT_EQ(left->SelStart, 3) << "the caret stands before the inch mark";
    key(left, QStringLiteral("5"));
    EXPECT_EQ(left->Text(), QStringLiteral("7.5") + mark);
    // Besides letters and signs, a second decimal point is refused, since "7.5" already has one.
    for (const char* refused : {"a", "-", ",", " ", "."})
        key(left, QString::fromUtf8(refused));
    EXPECT_EQ(left->Text(), QStringLiteral("7.5") + mark);
    // 7.5 is out of range but is tolerated while the field has the focus; moving on brings it down
    // to 2.00.
    dialog->RMField->setFocus();
    settle();
    EXPECT_EQ(left->Text(), QStringLiteral("2.00") + mark);
}

TEST_F(PrefsOpening, typedMarginsTabToTheOtherFieldAndMoveTheSceneNumbersOnOk)
{
    openActive("SceneNumbering");
    MarginField* left = dialog->LMField;
    ASSERT_TRUE(QTest::qWaitFor([&] { return left->SelLength == 5; }));
    // The point comes by itself again: "1" gives "1." and "5" makes it "1.5".
    QTest::keyClicks(left, QStringLiteral("15"));
    EXPECT_EQ(left->Text(), QStringLiteral("1.5") + mark);
    QTest::keyClick(left, Qt::Key_Tab);
    // Once the right field is selected, the timer has done its work for this change of focus, so
    // the left field can be expected in its two-decimal form.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->RMField->SelLength == 5; }));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(dialog->RMField));
    EXPECT_EQ(left->Text(), QStringLiteral("1.50") + mark);
    click(dialog->OKButton);
    EXPECT_FALSE(PrefsWindow::isOpen());
    // 1.50 inches at 72 points each.
    EXPECT_EQ(script().pageSettings().sceneNumberLM, 108);
}

// OK straight from the field leaves the margin as typed, never formatted; the next opening must still
// find the stored numbering in use.
TEST_F(PrefsOpening, aShortTypedMarginUsedForNewProjectsShowsTickedOnReopening)
{
    openActive("SceneNumbering");
    MarginField* left = dialog->LMField;
    ASSERT_TRUE(QTest::qWaitFor([&] { return left->SelLength == 5; }));
    QTest::keyClicks(left, QStringLiteral("05"));
    // Ticking the box must leave the typed text as it is; the assertion on "0.5" below makes sure
    // that OK really starts from an unformatted margin.
    QTest::mouseClick(dialog->NewProjectSceneNumberingCheckbox, Qt::LeftButton);
    ASSERT_TRUE(dialog->NewProjectSceneNumberingCheckbox->isChecked());
    ASSERT_EQ(left->Text(), QStringLiteral("0.5") + mark);
    QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    settle();
    ASSERT_FALSE(PrefsWindow::isOpen());
    EXPECT_EQ(script().pageSettings().sceneNumberLM, 36);
    // The field says 0.5 but the file has to say 0.50. On reopening, 36 points are shown as 0.50
    // and compared with the stored text, so a stored "0.5" would leave the box unticked. The line
    // breaks around the text make it match a whole line.
    EXPECT_TRUE(prefsFile().contains("\nsceneNumberLM = 0.50\n"));
    EXPECT_TRUE(prefsFile().contains("\nsceneNumberRM = 0.75\n"));

    open("SceneNumbering");
    EXPECT_EQ(dialog->LMField->Text(), QStringLiteral("0.50") + mark);
    EXPECT_TRUE(dialog->NewProjectSceneNumberingCheckbox->isChecked());
}

TEST_F(PrefsOpening, aPastedNegativeOrWordyMarginIsRefused)
{
    open("SceneNumbering");
    MarginField* left = dialog->LMField;
    left->setText(QStringLiteral("0.75") + mark, false);
    for (const char* refused : {"-3", "abc"}) {
        SystemClipboard::setText(QString::fromUtf8(refused));
        // Selects the whole text including the inch mark, so an accepted paste would replace all
        // of it.
        left->setSelection(1, int(left->Text().size()), true);
        left->Paste();
        EXPECT_EQ(left->Text(), QStringLiteral("0.75") + mark) << refused;
    }
    // With this box ticked OK stores the margin as text too, so a trace of the refused paste would
    // show up in the preferences as well as in the page settings.
    dialog->NewProjectSceneNumberingCheckbox->setChecked(true);
    click(dialog->OKButton);
    EXPECT_EQ(prefs().GetString(QStringLiteral("sceneNumberLM")), QStringLiteral("0.75"));
    EXPECT_EQ(script().pageSettings().sceneNumberLM, 54);
}

TEST_F(PrefsOpening, aClickPlacesTheCaretWhereTabAndArrowsSelect)
{
    openActive("SceneNumbering");
    // A press in the field stops the timer without selecting.
    dialog->RMField->setFocus();
    // A repeating timer would go on ticking, and a tick on this field would select its text. The
    // selection length of 0 below shows that the press stopped it before that.
    dialog->selectionTimer->setMode(WindowTimer::Mode::Multiple);
    Q_EMIT dialog->RMField->MouseDown(5, 5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->selectionTimer->isActive(); }));
    EXPECT_EQ(dialog->RMField->SelLength, 0);

    // Tab to "Bold": the timer runs on, harmless, until a margin field with text has the focus.
    dialog->BoldSceneNumberingCheckBox->setFocus();
    // Two ticks with the timer still active prove that it neither stops nor touches the margin
    // while some other control has the focus.
    QSignalSpy ticks(dialog->selectionTimer, &QTimer::timeout);
    QTest::keyClick(dialog->BoldSceneNumberingCheckBox, Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 2; }, 5000));
    EXPECT_TRUE(dialog->selectionTimer->isActive());
    EXPECT_EQ(dialog->LMField->Text(), QStringLiteral("0.75") + mark);
    // The arrow brings the focus to the left field, so the next tick finds a margin with text,
    // selects it and stops.
    Q_EMIT dialog->LMArrows->Up();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->selectionTimer->isActive(); }));
    EXPECT_EQ(dialog->LMField->Text(), QStringLiteral("0.88") + mark);
    EXPECT_EQ(dialog->LMField->SelLength, 5);
}

TEST_F(PrefsOpening, resetPutsBothMarginsBackAndStoresNothing)
{
    RecordingStore& store = recordingStore();
    open("SceneNumbering");
    // Opening may leave entries of its own, so the log is emptied here and records only what the
    // edits and Reset cause.
    store.log.clear();
    dialog->LMField->setText(QStringLiteral("1.50") + mark, false);
    // Just the inch mark, a margin without a number, which Reset has to replace as well.
    dialog->RMField->setText(QStringLiteral("") + mark, false);
    dialog->BoldSceneNumberingCheckBox->setChecked(true);
    dialog->ResetSceneNumberingButton->click();
    EXPECT_EQ(dialog->LMField->Text(), QStringLiteral("0.75") + mark);
    EXPECT_EQ(dialog->RMField->Text(), QStringLiteral("0.75") + mark);
    EXPECT_FALSE(dialog->BoldSceneNumberingCheckBox->isChecked());
    EXPECT_TRUE(store.log.isEmpty());
}

// Tab walks the four path fields and leaves them past either end, where the window's other controls take
// the keyboard; a field never keeps the keyboard to itself.
TEST_F(PrefsOpening, tabWalksThePathFieldsAndLeavesThemAtEitherEnd)
{
    struct Case
    {
        // A pointer to member lets the table name a field before any window exists; dialog->*
        // turns it into the field of the window that is open.
        CanvasField* PrefsWindow::*from;
        bool shift;
        // Null: a control outside the four fields.
        CanvasField* PrefsWindow::*to;
    };
    // The order is project, template folder, default template, backup. Each field appears once
    // with Tab and once with Shift+Tab, and the two outward moves, back from the first and on from
    // the last, have no target among the four.
    const Case cases[] = {
        {&PrefsWindow::SaveDirectoryField, false, &PrefsWindow::TemplateDirectoryField},
        {&PrefsWindow::SaveDirectoryField, true, nullptr},
        {&PrefsWindow::TemplateDirectoryField, false, &PrefsWindow::DefaultTemplateField},
        {&PrefsWindow::TemplateDirectoryField, true, &PrefsWindow::SaveDirectoryField},
        {&PrefsWindow::DefaultTemplateField, false, &PrefsWindow::BackupField},
        {&PrefsWindow::DefaultTemplateField, true, &PrefsWindow::TemplateDirectoryField},
        {&PrefsWindow::BackupField, false, nullptr},
        {&PrefsWindow::BackupField, true, &PrefsWindow::DefaultTemplateField},
    };
    openActive();
    dialog->PrefsListbox->setListIndex(2);
    settle();
    const QList<QWidget*> fields = {dialog->SaveDirectoryField, dialog->TemplateDirectoryField,
                                    dialog->DefaultTemplateField, dialog->BackupField};
    for (const Case& c : cases) {
        CanvasField* from = dialog->*c.from;
        SCOPED_TRACE(
            QString(from->objectName() + QLatin1String(c.shift ? " Shift+Tab" : " Tab")).toStdString());
        const QString before = from->Text();
        from->setFocus();
        settle();
        // key() passes only the tab character, so Shift is announced through the shared keyboard
        // state. It is cleared right afterwards, or the next case would start with Shift held
        // down.
        KeyboardState::instance().setModifiers(c.shift ? Qt::ShiftModifier : Qt::NoModifier);
        key(from, QStringLiteral("\t"));
        KeyboardState::instance().setModifiers(Qt::NoModifier);
        settle();
        QWidget* focus = QApplication::focusWidget();
        // Without a target it is not enough that the focus has left the field: it must rest on
        // another control of this window, not on nothing.
        if (c.to)
            EXPECT_EQ(focus, dialog->*c.to);
        else
            EXPECT_TRUE(focus && dialog->isAncestorOf(focus) && !fields.contains(focus));
        EXPECT_EQ(from->Text(), before) << "Tab entered the text";
    }
}

// Return and Escape in a path field answer the window as they do everywhere in it.
TEST_F(PrefsOpening, returnAndEscapeInAPathFieldPressOkAndCancel)
{
    for (const Qt::Key pressed : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(pressed == Qt::Key_Return ? "Return" : "Escape");
        openActive();
        dialog->PrefsListbox->setListIndex(2);
        settle();
        // Read anew in each round, because the Return round stores the flipped value and the
        // Escape round therefore starts from the opposite one.
        const bool tips = prefs().GetBoolean(QStringLiteral("Tips"));
        dialog->TipsCheckbox->setChecked(!tips);
        dialog->BackupField->setFocus();
        settle();
        QTest::keyClick(dialog->BackupField, pressed);
        settle();
        EXPECT_FALSE(PrefsWindow::isOpen());
        // Escape has to keep the old value and Return has to store the flipped one.
        EXPECT_EQ(prefs().GetBoolean(QStringLiteral("Tips")), pressed == Qt::Key_Escape ? tips : !tips);
    }
}

TEST_F(PrefsOpening, focusingAPathFieldClearsTheOtherSelections)
{
    openActive();
    dialog->PrefsListbox->setListIndex(2);
    settle();
    CanvasField* projects = dialog->SaveDirectoryField;
    projects->setSelection(1, 3, true);
    // Without a selection to begin with, the check at the end would pass for no reason.
    ASSERT_TRUE(projects->TextSelected);
    dialog->BackupField->setFocus();
    settle();
    EXPECT_FALSE(projects->TextSelected);
}

TEST_F(PrefsOpening, aChosenFolderReplacesThePathAsOneUndoableEdit)
{
    chosenFolder = FolderItem(TestEnvironment::makeFolder(QStringLiteral("picked")));
    openActive();
    dialog->PrefsListbox->setListIndex(2);
    settle();
    const QString before = dialog->BackupField->Text();
    click(dialog->BackupDirectoryButton);
    EXPECT_EQ(dialog->BackupField->Text(), chosenFolder.AbsolutePath());
    // The focus moves to the field that received the path, which is where the Undo key below is
    // sent.
    EXPECT_EQ(QApplication::focusWidget(), dialog->BackupField);
    // A single Undo has to bring back the whole former path, so the replacement must not be split
    // into a deletion and an insertion.
    QTest::keyClick(dialog->BackupField, Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(dialog->BackupField->Text(), before);

    // A long path is kept whole.
    QString deep = TestEnvironment::makeFolder(QStringLiteral("deep"));
    // Adds short folder names until the whole path has at least 300 characters, so the length lies
    // in the path and not in a single name.
    while (deep.size() < 300)
        deep += QStringLiteral("/a-folder-with-a-long-name");
    // The folder has to exist, because OK is to make it the project folder in use.
    ASSERT_TRUE(QDir().mkpath(deep));
    chosenFolder = FolderItem(deep);
    click(dialog->CancelButton);
    open();
    click(dialog->SaveDirectoryButton);
    EXPECT_EQ(dialog->SaveDirectoryField->Text(), deep);
    click(dialog->OKButton);
    EXPECT_EQ(Methods::ProjectFolder.AbsolutePath(), deep);
}

TEST_F(PrefsOpening, aCancelledChooserChangesNothing)
{
    open();
    const QString before = dialog->TemplateDirectoryField->Text();
    // Neither chosenFolder nor chosenTemplate is set in this test, so both choosers come back
    // empty.
    click(dialog->TemplateDirectoryButton);
    click(dialog->DefaultTemplateButton);
    EXPECT_EQ(dialog->TemplateDirectoryField->Text(), before);
    EXPECT_TRUE(dialog->DefaultTemplateField->Text().isEmpty());
    // A cancelled choice must leave no empty step on the undo stack, and it is not an error, so no
    // message box appears either.
    EXPECT_FALSE(dialog->uMgr->HasUndo());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(PrefsOpening, onlyAFileThatLoadsAsATemplateIsTaken)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("tpl"));
    const QString bad = folder + QStringLiteral("/Broken.slt");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a template");
    // Closing writes the buffered text out, so the window reads the complete file when it tries to
    // load it.
    file.close();
    chosenTemplate = FolderItem(bad);
    open();
    // An earlier path in the field, to show that a refused file does not clear it.
    dialog->DefaultTemplateField->setText(QStringLiteral("/kept.slt"), false);
    click(dialog->DefaultTemplateButton);
    // The whole list is compared, so exactly one box may appear for the refused file.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Error: Invalid Template File./Error: Invalid Template File./"
                                                "Please select another file.")});
    EXPECT_EQ(dialog->DefaultTemplateField->Text(), QStringLiteral("/kept.slt"));

    const QString good = folder + QStringLiteral("/Good.slt");
    Methods::writeTemplate(good, QStringLiteral("Act One"));
    chosenTemplate = FolderItem(good);
    click(dialog->CancelButton);
    open();
    click(dialog->DefaultTemplateButton);
    EXPECT_EQ(dialog->DefaultTemplateField->Text(), good);
}

// The template chosen here is what a project asking for the default structure receives, until its file
// goes away.
TEST_F(PrefsOpening, theChosenDefaultTemplateIsTheStructureANewProjectReceives)
{
    DialogsLayer::install();
    freshMainWindow();
    const QString file = TestEnvironment::makeFolder(QStringLiteral("tpl")) + QStringLiteral("/Acts.slt");
    const QString end = QStringLiteral("<|>\t<|>");
    // Two records of tab-separated values, each closed by the end marker. The first value of a
    // record comes back as column 0 of its row in PVListbox.
    Methods::writeTemplate(file, QStringLiteral("Beginning\t255000000\t10\tSet up\t") + end +
                                     QStringLiteral("Ending\t000000255\t5\tPay off\t") + end);
    chosenTemplate = FolderItem(file);
    open();
    click(dialog->DefaultTemplateButton);
    click(dialog->OKButton);

    // Asks for the default structure anew on each call, so the second call shows what happens
    // after the file has been removed.
    const auto defaultSections = [] {
        window().powerViewPanel().setPVStructure(QStringLiteral("default"));
        QStringList names;
        for (int row = 0; row < window().PVListbox->ListCount(); ++row)
            names << window().PVListbox->Cell(row, 0);
        return names;
    };
    EXPECT_EQ(defaultSections(), QStringList({"Beginning", "Ending"}));
    ASSERT_TRUE(QFile::remove(file));
    // With the file gone the built-in structure takes over. value(0) gives an empty string for an
    // empty list, so a failure here is reported and does not stop the program.
    EXPECT_EQ(defaultSections().value(0), QStringLiteral("Prologue"));
    // The stored location is emptied too, so that later projects do not go looking for the removed
    // file.
    EXPECT_EQ(prefs().GetString(QStringLiteral("DefaultTemplate")), QString());
}

TEST_F(PrefsOpening, aFolderWithAMissingParentKeepsTheFolderInUse)
{
    open();
    const QString inUse = Methods::ProjectFolder.AbsolutePath();
    // The test creates only the folder "x"; neither "missing" nor "child" exists below it.
    dialog->SaveDirectoryField->setText(
        TestEnvironment::makeFolder(QStringLiteral("x")) + QStringLiteral("/missing/child"), false);
    click(dialog->OKButton);
    EXPECT_EQ(Methods::ProjectFolder.AbsolutePath().toStdString(), inUse.toStdString());
    // The store holds an encoded location, so it is decoded before the comparison. It must name
    // the folder in use and not the rejected one, or the next start would pick up a different
    // folder.
    EXPECT_EQ(FolderItem::fromSaveInfo(prefs().GetString(QStringLiteral("SaveToDirectory")))
                  .AbsolutePath()
                  .toStdString(),
              inUse.toStdString());
}

TEST_F(PrefsOpening, fontMenusFallBackToArialTimesSystemOrNothing)
{
    struct Case
    {
        QStringList fonts;
        // The name the menu should show, empty if the list offers none of the fallbacks.
        const char* shown;
    };
    // Courier, the stored font, is in none of these lists. The first has all the fallbacks and
    // Arial wins; without it a Times font comes before System; with none of them the menu shows
    // nothing.
    const Case cases[] = {
        {{"Arial", "DejaVu Sans", "System", "Times New Roman"}, "Arial"},
        {{"DejaVu Sans", "System", "Times Roman"}, "Times Roman"},
        {{"DejaVu Sans", "System"}, "System"},
        {{"DejaVu Sans"}, ""},
    };
    prefs().PutString(QStringLiteral("ScriptFont"), QStringLiteral("Courier"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The list has to be replaced before opening, since each window fills its font menus from
        // it.
        Methods::fillFontsArray(c.fonts);
        open();
        EXPECT_EQ(dialog->ScriptFontMenu->currentText(), QString::fromUtf8(c.shown));
        click(dialog->OKButton);
        // The first character of an empty name is zero, which picks the second branch: with
        // nothing selected, OK must leave the stored Courier alone and not overwrite it with an
        // empty name.
        EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptFont")),
                  *c.shown ? QString::fromUtf8(c.shown) : QStringLiteral("Courier"));
        // OK has stored the fallback in the rounds that had one, so Courier is put back for the
        // next list.
        prefs().PutString(QStringLiteral("ScriptFont"), QStringLiteral("Courier"));
    }
}

// The first run's fonts, on this machine's font list as start-up builds it: every menu shows its stored
// name, and OK stores the script's fixed-pitch Courier again.
TEST_F(PrefsOpening, theFirstRunsFontsShowAsChosenAndOkKeepsThem)
{
    App::instance().MakePreferences();
    open();
    EXPECT_EQ(dialog->OutlineFontMenu->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(dialog->ScriptFontMenu->currentText(), QStringLiteral("Courier"));
    EXPECT_EQ(dialog->NotesFontMenu->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(dialog->STFontMenu->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(dialog->DefaultFontMenu->currentText(), QStringLiteral("Arial"));
    click(dialog->OKButton);
    EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptFont")), QStringLiteral("Courier"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("OutlineFont")), QStringLiteral("Arial"));
}

TEST_F(PrefsOpening, aFontFoundIgnoringCaseIsStoredAsTheListSpellsIt)
{
    prefs().PutString(QStringLiteral("NotesFont"), QStringLiteral("dejavu serif"));
    prefs().PutBoolean(QStringLiteral("UseDefaultSystemFont"), false);
    // A system font that is not in the list cannot be honoured. The window goes back to the
    // default font with its menu disabled, and OK then stores UseDefaultSystemFont as true
    // although it was false.
    prefs().PutString(QStringLiteral("DSFont"), QStringLiteral("Gone Font"));
    // 13 is not offered, so the menu shows 12, and OK replaces the stored 13 with what is shown.
    prefs().PutInteger(QStringLiteral("STFontSize"), 13);
    open();
    EXPECT_EQ(dialog->NotesFontMenu->currentText(), QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(dialog->DefaultFontRadioButton->isChecked());
    EXPECT_FALSE(dialog->DefaultFontMenu->isEnabled());
    EXPECT_EQ(dialog->STSizeMenu->currentText(), QStringLiteral("12"));
    click(dialog->OKButton);
    // OK stores the menu's text, which turns "dejavu serif" into the spelling of the font list.
    EXPECT_EQ(prefs().GetString(QStringLiteral("NotesFont")), QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("UseDefaultSystemFont")));
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("STFontSize")), 12);
}

TEST_F(PrefsOpening, resetColourIsStoredOnlyByOk)
{
    // A colour other than the default grey, so that the effect of Reset can be seen.
    prefs().PutString(QStringLiteral("ACColor"), QStringLiteral("255,0,0"));
    open();
    click(dialog->ResetColorButton);
    EXPECT_EQ(dialog->ACColorButton->GetColor(), QColor(128, 128, 128));
    click(dialog->CancelButton);
    EXPECT_EQ(prefs().GetString(QStringLiteral("ACColor")), QStringLiteral("255,0,0"));

    open();
    click(dialog->ResetColorButton);
    click(dialog->OKButton);
    EXPECT_EQ(prefs().GetString(QStringLiteral("ACColor")), QStringLiteral("128,128,128"));
    // OK also updates the colour the editor fields are using, not just the stored text.
    EXPECT_EQ(CanvasFieldGlobals::ACColor, QColor(128, 128, 128));
}

TEST_F(PrefsOpening, aSpeedBeyondTheSliderShowsAndStoresItsEnd)
{
    // The slider ends at 10, so 15 is shown as 10, and OK stores the position of the slider, which
    // replaces the larger value.
    prefs().PutInteger(QStringLiteral("slugAnimationSpeed"), 15);
    open();
    EXPECT_EQ(dialog->slugSpeedSlider->value(), 10);
    click(dialog->OKButton);
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("slugAnimationSpeed")), 10);
}

} // namespace
