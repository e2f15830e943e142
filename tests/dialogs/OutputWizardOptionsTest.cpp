/*
 * Checks the options side of the print and export wizards: which options each kind starts from,
 * how the options pane and the dictionary exchange them, which page follows which, and what is
 * remembered in the preferences. Options travel from a preference string into the dictionary, from
 * there into the pane's items when a page builds them, back into the dictionary when the page is
 * left, and into the preferences once an output is finished. The fixture's helpers turn section
 * and item numbers into mouse positions, so most tests work the pane by real clicks. A scripted
 * colour chooser stands in for the dialog, so no test waits for a user.
 */
#include "OutputWizardFixture.h"

#include "app/MethodsState.h"
#include "controls/radioItem.h"
#include "output/OptionFlags.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Listbox.h"
#include "platform/WindowTimer.h"
#include "project/ProjectLayer.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <random>

namespace {

// Adds scripted colour choices and ways to reach pane items by number to the common wizard
// fixture.
class WizardOptions : public OutputWizards
{
protected:
    void SetUp() override
    {
        OutputWizards::SetUp();
        // Each call is logged as the prompt and the starting colour, for instance "Select a Color
        // #008000". Queued answers are handed out in order, and an empty queue acts as a cancelled
        // dialog.
        radioItem::setColorChooser(
            [this](const QString& prompt, const QColor& start) -> std::optional<QColor> {
                chooserCalls << prompt + u' ' + start.name();
                if (answers.isEmpty())
                    return std::nullopt;
                return answers.takeFirst();
            });
    }

    void TearDown() override
    {
        // The chooser set in SetUp holds a pointer to this fixture and is not tied to its
        // lifetime, so it is replaced by one that captures nothing before the fixture goes away.
        radioItem::setColorChooser([](const QString&, const QColor&) { return std::nullopt; });
        OutputWizards::TearDown();
    }

    // Returns null for a kind that is not in the table, and choose() uses the result unchecked, so
    // callers must pass one of these names. "ZeruDezeri" belongs to the factor button.
    static QRadioButton* kindButton(OutputWizard& wizard, const QString& kind)
    {
        const QHash<QString, QRadioButton*> buttons = {
            {QStringLiteral("Outline"), wizard.OutlineRadioButton},
            {QStringLiteral("Script"), wizard.ScriptRadioButton},
            {QStringLiteral("Notes"), wizard.NotesRadioButton},
            {QStringLiteral("Profile"), wizard.ProfileRadioButton},
            {QStringLiteral("Arc"), wizard.ArcRadioButton},
            {QStringLiteral("Spotlight"), wizard.SpotlightRadioButton},
            {QStringLiteral("ZeruDezeri"), wizard.FactorRadioButton},
            {QStringLiteral("Tasks"), wizard.TasksRadioButton},
        };
        return buttons.value(kind);
    }

    static void choose(OutputWizard& wizard, const QString& kind)
    {
        QRadioButton* button = kindButton(wizard, kind);
        // Clicking a radio button that is already on does not change its state, so the kind is
        // then chosen by a direct call. Tests rely on this to reload a kind's options after
        // changing its preference.
        if (button->isChecked())
            wizard.chooseKind(kind);
        else
            button->click();
    }

    // The colour is left out because it is present beside the flags and holds a QColor; tests
    // compare it separately. Sorting makes the comparison independent of the dictionary's order.
    static QStringList keysOf(const Dictionary<QVariant>& options)
    {
        QStringList keys = options.Keys();
        keys.removeOne(QStringLiteral("color"));
        keys.sort();
        return keys;
    }

    // Adds up the heights of the sections above. The result holds only until a section opens or
    // closes, so it is worked out anew for each click.
    static int sectionTop(const PreferencePane& pane, int section)
    {
        int top = 0;
        for (int i = 0; i < section; ++i)
            top += pane.Sections.at(size_t(i))->Height();
        return top;
    }

    // Opens a section by its header, as the user does, unless it is open already.
    static void openByHeader(PreferencePane& pane, int section)
    {
        if (!pane.Sections.at(size_t(section))->Visible)
            QTest::mouseClick(&pane, Qt::LeftButton, {}, QPoint(120, sectionTop(pane, section) + 10));
    }

    // Clicks an item at a point relative to the item's band.
    static void clickItem(PreferencePane& pane, int section, int item, QPoint at = QPoint(120, 25))
    {
        // The section is opened before its top is computed, since opening may change the heights
        // above it. Items are bands of 50 pixels below the header: item 2 at the default point is
        // clicked 125 pixels under the header's lower edge.
        openByHeader(pane, section);
        const int top = sectionTop(pane, section) + PreferencePaneSection::headerHeight + item * 50;
        QTest::mouseClick(&pane, Qt::LeftButton, {}, QPoint(at.x(), top + at.y()));
    }

    // The pane owns the item, so the reference ends when the sections are rebuilt. Tests that go
    // back and forth between pages look the item up again.
    static PreferencePaneItem& itemOf(const PreferencePane& pane, int section, int item)
    {
        return *pane.Sections.at(size_t(section))->Items.at(size_t(item));
    }

    // One entry for each time the chooser was asked, so an empty list proves that a click did not
    // reach the swatch.
    QStringList chooserCalls;
    QList<QColor> answers;
    ExportJob job;
};

TEST_F(WizardOptions, everyKindStartsFromItsFirstRunOptions)
{
    const QString outline =
        QStringLiteral("text bookmarks default header numbering outlinescript titlecontent "
                       "titlepage zerudezeri");
    const QString printOutline = QStringLiteral("default header numbering titlecontent titlepage");
    // Each case names a window, a kind and the keys expected in its dictionary, separated by
    // spaces. The print cases lack the file format keys, such as "text" and "jpg", that the export
    // cases carry.
    const struct
    {
        bool print;
        const char* kind;
        QString keys;
    } cases[] = {
        {false, "Outline", outline},
        {false, "Script", outline},
        {false, "Notes", outline},
        {false, "Profile", QStringLiteral("arc basic bio interview notes relationships text")},
        {false, "Arc", QStringLiteral("combined default none numbering text")},
        {false, "Spotlight", QStringLiteral("text")},
        {false, "ZeruDezeri", QStringLiteral("jpg user")},
        {false, "Tasks", QStringLiteral("all default group header text")},
        {true, "Outline", printOutline},
        {true, "Script", printOutline},
        {true, "Notes", printOutline},
        {true, "Profile", QStringLiteral("arc basic bio interview notes relationships")},
        {true, "Arc", QStringLiteral("combined default none numbering")},
        {true, "Spotlight", QString()},
        {true, "ZeruDezeri", QStringLiteral("user")},
        {true, "Tasks", QStringLiteral("all default group header")},
    };
    OutputWizard& exporter = openExport();
    OutputWizard& printer = openPrint();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.print ? " print" : " export"));
        choose(c.print ? printer : exporter, QLatin1String(c.kind));
        const Dictionary<QVariant>& options =
            c.print ? PrintWindow::instance().printDictionary : ExportWindow::instance().exportDictionary;
        // Printed spotlights expect no keys at all. Without SkipEmptyParts the split would give
        // one empty key instead of an empty list.
        QStringList expected = c.keys.split(u' ', Qt::SkipEmptyParts);
        expected.sort();
        EXPECT_EQ(keysOf(options), expected);
        EXPECT_EQ(options.Value(QStringLiteral("color")).value<QColor>(), QColor(Qt::black));
    }
}

// A random flag string for a kind, with "0" wherever the kind reads another key than the writer writes.
QString randomFlags(std::mt19937& random, int length, const QList<int>& zeros, bool arc)
{
    // Positions count from 1, as in the lists of zeros, while the string is indexed from 0. With
    // length 5 and zeros 2 and 5, only positions 1, 3 and 4 can become "1".
    QString flags;
    for (int position = 1; position <= length; ++position)
        flags += !zeros.contains(position) && random() % 2 ? u'1' : u'0';
    // An exported arc must not have both of these flags on, so the one at position 15 gives way
    // when position 14 is set.
    if (arc && flags.at(13) == u'1')
        flags[14] = u'0';
    return flags;
}

TEST_F(WizardOptions, rememberedFlagsComeBackUnchangedThroughTheWriters)
{
    // The zeros are the positions that cannot survive the round trip for that kind, so they are
    // kept at "0". Printed spotlights have no case; their dictionary starts without flags.
    const struct
    {
        bool print;
        const char* kind;
        QList<int> zeros;
    } cases[] = {
        {false, "Outline", {9, 31, 32}},
        {false, "Script", {5, 7}},
        {false, "Notes", {5, 7, 9, 31, 32}},
        {false, "Profile", {}},
        {false, "Arc", {}},
        {false, "Spotlight", {}},
        {false, "ZeruDezeri", {}},
        {false, "Tasks", {}},
        {true, "Outline", {}},
        {true, "Script", {2}},
        {true, "Notes", {2}},
        {true, "Profile", {}},
        {true, "Arc", {}},
        {true, "ZeruDezeri", {}},
        {true, "Tasks", {}},
    };
    // A fixed seed gives the same strings on every run, so a failure can be repeated; the trace
    // below names the kind and the flags.
    std::mt19937 random(20261218);
    ExportWindow& exporter = openExport();
    PrintWindow& printer = openPrint();
    for (const auto& c : cases) {
        const QString kind = QLatin1String(c.kind);
        const QString preference =
            c.print ? OptionFlags::printPreference(kind) : OptionFlags::exportPreference(kind);
        // The string has one character for each key of the preference, so the length follows the
        // key table and need not be kept up here.
        const int length = int(OptionFlags::keysOf(preference).size());
        for (int run = 0; run < 20; ++run) {
            const QString flags =
                randomFlags(random, length, c.zeros, !c.print && kind == QLatin1String("Arc"));
            SCOPED_TRACE(QString(kind + u' ' + flags).toStdString());
            // The round trip starts here: setValues turns the string into dictionary keys,
            // savePrefs turns the keys back into a string, and the two strings must agree.
            prefs().PutString(preference, flags);
            if (c.print) {
                printer.printAction = kind;
                printer.setValues();
                PrintRun run;
                run.gathered.action = printer.printAction;
                run.gathered.options = printer.printDictionary;
                PrintModule::savePrefs(run);
            } else {
                exporter.exportAction = kind;
                exporter.setValues();
                ExportJob saved;
                saved.gathered.options = exporter.exportDictionary;
                ExportModule::savePrefs(saved, preference);
            }
            EXPECT_EQ(prefs().GetString(preference), flags);
        }
    }
}

TEST_F(WizardOptions, pagesThatBuildNothingLeaveThePaneAsItWas)
{
    addCharacter();
    ExportWindow& exporter = openExport();
    exporter.NextButton->click();
    ASSERT_EQ(exporter.index, 1);
    EXPECT_TRUE(exporter.optionsCanvas->Sections.empty()) << "the outline's step page builds no options";

    choose(exporter, QStringLiteral("Arc"));
    exporter.CharacterListbox->setCellCheck(0, 0, true);
    clickItem(*exporter.formatCanvas, 0, 2);
    exporter.NextButton->click();
    exporter.NextButton->click();
    ASSERT_EQ(exporter.index, 2);
    ASSERT_EQ(exporter.optionsCanvas->Sections.size(), 4u) << "the arc's options are built on its step page";
    // The address of the first section serves as its identity: a rebuild would replace the
    // section.
    const PreferencePaneSection* built = exporter.optionsCanvas->Sections.front().get();
    // The value is written past the dictionary, so a pane rebuilt from the dictionary would lose
    // it. Together with the address this shows that the next page left the pane alone.
    itemOf(*exporter.optionsCanvas, 0, 2).Value = true;
    exporter.NextButton->click();
    ASSERT_EQ(exporter.index, 3);
    EXPECT_EQ(exporter.optionsCanvas->Sections.front().get(), built);
    EXPECT_TRUE(itemOf(*exporter.optionsCanvas, 0, 2).isOn());

    // The print wizard has no file format page, so its options are built one index earlier than in
    // the export wizard.
    PrintWindow& printer = openPrint();
    choose(printer, QStringLiteral("Arc"));
    printer.CharacterListbox->setCellCheck(0, 0, true);
    printer.NextButton->click();
    ASSERT_EQ(printer.index, 1);
    const PreferencePaneSection* printed = printer.optionsCanvas->Sections.front().get();
    printer.NextButton->click();
    ASSERT_EQ(printer.index, 2);
    EXPECT_EQ(printer.optionsCanvas->Sections.front().get(), printed);

    // Any build opens its first section, whichever was open before.
    printer.optionsCanvas->openSection(3, true);
    // Going back builds the options again, which must open section 0 and close section 3 and the
    // rest.
    printer.BackButton->click();
    ASSERT_EQ(printer.index, 1);
    EXPECT_TRUE(printer.optionsCanvas->Sections.at(0)->Visible);
    for (size_t other = 1; other < printer.optionsCanvas->Sections.size(); ++other)
        EXPECT_FALSE(printer.optionsCanvas->Sections.at(other)->Visible);
}

TEST_F(WizardOptions, leavingTheOptionsPageKeepsExactlyWhatItShows)
{
    PrintWindow& printer = openPrint();
    printer.NextButton->click();
    ASSERT_EQ(printer.pagePanel->currentIndex(), 1);
    PreferencePane& pane = *printer.optionsCanvas;
    // Items 0 and 1 of this section exclude each other: turning on "title" takes "titlecontent"
    // away, which the dictionary shows after leaving the page.
    clickItem(pane, 0, 1);
    EXPECT_TRUE(itemOf(pane, 0, 1).isOn());
    // The colour is set on the custom item while "default" stays chosen, to show that the colour
    // is saved whether or not its item is on.
    itemOf(pane, 4, 1).colorValue = Qt::blue;
    Dictionary<QVariant>& options = printer.printDictionary;
    // Two entries that saving must not touch: a key whose item is off but whose value is already
    // False, and a key that no item in the pane has.
    options.setValue(QStringLiteral("footer"), false);
    options.setValue(QStringLiteral("unshown"), true);

    printer.BackButton->click();
    EXPECT_TRUE(options.Value(QStringLiteral("title")).toBool());
    EXPECT_FALSE(options.HasKey(QStringLiteral("titlecontent")));
    ASSERT_TRUE(options.HasKey(QStringLiteral("footer"))) << "an unchosen item removes only a True";
    EXPECT_FALSE(options.Value(QStringLiteral("footer")).toBool());
    EXPECT_TRUE(options.HasKey(QStringLiteral("unshown")));
    EXPECT_TRUE(options.HasKey(QStringLiteral("default")));
    EXPECT_EQ(options.Value(QStringLiteral("color")).value<QColor>(), QColor(Qt::blue))
        << "the swatch's colour is kept while another colour is chosen";

    // The step list holds no pane: nothing of the options pane is read there.
    const QStringList before = options.Keys();
    // The pane still exists while the step page is showing, so an item is changed behind its back
    // and saveData called; the dictionary must stay as it was.
    itemOf(pane, 0, 0).Value = true;
    printer.saveData();
    EXPECT_EQ(options.Keys(), before);
    EXPECT_FALSE(options.HasKey(QStringLiteral("titlecontent")));

    // Showing the options page builds the pane from the dictionary again, so the value just forced
    // onto item 0 is gone and the saved choices return.
    printer.NextButton->click();
    EXPECT_TRUE(itemOf(pane, 0, 1).isOn());
    EXPECT_FALSE(itemOf(pane, 0, 0).isOn());
    EXPECT_EQ(itemOf(pane, 4, 1).colorValue, QColor(Qt::blue));
}

TEST_F(WizardOptions, ofTwoItemsWithOneKeyTheLaterDecides)
{
    PrintWindow& printer = openPrint();
    printer.NextButton->click();
    PreferencePane& pane = *printer.optionsCanvas;
    for (const bool laterOn : {false, true}) {
        SCOPED_TRACE(laterOn);
        // The pane's own sections are replaced by one with two items of the same key; the last
        // field of each string is its starting state. In the first pass A is on and B off, so B's
        // turn removes the key that A gave. In the second B alone is on and the key stays.
        pane.DeleteAllSections();
        pane.AddSection(std::make_unique<PreferencePaneSection>(
            QStringLiteral("twice"), QStringLiteral("Twice"), pane.width(),
            QStringList{QStringLiteral("c|twice|A|a|%1").arg(int(!laterOn)),
                        QStringLiteral("c|twice|B|b|%1").arg(int(laterOn))}));
        printer.saveData();
        EXPECT_EQ(printer.printDictionary.HasKey(QStringLiteral("twice")), laterOn);
    }
}

TEST_F(WizardOptions, theSwatchPicksAColourOnlyWithinItsFrame)
{
    // Written before the wizard opens, since the swatch takes its first colour from this
    // preference.
    prefs().PutColor(QStringLiteral("PrintColor"), QColor(0, 128, 0));
    PrintWindow& printer = openPrint();
    printer.NextButton->click();
    PreferencePane& pane = *printer.optionsCanvas;
    const int w = pane.width();
    PreferencePaneItem& custom = itemOf(pane, 4, 1);
    ASSERT_EQ(custom.Name, QStringLiteral("custom"));
    EXPECT_TRUE(custom.colorPicker);
    EXPECT_EQ(custom.colorValue, QColor(0, 128, 0));

    // These two points lie just outside the frame and the two further down just inside it.
    // Together they place the right edge between w - 22 and w - 21 and the top between 11 and 12.
    // A miss still chooses the item, but does not ask for a colour.
    clickItem(pane, 4, 1, {w - 21, 20});
    clickItem(pane, 4, 1, {w - 30, 11});
    EXPECT_TRUE(chooserCalls.isEmpty());
    EXPECT_TRUE(custom.isOn());
    EXPECT_FALSE(itemOf(pane, 4, 0).isOn());

    // A single answer is queued, so the first click on the swatch gets red and the second finds
    // the queue empty, which counts as cancelling.
    answers << QColor(Qt::red);
    clickItem(pane, 4, 1, {w - 45, 12});
    EXPECT_EQ(chooserCalls, QStringList{QStringLiteral("Select a Color #008000")});
    EXPECT_EQ(custom.colorValue, QColor(Qt::red));

    clickItem(pane, 4, 1, {w - 22, 35});
    EXPECT_EQ(chooserCalls.size(), 2) << "a cancelled choice keeps the colour";
    EXPECT_EQ(custom.colorValue, QColor(Qt::red));
    EXPECT_TRUE(custom.isOn());

    // Leaving the page saves the pane and returning rebuilds it, so the red seen here has passed
    // through the dictionary.
    printer.BackButton->click();
    printer.NextButton->click();
    EXPECT_EQ(itemOf(pane, 4, 1).colorValue, QColor(Qt::red));
    EXPECT_TRUE(itemOf(pane, 4, 1).isOn());

    // Choices never printed go with a change of kind.
    choose(printer, QStringLiteral("Script"));
    // Coming back to the kind loads it from the preferences afresh. Nothing was printed, so these
    // still hold the first green and no custom choice.
    choose(printer, QStringLiteral("Outline"));
    EXPECT_TRUE(printer.printDictionary.HasKey(QStringLiteral("default")));
    EXPECT_FALSE(printer.printDictionary.HasKey(QStringLiteral("custom")));
    EXPECT_EQ(printer.printDictionary.Value(QStringLiteral("color")).value<QColor>(), QColor(0, 128, 0));
}

TEST_F(WizardOptions, noStructureHeadingsHoldsTheStructureKeyOff)
{
    addCharacter();
    PrintWindow& printer = openPrint();
    choose(printer, QStringLiteral("Arc"));
    printer.CharacterListbox->setCellCheck(0, 0, true);
    printer.NextButton->click();
    printer.NextButton->click();
    PreferencePane& pane = *printer.optionsCanvas;
    // The reference may be kept through the whole test because the clicks below change items
    // without rebuilding the pane.
    PreferencePaneItem& key = itemOf(pane, 1, 3);
    ASSERT_EQ(key.Name, QStringLiteral("key"));
    ASSERT_TRUE(itemOf(pane, 1, 0).isOn());
    // Item 0, the choice of no headings, is on at first, so this click must have no effect.
    // Choosing item 1 releases the key, and choosing item 0 again turns off both the key and item
    // 1.
    clickItem(pane, 1, 3);
    EXPECT_FALSE(key.isOn()) << "the key holds still while no headings are chosen";
    clickItem(pane, 1, 1);
    clickItem(pane, 1, 3);
    EXPECT_TRUE(key.isOn());
    clickItem(pane, 1, 0);
    EXPECT_FALSE(key.isOn());
    EXPECT_FALSE(itemOf(pane, 1, 1).isOn());
}

TEST_F(WizardOptions, storyTasksGoOnToTheListOnlyForSelectedTasks)
{
    PrintWindow& printer = openPrint();
    choose(printer, QStringLiteral("Tasks"));
    // A first run has "all" among its task options, so the output can start from here without
    // going through the task list.
    EXPECT_EQ(printer.NextButton->text(), QStringLiteral("&Print"));
    EXPECT_TRUE(printer.PreviewButton->isEnabled());
    ExportWindow& exporter = openExport();
    choose(exporter, QStringLiteral("Tasks"));
    exporter.NextButton->click();
    EXPECT_EQ(exporter.NextButton->text(), QStringLiteral("&Export"));

    // New remembered flags take effect only when the kind is chosen again. Tasks is already the
    // current kind in both windows, so choose() takes its direct call here.
    prefs().PutString(QStringLiteral("PrintTasks"), QStringLiteral("0001110000001"));
    prefs().PutString(QStringLiteral("ExportTasks"), QStringLiteral("10000001110000001"));
    choose(printer, QStringLiteral("Tasks"));
    EXPECT_EQ(printer.NextButton->text(), QStringLiteral("&Next"));
    EXPECT_FALSE(printer.PreviewButton->isEnabled());
    printer.NextButton->click();
    EXPECT_EQ(printer.pagePanel->currentWidget(), printer.TaskListbox->parentWidget());
    choose(exporter, QStringLiteral("Tasks"));
    exporter.NextButton->click();
    EXPECT_EQ(exporter.NextButton->text(), QStringLiteral("&Next"));
}

TEST_F(WizardOptions, aSchedulingExportRunsFromTheStepPage)
{
    ExportWindow& exporter = openExport();
    choose(exporter, QStringLiteral("Script"));
    clickItem(*exporter.formatCanvas, 0, 5);
    exporter.NextButton->click();
    ASSERT_EQ(exporter.index, 1);
    EXPECT_EQ(exporter.NextButton->text(), QStringLiteral("&Export"));
    // Cleared first, so that the value found after the click can only have been put there by it.
    window->deferredActions().GlitchAction.clear();
    exporter.NextButton->click();
    // The index must not move: this click starts the export and does not go on to an options page.
    EXPECT_EQ(exporter.index, 1);
    EXPECT_EQ(window->deferredActions().GlitchAction, QStringLiteral("ScriptSEX"));
    ASSERT_TRUE(exporter.job);
    EXPECT_TRUE(exporter.job->ExportFile.AbsolutePath().endsWith(QStringLiteral(".sex")));
}

TEST_F(WizardOptions, aReferenceOutlineSkipsTheStepPageBothWays)
{
    ExportWindow& exporter = openExport();
    clickItem(*exporter.formatCanvas, 0, 4);
    exporter.NextButton->click();
    // The index goes from 0 straight to 2, and Back returns from 2 to 0, so the step page is left
    // out in both directions.
    EXPECT_EQ(exporter.index, 2);
    EXPECT_EQ(exporter.optionsCanvas->Sections.size(), 1u);
    exporter.BackButton->click();
    EXPECT_EQ(exporter.index, 0);
    // Choosing another format must also remove the "slr" key; were it left behind, the step page
    // would go on being skipped.
    clickItem(*exporter.formatCanvas, 0, 0);
    exporter.NextButton->click();
    EXPECT_EQ(exporter.index, 1);
    EXPECT_FALSE(exporter.exportDictionary.HasKey(QStringLiteral("slr")));
}

// The reference library comes with the project layer, installed before the window as main() installs it.
class WizardOptionsWithProject : public WizardOptions
{
protected:
    void SetUp() override
    {
        ProjectLayer::install();
        WizardOptions::SetUp();
    }
};

TEST_F(WizardOptionsWithProject, aReferenceOutlineGoesIntoTheLibraryOnce)
{
    // The library is pointed at the test's own folder, so the file written by the export can be
    // looked for there.
    Methods::LibraryFolder = FolderItem(root);
    // The timer being off means that no export is under way. This both stops the clicking below
    // and ends the wait.
    const auto idle = [this] {
        return window->deferredActions().GlitchTimer->mode() == WindowTimer::Mode::Off;
    };
    // The first round adds the file and the second finds it there, so the list must still have one
    // row while the two messages differ.
    for (int round = 0; round < 2; ++round) {
        ExportWindow& exporter = openExport();
        clickItem(*exporter.formatCanvas, 0, 4);
        // Next is clicked until the export starts its timer, so the test need not know how many
        // pages lie between. The limit of four keeps it from looping for ever if none starts.
        for (int click = 0; click < 4 && idle(); ++click)
            exporter.NextButton->click();
        EXPECT_TRUE(QTest::qWaitFor(idle));
        exporter.endWindow();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/Untitled Project.slr")));
    EXPECT_EQ(window->referencePanel().LibraryList->ListCount(), 1);
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("The file has been added to your Reference Library."),
                                  QStringLiteral("The file has been modified in your Reference Library.")}));
    // The folder is shared state that outlives the fixture, so it is set back to an empty item for
    // the tests that follow.
    Methods::LibraryFolder = FolderItem();
}

TEST_F(WizardOptions, aScriptExportRemembersItsFooterAndColour)
{
    prefs().PutBoolean(QStringLiteral("launchExport"), false);
    ExportWindow& exporter = openExport();
    choose(exporter, QStringLiteral("Script"));
    clickItem(*exporter.formatCanvas, 0, 2);
    exporter.NextButton->click();
    exporter.NextButton->click();
    ASSERT_EQ(exporter.index, 2);
    PreferencePane& pane = *exporter.optionsCanvas;
    ASSERT_EQ(itemOf(pane, 1, 2).Name, QStringLiteral("footer"));
    clickItem(pane, 1, 2);
    // The answer has to be queued before the click on the swatch, because the chooser is asked
    // during that click.
    answers << QColor(200, 10, 20);
    clickItem(pane, 4, 1, {pane.width() - 40, 20});
    exporter.NextButton->click();

    // The PDF writer ends as every writer does, once its file exists.
    const QString path = root + QStringLiteral("/Script.pdf");
    AtomicFileWriter::writeWhole(path, QByteArray("%PDF-1.4\n"));
    ASSERT_TRUE(exporter.job);
    // A copy of the wizard's job is pointed at the small file above and marked as committed, so
    // the closing step can run without a real PDF being written. The copy leaves the wizard's own
    // job unchanged.
    ExportJob finished = *exporter.job;
    finished.ExportFile = FolderItem(path);
    finished.exportCommitted = true;
    // A script is remembered under the preference named for the outline, so that is the string
    // read back below.
    ExportModule::finalizeExport(finished, QStringLiteral("ExportOutline"), QStringLiteral(".pdf"));
    const QString flags = prefs().GetString(QStringLiteral("ExportOutline"));
    // The length is asserted first because at() must not be given an index beyond the end; the
    // indexes count from zero.
    ASSERT_EQ(flags.size(), 32);
    EXPECT_EQ(flags.at(2), u'1');
    EXPECT_EQ(flags.at(11), u'1');
    EXPECT_EQ(flags.at(20), u'1');
    EXPECT_EQ(prefs().GetColor(QStringLiteral("ExportColor")), QColor(200, 10, 20));

    exporter.endWindow();
    QCoreApplication::processEvents();
    // A new window can know the choices only from the preferences, so finding the format, footer
    // and colour again proves that they were both written and read.
    ExportWindow& again = openExport();
    choose(again, QStringLiteral("Script"));
    EXPECT_TRUE(itemOf(*again.formatCanvas, 0, 2).isOn());
    again.NextButton->click();
    again.NextButton->click();
    EXPECT_TRUE(itemOf(*again.optionsCanvas, 1, 2).isOn());
    EXPECT_TRUE(itemOf(*again.optionsCanvas, 4, 1).isOn());
    EXPECT_EQ(itemOf(*again.optionsCanvas, 4, 1).colorValue, QColor(200, 10, 20));
}

} // namespace
