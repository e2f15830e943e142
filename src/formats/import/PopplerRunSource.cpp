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
    return withinReach(run.x) && withinReach(run.y) && withinReach(run.width) &&
           withinReach(run.spaceWidth) && withinReach(run.height);
}

// poppler's text is UTF-16 in the machine's byte order, as QString's.
QString toQString(const poppler::ustring& text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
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

double PopplerRunSource::pageWidth(int page) const
{
    const std::unique_ptr<poppler::page> read(document ? document->create_page(page - 1) : nullptr);
    return read ? std::clamp(read->page_rect().width(), -farthestUnit, farthestUnit) : 0;
}

QList<PdfRun> PopplerRunSource::runs(int page) const
{
    QList<PdfRun> result;
    const std::unique_ptr<poppler::page> read(document ? document->create_page(page - 1) : nullptr);
    if (!read)
        return result;
    const double height = std::clamp(read->page_rect().height(), -farthestUnit, farthestUnit);
    bool spaceBefore = false;
    const PdfWordSpaces::Words words = spaces.read(*read);
    for (std::size_t k = 0; k < words.boxes.size(); ++k) {
        const poppler::text_box& box = words.boxes.at(k);
        const poppler::rectf bounds = box.bbox();
        const double baseline = height - (bounds.y() + bounds.height());
        const bool spaced = std::exchange(spaceBefore, box.has_space_after());
        // A word drawn turned on the page as it is shown (a "DRAFT" stamp up the margin) is none of the
        // body's lines, which run upright.
        if (box.rotation() != 0)
            continue;
        const PdfRun run{toQString(box.text()),   bounds.x(), baseline,       bounds.width(),
                         words.spaceWidths.at(k), spaced,     bounds.height()};
        if (isPlaceable(run))
            result.append(run);
    }
    return result;
}
