#pragma once

#include "app/charProps.h"
#include "output/XMLStringGenerator.h"

#include <QList>

struct ExportJob;

// One run of the FDX writer over a Script export: made by the export that writes the document and passed
// to every section writer, so no run starts from what the last one left.
struct FDXRun
{
    // The document is sized for the job's gathered script.
    explicit FDXRun(const ExportJob& job);

    // The export the document is written for: its gathered script, header, footer and options.
    const ExportJob& job;
    // The document being written; each section writer appends to it while the root "FinalDraft" is
    // innermost and leaves it innermost again.
    XMLStringGenerator xs;
    // The records of the header or footer text last decoded; record 0 a blank.
    QList<charProps> HFProps;
};
