#pragma once

#include <QColor>

#include <memory>

class Picture;

// Turns a picture about its centre. A right angle exchanges width and height; any other angle grows the
// picture to hold the turned one, the uncovered corners in the background colour.
class RotateEffect
{
public:
    // The source turned by angle degrees, positive clockwise; method 1 smooths the edges, 0 keeps the
    // nearest pixel. Never null.
    std::shared_ptr<Picture> Apply(Picture& source, double angle, const QColor& backColor, int method) const;
};
