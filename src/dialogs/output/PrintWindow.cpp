#include "dialogs/output/PrintWindow.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "app/ReleaseLater.h"
#include "dialogs/output/PrintOptions.h"
#include "dialogs/spotlight/SpotlightPage.h"
#include "output/OptionFlags.h"
#include "output/PrintModule.h"
#include "platform/DetachControls.h"
#include "platform/FailureTrail.h"
#include "platform/Mnemonics.h"

#include <QComboBox>
#include <QHash>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Page positions of each kind's trail on the print panel: 0 steps, 1 options, 2 characters, 3 factors,
// 4 tasks, 5 spotlight.
int printPage(const QString& kind, int position)
{
    static const QHash<QString, QList<int>> pages = {
        {QStringLiteral("Outline"), {0, 1}}, {QStringLiteral("Script"), {0, 1}},
        {QStringLiteral("Notes"), {0, 1}},   {QStringLiteral("Profile"), {2, 1}},
        {QStringLiteral("Arc"), {2, 0, 1}},  {QStringLiteral("ZeruDezeri"), {3, 1}},
        {QStringLiteral("Tasks"), {1, 4}},
    };
    if (kind == QLatin1String("Spotlight"))
        return 5;
    const QList<int> trail = pages.value(kind);
    return position >= 0 && position < trail.size() ? trail.at(position) : -1;
}

struct PrintJob
{
    QStringList kinds;
    void (*routine)(const std::shared_ptr<PrintRun>& run);
};

// The print routine of each kind, tested in this order.
const PrintJob* printJob(const QString& kind)
{
    static const PrintJob jobs[] = {
        {{QStringLiteral("Outline"), QStringLiteral("Script"), QStringLiteral("Notes")},
         &PrintModule::printOutline},
        {{QStringLiteral("Profile")}, &PrintModule::printProfile},
        {{QStringLiteral("Arc")}, &PrintModule::printArc},
        {{QStringLiteral("Spotlight")}, &PrintModule::printSpotlight},
        {{QStringLiteral("Tasks")}, &PrintModule::printTasks},
        {{QStringLiteral("ZeruDezeri")}, &PrintModule::printZeruDezeri},
    };
    for (const PrintJob& job : jobs)
        if (job.kinds.contains(kind))
            return &job;
    return nullptr;
}

} // namespace

PrintWindow::PrintWindow() : OutputWizard(false)
{
    PreviewButton = new QPushButton(QStringLiteral("&Preview"), this);
    PreviewButton->setObjectName(QStringLiteral("PreviewButton"));
    PreviewButton->setGeometry(102, 380, 68, 20);
    PreviewButton->setAutoDefault(false);
    PreviewButton->setEnabled(false);
    PreviewButton->setFont(systemFont(13));
    connect(PreviewButton, &QPushButton::clicked, this, [this] { PreviewButton_Action(); });
}

PrintWindow::~PrintWindow()
{
    detachControls(*this);
}

PrintWindow& PrintWindow::instance()
{
    auto& window = openInstance<PrintWindow>();
    if (!std::exchange(window.mOpenRun, true))
        window.Event_Open();
    return window;
}

bool PrintWindow::exists()
{
    return ImplicitInstance<PrintWindow>::exists() && !ImplicitInstance<PrintWindow>::get().closedForGood();
}

QString& PrintWindow::kind()
{
    return printAction;
}

int PrintWindow::pageFor(int position) const
{
    return printPage(printAction, position);
}

QString PrintWindow::trailFor(const QString& kind) const
{
    static const QHash<QString, QString> trails = {
        {QStringLiteral("Outline"), QStringLiteral("Print Outline > Select Steps:Options")},
        {QStringLiteral("Script"), QStringLiteral("Print Script > Select Steps:Options")},
        {QStringLiteral("Notes"), QStringLiteral("Print Notes > Select Steps:Options")},
        {QStringLiteral("Profile"), QStringLiteral("Print Character Profile > Select Characters:Options")},
        {QStringLiteral("Arc"),
         QStringLiteral("Print Character Arc > Select Characters:Select Steps:Options")},
        {QStringLiteral("Spotlight"), QStringLiteral("Print Dialogue Spotlight > Options")},
        {QStringLiteral("Tasks"), QStringLiteral("Print Story Tasks > Options:Select Tasks")},
    };
    if (kind == QLatin1String("ZeruDezeri"))
        return Methods::refAvailable ? QStringLiteral("Print ZeruDezeri > Select Factors:Options")
                                     : QStringLiteral("Print ZeruDezeri > Select Factors");
    return trails.value(kind);
}

PreferencePane* PrintWindow::paneOnPage(int page) const
{
    return page == 1 ? optionsCanvas : nullptr;
}

Dictionary<QVariant>& PrintWindow::options() const
{
    return printDictionary;
}

OptionPage PrintWindow::optionPage() const
{
    return PrintOptions::page(printAction, index, printDictionary,
                              App::instance().prefs().GetColor(QStringLiteral("PrintColor")));
}

bool PrintWindow::outputsEarly() const
{
    return printAction == QLatin1String("Tasks") && index == 0 && !isOption("selected");
}

void PrintWindow::setValues()
{
    withTrail("PrintWindow.setValues", [this] {
        const PrefContainer& prefs = App::instance().prefs();
        printDictionary =
            PrintOptions::values(printAction, prefs.GetString(OptionFlags::printPreference(printAction)),
                                 prefs.GetColor(QStringLiteral("PrintColor")));
    });
}

void PrintWindow::followCaption()
{
    PreviewButton->setEnabled(Mnemonics::shownText(NextButton->text()) == QLatin1String("Print"));
}

void PrintWindow::PreviewButton_Action()
{
    saveData();
    if (Mnemonics::shownText(NextButton->text()) != QLatin1String("Print"))
        return;
    if (kind() != QLatin1String("Spotlight"))
        printPreview();
    else if (!spotlightCharacterChosen())
        nextMessage();
    else if (spotlightDataAvailable(QStringLiteral("Preview")))
        printPreview();
}

void PrintWindow::Event_Activate()
{
    if (job && std::exchange(job->doPrint, false))
        print();
}

bool PrintWindow::guardedEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return OutputWizard::guardedEvent(event);
}

void PrintWindow::print()
{
    run(false);
}

void PrintWindow::printPreview()
{
    run(true);
}

void PrintWindow::copyTicks(PrintRun& run) const
{
    run.printSteps = rowChecks(*StepListbox);
    run.printTaskTicks = rowChecks(*TaskListbox);
    run.printCharacterTicks = rowChecks(*CharacterListbox);
    run.printFactors = tickedFactors();
    const bool listener = spotlight->TalkingToMenu->currentIndex() > 0;
    run.spotlightCharacter = spotlight->CharacterMenu->currentText();
    run.spotlightTalkingTo = listener ? spotlight->TalkingToMenu->currentText() : QString();
    run.spotlightLines = spotlight->spotlightLines;
}

void PrintWindow::run(bool preview)
{
    withTrail(preview ? "PrintWindow.printPreview" : "PrintWindow.print", [&] {
        auto started = std::make_shared<PrintRun>();
        started->gathered.action = printAction;
        started->gathered.options = printDictionary;
        started->gathered.setPVDicts();
        started->printPreview = preview;
        copyTicks(*started);
        started->printWizard = this;
        job = started;
        if (const PrintJob* kindJob = printJob(printAction))
            kindJob->routine(job);
    });
}
