#pragma once

#include <QImage>
#include <QString>

// The help dialogs' pictures by name ("OSIcon64x64"). A picture is read on its first use and kept for
// the rest of the run; one that cannot be read gives a null image and is looked for again next time, so
// a dialog still works without it.
namespace ProjectPictures {

QImage named(const QString& name);

// The folder the pictures are read from, the built-in art by default; an empty folder for tests leaves
// every picture missing. Forgets the pictures read so far.
void setSource(const QString& folder);
void resetSource();

} // namespace ProjectPictures
