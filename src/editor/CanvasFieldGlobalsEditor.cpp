/*
 * Small helpers behind the shared editor state: page identities, the character list for width
 * tables, the clipboard reset and the codecs for style strings. They hold no state between calls
 * except the last page identity; the rest work on their arguments or on the shared variables.
 */
#include "editor/CanvasFieldGlobalsEditor.h"

#include "editor/ElementTable.h"
#include "platform/FailureTrail.h"

#include <algorithm>

namespace CanvasFieldGlobals {

PageMark generateID()
{
    return withTrail("CanvasFieldGlobals.generateID", [] {
        // Four billion page starts outlast any session; past them the count comes round again.
        static PageMark last = noPageMark;
        // Steps past the two reserved values, also after the count wraps round.
        do
            ++last;
        while (last == noPageMark || last == pageStartPlaceholder);
        return last;
    });
}

void initializeFonts()
{
    withTrail("CanvasFieldGlobals.initializeFonts", [] {
        // Appends 257 entries, so index and code agree only if the list was empty before the call.
        for (char16_t code = 0; code <= 256; ++code)
            fontArray.append(QString(QChar(code)));
    });
}

void resetClipboard()
{
    withTrail("CanvasFieldGlobals.resetClipboard", [] {
        clipProps.clear();
        clipText.clear();
        clipAddedText.clear();
        clipAddedCharacter = false;
        clipAddedLeftBracket = false;
        clipAddedRightBracket = false;
    });
}

int getElementIndex(const QString& letter)
{
    return withTrail("CanvasFieldGlobals.getElementIndex", [&] {
        for (int code = 0; code < ElementTable::elementCount; ++code) {
            if (letter.compare(ElementTable::letter(code), Qt::CaseInsensitive) == 0)
                return code;
        }
        return -1;
    });
}

bool getBoolean(int value)
{
    return value != 0;
}

int getBooleanValue(bool flag)
{
    return flag ? 1 : 0;
}

// Digits past the end read as 0 too: "255128" gives red 255, green 128, blue 0.
ColorValue getColor(QStringView digits)
{
    const auto component = [&](qsizetype from) {
        int value = 0;
        for (qsizetype i = from; i < from + 3; ++i) {
            const int digit = i < digits.size() && digits[i].isDigit() ? digits[i].digitValue() : 0;
            value = value * 10 + std::max(digit, 0);
        }
        return static_cast<ColorValue>(std::min(value, 255));
    };
    return component(0) << 16 | component(3) << 8 | component(6);
}

// The reverse of getColor: red 10, green 128, blue 255 become "010128255".
QString getColorValue(ColorValue colour)
{
    const auto three = [](ColorValue component) {
        return QStringLiteral("%1").arg(component & 255, 3, 10, QLatin1Char('0'));
    };
    return three(colour >> 16) + three(colour >> 8) + three(colour);
}

} // namespace CanvasFieldGlobals
