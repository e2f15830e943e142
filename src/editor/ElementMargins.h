#pragma once

#include "editor/ElementTable.h"

#include <QtGlobal>

#include <array>
#include <optional>

class CanvasFieldModel;

// A script field's element widths and margins in pixels, as every wrap pass fits its paragraphs to them.
// Read from the element table's texts once for each revision of the table, page width and screen
// resolution: reading them there was most of the set-up of the short pass that follows a key.
class ElementMargins
{
public:
    struct Pixels
    {
        std::array<int, ElementTable::elementCount> width{};
        std::array<int, ElementTable::elementCount> left{};
        std::array<int, ElementTable::elementCount> right{};
    };

    const Pixels& of(const CanvasFieldModel& field);

private:
    struct Source
    {
        quint64 revision = 0;
        int pageWidth = 0;
        int dpi = 0;
        bool operator==(const Source&) const = default;
    };
    std::optional<Source> mSource;
    Pixels mPixels;
};
