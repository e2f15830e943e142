/*
 * Answers how wide a character is, from one list per style for codes below 257 and from a hash for
 * higher ones. reset comes first and takes the measuring function, then append fills a style's
 * list in ascending code order; width measures and caches higher characters on demand. onGraphics
 * and onPicture make such measuring functions, the second by handing the first a picture it owns.
 */
#include "output/WidthTables.h"

#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <memory>
#include <utility>

void WidthTables::reset(Measure measureWide)
{
    for (QList<double>& entries : mTables) {
        entries.clear();
        entries.reserve(tableSize);
        // Takes index 0, so the first append after a reset lands on code 1 and the 65th on code
        // 65, "A".
        entries.append(0);
    }
    // These widths came from the previous measure and would otherwise keep answering for the new
    // one.
    mWide.clear();
    mMeasureWide = std::move(measureWide);
}

void WidthTables::append(int style, double width)
{
    mTables.at(style).append(width);
}

double WidthTables::width(const QString& text, qsizetype index, int style)
{
    const QChar c = text.at(index);
    const QList<double>& entries = mTables.at(style);
    if (c.unicode() < tableSize)
        return c.unicode() < entries.size() ? entries.at(c.unicode()) : 0;
    if (c.isLowSurrogate() || !mMeasureWide)
        return 0;
    const bool pair = c.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate();
    const char32_t code = pair ? QChar::surrogateToUcs4(c, text.at(index + 1)) : c.unicode();
    // Style in the upper 32 bits, code in the lower: U+0416 in style 2 gives 0x200000416.
    const quint64 key = quint64(style) << 32 | code;
    if (const auto known = mWide.constFind(key); known != mWide.constEnd())
        return *known;
    return *mWide.insert(key, mMeasureWide(text.mid(index, pair ? 2 : 1), style));
}

double WidthTables::widthAt(const QString& text, const QList<charProps>& records, int bound, int position)
{
    if (position < 1 || position > bound || position > text.size() || position >= records.size())
        return 0;
    // Text counts from 0 but records from 1: position 5 reads text.at(4) in the style of
    // records.at(5).
    return width(text, position - 1, widthTableStyle(records.at(position)));
}

void WidthTables::setStyle(Graphics& g, int style)
{
    g.Bold = style == 1 || style == 3;
    g.Italic = style == 2 || style == 3;
    g.Underline = style == 3;
}

WidthTables::Measure WidthTables::onGraphics(std::function<Graphics&()> graphics, const QString& font,
                                             double size)
{
    return [graphics = std::move(graphics), font, size](const QString& character, int style) {
        Graphics& g = graphics();
        const QString keptFont = std::exchange(g.TextFont, font);
        const double keptSize = std::exchange(g.TextSize, size);
        const bool keptBold = g.Bold;
        const bool keptItalic = g.Italic;
        const bool keptUnderline = g.Underline;
        setStyle(g, style);
        const double measured = NumberText::toInt32(g.StringWidth(character));
        g.TextFont = keptFont;
        g.TextSize = keptSize;
        g.Bold = keptBold;
        g.Italic = keptItalic;
        g.Underline = keptUnderline;
        return measured;
    };
}

WidthTables::Measure WidthTables::onPicture(const QString& font, double size)
{
    // Shared, because std::function needs a copyable callable; the picture lives as long as any
    // copy of the measure.
    auto picture = std::make_shared<Picture>(1, 1);
    return onGraphics([picture]() -> Graphics& { return picture->graphics(); }, font, size);
}
