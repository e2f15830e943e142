#pragma once

#include "output/FDXRun.h"
#include "output/FinalDraftContext.h"

#include <QString>

struct ExportJob;

// The FDX writer: the gathered script of a Script export as a Final Draft document, written section by
// section into one FDXRun.
namespace FinalDraftModule {

// Writes the whole document and commits it to the run's ExportFile. False, with no file
// written, when the document does not parse back as XML or the file cannot be written whole.
bool buildFDX(ExportJob& run);
bool buildFDX(ExportJob& run, const FinalDraftContext& context);

void createContent(FDXRun& run, const FinalDraftContext& context);
void setHFProps(FDXRun& run, const QString& text, const QString& style);
void createHeaderFooter(FDXRun& run, bool isHeader, const FinalDraftContext& context);
void createPageLayout(FDXRun& run);
void createElements(FDXRun& run, const FinalDraftContext& context);
void createTitlePage(FDXRun& run, const FinalDraftContext& context);
void createSmartType(FDXRun& run);
void createMoreContinued(FDXRun& run);
void createSceneNumbers(FDXRun& run, const FinalDraftContext& context);

} // namespace FinalDraftModule
