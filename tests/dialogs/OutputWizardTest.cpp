/*
 * Drives the print and export wizards through their outline and factor kinds, from the first page
 * to a counted print or a written bitmap. Ticks in the list boxes and values in the option panes
 * go into a job, which the print wizard runs itself and the export wizard posts to the main
 * window's deferred actions. Stored preferences supply the options at the start and, for printing,
 * receive the changed choice afterwards. The fixture records message boxes and counts prints, so a
 * refused print shows as a box with the count still at 0.
 */
#include "OutputWizardFixture.h"

#include "app/MsgWindow.h"
#include "controls/PreferencePane.h"
#include "controls/PreferencePaneItem.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/output/ExportWindow.h"
#include "dialogs/output/PrintWindow.h"
#include "output/ExportModule.h"
#include "output/PreviewWindow.h"
#include "output/PrintModule.h"
#include "output/ZeruDezeri.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"
#include "undo/UndoableListbox.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

TEST_F(OutputWizards, BothOpenOnTheOutlineKindWithTheFactorsListed)
{
    PrintWindow& print = openPrint();
    EXPECT_EQ(print.printAction, QStringLiteral("Outline"));
    EXPECT_EQ(print.pagePanel->currentIndex(), 0);
    EXPECT_FALSE(print.BackButton->isEnabled());
    EXPECT_EQ(print.size(), QSize(588, 415));
    ExportWindow& exporter = openExport();
    EXPECT_EQ(exporter.pagePanel->currentWidget(), exporter.formatCanvas->parentWidget());
    // The casts give both pointers one type, without which the braced list couldn't be deduced.
    for (const OutputWizard* wizard :
         {static_cast<OutputWizard*>(&print), static_cast<OutputWizard*>(&exporter)}) {
        // This order fixes the row numbers used in the other tests: row 2 is Conflict, row 4 Gore
        // and row 11 Tension. The job's factor flags use the same indexes.
        EXPECT_EQ(factorNames(*wizard->FactorListbox),
                  (QStringList{"Action", "Comedy", "Conflict", "Fantasy", "Gore", "Mystery", "Passion",
                               "Romance", "Scare", "Shock", "Tearjerk", "Tension", "Twist"}));
        EXPECT_TRUE(wizard->FactorListbox->isCheckboxCell(0, 0));
    }
}

// With no references available there is no views step, so the list of steps has one entry and Next
// prints straight from the factor page.
TEST_F(OutputWizards, PrintingTheFactorsNeedsOneTickedAndPrintsAtOnceWithoutReferences)
{
    PrintWindow& print = openPrint();
    print.FactorRadioButton->click();
    EXPECT_EQ(print.printAction, QStringLiteral("ZeruDezeri"));
    EXPECT_EQ(print.indexArray, QStringList{QStringLiteral("Print ZeruDezeri > Select Factors")});
    EXPECT_EQ(print.pagePanel->currentWidget(), print.FactorListbox->parentWidget());
    EXPECT_EQ(print.NextButton->text(), QStringLiteral("&Print"));
    EXPECT_TRUE(print.PreviewButton->isEnabled());

    // One click leaves no factor ticked, as the refusal below confirms.
    print.checkAllCheckbox->click();
    print.NextButton->click();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Please select at least one ZeruDezeri.")});
    EXPECT_EQ(printed, 0);

    print.FactorListbox->setCellCheck(11, 0, true);
    print.NextButton->click();
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(print.job->printFactors[11], true);
    // Together with the check above, a count of one proves that no other factor slipped into the
    // job.
    EXPECT_EQ(std::count(print.job->printFactors.begin(), print.job->printFactors.end(), true), 1);
}

// The three digits stand for user, ref and split in that order. Stored "100" opens with user alone
// on; turning user off and split on must store "001" once the print has run.
TEST_F(OutputWizards, ThePrintViewsFollowTheStoredChoiceAndAreKeptOnSuccess)
{
    // Set before the wizard opens; it adds the views page as a second step, so Next leads there
    // instead of printing.
    Methods::refAvailable = true;
    prefs().PutString(QStringLiteral("PrintZeruDezeri"), QStringLiteral("100"));
    PrintWindow& print = openPrint();
    print.FactorRadioButton->click();
    ASSERT_EQ(print.indexArray.size(), 2);
    print.FactorListbox->setCellCheck(0, 0, true);
    print.NextButton->click();
    EXPECT_EQ(print.pagePanel->currentIndex(), 1);
    EXPECT_TRUE(print.BackButton->isEnabled());
    EXPECT_EQ(items(*print.optionsCanvas),
              (QStringList{QStringLiteral("user=1"), QStringLiteral("ref=0"), QStringLiteral("split=0")}));

    print.optionsCanvas->Sections[0]->Items[0]->Value = false;
    print.optionsCanvas->Sections[0]->Items[2]->Value = true;
    print.NextButton->click();
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(prefs().GetString(QStringLiteral("PrintZeruDezeri")), QStringLiteral("001"));
}

// Print in the preview only leaves a request behind. The wizard carries it out when it is
// activated again, and must do so a single time.
TEST_F(OutputWizards, ThePreviewsPrintRunsOnceWhenTheWizardIsBack)
{
    // Gives the character list a row 0, which is ticked below.
    addCharacter();
    PrintWindow& print = openPrint();
    print.FactorRadioButton->click();
    // Each list gets a change of its own, one ticked and three unticked, so that copying a list
    // wrongly would be noticed.
    print.FactorListbox->setCellCheck(2, 0, false);
    print.StepListbox->setCellCheck(0, 0, false);
    print.CharacterListbox->setCellCheck(0, 0, true);
    print.TaskListbox->setCellCheck(0, 0, false);
    print.PreviewButton->click();
    ASSERT_TRUE(PreviewWindow::exists());
    PreviewWindow& preview = PreviewWindow::instance();
    EXPECT_TRUE(preview.isVisible());
    EXPECT_FALSE(print.isVisible());
    EXPECT_EQ(printed, 0);

    preview.PreviewToolbar_Action(QStringLiteral("Print"));
    EXPECT_EQ(window->deferredActions().GlitchAction, QStringLiteral("PrintPreview"));
    // Comes after the preview has used the ticks and before the print runs, so the later check is
    // about what the print itself copied.
    forgetPrintTicks(print);
    print.Event_Activate();
    // The second activation finds the request already used up, so the print count must stay at 1.
    print.Event_Activate();
    EXPECT_EQ(printed, 1);
    EXPECT_FALSE(print.job->doPrint);
    EXPECT_TRUE(printTicksCopied(print)) << "the preview's Print copies the checks";
    EXPECT_FALSE(print.job->printFactors[2]);
    // The preview is a shared instance; releasing it keeps it from living on into the next test.
    ImplicitInstance<PreviewWindow>::release();
}

// The first two stored digits appear as jpg=1 and bmp=0. Swapping them on the page must reach the
// export dictionary, which then has a bmp key and no jpg key.
TEST_F(OutputWizards, TheExportAsksForTheFileAndPostsTheGraphsExport)
{
    prefs().PutString(QStringLiteral("ExportZeruDezeri"), QStringLiteral("10100"));
    prefs().PutBoolean(QStringLiteral("launchExport"), false);
    ExportWindow& exporter = openExport();
    exporter.FactorRadioButton->click();
    EXPECT_EQ(exporter.indexArray,
              (QStringList{QStringLiteral("Export ZeruDezeri > Save As"), QStringLiteral("Select Factors")}));
    EXPECT_EQ(items(*exporter.formatCanvas), (QStringList{QStringLiteral("jpg=1"), QStringLiteral("bmp=0")}));
    exporter.formatCanvas->Sections[0]->Items[0]->Value = false;
    exporter.formatCanvas->Sections[0]->Items[1]->Value = true;
    exporter.NextButton->click();
    EXPECT_EQ(exporter.pagePanel->currentWidget(), exporter.FactorListbox->parentWidget());
    const QStringList keys = exporter.exportDictionary.Keys();
    // Compared as sets because the order of the keys doesn't matter.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()),
              (QSet<QString>{QStringLiteral("color"), QStringLiteral("bmp"), QStringLiteral("user")}));

    exporter.FactorListbox->setCellCheck(4, 0, true);
    exporter.NextButton->click();
    EXPECT_EQ(window->deferredActions().GlitchAction, QStringLiteral("ZeruDezeri"));
    ASSERT_TRUE(window->deferredActions().postedExport);
    // Compares addresses, so a posted copy with equal contents would fail.
    EXPECT_EQ(window->deferredActions().postedExport.get(), exporter.job.get())
        << "the posted job is the one the wizard made";
    EXPECT_TRUE(window->deferredActions().postedExport->exportFactors[4]);
    EXPECT_TRUE(exporter.isVisible()) << "the wizard stays open while the export runs";

    // The main window runs the posted export: a bitmap of the graph, then the note of success.
    const QString path = exporter.job->ExportFile.AbsolutePath();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/Untitled Project - ZeruDezeri.bmp")));
    // Keeps the event loop running for up to five seconds, since the deferred export needs it. The
    // image is read only after the success note, when the file is complete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.contains(QStringLiteral("Location: ") + path); }, 5000));
    const QImage written(path, "BMP");
    // An unreadable file would give a null image of size 0 by 0, so this check also covers a
    // failed load.
    EXPECT_EQ(written.size(), QSize(700, 525));
    EXPECT_TRUE(boxes.contains(QStringLiteral("Location: ") + path));
}

TEST_F(OutputWizards, AClosedWizardOpensAgainInItsFirstState)
{
    PrintWindow& first = openPrint();
    first.FactorRadioButton->click();
    first.ClosePushButton->click();
    // The fixture's pointer still refers to the closed wizard, so it is dropped before another one
    // is opened.
    printWizard = nullptr;
    PrintWindow& again = openPrint();
    EXPECT_FALSE(again.closedForGood());
    EXPECT_EQ(again.printAction, QStringLiteral("Outline"));
    EXPECT_TRUE(again.OutlineRadioButton->isChecked());
    EXPECT_EQ(again.index, 0);
    EXPECT_EQ(again.pagePanel->currentIndex(), 0);
}

} // namespace
