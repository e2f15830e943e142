#pragma once

#include <QString>

#include <memory>

class Picture;

// The pictures the dialogs draw (":/<name>.png" among the built-in art), read on first use and kept for
// the rest of the run. A picture that cannot be read is looked for again at its next use.
class ProjectPictures
{
public:
    // The picture of that name, or nullptr while it cannot be read.
    static std::shared_ptr<Picture> named(const QString& name);

    // Reads from another folder from now on (tests point it at an empty one); forgets what was read.
    static void setSource(const QString& folder);
    // Back to the built-in pictures; forgets what was read.
    static void resetSource();
};
