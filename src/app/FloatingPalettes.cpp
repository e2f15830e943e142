/*
 * Keeps the open palettes as guarded pointers in one list, which drops the destroyed ones each
 * time it is used.
 */
#include "app/FloatingPalettes.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

std::vector<QPointer<QWidget>>& palettes()
{
    static std::vector<QPointer<QWidget>> open;
    std::erase_if(open, [](const QPointer<QWidget>& palette) { return palette.isNull(); });
    return open;
}

} // namespace

void FloatingPalettes::join(QWidget* palette)
{
    auto& open = palettes();
    if (palette && std::find(open.begin(), open.end(), palette) == open.end())
        open.emplace_back(palette);
}

int FloatingPalettes::count()
{
    return static_cast<int>(palettes().size());
}

// Indexes close up when a palette ends: with the second of three gone, at(1) gives the former
// third and at(2) null.
QWidget* FloatingPalettes::at(int index)
{
    const auto& open = palettes();
    return index >= 0 && index < static_cast<int>(open.size()) ? open[static_cast<std::size_t>(index)].data()
                                                               : nullptr;
}
