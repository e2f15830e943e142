#include "output/ExportModule.h"

#include "app/UtilityModule.h"
#include "output/ExportRun.h"
#include "output/RTFModule.h"
#include "platform/TextEncoding.h"

namespace ExportModule {

namespace {

// The document in the code page it declares, committed whole; an empty report is an empty file. buildRTF
// writes every character outside the code page as a Unicode word, so one left over is a fault, never a
// silent "?".
void writeRTF(bool header, bool footer, bool titlePage)
{
    QByteArray bytes;
    if (!gathered.text.isEmpty()) {
        const QString document = RTFModule::buildRTF(header, footer, titlePage);
        const TextEncoding encoding = UtilityModule::GetTextEncodingFromCodePage(QString(), 0);
        if (!ExportRun::encodesWhole(encoding, document)) {
            ExportRun::showFailure(
                QStringLiteral("Export Failed."),
                QStringLiteral("The document holds characters its code page cannot hold."));
            return;
        }
        gathered.text = document;
        bytes = encoding.encode(document);
    }
    if (!ExportRun::commit(bytes))
        errorMessage();
}

void exportReportRTF(const char* trail, const std::function<void()>& gather, const char* kind)
{
    ExportRun::run(trail, [&](ExportRun& run) {
        if (ExportFile.AbsolutePath().isEmpty()) {
            errorMessage();
            return;
        }
        run.reset();
        gather();
        writeRTF(false, false, false);
        run.finalize(QLatin1String(kind), QStringLiteral(".rtf"));
    });
}

} // namespace

void exportOutlineRTF()
{
    ExportRun::run("Export Failed: ExportModule.exportOutlineRTF", [](ExportRun& run) {
        if (ExportFile.AbsolutePath().isEmpty()) {
            errorMessage();
            return;
        }
        run.reset();
        buildOutlineData(buildHFData(), 1);
        writeRTF(gathered.option("header"), gathered.option("footer"), gathered.option("titlepage"));
        run.finalize(QStringLiteral("ExportOutline"), QStringLiteral(".rtf"));
    });
}

void exportTasksRTF()
{
    ExportRun::run("Export Failed: ExportModule.exportTasksRTF", [](ExportRun& run) {
        if (ExportFile.AbsolutePath().isEmpty()) {
            errorMessage();
            return;
        }
        run.reset();
        const bool header = gathered.option("header");
        if (header)
            setHF(ExportRun::tasksTitle(), QStringLiteral("1|10100000000000100000.000.00\u00AC"),
                  QStringLiteral("header"));
        buildTaskData(1);
        writeRTF(header, false, false);
        run.finalize(QStringLiteral("ExportTasks"), QStringLiteral(".rtf"));
    });
}

void exportProfileRTF()
{
    exportReportRTF("Export Failed: ExportModule.exportProfileRTF", buildProfileData, "ExportProfile");
}

void exportArcRTF()
{
    exportReportRTF("Export Failed: ExportModule.exportArcRTF", buildArcData, "ExportArc");
}

} // namespace ExportModule
