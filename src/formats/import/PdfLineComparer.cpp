/*
 * Compares two lines by one coordinate alone, leaving ties on it equal.
 */
#include "formats/import/PdfLineComparer.h"

#include "formats/import/PdfLine.h"

pdfLineComparer::pdfLineComparer(bool compareY) : compareY(compareY) {}

int pdfLineComparer::Compare(const pdfLine& a, const pdfLine& b) const
{
    const int keyA = compareY ? a.y : a.x;
    const int keyB = compareY ? b.y : b.x;
    // Subtracting the keys instead could overflow.
    return keyA < keyB ? -1 : (keyA > keyB ? 1 : 0);
}
