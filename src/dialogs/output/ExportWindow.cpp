/*
 * Fills in the export side of the output wizard: which pages each kind walks through, what its
 * options start from and how the finished choices become a job. The base wizard drives the paging
 * and calls the overrides here, which answer from the kind, the position in the trail and the
 * option dictionary. Choosing a kind refills that dictionary, the panes write ticks back into it,
 * and the export copies it with the list ticks into a new job. The job then goes to the main
 * window with the action found in the export table.
 */
#include "dialogs/output/ExportWindow.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "app/ReleaseLater.h"
#include "controls/PreferencePane.h"
#include "dialogs/output/ExportOptions.h"
#include "dialogs/output/ExportRows.h"
#include "dialogs/spotlight/SpotlightPage.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportModule.h"
#include "output/OptionFlags.h"
#include "platform/DetachControls.h"
#include "platform/FailureTrail.h"

#include <QComboBox>
#include <QHash>
#include <QStackedWidget>

namespace {

// Page positions of each kind's trail on the export panel: 0 format, 1 steps, 2 options, 3 characters,
// 4 factors, 5 tasks, 6 spotlight.
int exportPage(const QString& kind, int position)
{
    static const QHash<QString, QList<int>> pages = {
        {QStringLiteral("Outline"), {0, 1, 2}},    {QStringLiteral("Script"), {0, 1, 2}},
        {QStringLiteral("Notes"), {0, 1, 2}},      {QStringLiteral("Profile"), {0, 3, 2}},
        {QStringLiteral("Arc"), {0, 3, 1, 2}},     {QStringLiteral("Spotlight"), {0, 6}},
        {QStringLiteral("ZeruDezeri"), {0, 4, 2}}, {QStringLiteral("Tasks"), {0, 2, 5}},
    };
    // An unknown kind gives an empty trail, so it yields -1 like a position out of range, and
    // setPanel then leaves the shown page alone. For "Arc", position 2 gives page 1, the steps.
    const QList<int> trail = pages.value(kind);
    return position >= 0 && position < trail.size() ? trail.at(position) : -1;
}

} // namespace

ExportWindow::ExportWindow() : OutputWizard(true)
{
    formatCanvas = new PreferencePane;
    formatCanvas->setObjectName(QStringLiteral("formatCanvas"));
    auto* page = new QWidget;
    formatCanvas->setParent(page);
    formatCanvas->setGeometry(6, 14, 375, 314);
    // The base constructor has already added its six pages, so inserting at 0 moves them from 0-5
    // to 1-6, the numbers exportPage uses.
    pagePanel->insertWidget(0, page);
    // The stack keeps its current widget when a page is inserted before it, so the new page has to
    // be selected explicitly.
    pagePanel->setCurrentIndex(0);
    // Made after the wizard's buttons, the pane would come last in the Tab order; it follows the kinds, as
    // every other page's control does, so that Tab from a kind just chosen goes to its formats.
    setTabOrder(TasksRadioButton, formatCanvas);
}

ExportWindow::~ExportWindow()
{
    detachControls(*this);
}

ExportWindow& ExportWindow::instance()
{
    auto& window = openInstance<ExportWindow>();
    // Opening waits until the object is complete because Event_Open calls overrides of this class.
    // The flag is set before the call, so each window opens once even if instance() is reached
    // again during the opening.
    if (!std::exchange(window.mOpenRun, true))
        window.Event_Open();
    return window;
}

bool ExportWindow::exists()
{
    return ImplicitInstance<ExportWindow>::exists() && !ImplicitInstance<ExportWindow>::get().closedForGood();
}

QString& ExportWindow::kind()
{
    return exportAction;
}

int ExportWindow::pageFor(int position) const
{
    return exportPage(exportAction, position);
}

QString ExportWindow::trailFor(const QString& kind) const
{
    static const QHash<QString, QString> trails = {
        {QStringLiteral("Outline"), QStringLiteral("Export Outline > Save As:Select Steps:Options")},
        {QStringLiteral("Script"), QStringLiteral("Export Script > Save As:Select Steps:Options")},
        {QStringLiteral("Notes"), QStringLiteral("Export Notes > Save As:Select Steps:Options")},
        {QStringLiteral("Profile"),
         QStringLiteral("Export Character Profile > Save As:Select Characters:Options")},
        {QStringLiteral("Arc"),
         QStringLiteral("Export Character Arc > Save As:Select Characters:Select Steps:Options")},
        {QStringLiteral("Spotlight"), QStringLiteral("Export Dialogue Spotlight > Save As:Options")},
        {QStringLiteral("Tasks"), QStringLiteral("Export Story Tasks > Save As:Options:Select Tasks")},
    };
    // This trail is worked out on each call because refAvailable can change, while the static
    // table keeps its first values. Without the options step the factors page is the last one, and
    // Next exports from there.
    if (kind == QLatin1String("ZeruDezeri"))
        return Methods::refAvailable ? QStringLiteral("Export ZeruDezeri > Save As:Select Factors:Options")
                                     : QStringLiteral("Export ZeruDezeri > Save As:Select Factors");
    return trails.value(kind);
}

PreferencePane* ExportWindow::paneOnPage(int page) const
{
    // Only the format and options pages hold a pane. The null for the list pages tells saveData
    // that there are no option items to collect.
    if (page == 0)
        return formatCanvas;
    return page == 2 ? optionsCanvas : nullptr;
}

Dictionary<QVariant>& ExportWindow::options() const
{
    return exportDictionary;
}

OptionPage ExportWindow::optionPage() const
{
    return ExportOptions::page(exportAction, index, exportDictionary,
                               App::instance().prefs().GetColor(QStringLiteral("ExportColor")));
}

// At position 1 "Tasks" shows its options, and the task list after them matters only when
// "selected" is ticked. "Script" with "sex" ends at its step list. A true answer gives the Next
// button its final caption, which makes the press export instead of turning the page.
bool ExportWindow::outputsEarly() const
{
    if (index != 1)
        return false;
    if (exportAction == QLatin1String("Tasks"))
        return !isOption("selected");
    return exportAction == QLatin1String("Script") && isOption("sex");
}

bool ExportWindow::skipsStepPage() const
{
    // A reference outline has no step choice: Next goes from position 0 to 2, and Back from 2 to
    // 0.
    return exportAction == QLatin1String("Outline") && isOption("slr");
}

void ExportWindow::setValues()
{
    withTrail("ExportWindow.setValues", [this] {
        const PrefContainer& prefs = App::instance().prefs();
        const QString& kind = exportAction;
        // The dictionary is replaced as a whole, so ticks made for the previous kind do not leak
        // into this one.
        exportDictionary = ExportOptions::values(kind, prefs.GetString(OptionFlags::exportPreference(kind)),
                                                 prefs.GetColor(QStringLiteral("ExportColor")));
    });
}

bool ExportWindow::splitRoleShown() const
{
    const QWidget* page = pagePanel->currentWidget();
    return (page == optionsCanvas->parentWidget() || page == spotlightPage) &&
           exportDictionary.HasKey(QStringLiteral("html"));
}

void ExportWindow::copyTicks(ExportJob& run) const
{
    run.exportSteps = rowChecks(*StepListbox);
    run.exportTaskTicks = rowChecks(*TaskListbox);
    run.exportCharacterTicks = rowChecks(*CharacterListbox);
    run.exportFactors = tickedFactors();
    run.splitHTML = splitChoice();
    // Only the listener's place in its menu counts, not whether the menu is enabled.
    run.exportSpotlightCharacter = spotlight->CharacterMenu->currentText();
    // Index 0 and -1, no selection, both give an empty listener.
    run.exportSpotlightListener =
        spotlight->TalkingToMenu->currentIndex() > 0 ? spotlight->TalkingToMenu->currentText() : QString();
    run.spotlightLines = spotlight->spotlightLines;
}

void ExportWindow::runExport()
{
    withTrail("ExportWindow.export", [&] {
        const auto row = ExportRows::find(exportAction, exportDictionary);
        // The row is looked up before anything is built, so a kind and format without a row leave
        // the previous job in place.
        if (!row)
            return;
        auto started = std::make_shared<ExportJob>();
        started->gathered.action = exportAction;
        started->gathered.options = exportDictionary;
        started->gathered.setPVDicts();
        copyTicks(*started);
        // The job is kept before the save dialog runs, so it replaces the previous one even when
        // the save is cancelled.
        job = started;
        if (ExportModule::getExportFile(*started, row->request))
            OutlineWindow::instance().runExport(row->action, started);
    });
}
