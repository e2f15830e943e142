#pragma once

#include "output/GatheredText.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The layout lookups every output back end makes on its own gathered text; each back end's module wraps
// them with its own state, page margins and failure trail.
namespace OutputMetrics {

enum class Side
{
    Left,
    Right
};

// The nearest break record at or before position within the count; 1 when there is none.
int lastBreak(const GatheredText& gathered, int position);
// The margin in pixels of the paragraph whose break record is at position: its own margin, else in a
// screenplay its element's, else the page's. 0 for a position outside the records.
int margin(const GatheredText& gathered, int position, Side side, bool script, int pageMargin);

// While one is alive, margin() takes each element margin it has read once from the script's element
// settings and reuses it: a run changes no setting, and reading the setting and its number again on every
// line was a seventh of an HTML build. A margin is still read on first use, so a missing setting fails
// where it failed before. Scopes nest; each holds its own margins.
class ElementMarginsHeld
{
public:
    ElementMarginsHeld();
    ~ElementMarginsHeld();
    ElementMarginsHeld(const ElementMarginsHeld&) = delete;
    ElementMarginsHeld& operator=(const ElementMarginsHeld&) = delete;

    int pixels(int element, Side side);

private:
    ElementMarginsHeld* mOuter;
    // Left and right of each of the eight screenplay elements.
    std::array<std::optional<int>, 16> mPixels;
};

// The leading of the paragraph holding position in records bounded by bound: the line spacing of the
// nearest break at or before it (0 none, 1 half the line height, any other a whole line).
int leading(const QList<charProps>& records, int bound, int position, int lineHeight);

// The height of one line of text in font at size, on a 72-dpi picture.
int textHeight(const QString& font, int size);

// How far a page band reaches past its margin: the band's height when present (none: the band is absent),
// plus the continuation extra of that case when the scene-continuation mark is on.
struct Band
{
    std::optional<int> height;
    int extraWhenPresent = 0;
    int extraWhenAbsent = 0;
    bool absentCounts = false;
    bool continuation = false;
    int margin = 0;
};
int reach(const Band& band);

} // namespace OutputMetrics
