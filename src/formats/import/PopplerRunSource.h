#pragma once

#include "formats/import/PdfFontSpaces.h"
#include "formats/import/PdfRunSource.h"
#include "formats/import/PopplerComplaints.h"

#include <memory>

class PDFDoc;

// A PDF file read through poppler: one run per upright word box, placed by its bounding box on the page
// as it is shown, with poppler's word spaces and the space of each word's font and size. The page's height
// is held within a million units, and a run placed or sized beyond that, or not at all (not finite), is
// left out. Each page is read in one pass over its content, at a cost of its own size alone.
class PopplerRunSource : public PdfRunSource
{
public:
    explicit PopplerRunSource(const QString& path);
    ~PopplerRunSource() override;

    Access access() const override;
    int pageCount() const override;
    QList<PdfRun> runs(int page) const override;
    double pageWidth(int page) const override;

private:
    // Made first and gone last: loading the file is where most complaints come.
    PopplerComplaints complaints;
    std::unique_ptr<PDFDoc> document;
    mutable PdfFontSpaces fonts;
};
