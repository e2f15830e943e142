/*
 * Decides for each character whether an RTF document can hold it directly or needs a Unicode
 * escape. The constructor fixes the code page number and whether only ASCII may pass; append then
 * asks writesAsItself, which remembers the encoder's answers.
 */
#include "output/RtfCodePage.h"

#include "app/UtilityModule.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

bool isDoubleByte(int codePage)
{
    static constexpr std::array doubleByte{932, 936, 949, 950, 1361};
    return std::find(doubleByte.begin(), doubleByte.end(), codePage) != doubleByte.end();
}

void appendUnicodeEscape(QString& out, QChar unit)
{
    out += QLatin1String("\\u");
    // RTF takes the number as signed 16-bit, so U+FF21 (65313) is written as -223.
    out += QString::number(static_cast<std::int16_t>(unit.unicode()));
    out += u'?';
}

} // namespace

RtfCodePage RtfCodePage::fromPreferences()
{
    const TextEncoding chosen = UtilityModule::GetTextEncodingFromCodePage(QString(), 0);
    return RtfCodePage(chosen.codePage() != 0 ? chosen : TextEncoding(TextEncoding::Id::MacRoman));
}

RtfCodePage::RtfCodePage(const TextEncoding& encoding) : mEncoding(encoding), mNumber(encoding.codePage())
{
    // Without a Mac Roman converter the document still declares Mac Roman, written in ASCII alone.
    if (mNumber == 0)
        mNumber = 10000;
    // Tests the encoding's own number, since mNumber has already been replaced by 10000 when that
    // was 0.
    mAsciiOnly = isDoubleByte(mNumber) || encoding.codePage() == 0;
}

qsizetype RtfCodePage::append(QString& out, QStringView text, qsizetype at)
{
    // An unpaired surrogate counts as one unit and is escaped alone.
    const qsizetype length =
        text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
    const QStringView character = text.mid(at, length);
    if (writesAsItself(character)) {
        out += character;
        return length;
    }
    for (const QChar unit : character)
        appendUnicodeEscape(out, unit);
    return length;
}

bool RtfCodePage::writesAsItself(QStringView character)
{
    const char16_t first = character.front().unicode();
    if (first < 0x80)
        return true;
    if (mAsciiOnly || character.size() > 1 || QChar::isSurrogate(first))
        return false;
    // One code unit is enough as a key because pairs and surrogates have already been turned away,
    // and the encoding does not change during the object's life.
    const auto known = mKnown.constFind(first);
    if (known != mKnown.constEnd())
        return *known;
    return *mKnown.insert(first, mEncoding.canEncode(character));
}
