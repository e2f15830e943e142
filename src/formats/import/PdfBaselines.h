#pragma once

#include "formats/import/PdfRunSource.h"

#include <QList>

// A page's runs in the order its lines are made of them. A PDF reader gives a page's words in its own
// reading order, which can put the words right of a wide gap before those left of it (a cue standing
// above the right part is enough): here the words of each baseline, those within a fraction of their
// font's size of its first word's, stand together where the first of them stood, from left to right, all
// at the baseline's one height; a raised run of smaller text, a superscript, stands with the baseline it
// sits just above. Only a word drawn again over the same text at the same place, a shadow or a bold
// overprint, and a row of "_" struck over words to underline them are left out. A scene number's printed
// column, a number in the margin left of where the page's lines start or set off from the line by a gap
// far wider than a word space, and the same number again at the line's end: the word after each column
// begins with the three spaces by which the line clean-up knows it.
namespace PdfBaselines {

QList<PdfRun> ordered(const QList<PdfRun>& runs);

} // namespace PdfBaselines
