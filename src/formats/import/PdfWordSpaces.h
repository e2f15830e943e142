#pragma once

#include "formats/import/PdfFontSpaces.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace poppler {
class page;
class text_box;
} // namespace poppler

// The words of a page with the width of a space in each word's font and size. poppler names a word's
// font only at a cost that nearly doubles a page's reading, and a word's box is as high as its font and
// size make it: the widths are kept by box height, learnt from the pages read with their fonts, and a
// page whose every height has one known width is read without them.
class PdfWordSpaces
{
public:
    struct Words
    {
        std::vector<poppler::text_box> boxes;
        // The space width for each box, in PDF units.
        std::vector<double> spaceWidths;
    };

    Words read(const poppler::page& page);

private:
    bool knownByHeight(Words& words) const;
    void learn(Words& words);

    PdfFontSpaces fonts;
    QHash<qint64, double> byHeight;
    // Heights that two fonts or sizes with different spaces share.
    QSet<qint64> shared;
};
