#pragma once

#include "app/charProps.h"
#include "output/FinalDraftContext.h"
#include "output/XMLStringGenerator.h"

#include <QList>
#include <QString>

#include <memory>

struct ExportJob;

// The FDX writer: the gathered script of a Script export as a Final Draft document. Each section writer
// appends to xs while the root "FinalDraft" is innermost and leaves it innermost again.
namespace FinalDraftModule {

// The document being written; a new one for every run, left in place until the next.
inline std::unique_ptr<XMLStringGenerator> xs;
// The records of the header or footer text last decoded; record 0 a blank.
inline QList<charProps> HFProps;

// Writes the whole document and commits it to the run's ExportFile. False, with no file
// written, when the document does not parse back as XML or the file cannot be written whole.
bool buildFDX(ExportJob& run);
bool buildFDX(ExportJob& run, const FinalDraftContext& context);

void createContent(const ExportJob& run, const FinalDraftContext& context);
void setHFProps(const QString& text, const QString& style);
void createHeaderFooter(const ExportJob& run, bool isHeader, const FinalDraftContext& context);
void createPageLayout();
void createElements(const ExportJob& run, const FinalDraftContext& context);
void createTitlePage(const ExportJob& run, const FinalDraftContext& context);
void createSmartType();
void createMoreContinued(const ExportJob& run);
void createSceneNumbers(const ExportJob& run, const FinalDraftContext& context);

} // namespace FinalDraftModule
