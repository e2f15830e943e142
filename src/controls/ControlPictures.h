#pragma once

#include <QString>

class Picture;

// The pictures of the self-drawn controls, by the names the controls ask for ("bluetabsmall.gif",
// "OpenDrawer.gif", "radioon.gif", ...). We draw every one of them in code on first use and keep it for the
// rest of the run. An unknown name raises a nil-object failure.
namespace ControlPictures {

Picture& named(const QString& name);

} // namespace ControlPictures
