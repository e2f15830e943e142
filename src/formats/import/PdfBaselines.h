#pragma once

#include "formats/import/PdfRunSource.h"

#include <QList>

// A page's runs in the order its lines are made of them. A PDF reader gives a page's words in its own
// reading order, which can put the words right of a wide gap before those left of it (a cue standing
// above the right part is enough): here the words of each baseline, within a unit of its first word's,
// stand together where the first of them stood, from left to right. Only a word drawn again over the same
// text at the same place, a shadow or a bold overprint, is left out. A gap far wider than a word space
// that sets off a line's leading or trailing number is the printed column of a scene number: the word
// after it begins with the three spaces by which the line clean-up knows that column.
namespace PdfBaselines {

QList<PdfRun> ordered(const QList<PdfRun>& runs);

} // namespace PdfBaselines
