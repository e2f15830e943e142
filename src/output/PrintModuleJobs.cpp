#include "output/PrintModule.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsStatus.h"
#include "output/ExportRun.h"
#include "platform/FailureTrail.h"

namespace PrintModule {

namespace {

// The header of the task report: bold and underlined black, the same as the dialogue spotlight's.
const QString taskHeaderStyle = QStringLiteral("1|10100000000000110000.000.00\u00AC");

// Every entry's spine: the target, the reset, the kind's gathering, then the page loop or the preview,
// and the end step. A job that cannot start (a cancelled dialog, no preview picture) leaves everything as
// it was; one that fails once started is abandoned, so the main window is never left busy.
void runJob(const char* trail, const std::shared_ptr<PrintRun>& run,
            const std::function<void(PrintRun&)>& gather)
{
    withTrail(trail, [&] {
        setUpPrinter(*run);
        if (!run->g)
            return;
        try {
            resetPrint(*run);
            gather(*run);
            if (run->printPreview)
                showPreview(run);
            else
                runPrint(*run, 0, 0);
            finalizePrint(*run);
        } catch (...) {
            abandonJob(*run);
            throw;
        }
    });
}

} // namespace

void abandonJob(PrintRun& run)
{
    run.g.reset();
    Methods::ProcessingData = false;
    if (App::instance().hasMainWindowHost())
        Methods::ShowStatusBar(true);
}

void printOutline(const std::shared_ptr<PrintRun>& run)
{
    runJob("Print Failed: PrintModule.printOutline", run,
           [](PrintRun& job) { buildOutlineData(job, buildHFData(job), job.printPreview ? 1 : 2); });
}

void printTasks(const std::shared_ptr<PrintRun>& run)
{
    runJob("Print Failed: PrintModule.printTasks", run, [](PrintRun& job) {
        job.gathered.headerText = ExportRun::tasksTitle();
        job.gathered.headerStyle = taskHeaderStyle;
        buildTaskData(job, 1);
    });
}

void printArc(const std::shared_ptr<PrintRun>& run)
{
    runJob("Print Failed: PrintModule.printArc", run, buildArcData);
}

void printProfile(const std::shared_ptr<PrintRun>& run)
{
    runJob("Print Failed: PrintModule.printProfile", run, buildProfileData);
}

void printSpotlight(const std::shared_ptr<PrintRun>& run)
{
    runJob("Print Failed: PrintModule.printSpotlight", run, buildSpotlightData);
}

} // namespace PrintModule
