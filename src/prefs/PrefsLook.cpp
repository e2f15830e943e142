/*
 * Supplies the font and the size rows that the preferences pages share.
 */
#include "prefs/PrefsLook.h"

namespace PrefsLook {

QFont systemFont(int size)
{
    QFont font;
    // Qt accepts only pixel sizes above 0, so 0 skips the call.
    if (size > 0)
        font.setPixelSize(size);
    return font;
}

const QStringList& pointSizes()
{
    // "12" must stay at index 4, which twelvePointRow names.
    static const QStringList sizes = {
        QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
        QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
        QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"),
    };
    return sizes;
}

} // namespace PrefsLook
