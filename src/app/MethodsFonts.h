#pragma once

#include <QStringList>

namespace Methods {

// Fills FontsArray from the installed font families (skipping names that begin with "@" or a digit),
// sorts it and sets the positions of the five fonts the defaults look for (-1 when absent).
void fillFontsArray(const QStringList& installedFamilies);

} // namespace Methods
