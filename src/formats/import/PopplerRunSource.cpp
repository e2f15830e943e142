#include "formats/import/PopplerRunSource.h"

#include <QFile>

#include <poppler-document.h>
#include <poppler-page.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// In PDF units, far beyond any real page: the line assembly rounds positions and widths to int and adds
// them, and a damaged or hostile file can place a box or a word billions of units out.
constexpr double farthestUnit = 1'000'000;

bool withinReach(double value)
{
    return std::isfinite(value) && std::abs(value) <= farthestUnit;
}

bool isPlaceable(const PdfRun& run)
{
    return withinReach(run.x) && withinReach(run.y) && withinReach(run.width) && withinReach(run.spaceWidth);
}

QString toQString(const poppler::ustring& text)
{
    const poppler::byte_array bytes = text.to_utf8();
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

PopplerRunSource::PopplerRunSource(const QString& path)
    : document(poppler::document::load_from_file(QFile::encodeName(path).toStdString()))
{}

PopplerRunSource::~PopplerRunSource() = default;

PdfRunSource::Access PopplerRunSource::access() const
{
    // poppler gives no document for a file it cannot parse, and a locked one for a missing password.
    if (!document)
        return Access::Unreadable;
    if (document->is_locked())
        return Access::Locked;
    return document->has_permission(poppler::perm_copy) ? Access::Open : Access::CopyForbidden;
}

int PopplerRunSource::pageCount() const
{
    return document ? document->pages() : 0;
}

QList<PdfRun> PopplerRunSource::runs(int page) const
{
    QList<PdfRun> result;
    const std::unique_ptr<poppler::page> read(document ? document->create_page(page - 1) : nullptr);
    if (!read)
        return result;
    const double height = std::clamp(read->page_rect().height(), -farthestUnit, farthestUnit);
    bool spaceBefore = false;
    for (const poppler::text_box& box : read->text_list(poppler::page::text_list_include_font)) {
        const poppler::rectf bounds = box.bbox();
        const double spaceWidth =
            spaces.perEm(QString::fromStdString(box.get_font_name())) * box.get_font_size();
        const double baseline = height - (bounds.y() + bounds.height());
        const bool spaced = std::exchange(spaceBefore, box.has_space_after());
        const PdfRun run{toQString(box.text()), bounds.x(), baseline, bounds.width(), spaceWidth, spaced};
        if (isPlaceable(run))
            result.append(run);
    }
    return result;
}
