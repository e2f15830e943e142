#pragma once

#include <QString>

class Picture;

// A picture of the program's resources by its file name ("ball.gif"), read on first use and kept for
// the rest of the run; a picture that cannot be read fails.
Picture& resourcePicture(const QString& fileName);
