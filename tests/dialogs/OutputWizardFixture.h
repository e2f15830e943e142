#pragma once

#include "../mainwindow/ShellFixture.h"

#include "app/MsgWindow.h"
#include "controls/PreferencePane.h"
#include "controls/PreferencePaneItem.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/output/ExportWindow.h"
#include "dialogs/output/PrintWindow.h"
#include "mainwindow/OutputDialogsHost.h"
#include "mainwindow/UpperLayers.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"
#include "support/ScriptedOutputDesktop.h"
#include "undo/UndoableListbox.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <optional>

// A printer of endless sheets that only counts the pictures reaching it.
class CountingPage : public PrintPage
{
public:
    explicit CountingPage(int& drawn) : mDrawn(drawn) {}
    void drawPicture(Picture&, int, int) override { ++mDrawn; }
    Graphics& graphics() override { return mSheet.graphics(); }
    void end() override {}
    void NextPage() override {}

private:
    int& mDrawn;
    Picture mSheet{612, 792};
};

class OutputWizards : public ShellFixture
{
protected:
    void SetUp() override
    {
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        Methods::setModalShow([](QWidget& shown) { shown.show(); });
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            boxes << box.ExplanationText->text();
            titles << box.windowTitle() + QStringLiteral(" | ") + box.TitleText->text();
            box.ButtonPressed = 0;
            box.hide();
        });
        scriptedDesktop.emplace();
        desktop().printerPage = [this] { return std::make_unique<CountingPage>(printed); };
        desktop().savePath = [this](const QString&, const QString& suggested) -> QString {
            return root + QLatin1Char('/') + suggested;
        };
        Methods::refAvailable = false;
        for (int row = 0; row < addedSteps(); ++row)
            window->OutlineList->AddRow(QString::number(row + 1));
    }

    // The steps added to the new project's one, so that the step list has rows to tell apart.
    virtual int addedSteps() const { return 3; }

    void TearDown() override
    {
        for (OutputWizard* wizard :
             {static_cast<OutputWizard*>(printWizard), static_cast<OutputWizard*>(exportWizard)})
            if (wizard)
                wizard->endWindow();
        QCoreApplication::processEvents();
        scriptedDesktop.reset();
        Methods::refAvailable = false;
        MsgWindow::setModalRunner({});
        ShellFixture::TearDown();
    }

    PrintWindow& openPrint()
    {
        window->upperLayers().outputDialogs().showPrintWindow();
        printWizard = &PrintWindow::instance();
        return *printWizard;
    }

    ExportWindow& openExport()
    {
        window->upperLayers().outputDialogs().showExportWindow();
        exportWizard = &ExportWindow::instance();
        return *exportWizard;
    }

    // A project character: its name and its key, which tells two of one name apart.
    void addCharacter(const QString& name = QStringLiteral("ANNA"),
                      const QString& key = QStringLiteral("AAAAAAAAAA"))
    {
        window->characterPanel().CharacterList->AddRow(QStringList{name, QString(), key});
    }

    static QStringList factorNames(const Listbox& list)
    {
        QStringList names;
        for (int row = 0; row < list.ListCount(); ++row)
            names << list.Cell(row, 1);
        return names;
    }

    static QStringList items(const PreferencePane& pane)
    {
        QStringList keys;
        for (const auto& section : pane.Sections)
            for (const auto& item : section->Items)
                keys << item->Name + (item->isOn() ? QStringLiteral("=1") : QStringLiteral("=0"));
        return keys;
    }

    // Stale copies of the print ticks on the wizard's job, so that a run that leaves one list uncopied shows;
    // a print the job's preview asked for stays asked for.
    static void forgetPrintTicks(PrintWindow& print)
    {
        auto stale = std::make_shared<PrintRun>();
        stale->printFactors.fill(true);
        stale->doPrint = print.job && print.job->doPrint;
        print.job = stale;
    }

    // Whether the copies of the four lists' checks on the wizard's job equal the lists.
    static ::testing::AssertionResult printTicksCopied(const PrintWindow& print)
    {
        const PrintRun& run = *print.job;
        const QList<bool> factors(run.printFactors.begin(), run.printFactors.end());
        const std::pair<const QList<bool>&, const Listbox*> copies[] = {
            {run.printSteps, print.StepListbox},
            {run.printCharacterTicks, print.CharacterListbox},
            {run.printTaskTicks, print.TaskListbox},
            {factors, print.FactorListbox},
        };
        for (const auto& [copy, list] : copies)
            if (copy != OutputWizard::rowChecks(*list))
                return ::testing::AssertionFailure() << list->objectName().toStdString() << " not copied";
        return ::testing::AssertionSuccess();
    }

    // Guarded: a test may end a wizard itself, and an ended wizard is deleted.
    QPointer<PrintWindow> printWizard;
    QPointer<ExportWindow> exportWizard;
    // Each message's explanation, and its window title and heading as "title | heading".
    QStringList boxes;
    QStringList titles;
    int printed = 0;
    // The print and save dialogs answered in the place of the program's desktop, from SetUp to TearDown.
    std::optional<ScopedOutputDesktop> scriptedDesktop;
    ScriptedOutputDesktop& desktop() { return **scriptedDesktop; }
};
