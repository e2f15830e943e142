/*
 * Turns the formats kept on break records into pixel distances, and measures text lines and page
 * bands. margin expects the position of a break record, which lastBreak finds, while leading
 * searches backwards by itself from any position. A live ElementMarginsHeld is reached through
 * heldMargins, so margin uses its cache without being handed it.
 */
#include "output/OutputMetrics.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "output/GatheredText.h"
#include "output/OutputHost.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <algorithm>
#include <array>

namespace OutputMetrics {

namespace {

// Indexed by a format's element number; with "LM" or "RM" added it forms the setting's key, so
// element 1 on the left reads "SlugLM".
constexpr std::array<const char*, 8> elementKeys{"General",       "Slug",     "Action",     "Character",
                                                 "Parenthetical", "Dialogue", "Transition", "Shot"};

// Inches to whole pixels, the fraction dropped: "2.40" is 172, never 173.
int inchesToPixels(const QString& inches)
{
    return NumberText::toInt32(NumberText::val(inches) * CanvasFieldGlobals::screenDPI);
}

bool knownElement(int element)
{
    return element >= 0 && element < static_cast<int>(elementKeys.size());
}

QString elementMargin(int element, Side side)
{
    // The index is not checked here: margin tests knownElement first, and
    // ElementMarginsHeld::pixels fails on its own array before reaching this.
    const QString key = QLatin1String(elementKeys[element]) +
                        (side == Side::Left ? QLatin1String("LM") : QLatin1String("RM"));
    return OutputHost::scriptField().elementDict.Value(key).toString();
}

int elementMarginPixels(int element, Side side)
{
    return inchesToPixels(elementMargin(element, side));
}

// The innermost live scope, or null, in which case margin reads the settings each time.
ElementMarginsHeld* heldMargins = nullptr;

// A count beyond the records is a run that set it from another text.
const charProps& recordAt(const GatheredText& gathered, int position)
{
    if (position > gathered.upperBound())
        throw RuntimeException::nilObject(QStringLiteral("record %1").arg(position));
    return gathered.props.at(position);
}

} // namespace

int lastBreak(const GatheredText& gathered, int position)
{
    // Record 0 is never examined, and a position of 0 gives 1 straight away.
    for (int p = std::min(position, gathered.propsCount); p >= 1; --p)
        if (recordAt(gathered, p).isLineBreak)
            return p;
    return 1;
}

int margin(const GatheredText& gathered, int position, Side side, bool script, int pageMargin)
{
    if (!gathered.holdsParagraphFormat(position))
        return 0;
    const CharFormats::Entry& format = gathered.paragraphFormatOn(position);
    const QString& own = side == Side::Left ? format.LM : format.RM;
    // Compared as text, so "0" is an own margin of no pixels and does not fall through to the
    // element or page.
    if (own != QLatin1String("0.00"))
        return inchesToPixels(own);
    if (!script)
        return pageMargin;
    if (!knownElement(format.element))
        return 0;
    return heldMargins ? heldMargins->pixels(format.element, side)
                       : elementMarginPixels(format.element, side);
}

ElementMarginsHeld::ElementMarginsHeld() : mOuter(heldMargins)
{
    // Scopes form a stack through mOuter, so they must end in reverse order of creation, as local
    // variables do.
    heldMargins = this;
}

ElementMarginsHeld::~ElementMarginsHeld()
{
    heldMargins = mOuter;
}

int ElementMarginsHeld::pixels(int element, Side side)
{
    // Two slots per element, left first: element 3 on the right is slot 7.
    std::optional<int>& held = mPixels.at(element * 2 + (side == Side::Left ? 0 : 1));
    // An empty optional means not yet read, which keeps a genuine margin of 0 from being read
    // again.
    if (!held)
        held = elementMarginPixels(element, side);
    return *held;
}

int leading(const QList<charProps>& records, int bound, int position, int lineHeight)
{
    if (position > bound)
        return 0;
    for (int p = position; p >= 1; --p) {
        const charProps& record = requireObject(p < records.size() ? &records.at(p) : nullptr, "record");
        if (!record.isLineBreak)
            continue;
        const float spacing = paragraphFormatKeptOn(record).linespacing;
        if (spacing == 0)
            return 0;
        // Integer division: a line height of 15 gives a leading of 7.
        return spacing == 1 ? lineHeight / 2 : lineHeight;
    }
    return 0;
}

int textHeight(const QString& font, int size)
{
    // One pixel is enough, as the picture is only measured on and never drawn to.
    Picture scratch(1, 1);
    Graphics& g = scratch.graphics();
    g.TextFont = font;
    g.TextSize = size;
    return NumberText::toInt32(g.TextHeight());
}

int reach(const Band& band)
{
    if (!band.height && !band.absentCounts)
        return 0;
    const int extra = band.height ? band.extraWhenPresent : band.extraWhenAbsent;
    // A present band of 50 with an extra of 12 and a margin of 40 reaches 22 with the mark on, 10
    // without. An absent band starts from 0 and has only its own extra to exceed the margin.
    const int h = band.height.value_or(0) + (band.continuation ? extra : 0);
    return h > band.margin ? h - band.margin : 0;
}

} // namespace OutputMetrics
