#pragma once

#include "output/GatheredText.h"

#include <QList>
#include <QString>

#include <functional>

struct ExportJob;
class Listbox;
struct PrintRun;

// The job a report gathers into: the print job or the export job, each with its own gathered text,
// options, wizard ticks and module operations (so failures carry that module's trail). The reports are
// one implementation over this; the export copy differs only where the job says so.
struct ReportJob
{
    GatheredText& gathered;
    const QList<bool>& taskTicks;
    const QList<bool>& characterTicks;
    const QList<bool>& stepTicks;
    // The export copy converts its fixed words to the system encoding and pads its labels.
    bool exporting;
    std::function<void(const QString& text, const QString& style)> setProps;
    std::function<void()> chopPropsBreak;
    std::function<void(int pos)> addStepEnd;
    std::function<void(const Listbox& list, int row, int column, bool own)> resetStyle;
    std::function<QString(const QString& style, bool forceBold, bool forceUnderline, bool forceColor)>
        parseStyle;

    // Each job gathers for its run's ticks.
    static ReportJob print(PrintRun& run);
    static ReportJob exportJob(ExportJob& run);

    // A word of the program's own, as this job writes it.
    QString fixedWord(const QString& word) const;
    // A detail label followed by its separator: a TAB when printing; padded by the export's padRight.
    QString label(const QString& text) const;
    // Whether the wizard ticked the row; a row the wizard did not list is not ticked.
    static bool ticked(const QList<bool>& ticks, int row) { return row < ticks.size() && ticks.at(row); }
    // With "pdf", the heading about to be appended becomes a bookmark: a white (bandless) block from its
    // first character to the gathered length plus endOffset.
    void markHeading(int endOffset) const;
};
