#pragma once

#include <QColor>
#include <QString>

#include <memory>

class Picture;

// The pictures of the main window's toolbars.
namespace ToolbarPictures {

// A button picture of the program's resources ("newdoc.gif"), read once and then kept; one picture serves
// as icon and mask, large and small. A picture that cannot be read is a nil-object failure.
std::shared_ptr<Picture> named(const QString& fileName);
// A new 16 x 16 picture: a square of the colour inside a one-pixel transparent border.
std::shared_ptr<Picture> swatch(const QColor& colour);

} // namespace ToolbarPictures
