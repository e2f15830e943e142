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

// Null for a page the document does not have.
Page* pageOf(PDFDoc* document, int number)
{
    return document->isOk() && number >= 1 && number <= document->getNumPages() ? document->getPage(number)
                                                                                : nullptr;
}

// The letters of the words that run the way poppler numbers as rotation (0 left to right, 1 top down, 2
// right to left, 3 bottom up) on the page as displayed.
int lettersTurned(TextWordList& words, int rotation)
{
    int letters = 0;
    for (int k = 0; k < words.getLength(); ++k) {
        if (words.get(k)->getRotation() == rotation)
            letters += words.get(k)->getLength();
    }
    return letters;
}

// poppler's own text pass over the page alone, in its reading order, at 72 dots an inch, turned by the
// page's /Rotate and then by turn more degrees clockwise. The words are the device's: they go first.
struct PageText
{
    TextOutputDev device{nullptr, false, 0, false, false};
    std::unique_ptr<TextWordList> words;

    PageText(PDFDoc* document, int number, int turn)
    {
        document->displayPage(&device, number, 72, 72, turn, false, false, false);
        words = device.makeWordList();
    }
};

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

// A font's descriptor seldom flags its weight: the face's name tells it ("LiberationSans-Bold").
bool isBold(const TextWord& word, const QString& fontName)
{
    const TextFontInfo* font = word.getFontInfo(0);
    return (font != nullptr && font->isBold()) ||
           fontName.contains(QLatin1String("Bold"), Qt::CaseInsensitive);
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

// A page's /Rotate turns it clockwise: the words drawn upright on it run a quarter turn further round
// for each quarter, and turning the display back by as much sets them upright again.
PdfPage PopplerRunSource::page(int number) const
{
    Page* read = pageOf(document.get(), number);
    if (!read)
        return {};
    auto text = std::make_unique<PageText>(document.get(), number, 0);
    const int shown = read->getRotate();
    int turned = shown;
    if (shown != 0 && lettersTurned(*text->words, shown / 90) > lettersTurned(*text->words, 0)) {
        text = std::make_unique<PageText>(document.get(), number, 360 - shown);
        turned = 0;
    }
    const PDFRectangle* box = read->getCropBox();
    const double across = heldWithinReach(box->x2 - box->x1);
    const double down = heldWithinReach(box->y2 - box->y1);
    const bool sideways = turned == 90 || turned == 270;
    return {runsOf(*text->words, sideways ? across : down), sideways ? down : across};
}

// A word turned on the page as read (a "DRAFT" stamp up the margin) is none of the body's lines, which
// run upright.
QList<PdfRun> PopplerRunSource::runsOf(TextWordList& words, double height) const
{
    QList<PdfRun> result;
    result.reserve(words.getLength());
    bool spaceBefore = false;
    // Words come in runs of one font and size: the space and the weight are looked up where the run
    // changes.
    QString fontName;
    double fontSize = 0;
    double spaceWidth = 0;
    bool bold = false;
    for (int k = 0; k < words.getLength(); ++k) {
        const TextWord& word = *words.get(k);
        const bool spaced = std::exchange(spaceBefore, word.hasSpaceAfter());
        if (word.getRotation() != 0)
            continue;
        if (QString name = fontNameOf(word); name != fontName || word.getFontSize() != fontSize) {
            fontName = std::move(name);
            fontSize = word.getFontSize();
            spaceWidth = fonts.perEm(fontName) * fontSize;
            bold = isBold(word, fontName);
        }
        double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        word.getBBox(&xMin, &yMin, &xMax, &yMax);
        const PdfRun run{.text = textOf(word),
                         .x = xMin,
                         .y = height - yMax,
                         .width = xMax - xMin,
                         .spaceWidth = spaceWidth,
                         .spaceBefore = spaced,
                         .height = yMax - yMin,
                         .bold = bold};
        if (isPlaceable(run))
            result.append(run);
    }
    return result;
}
