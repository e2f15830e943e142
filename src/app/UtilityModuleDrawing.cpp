/*
 * Tries sizes from startSize downwards, setting each on the context before measuring, and stops at
 * the first that fits.
 */
#include "app/UtilityModuleDrawing.h"

#include "platform/EventYield.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"

namespace UtilityModule {

int checkWidth(const QString& text, int startSize, int margin, Graphics& g)
{
    return withTrail("Utilities.checkWidth", [&] {
        for (int size = startSize; size >= 1; --size) {
            g.TextSize = size;
            yieldToEventLoop();
            if (g.StringWidth(text) <= g.Width() - margin)
                return size;
        }
        // Needed when startSize is below 1, since the loop then sets nothing.
        g.TextSize = 1;
        return 1;
    });
}

} // namespace UtilityModule
