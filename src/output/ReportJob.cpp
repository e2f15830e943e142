#include "output/ReportJob.h"

#include "app/UtilityModule.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"

ReportJob ReportJob::print(const PrintRun& run)
{
    return {PrintModule::gathered,
            run.printTaskTicks,
            run.printCharacterTicks,
            run.printSteps,
            false,
            PrintModule::setProps,
            PrintModule::chopPropsBreak,
            PrintModule::addStepEnd,
            PrintModule::resetStyle,
            PrintModule::parseStyle};
}

ReportJob ReportJob::exportJob(const ExportJob& run)
{
    return {ExportModule::gathered,
            run.exportTaskTicks,
            run.exportCharacterTicks,
            run.exportSteps,
            true,
            ExportModule::setProps,
            ExportModule::chopPropsBreak,
            ExportModule::addStepEnd,
            ExportModule::resetStyle,
            ExportModule::parseStyle};
}

QString ReportJob::fixedWord(const QString& word) const
{
    return exporting ? UtilityModule::convertText(word) : word;
}

QString ReportJob::label(const QString& text) const
{
    if (!exporting)
        return text + QChar(9);
    return UtilityModule::convertText(ExportModule::padRight(text, 25, QStringLiteral(" ")));
}

void ReportJob::markHeading(int endOffset) const
{
    if (!gathered.option("pdf"))
        return;
    const int end = gathered.upperBound();
    gathered.stepColorDict.insert(end + 1, QColor(255, 255, 255));
    addStepEnd(end + endOffset);
}
