#pragma once

#include "formats/import/PdfLine.h"
#include "formats/import/PdfRunSource.h"

#include <QList>

// Two speeches set side by side: two cues on one baseline, one in each half of the page, over lines that
// stay in their halves at the speech's line spacing. Their words share baselines but not paragraphs: each
// half is a column, read the left one first, then the right one, as a dual-dialogue pair is read.
namespace PdfDualDialogue {

// Gives the runs of each such pair its columns (PdfRun::column); the runs stand baseline by baseline, as
// PdfBaselines orders them, and middle is the x that halves the page.
void markColumns(QList<PdfRun>& runs, double middle);

// The page's lines from the top down become the left column of each pair, then its right column.
void readColumns(QList<pdfLine>& lines);

} // namespace PdfDualDialogue
