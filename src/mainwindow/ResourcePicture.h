#pragma once

#include <QString>

#include <memory>

class Picture;

// A picture of the program's resources by its file name ("ball.gif"), read on first use and kept for
// the rest of the run; a picture that cannot be read is a nil-object failure.
std::shared_ptr<Picture> sharedResourcePicture(const QString& fileName);
Picture& resourcePicture(const QString& fileName);
