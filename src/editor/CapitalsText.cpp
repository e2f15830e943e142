/*
 * Uppercases each UTF-16 unit in place; surrogate halves pass through unchanged.
 */
#include "editor/CapitalsText.h"

namespace CapitalsText {

QString keepingLength(const QString& text)
{
    QString capitals = text;
    for (QChar& c : capitals)
        c = c.toUpper();
    return capitals;
}

} // namespace CapitalsText
