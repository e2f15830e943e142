#pragma once

#include "formats/import/PdfRunSource.h"

#include <QList>

// A title page may set two blocks side by side, the writer's contact at the left and the draft and its
// date at the right, on baselines they share. Their words share baselines but not lines: each block is a
// column, read the left one first, then the right one, as a pair of speeches set side by side is read.
namespace PdfTitleBlocks {

// Gives the runs of each such pair of blocks its columns (PdfRun::column, as PdfDualDialogue numbers a
// pair's): the baselines that follow one another a line apart with no word over the middle, where one of
// them holds words in both halves of the page. The runs stand baseline by baseline, as PdfBaselines
// orders them, and middle is the x that halves the page. False where the page holds no such pair.
bool markColumns(QList<PdfRun>& runs, double middle);

} // namespace PdfTitleBlocks
