/*
 * Measures text with the graphics' own font or, while setMeasures has put some in, with fixed
 * measures. The setting is one for the whole program and is looked up at each call, so a change
 * does not reach sizes a caller has already worked out.
 */
#include "controls/ControlText.h"

#include "platform/Graphics.h"

#include <QStringList>

namespace ControlText {

namespace {

std::optional<Measures>& measuresInUse()
{
    static std::optional<Measures> measures;
    return measures;
}

// Lines of a text wrapped at word boundaries, as the platform wraps: a word wider than the limit keeps
// a line of its own.
int wrappedLines(const std::function<double(const QString&)>& width, const QString& text, double limit)
{
    // Starts at 1, so an empty text still takes one line. With 1 pixel per character and a limit
    // of 10, "aaaa bbbb cccc" gives 2: the first two words need 9, all three 14.
    int lines = 1;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && width(candidate) > limit) {
            ++lines;
            line = word;
        } else {
            line = candidate;
        }
    }
    return lines;
}

} // namespace

void setMeasures(std::optional<Measures> measures)
{
    measuresInUse() = std::move(measures);
}

double StringWidth(Graphics& g, const QString& text)
{
    if (const auto& measures = measuresInUse())
        return measures->width(text, g.Bold);
    return g.StringWidth(text);
}

double StringHeight(Graphics& g, const QString& text, double limit)
{
    const double lineHeight = measuresInUse() ? measuresInUse()->lineHeight : g.TextHeight();
    // Measuring through StringWidth lets fixed measures decide the wrapping as well as the line
    // height.
    return lineHeight * wrappedLines([&](const QString& line) { return StringWidth(g, line); }, text, limit);
}

double TextAscent(Graphics& g)
{
    if (const auto& measures = measuresInUse())
        return measures->ascent;
    return g.TextAscent();
}

} // namespace ControlText
