#pragma once

#include <QString>

#include <functional>
#include <optional>

class Graphics;

// Text measures of the self-drawn controls, taken on a graphics in its current font. Tests put in fixed
// measures so that layouts come out exactly as worked out by hand.
namespace ControlText {

double StringWidth(Graphics& g, const QString& text);
// Height of the text wrapped at limit pixels.
double StringHeight(Graphics& g, const QString& text, double limit);
double TextAscent(Graphics& g);

struct Measures
{
    // Width of a text; bold tells the weight the graphics has.
    std::function<double(const QString& text, bool bold)> width;
    double lineHeight = 0;
    double ascent = 0;
};
// nullopt puts the platform's measures back.
void setMeasures(std::optional<Measures> measures);

} // namespace ControlText
