#include "ServiceCallScan.h"
#include "WriterSession.h"

#include "mainwindow/OutlineWindow.h"
#include "platform/Listbox.h"
#include "platform/RuntimeException.h"

#include <QSet>

namespace {

// Called but not registered yet, each waiting for the work that brings it. Emptied as that work lands.
const QSet<QString> awaited = {
    // The scene numbering redraw.
    QStringLiteral("CanvasField.setSceneNumbering"),
    // The deferred actions of the exports and the import not built yet; nothing posts them today.
    QStringLiteral("ImportModule.Import"),
    QStringLiteral("ExportModule.exportOutlineTXT"),
    QStringLiteral("ExportModule.exportOutlineRTF"),
    QStringLiteral("ExportModule.exportOutlineHTML"),
    QStringLiteral("ExportModule.exportOutlinePDF"),
    QStringLiteral("ExportModule.exportSpotlightTXT"),
    QStringLiteral("ExportModule.exportSpotlightRTF"),
    QStringLiteral("ExportModule.exportSpotlightHTML"),
    QStringLiteral("ExportModule.exportSpotlightPDF"),
    QStringLiteral("ExportModule.exportTasksTXT"),
    QStringLiteral("ExportModule.exportTasksRTF"),
    QStringLiteral("ExportModule.exportTasksHTML"),
    QStringLiteral("ExportModule.exportTasksPDF"),
    QStringLiteral("ExportModule.exportProfileTXT"),
    QStringLiteral("ExportModule.exportProfileRTF"),
    QStringLiteral("ExportModule.exportProfileHTML"),
    QStringLiteral("ExportModule.exportProfilePDF"),
    QStringLiteral("ExportModule.exportArcTXT"),
    QStringLiteral("ExportModule.exportArcRTF"),
    QStringLiteral("ExportModule.exportArcHTML"),
    QStringLiteral("ExportModule.exportArcPDF"),
    QStringLiteral("ExportModule.exportScriptFDX"),
    QStringLiteral("ExportModule.exportScriptSEX"),
};

} // namespace

// The program as start-up builds it, every layer installed and the sample project open: every service
// name its sources call is registered, so no command can quietly do nothing for want of one.
WRITER_SCENARIO(Wiring, everyServiceTheSourcesCallIsRegistered)
{
    ASSERT_TRUE(choose(QStringLiteral("HelpSampleProject")));
    settle();
    ASSERT_GT(window().OutlineList->ListCount(), 1) << "the sample project is open";

    const ServiceCallScan scan = ServiceCallScan::of(QStringLiteral(STORYLOOM_SOURCE_DIR));
    EXPECT_GT(scan.called.size(), 100) << "the scan reads the sources at " << STORYLOOM_SOURCE_DIR;
    EXPECT_TRUE(scan.unread.isEmpty()) << "calls whose service name cannot be read:\n"
                                       << scan.unread.join(QLatin1Char('\n')).toStdString();
    for (auto at = scan.called.cbegin(); at != scan.called.cend(); ++at)
        if (!awaited.contains(at.key()))
            EXPECT_TRUE(window().services.has(at.key()))
                << at.key().toStdString() << " is called ("
                << at.value().join(QStringLiteral(", ")).toStdString() << ") but nothing registers it";
}

// Calling a name nobody registered is a failure that names it, where a control event nobody handles
// does nothing, as the framework's own events do.
WRITER_SCENARIO(Wiring, anUnregisteredServiceFailsWhereAnUnhandledEventDoesNothing)
{
    const QString missing = QStringLiteral("OutlineWindow.noSuchService");
    try {
        window().services.call<void>(missing);
        ADD_FAILURE() << "the call went by unnoticed";
    } catch (const RuntimeException& failure) {
        EXPECT_TRUE(failure.Message.contains(missing)) << failure.Message.toStdString();
    }
    EXPECT_NO_THROW(window().handlers.call<void>(QStringLiteral("NoSuchControl_Action")));
}
