#pragma once

#include "formats/import/PdfFontSpaces.h"
#include "formats/import/PdfRunSource.h"
#include "formats/import/PopplerComplaints.h"

#include <memory>

class PDFDoc;
class TextWordList;

// A PDF file read through poppler: one run per upright word box, placed by its bounding box on the page,
// with poppler's word spaces and the space of each word's font and size. A page is read as it is shown,
// or, where its /Rotate shows its text turned, as its text was drawn, whichever holds more of its letters
// upright; words turned on the page as read (a stamp up the margin) are left out. The page's size is held
// within a million units, and a run placed or sized beyond that, or not at all (not finite), is left out.
// Each page is read in one pass over its content, two for a page shown turned, at a cost of its own size
// alone.
class PopplerRunSource : public PdfRunSource
{
public:
    explicit PopplerRunSource(const QString& path);
    ~PopplerRunSource() override;

    Access access() const override;
    int pageCount() const override;
    PdfPage page(int number) const override;

private:
    QList<PdfRun> runsOf(TextWordList& words, double height) const;

    // Made first and gone last: loading the file is where most complaints come.
    PopplerComplaints complaints;
    std::unique_ptr<PDFDoc> document;
    mutable PdfFontSpaces fonts;
};
