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
void runJob(const char* trail, const std::function<void()>& gather)
{
    withTrail(trail, [&] {
        setUpPrinter();
        if (!g)
            return;
        try {
            resetPrint();
            gather();
            if (printPreview)
                showPreview();
            else
                runPrint(0, 0);
            finalizePrint();
        } catch (...) {
            abandonJob();
            throw;
        }
    });
}

} // namespace

void abandonJob()
{
    g.reset();
    Methods::ProcessingData = false;
    if (App::instance().hasMainWindowHost())
        Methods::ShowStatusBar(true);
}

void printOutline()
{
    runJob("Print Failed: PrintModule.printOutline",
           [] { buildOutlineData(buildHFData(), printPreview ? 1 : 2); });
}

void printTasks()
{
    runJob("Print Failed: PrintModule.printTasks", [] {
        printHText = ExportRun::tasksTitle();
        printHStyle = taskHeaderStyle;
        buildTaskData(1);
    });
}

void printArc()
{
    runJob("Print Failed: PrintModule.printArc", buildArcData);
}

void printProfile()
{
    runJob("Print Failed: PrintModule.printProfile", buildProfileData);
}

void printSpotlight()
{
    runJob("Print Failed: PrintModule.printSpotlight", buildSpotlightData);
}

} // namespace PrintModule
