/*
 * Drives the export and print wizards as a user would and checks their page trails, refusals,
 * export actions and the checks that reach a job. Where a test needs project rows or preferences,
 * it sets them before opening a wizard through the fixture; then it picks a kind and moves with
 * setPanel or the buttons. Results are read from the wizard's own members, from GlitchAction, and
 * from boxes, titles and printed, which the fixture's scripted dialogs fill and which keep growing
 * until a test clears them.
 */
#include "OutputWizardFixture.h"

#include "dialogs/output/ExportRows.h"
#include "output/PreviewWindow.h"

#include <QCheckBox>

#include <random>

namespace {

// Gives null for a name outside the eight below, and choose uses the result unchecked, so a new
// kind needs its row here before a test can pick it.
QRadioButton* kindButton(OutputWizard& wizard, const QString& kind)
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

// Clicking a radio button that is already checked does not change its state, so nothing that waits
// for a change would run. In that case chooseKind is called directly.
void choose(OutputWizard& wizard, const QString& kind)
{
    QRadioButton* button = kindButton(wizard, kind);
    if (button->isChecked())
        wizard.chooseKind(kind);
    else
        button->click();
}

// The panel page at each position of the kind's trail.
QList<int> pagesOf(OutputWizard& wizard)
{
    QList<int> pages;
    // setPanel really moves the wizard, so this walk leaves it on the last position of its trail.
    // For the export arc, positions 0 to 3 give the pages 0, 3, 1 and 2.
    for (int position = 0; position < wizard.indexArray.size(); ++position) {
        wizard.setPanel(position);
        pages << wizard.pagePanel->currentIndex();
    }
    return pages;
}

// A trail is the wizard's indexArray joined by colons. Its first entry holds the heading and the
// first page together, as in "Export Outline > Save As", so entries and page numbers line up one
// to one. The numbers belong to one wizard: an outline's Options page is 2 in the export and 1 in
// the print.
struct FlowCase
{
    const char* kind;
    const char* exportTrail;
    QList<int> exportPages;
    const char* printTrail;
    QList<int> printPages;
};

TEST_F(OutputWizards, everyKindWalksItsTrailOverItsPages)
{
    Methods::refAvailable = true;
    const FlowCase cases[] = {
        {"Outline",
         "Export Outline > Save As:Select Steps:Options",
         {0, 1, 2},
         "Print Outline > Select Steps:Options",
         {0, 1}},
        {"Script",
         "Export Script > Save As:Select Steps:Options",
         {0, 1, 2},
         "Print Script > Select Steps:Options",
         {0, 1}},
        {"Notes",
         "Export Notes > Save As:Select Steps:Options",
         {0, 1, 2},
         "Print Notes > Select Steps:Options",
         {0, 1}},
        {"Profile",
         "Export Character Profile > Save As:Select Characters:Options",
         {0, 3, 2},
         "Print Character Profile > Select Characters:Options",
         {2, 1}},
        {"Arc",
         "Export Character Arc > Save As:Select Characters:Select Steps:Options",
         {0, 3, 1, 2},
         "Print Character Arc > Select Characters:Select Steps:Options",
         {2, 0, 1}},
        {"Spotlight",
         "Export Dialogue Spotlight > Save As:Options",
         {0, 6},
         "Print Dialogue Spotlight > Options",
         {5}},
        {"ZeruDezeri",
         "Export ZeruDezeri > Save As:Select Factors:Options",
         {0, 4, 2},
         "Print ZeruDezeri > Select Factors:Options",
         {3, 1}},
        {"Tasks",
         "Export Story Tasks > Save As:Options:Select Tasks",
         {0, 2, 5},
         "Print Story Tasks > Options:Select Tasks",
         {1, 4}},
    };
    ExportWindow& exporter = openExport();
    PrintWindow& print = openPrint();
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.kind);
        choose(exporter, QLatin1String(c.kind));
        EXPECT_EQ(exporter.indexArray.join(u':'), QLatin1String(c.exportTrail));
        EXPECT_EQ(pagesOf(exporter), c.exportPages);
        choose(print, QLatin1String(c.kind));
        EXPECT_EQ(print.indexArray.join(u':'), QLatin1String(c.printTrail));
        EXPECT_EQ(pagesOf(print), c.printPages);
    }
}

TEST_F(OutputWizards, aPageWithNothingCheckedSaysWhatItNeeds)
{
    addCharacter();
    struct NeedCase
    {
        const char* kind;
        // The page's position in the export wizard; the print wizard has it one earlier.
        int exportPosition;
        const char* explanation;
    };
    const NeedCase cases[] = {
        {"Outline", 1, "Please select at least one Step."},
        {"Profile", 1, "Please select at least one Character."},
        {"ZeruDezeri", 1, "Please select at least one ZeruDezeri."},
        {"Tasks", 2, "Please select at least one Task."},
        {"Spotlight", 1, "Please select a Character."},
    };
    OutputWizard* wizards[] = {&openExport(), &openPrint()};
    for (OutputWizard* wizard : wizards) {
        const bool print = wizard == wizards[1];
        const QString title = print ? QStringLiteral("Can't Print.") : QStringLiteral("Can't Export.");
        for (const NeedCase& c : cases) {
            SCOPED_TRACE(std::string(c.kind) + (print ? " print" : " export"));
            choose(*wizard, QLatin1String(c.kind));
            (print ? static_cast<PrintWindow*>(wizard)->printDictionary
                   : ExportWindow::instance().exportDictionary)
                .setValue(QStringLiteral("selected"), true);
            // The print trail has no Save As page in front. The task list, at 2 in the export, is
            // at 1 here, and the spotlight's options move from 1 to 0.
            const int position = c.exportPosition - int(print);
            wizard->setPanel(position);
            // A click toggles the box and the rows with it, so a box that is already clear must be
            // left alone or its rows would be checked again.
            if (wizard->checkAllCheckbox->isVisible() && wizard->checkAllCheckbox->isChecked())
                wizard->checkAllCheckbox->click();
            boxes.clear();
            titles.clear();
            window->deferredActions().GlitchAction.clear();
            // Next stays enabled with nothing checked and refuses by a message. A click on a
            // disabled button does nothing, so that case is ruled out first.
            ASSERT_TRUE(wizard->NextButton->isEnabled());
            wizard->NextButton->click();
            EXPECT_EQ(boxes, QStringList{QLatin1String(c.explanation)});
            EXPECT_EQ(titles, QStringList{title + QStringLiteral(" | ") + title});
            EXPECT_EQ(wizard->index, position);
            EXPECT_TRUE(window->deferredActions().GlitchAction.isEmpty());
        }
    }
    EXPECT_EQ(printed, 0);
}

// Request and action are equal in each row but two: the fdx row has ScriptFinalDraft and
// ScriptFDX, the schedule row ScriptSchedule and ScriptSEX. Outline, script and notes share one
// text export, OutlineTXT.
TEST_F(OutputWizards, theExportTableGivesEachKindAndFormatItsRequestAndAction)
{
    struct RowCase
    {
        const char* kind;
        const char* format;
        const char* request;
        const char* action;
    };
    const RowCase rows[] = {
        {"Outline", "slr", "Reference", "Reference"},
        {"Outline", "text", "OutlineTXT", "OutlineTXT"},
        {"Script", "text", "OutlineTXT", "OutlineTXT"},
        {"Notes", "text", "OutlineTXT", "OutlineTXT"},
        {"Spotlight", "text", "SpotlightTXT", "SpotlightTXT"},
        {"Tasks", "text", "TasksTXT", "TasksTXT"},
        {"Profile", "text", "ProfileTXT", "ProfileTXT"},
        {"Arc", "text", "ArcTXT", "ArcTXT"},
        {"Script", "rtf", "OutlineRTF", "OutlineRTF"},
        {"Tasks", "rtf", "TasksRTF", "TasksRTF"},
        {"Spotlight", "rtf", "SpotlightRTF", "SpotlightRTF"},
        {"Profile", "rtf", "ProfileRTF", "ProfileRTF"},
        {"Arc", "rtf", "ArcRTF", "ArcRTF"},
        {"Notes", "html", "OutlineHTML", "OutlineHTML"},
        {"Spotlight", "html", "SpotlightHTML", "SpotlightHTML"},
        {"Tasks", "html", "TasksHTML", "TasksHTML"},
        {"Arc", "html", "ArcHTML", "ArcHTML"},
        {"Profile", "html", "ProfileHTML", "ProfileHTML"},
        {"Outline", "pdf", "OutlinePDF", "OutlinePDF"},
        {"Script", "fdx", "ScriptFinalDraft", "ScriptFDX"},
        {"Script", "sex", "ScriptSchedule", "ScriptSEX"},
        {"Spotlight", "pdf", "SpotlightPDF", "SpotlightPDF"},
        {"Tasks", "pdf", "TasksPDF", "TasksPDF"},
        {"Arc", "pdf", "ArcPDF", "ArcPDF"},
        {"Profile", "pdf", "ProfilePDF", "ProfilePDF"},
        {"ZeruDezeri", "bmp", "ZeruDezeri", "ZeruDezeri"},
        {"ZeruDezeri", "jpg", "ZeruDezeri", "ZeruDezeri"},
    };
    for (const RowCase& r : rows) {
        SCOPED_TRACE(std::string(r.kind) + " " + r.format);
        Dictionary<QVariant> options;
        options.setValue(QLatin1String(r.format), true);
        const auto row = ExportRows::find(QLatin1String(r.kind), options);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->request, QLatin1String(r.request));
        EXPECT_EQ(row->action, QLatin1String(r.action));
        EXPECT_TRUE(OutlineWindow::deferredActionNames().contains(row->action));
    }
    // With two formats on, find gives a single row: the reference wins over the text although text
    // was set first.
    Dictionary<QVariant> both;
    both.setValue(QStringLiteral("text"), true);
    both.setValue(QStringLiteral("slr"), true);
    EXPECT_EQ(ExportRows::find(QStringLiteral("Outline"), both)->action, QStringLiteral("Reference"));
    // A format that exists for one kind gives no row for another: the schedule belongs to the
    // script, so a search with the tasks comes back empty.
    Dictionary<QVariant> schedule;
    schedule.setValue(QStringLiteral("sex"), true);
    EXPECT_FALSE(ExportRows::find(QStringLiteral("Tasks"), schedule).has_value());
}

TEST_F(OutputWizards, theExportCopiesTheChecksAndACancelPostsNothing)
{
    addCharacter();
    int asked = 0;
    // Takes the place of the fixture's answer for this test. The null string stands for a
    // cancelled dialog, and the counter tells how often the wizard asked.
    desktop().savePath = [&](const QString&, const QString&) {
        ++asked;
        return QString();
    };
    ExportWindow& exporter = openExport();
    exporter.FactorRadioButton->click();
    exporter.StepListbox->setCellCheck(1, 0, false);
    exporter.CharacterListbox->setCellCheck(0, 0, true);
    exporter.FactorListbox->setCellCheck(3, 0, false);
    // Two picture formats would mean two files. As the first question is cancelled, asked must
    // stay at 1, which shows that the second format is not tried.
    exporter.exportDictionary.setValue(QStringLiteral("jpg"), true);
    exporter.exportDictionary.setValue(QStringLiteral("bmp"), true);
    window->deferredActions().GlitchAction.clear();
    exporter.runExport();
    EXPECT_EQ(asked, 1) << "a cancel ends the walk";
    EXPECT_TRUE(window->deferredActions().GlitchAction.isEmpty());
    EXPECT_FALSE(window->deferredActions().postedExport);
    EXPECT_TRUE(boxes.isEmpty());
    ASSERT_TRUE(exporter.job);
    const ExportJob& started = *exporter.job;
    EXPECT_EQ(started.exportSteps, OutputWizard::rowChecks(*exporter.StepListbox));
    EXPECT_EQ(started.exportCharacterTicks, QList<bool>{true});
    EXPECT_EQ(started.exportTaskTicks, QList<bool>{true});
    EXPECT_FALSE(started.exportFactors[3]);
    EXPECT_EQ(started.splitHTML, exporter.splitChoice()) << "the kept split choice reaches the writer";

    // The emptied dictionary drops jpg and bmp, leaving pdf as the one format. A second cancel
    // then brings the count from 1 to 2.
    exporter.exportAction = QStringLiteral("Spotlight");
    exporter.exportDictionary = {};
    exporter.exportDictionary.setValue(QStringLiteral("pdf"), true);
    window->deferredActions().GlitchAction.clear();
    exporter.runExport();
    EXPECT_EQ(asked, 2) << "the spotlight export asks for its file";
    EXPECT_TRUE(window->deferredActions().GlitchAction.isEmpty()) << "a cancel posts nothing";
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(OutputWizards, printAndPreviewReachTheSameRoutineWithTheChecks)
{
    addCharacter();
    PrintWindow& print = openPrint();
    print.FactorRadioButton->click();
    // One factor is turned off because forgetPrintTicks fills the stale job's factors with true.
    // If print left them uncopied, row 5 would still say true and printTicksCopied would fail.
    print.FactorListbox->setCellCheck(5, 0, false);
    print.StepListbox->setCellCheck(0, 0, false);
    print.CharacterListbox->setCellCheck(0, 0, true);
    print.TaskListbox->setCellCheck(0, 0, false);
    // The stale job's lists for steps, characters and tasks are empty, so these three can match
    // the wizard's rows only after a new copy.
    forgetPrintTicks(print);
    print.print();
    EXPECT_EQ(printed, 1);
    EXPECT_FALSE(print.job->printPreview);
    EXPECT_TRUE(printTicksCopied(print));

    print.StepListbox->setCellCheck(0, 0, true);
    print.CharacterListbox->setCellCheck(0, 0, false);
    forgetPrintTicks(print);
    print.printPreview();
    EXPECT_TRUE(print.job->printPreview);
    EXPECT_TRUE(printTicksCopied(print));
    ASSERT_TRUE(PreviewWindow::exists());
    EXPECT_TRUE(PreviewWindow::instance().isVisible());
    EXPECT_EQ(printed, 1);
    ImplicitInstance<PreviewWindow>::release();

    print.OutlineRadioButton->click();
    print.print();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
    EXPECT_FALSE(Methods::ProcessingData);
}

TEST_F(OutputWizards, previewFollowsThePrintCaption)
{
    // The wizard opens on a page that is not its last, so the preview is off; one step on, the
    // caption says Print and the preview comes on with it.
    PrintWindow& print = openPrint();
    ASSERT_EQ(print.NextButton->text(), QStringLiteral("&Next"));
    EXPECT_FALSE(print.PreviewButton->isEnabled());
    // Called directly, since a click on a disabled button would not reach the handler. The handler
    // itself must then open no preview and show no message.
    print.PreviewButton_Action();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(PreviewWindow::exists());
    print.NextButton->click();
    EXPECT_EQ(print.NextButton->text(), QStringLiteral("&Print"));
    EXPECT_TRUE(print.PreviewButton->isEnabled());
}

// Next refuses an empty choice; the preview shows it at once, as an empty report or graph.
TEST_F(OutputWizards, previewShowsEvenAnEmptyChoice)
{
    window->STList->setCell(0, 1, QStringLiteral("Find the map"));
    // The remembered tasks filter: "Selected Tasks".
    prefs().PutString(QStringLiteral("PrintTasks"), QStringLiteral("0001110000001"));
    PrintWindow& print = openPrint();
    // The task trail puts Options before the list, so one step leads to the list, which is also
    // the last page and therefore carries the Print caption.
    print.TasksRadioButton->click();
    print.NextButton->click();
    ASSERT_EQ(print.pagePanel->currentWidget(), print.TaskListbox->parentWidget());
    print.checkAllCheckbox->click();
    ASSERT_EQ(print.NextButton->text(), QStringLiteral("&Print"));
    print.NextButton->click();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Please select at least one Task.")});
    EXPECT_FALSE(PreviewWindow::exists());

    boxes.clear();
    print.PreviewButton->click();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
    ASSERT_TRUE(PreviewWindow::exists());
    EXPECT_GE(PreviewWindow::instance().pageCount, 1);
    EXPECT_FALSE(print.job->gathered.text.contains(QStringLiteral("Find the map")));
    EXPECT_EQ(print.job->printTaskTicks, QList<bool>{false});
    // Released so that the exists check after the factor preview speaks for that preview and not
    // for this one.
    ImplicitInstance<PreviewWindow>::release();

    print.FactorRadioButton->click();
    print.checkAllCheckbox->click();
    ASSERT_FALSE(print.nextAllowed());
    print.PreviewButton->click();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
    ASSERT_TRUE(PreviewWindow::exists());
    EXPECT_EQ(print.job->printFactors, (std::array<bool, 13>{}));
    ImplicitInstance<PreviewWindow>::release();
    EXPECT_EQ(printed, 0);
}

// Random clicks never leave the walk outside its trail, Back follows the position and every list keeps
// the user's last choice for each row.
TEST_F(OutputWizards, randomWalksKeepThePositionAndTheChecks)
{
    addCharacter();
    Methods::refAvailable = true;
    desktop().savePath = [](const QString&, const QString&) { return QString(); };
    ExportWindow& exporter = openExport();
    Listbox* lists[] = {exporter.StepListbox, exporter.CharacterListbox, exporter.FactorListbox,
                        exporter.TaskListbox};
    // The model of the user's choices. Its order is that of lists, so one number l picks a list
    // and its expected checks together.
    QList<QList<bool>> expected;
    for (Listbox* list : lists)
        expected << OutputWizard::rowChecks(*list);
    const QStringList kinds = {QStringLiteral("Outline"), QStringLiteral("Script"),
                               QStringLiteral("Profile"), QStringLiteral("Arc"),
                               QStringLiteral("Tasks"),   QStringLiteral("ZeruDezeri"),
                               QStringLiteral("Notes"),   QStringLiteral("Spotlight")};
    // The seed is fixed and mt19937 gives the same numbers everywhere, so a failure comes back at
    // the same step.
    std::mt19937 random(62);
    for (int step = 0; step < 300; ++step) {
        switch (random() % 5) {
        case 0:
            choose(exporter, kinds.at(int(random() % kinds.size())));
            break;
        case 1:
            exporter.BackButton->click();
            break;
        case 2:
            exporter.NextButton->click();
            break;
        case 3:
            if (exporter.checkAllCheckbox->isVisible() && exporter.checkAllCheckbox->isEnabled()) {
                exporter.checkAllCheckbox->click();
                // shownList may give null, and then the model stays as it is. Otherwise the whole
                // list takes the state that the box has after the click, while the other three
                // keep theirs.
                if (Listbox* list = exporter.shownList())
                    for (int l = 0; l < 4; ++l)
                        if (lists[l] == list)
                            expected[l].fill(exporter.checkAllCheckbox->isChecked());
            }
            break;
        default: {
            const int l = int(random() % 4);
            // An empty list would make the remainder below divide by zero. The break leaves the
            // switch, not the loop, so the checks at the end still run for this step.
            if (lists[l]->ListCount() == 0)
                break;
            const int row = int(random() % lists[l]->ListCount());
            // The list may be one whose page is not shown. The model reads the cell back after the
            // change, so it follows what the list took.
            lists[l]->setCellCheck(row, 0, !lists[l]->CellCheck(row, 0));
            expected[l][row] = lists[l]->CellCheck(row, 0);
        }
        }
        // A shorter trail must pull the position in: after the arc's last position, 3, a change to
        // the spotlight with its two entries has to end on 0 or 1.
        ASSERT_GE(exporter.index, 0);
        ASSERT_LT(exporter.index, exporter.indexArray.size());
        ASSERT_EQ(exporter.BackButton->isEnabled(), exporter.index > 0);
        // All four lists are compared after each step, which catches a change of kind or page that
        // resets a hidden list.
        for (int l = 0; l < 4; ++l)
            ASSERT_EQ(OutputWizard::rowChecks(*lists[l]), expected[l]) << step;
    }
}

} // namespace
