/*
 * Runs the export and print wizards inside a real shell window and checks their Dialogue Spotlight
 * page. The fixture fills the outline with one long step spoken by John, then the tests pick a
 * character in the page's menu and wait for the deferred collection before reading the page's
 * lines, their positions or the preview. Message boxes are answered by a hook that records their
 * texts, so a refusal shows up as an entry in a list. A result read before that wait would still
 * be the one from the previous choice.
 */
#include "../mainwindow/ShellFixture.h"
#include "../output/SpotlightScript.h"
#include "MenuRowChecks.h"
#include "SpotlightSteps.h"

#include "app/MsgWindow.h"
#include "controls/StatusBarClass.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/output/ExportWindow.h"
#include "dialogs/output/PrintWindow.h"
#include "dialogs/spotlight/SpotlightCanvas.h"
#include "dialogs/spotlight/SpotlightPage.h"
#include "mainwindow/OutputDialogsHost.h"
#include "mainwindow/UpperLayers.h"
#include "output/ExportModule.h"
#include "output/SpotlightBands.h"
#include "platform/FlagGuard.h"
#include "platform/Picture.h"
#include "support/ScriptedOutputDesktop.h"
#include "undo/UndoableListbox.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QWheelEvent>

using namespace SpotlightScript;

namespace {

// Character menu rows follow from SetUp: row 1 is John, row 2 is Mary, and with neither chosen
// both wizards refuse with a request to select a character. John speaks thirty lines and Mary
// none, which gives the tests one character with data and one without.
class OutputWizardSpotlight : public ShellFixture
{
protected:
    void SetUp() override
    {
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        // Windows that would be shown modally are merely shown, so the call returns and the test
        // goes on driving them.
        Methods::setModalShow([](QWidget& shown) { shown.show(); });
        // Each message box is logged as "title|explanation", given button 0 as its answer and
        // hidden, so no test waits for a user.
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            boxes << box.TitleText->text() + QLatin1Char('|') + box.ExplanationText->text();
            windowTitles << box.windowTitle();
            box.ButtonPressed = 0;
            box.hide();
        });
        for (const char* name : {"John", "Mary"})
            window->characterPanel().CharacterList->AddRow(
                {QLatin1String(name), QString(), QLatin1String(name)});
        QList<Paragraph> script;
        for (int i = 0; i < 30; ++i)
            script << Paragraph{Cue, "JOHN"} << Paragraph{Speech, QStringLiteral("Line %1.").arg(i)};
        // The guard lives to the end of SetUp, so the flag covers both the clearing of the outline
        // and the adding of the new row.
        const FlagGuard building(Methods::ProcessingData, true);
        window->OutlineList->DeleteAllRows();
        const SpotlightRow row = step(QStringLiteral("Long"), script);
        // Only the cells for title (1), script (6) and style (7) are filled; the other nine stay
        // empty.
        QStringList cells(12);
        cells[1] = row.title;
        cells[6] = row.script;
        cells[7] = row.style;
        window->OutlineList->AddRow(cells);
    }

    void TearDown() override
    {
        // Wizards end first and their pending events run next, while the message box hook is still
        // in place. The hook captures this fixture, so it has to be cleared before the fixture
        // goes away.
        for (OutputWizard* wizard : opened)
            wizard->endWindow();
        QCoreApplication::processEvents();
        MsgWindow::setModalRunner({});
        ShellFixture::TearDown();
    }

    // Calls the given opening method on the host, then fetches the wizard's shared instance, which
    // is also noted for TearDown. The type and the method must belong together: the compiler can't
    // tell if ExportWindow is paired with the method that opens the print wizard.
    template <class Wizard> Wizard& open(void (OutputDialogsHost::*wizardOpening)())
    {
        (window->upperLayers().outputDialogs().*wizardOpening)();
        Wizard& wizard = Wizard::instance();
        opened << &wizard;
        return wizard;
    }

    // The collection runs from the main window's deferred-action timer.
    void settle() const { waitForDeferredAction(); }

    // Sends a synthetic wheel turn to the widget and returns what the event delivery reports.
    // Positive notches scroll down: Qt counts 120 units a notch with down as negative, so 2
    // notches become an angle delta of -240.
    static bool wheel(QWidget* target, int notches)
    {
        const QPointF at(5, 5);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // The event starts out ignored, so it counts as accepted only if a handler takes it.
        event.setAccepted(false);
        return QCoreApplication::sendEvent(target, &event);
    }

    // Borrowed pointers to the wizards' shared instances; the fixture ends these windows but
    // doesn't delete them.
    QList<OutputWizard*> opened;
    QStringList boxes;
    // Grows in step with boxes, but the tests clear only boxes, so indexes into the two lists stop
    // matching after a clear.
    QStringList windowTitles;
    ExportJob job;
};

// Walks through both refusals, no character and no dialogue, before giving the page data and
// checking that it survives a trip back to the first step.
TEST_F(OutputWizardSpotlight, TheExportWizardShowsThePageOnItsSecondStepAndRefusesWithoutData)
{
    ExportWindow& wizard = open<ExportWindow>(&OutputDialogsHost::showExportWindow);
    wizard.SpotlightRadioButton->click();
    EXPECT_EQ(wizard.indexArray, (QStringList{"Export Dialogue Spotlight > Save As", "Options"}));
    EXPECT_EQ(wizard.pagePanel->currentIndex(), 0);
    wizard.NextButton->click();
    ASSERT_EQ(wizard.pagePanel->currentWidget(), wizard.spotlightPage);
    EXPECT_EQ(wizard.pagePanel->currentIndex(), 6);

    wizard.NextButton->click();
    EXPECT_EQ(boxes, QStringList{"Can't Export.|Please select a Character."});

    // Mary never speaks: the record holds the no-dialogue line and the export is refused.
    wizard.spotlight->CharacterMenu->setCurrentIndex(2);
    // Choosing a character only schedules the collection, so the lines may be read only after this
    // wait.
    settle();
    EXPECT_EQ(wizard.spotlight->spotlightLines, QStringList{SpotlightCollector::noDialogue});
    // Cleared so that the next comparison sees the new refusal alone.
    boxes.clear();
    wizard.NextButton->click();
    EXPECT_EQ(boxes, QStringList{"Export Failed.|There is no Spotlight data to export."});
    EXPECT_TRUE(wizard.isVisible());

    // John speaks; leaving the page and coming back changes nothing.
    wizard.spotlight->CharacterMenu->setCurrentIndex(1);
    settle();
    EXPECT_TRUE(wizard.spotlight->dataAvailable);
    wheel(wizard.spotlight->CharacterMenu, 1);
    // One notch moves the preview by five units for each line of the system's wheel setting: with
    // 3 lines a notch, the value is 15.
    const int scrolled = 5 * QApplication::wheelScrollLines();
    const QStringList record = wizard.spotlight->spotlightLines;
    wizard.BackButton->click();
    EXPECT_EQ(wizard.pagePanel->currentIndex(), 0);
    wizard.NextButton->click();
    settle();
    EXPECT_EQ(wizard.pagePanel->currentWidget(), wizard.spotlightPage);
    // The wheel was turned over this menu, so an unchanged row also shows that the turn went to
    // the preview and not to the selection.
    EXPECT_EQ(wizard.spotlight->CharacterMenu->currentIndex(), 1);
    EXPECT_EQ(wizard.spotlight->DialogueScrollbar->value(), scrolled);
    EXPECT_EQ(wizard.spotlight->spotlightCanvas()->bandOffset(), scrolled);
    EXPECT_EQ(wizard.spotlight->spotlightLines, record);
    EXPECT_EQ(window->deferredActions().GlitchAction, QStringLiteral("parseScriptExport"));
}

// The print wizard has no file step, so the page is the first and only one and the Next button
// already prints.
TEST_F(OutputWizardSpotlight, ThePrintWizardShowsThePageAtOnceAndRefusesPrintAndPreviewWithoutData)
{
    PrintWindow& wizard = open<PrintWindow>(&OutputDialogsHost::showPrintWindow);
    wizard.SpotlightRadioButton->click();
    EXPECT_EQ(wizard.indexArray, QStringList{"Print Dialogue Spotlight > Options"});
    EXPECT_EQ(wizard.pagePanel->currentIndex(), 5);
    EXPECT_EQ(wizard.NextButton->text(), QStringLiteral("&Print"));

    wizard.PreviewButton->click();
    EXPECT_EQ(boxes, QStringList{"Can't Print.|Please select a Character."});

    wizard.spotlight->CharacterMenu->setCurrentIndex(2);
    // Checked before the wait: the name shows which wizard's collection has been scheduled.
    EXPECT_EQ(window->deferredActions().GlitchAction, QStringLiteral("parseScriptPrint"));
    settle();
    EXPECT_FALSE(wizard.spotlight->dataAvailable);
    boxes.clear();
    wizard.NextButton->click();
    wizard.PreviewButton->click();
    EXPECT_EQ(boxes, (QStringList{"Print Failed|There is no Spotlight data to print.",
                                  "Preview Failed.|There is no Spotlight data to preview."}));
    // The earlier "Can't Print." box is still in this list, so only the last two titles are
    // compared.
    EXPECT_EQ(windowTitles.mid(windowTitles.size() - 2), (QStringList{"Print Failed", "PreviewFailed."}));
}

// John has a plain speech and a voice-over in the first step, Mary one speech in the second. The
// accented letter checks that text beyond ASCII comes through the collection unchanged.
const QList<SpotlightRow> twoSteps{
    step(QStringLiteral("Park"),
         {{Cue, "JOHN"}, {Speech, "Hi caf\u00e9."}, {Cue, "JOHN (V.O.)"}, {Speech, "Far."}}),
    step(QStringLiteral("Road"), {{Cue, "MARY"}, {Speech, "Go."}}),
};

// Both wizards are open at once and share one outline. The same character must give the same lines
// and positions in each, even after the print page has held Mary's record in between.
TEST_F(OutputWizardSpotlight, BothWizardsWriteTheSameRecordEachReplacingItsOwnLast)
{
    setSpotlightSteps(*window, twoSteps);
    ExportWindow& exporting = open<ExportWindow>(&OutputDialogsHost::showExportWindow);
    exporting.SpotlightRadioButton->click();
    exporting.NextButton->click();
    PrintWindow& printing = open<PrintWindow>(&OutputDialogsHost::showPrintWindow);
    printing.SpotlightRadioButton->click();
    SpotlightPage* exportPage = exporting.spotlight;
    SpotlightPage* printPage = printing.spotlight;

    exportPage->CharacterMenu->setCurrentIndex(1);
    EXPECT_EQ(window->deferredActions().GlitchAction, QStringLiteral("parseScriptExport"));
    settle();
    // A step heading comes first, then plain speech in quotation marks, while the voice-over gets
    // a "VO: " prefix and no quotation marks.
    const QStringList expected{"Step 1: Park", "\"Hi caf\u00e9.\"", "VO: Far."};
    EXPECT_EQ(exportPage->spotlightLines, expected);
    // Stops the test here if the count is wrong, since first() must not be called on an empty
    // list.
    ASSERT_EQ(exportPage->spotlightLinesY.size(), 3);
    EXPECT_EQ(exportPage->spotlightLinesY.first(), 20);
    EXPECT_TRUE(exportPage->dataAvailable);
    EXPECT_FALSE(window->StatusBar->ProgressActive);
    const QList<int> exportYs = exportPage->spotlightLinesY;

    printPage->CharacterMenu->setCurrentIndex(2);
    EXPECT_EQ(window->deferredActions().GlitchAction, QStringLiteral("parseScriptPrint"));
    settle();
    EXPECT_EQ(printPage->spotlightLines, (QStringList{"Step 2: Road", "\"Go.\""}));
    printPage->CharacterMenu->setCurrentIndex(1);
    settle();
    EXPECT_EQ(printPage->spotlightLines, expected);
    EXPECT_EQ(printPage->spotlightLinesY, exportYs);

    // Without dialogue: the no-dialogue line alone, and nothing to output.
    printPage->ExtensionsMenu->setCurrentIndex(1);
    setSpotlightSteps(*window, {step(QStringLiteral("Rain"), {{Action, "It rains."}})});
    // The menu was moved to row 1 beforehand so that this is a real change; a QComboBox set to the
    // row it already has emits no change signal. The outline was replaced in between, so the
    // collection that follows reads the step without speech.
    printPage->ExtensionsMenu->setCurrentIndex(0);
    settle();
    EXPECT_EQ(printPage->spotlightLines, QStringList{SpotlightCollector::noDialogue});
    EXPECT_EQ(printPage->spotlightLinesY, QList<int>{20});
    EXPECT_FALSE(printPage->dataAvailable);
}

// The page's controls stay on the wizard's page apart from each other, and the preview is drawn at the
// canvas's size.
void expectPageLaidOut(const OutputWizard& wizard)
{
    const SpotlightPage& page = *wizard.spotlight;
    // The geometry is in the holder's coordinates, so equality with its rect means the page starts
    // at 0,0 and fills it.
    EXPECT_EQ(page.geometry(), wizard.spotlightPage->rect());
    expectApartWithin({page.CharacterMenu, page.ExtensionsMenu, page.TalkingToMenu, page.spotlightCanvas(),
                       page.DialogueScrollbar},
                      page.rect());
    const SpotlightCanvas& canvas = *page.spotlightCanvas();
    // With bands, the scroll range is the part that doesn't fit: bands 900 high on a canvas 300
    // high would give a maximum of 600. Without them the canvas shows a single picture, which must
    // have the canvas's height.
    if (const SpotlightBands* bands = canvas.bands()) {
        EXPECT_EQ(bands->width(), canvas.width());
        EXPECT_EQ(page.DialogueScrollbar->maximum(), bands->height() - canvas.height());
    } else {
        EXPECT_EQ(canvas.myPic->Height(), canvas.height());
    }
}

TEST_F(OutputWizardSpotlight, TheMenusShowTheirRowsWholeAndStayOnThePage)
{
    ExportWindow& exporting = open<ExportWindow>(&OutputDialogsHost::showExportWindow);
    exporting.SpotlightRadioButton->click();
    exporting.NextButton->click();
    for (const QComboBox* menu : {exporting.spotlight->CharacterMenu, exporting.spotlight->ExtensionsMenu,
                                  exporting.spotlight->TalkingToMenu})
        expectEveryRowShownWhole(*menu, 118);
    expectPageLaidOut(exporting);

    // A name wider than the page: its menu takes the row's whole width, and a long name spoken to
    // wraps the talking-to menu below, the preview drawn anew under it.
    const QString longName =
        QStringLiteral("Mary Winterbottom-Fotheringay of Much Wenlock and Upper Slaughter");
    window->characterPanel().CharacterList->AddRow({longName, QString(), longName});
    // The cue is in capitals while the character list has the name in mixed case, as with JOHN and
    // John.
    setSpotlightSteps(
        *window, {step(QStringLiteral("Hall"),
                       {{Cue, "JOHN"}, {Speech, "Hello."}, {Cue, longName.toUpper()}, {Speech, "Hi."}})});
    PrintWindow& printing = open<PrintWindow>(&OutputDialogsHost::showPrintWindow);
    printing.SpotlightRadioButton->click();
    SpotlightPage& page = *printing.spotlight;
    // The page is 397 wide with a margin of 6 on either side, which leaves 385 for the menu.
    EXPECT_EQ(page.CharacterMenu->width(), 397 - 2 * 6);
    expectEveryRowShownWhole(*page.ExtensionsMenu, 118);
    expectPageLaidOut(printing);
    // Taken before John is chosen, so that the shift caused by the taller talking-to menu can be
    // measured.
    const int canvasTop = page.spotlightCanvas()->y();
    page.CharacterMenu->setCurrentIndex(1);
    settle();
    settle();
    // Without its second row the menu would have no long name to wrap, and the canvas would have
    // no reason to move down.
    ASSERT_EQ(page.TalkingToMenu->count(), 2);
    EXPECT_GT(page.spotlightCanvas()->y(), canvasTop);
    expectPageLaidOut(printing);
}

TEST_F(OutputWizardSpotlight, TheWheelScrollsOnlyOnTheSpotlightPage)
{
    PrintWindow& wizard = open<PrintWindow>(&OutputDialogsHost::showPrintWindow);
    // On the first page the handler must decline the turn.
    EXPECT_FALSE(wizard.Event_MouseWheel(0, 0, 0, 1));
    wizard.SpotlightRadioButton->click();
    wizard.spotlight->CharacterMenu->setCurrentIndex(1);
    settle();
    const int notch = 5 * QApplication::wheelScrollLines();
    // The range must exceed one notch; otherwise the bar would stop at its end and the value below
    // wouldn't measure the notch.
    ASSERT_GT(wizard.spotlight->DialogueScrollbar->maximum(), notch);
    EXPECT_TRUE(wheel(wizard.spotlight->ExtensionsMenu, 1));
    EXPECT_EQ(wizard.spotlight->DialogueScrollbar->value(), notch);
    EXPECT_EQ(wizard.spotlight->ExtensionsMenu->currentIndex(), 0);
    // Nine notches up from a position one notch down would end below zero, so this checks that the
    // bar stops at 0.
    wheel(wizard.spotlight->spotlightCanvas(), -9);
    EXPECT_EQ(wizard.spotlight->DialogueScrollbar->value(), 0);
}

TEST_F(OutputWizardSpotlight, TheExportWritesTheChosenCharactersSpotlight)
{
    prefs().PutBoolean(QStringLiteral("launchExport"), false);
    // Declared before the desktop, because the hook stored there writes to it by reference and
    // locals are destroyed in reverse order.
    QString suggested;
    const ScopedOutputDesktop desktop;
    // Stands in for the save dialog: it notes the suggested name and answers with a path in the
    // test's own folder.
    desktop->savePath = [&](const QString&, const QString& name) {
        suggested = name;
        return QString(root + u'/' + name);
    };
    ExportWindow& wizard = open<ExportWindow>(&OutputDialogsHost::showExportWindow);
    wizard.SpotlightRadioButton->click();
    wizard.NextButton->click();
    wizard.spotlight->CharacterMenu->setCurrentIndex(1);
    settle();
    // Starts the export from the page; the wait after it lets the deferred work finish before the
    // results are read.
    wizard.NextButton->click();
    settle();
    EXPECT_TRUE(suggested.startsWith(QLatin1String("Dialogue Spotlight - John."))) << suggested.toStdString();
    ASSERT_TRUE(wizard.job);
    const QString path = wizard.job->ExportFile.AbsolutePath();
    EXPECT_TRUE(boxes.contains(QStringLiteral("File Export Successful.|Location: ") + path))
        << boxes.join(u'\n').toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.contains("Dialogue Spotlight: John")) << written.left(200).toStdString();
    // This is the last of the thirty speeches, so finding it shows that the record was written to
    // its end.
    EXPECT_TRUE(written.contains("Line 29.")) << written.left(200).toStdString();
}

} // namespace
