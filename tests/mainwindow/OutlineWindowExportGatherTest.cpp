#include "ShellFixture.h"

#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "output/ExportModule.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

namespace {

using ExportGatherOnTheMainWindow = ShellFixture;

// The gatherer reads the main window as the program builds it: its steps, its title field and, for a PDF
// with a title page, the title page's length in the progress total.
TEST_F(ExportGatherOnTheMainWindow, AScriptExportGathersTheStepsAndCountsTheTitlePage)
{
    {
        const FlagGuard byCode(Methods::ProcessingData, true);
        window->OutlineList->DeleteAllRows();
        const QString scripts[] = {QStringLiteral("INT. A"), QStringLiteral("EXT. B")};
        for (int row = 0; row < 2; ++row) {
            window->OutlineList->AddRow(QString::number(row + 1) + QLatin1Char('.'));
            window->OutlineList->setCell(row, 1, QStringLiteral("Step"));
            window->OutlineList->setCell(row, 6, scripts[row]);
        }
    }
    window->titlePagePanel().TPField->setTextValue(QStringLiteral("Title page"));
    ExportJob job;
    job.gathered.clear();
    job.exportSteps = {true, true};
    job.gathered.action = QStringLiteral("Script");
    job.gathered.options = {};
    job.gathered.options.setValue(QStringLiteral("color"), QColor(Qt::black));
    for (const char* key : {"content", "pdf", "titlepage"})
        job.gathered.options.setValue(QLatin1String(key), true);
    job.gathered.setPVDicts();
    ExportModule::buildOutlineData(job, 6, 2);
    EXPECT_EQ(job.gathered.text, QStringLiteral("INT. A") + QChar(13) + QStringLiteral("EXT. B"));
    EXPECT_EQ(job.gathered.contentStartPos, (QList<int>{1, 8}));
    EXPECT_EQ(window->StatusBar->Maximum(), 2 * 12 + 10);
}

} // namespace
