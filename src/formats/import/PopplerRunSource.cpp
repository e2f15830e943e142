#include "formats/import/PopplerRunSource.h"

#include <QFile>

#include <ErrorCodes.h>
#include <PDFDoc.h>
#include <Page.h>
#include <TextOutputDev.h>
#include <goo/GooString.h>

#include <algorithm>
#include <cmath>
#include <optional>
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

double heldWithinReach(double value)
{
    return std::clamp(value, -farthestUnit, farthestUnit);
}

// The page's crop box, which a viewer shows; null for a page the document does not have.
const PDFRectangle* shownBox(PDFDoc* document, int page)
{
    Page* read = page >= 1 && page <= document->getNumPages() ? document->getPage(page) : nullptr;
    return read ? read->getCropBox() : nullptr;
}

QString textOf(const TextWord& word)
{
    const std::unique_ptr<GooString> text(word.getText());
    return QString::fromUtf8(text->c_str(), text->getLength());
}

QString fontNameOf(const TextWord& word)
{
    const GooString* name = word.getFontName(0);
    return name ? QString::fromUtf8(name->c_str(), name->getLength()) : QString();
}

} // namespace

// An empty password opens a file locked for changes alone, as any viewer does.
PopplerRunSource::PopplerRunSource(const QString& path)
    : document(std::make_unique<PDFDoc>(std::make_unique<GooString>(QFile::encodeName(path).toStdString()),
                                        std::optional<GooString>(GooString()),
                                        std::optional<GooString>(GooString())))
{}

PopplerRunSource::~PopplerRunSource() = default;

PdfRunSource::Access PopplerRunSource::access() const
{
    if (!document->isOk())
        return document->getErrorCode() == errEncrypted ? Access::Locked : Access::Unreadable;
    return document->okToCopy() ? Access::Open : Access::CopyForbidden;
}

int PopplerRunSource::pageCount() const
{
    return document->isOk() ? document->getNumPages() : 0;
}

double PopplerRunSource::pageWidth(int page) const
{
    const PDFRectangle* box = document->isOk() ? shownBox(document.get(), page) : nullptr;
    return box ? heldWithinReach(box->x2 - box->x1) : 0;
}

QList<PdfRun> PopplerRunSource::runs(int page) const
{
    QList<PdfRun> result;
    const PDFRectangle* box = document->isOk() ? shownBox(document.get(), page) : nullptr;
    if (!box)
        return result;
    const double height = heldWithinReach(box->y2 - box->y1);
    // poppler's own text pass over the page alone, in its reading order, upright at 72 dots an inch.
    TextOutputDev device(nullptr, false, 0, false, false);
    document->displayPage(&device, page, 72, 72, 0, false, false, false);
    const std::unique_ptr<TextWordList> words(device.makeWordList());
    result.reserve(words->getLength());
    bool spaceBefore = false;
    // Words come in runs of one font and size: the space is looked up where the run changes.
    QString fontName;
    double fontSize = 0;
    double spaceWidth = 0;
    for (int k = 0; k < words->getLength(); ++k) {
        const TextWord& word = *words->get(k);
        const bool spaced = std::exchange(spaceBefore, word.hasSpaceAfter());
        // A word drawn turned on the page as it is shown (a "DRAFT" stamp up the margin) is none of the
        // body's lines, which run upright.
        if (word.getRotation() != 0)
            continue;
        if (QString name = fontNameOf(word); name != fontName || word.getFontSize() != fontSize) {
            fontName = std::move(name);
            fontSize = word.getFontSize();
            spaceWidth = fonts.perEm(fontName) * fontSize;
        }
        double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        word.getBBox(&xMin, &yMin, &xMax, &yMax);
        const PdfRun run{textOf(word), xMin, height - yMax, xMax - xMin, spaceWidth, spaced, yMax - yMin};
        if (isPlaceable(run))
            result.append(run);
    }
    return result;
}
