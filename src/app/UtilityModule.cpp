/*
 * Gives the text back unchanged, an empty one included.
 */
#include "app/UtilityModule.h"

namespace UtilityModule {

QString convertText(const QString& text)
{
    return text;
}

} // namespace UtilityModule
