#pragma once

#include <QDir>

// The seeds of the output settings' harnesses (headerfooter, exportoptions, pagelayout, outputprefs),
// each in the folder of its name under root.
namespace OutputSeeds {

void write(const QDir& root);

} // namespace OutputSeeds
