#include "formats/import/PdfWordSpaces.h"

#include <poppler-page.h>

#include <string>

namespace {

// In thousandths of a unit: the same font and size give the same height to the last digit.
qint64 heightKey(const poppler::text_box& box)
{
    return qRound64(box.bbox().height() * 1000);
}

} // namespace

PdfWordSpaces::Words PdfWordSpaces::read(const poppler::page& page)
{
    Words words{page.text_list(), {}};
    if (!knownByHeight(words)) {
        words.boxes = page.text_list(poppler::page::text_list_include_font);
        learn(words);
    }
    return words;
}

bool PdfWordSpaces::knownByHeight(Words& words) const
{
    words.spaceWidths.clear();
    words.spaceWidths.reserve(words.boxes.size());
    for (const poppler::text_box& box : words.boxes) {
        const qint64 key = heightKey(box);
        const auto known = byHeight.constFind(key);
        if (known == byHeight.constEnd() || shared.contains(key))
            return false;
        words.spaceWidths.push_back(*known);
    }
    return true;
}

void PdfWordSpaces::learn(Words& words)
{
    words.spaceWidths.clear();
    words.spaceWidths.reserve(words.boxes.size());
    // Words come in runs of one font and size: the space is looked up where the run changes.
    std::string fontName;
    double fontSize = 0;
    double spaceWidth = 0;
    for (const poppler::text_box& box : words.boxes) {
        if (std::string name = box.get_font_name(); name != fontName || box.get_font_size() != fontSize) {
            fontName = std::move(name);
            fontSize = box.get_font_size();
            spaceWidth = fonts.perEm(QString::fromStdString(fontName)) * fontSize;
        }
        words.spaceWidths.push_back(spaceWidth);
        const qint64 key = heightKey(box);
        const auto known = byHeight.constFind(key);
        if (known == byHeight.constEnd())
            byHeight.insert(key, spaceWidth);
        else if (*known != spaceWidth)
            shared.insert(key);
    }
}
