/*
 * Binds the shared report code to either the print or the export run. Each factory fills a
 * ReportJob with references to the run's text and ticks and with lambdas that forward to that
 * run's module. These all refer to the run itself, so it must outlive the job.
 */
#include "output/ReportJob.h"

#include "app/UtilityModule.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"

ReportJob ReportJob::print(PrintRun& run)
{
    // The values are matched to the members by position, so a new or moved member needs the same
    // change in both factories.
    return {run.gathered,
            run.printTaskTicks,
            run.printCharacterTicks,
            run.printSteps,
            false,
            [&run](const QString& text, const QString& style) { PrintModule::setProps(run, text, style); },
            [&run] { PrintModule::chopPropsBreak(run); },
            [&run](int pos) { PrintModule::addStepEnd(run, pos); },
            [&run](const Listbox& list, int row, int column, bool own) {
                PrintModule::resetStyle(run, list, row, column, own);
            },
            [&run](const QString& style, bool forceBold, bool forceUnderline, bool forceColor) {
                return PrintModule::parseStyle(run, style, forceBold, forceUnderline, forceColor);
            }};
}

ReportJob ReportJob::exportJob(ExportJob& run)
{
    return {run.gathered,
            run.exportTaskTicks,
            run.exportCharacterTicks,
            run.exportSteps,
            true,
            [&run](const QString& text, const QString& style) { ExportModule::setProps(run, text, style); },
            [&run] { ExportModule::chopPropsBreak(run); },
            [&run](int pos) { ExportModule::addStepEnd(run, pos); },
            [&run](const Listbox& list, int row, int column, bool own) {
                ExportModule::resetStyle(run, list, row, column, own);
            },
            [&run](const QString& style, bool forceBold, bool forceUnderline, bool forceColor) {
                return ExportModule::parseStyle(run, style, forceBold, forceUnderline, forceColor);
            }};
}

QString ReportJob::fixedWord(const QString& word) const
{
    return exporting ? UtilityModule::convertText(word) : word;
}

QString ReportJob::label(const QString& text) const
{
    if (!exporting)
        return text + QChar(9);
    // Padding comes before conversion, so the width of 25 is measured on the unconverted text.
    return UtilityModule::convertText(ExportModule::padRight(gathered, text, 25, QStringLiteral(" ")));
}

void ReportJob::markHeading(int endOffset) const
{
    if (!gathered.option("pdf"))
        return;
    // Must run before the heading is appended, as the end is still the old one. With 100 units
    // gathered and an offset of 12, the colour starts at 101 and the step ends at 112.
    const int end = gathered.upperBound();
    gathered.stepColorDict.insert(end + 1, QColor(255, 255, 255));
    addStepEnd(end + endOffset);
}
