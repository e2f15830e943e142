#pragma once

#include "formats/import/PdfFontSpaces.h"
#include "formats/import/PdfRunSource.h"

#include <memory>

namespace poppler {
class document;
}

// A PDF file read through poppler: one run per word box, placed by its bounding box on the page, with
// poppler's word spaces.
class PopplerRunSource : public PdfRunSource
{
public:
    explicit PopplerRunSource(const QString& path);
    ~PopplerRunSource() override;

    Access access() const override;
    int pageCount() const override;
    QList<PdfRun> runs(int page) const override;

private:
    std::unique_ptr<poppler::document> document;
    mutable PdfFontSpaces spaces;
};
