#pragma once

#include <QString>

class Graphics;

namespace UtilityModule {

// The largest text size from startSize down to 1 at which the text fits in the context's width less the
// margin; 1 when none fits. The context is left at the size returned.
int checkWidth(const QString& text, int startSize, int margin, Graphics& g);

} // namespace UtilityModule
