#include "platform/Base64Decoder.h"

#include <array>

namespace {

constexpr qint8 invalid = -1;

constexpr std::array<qint8, 256> alphabetValues()
{
    std::array<qint8, 256> values{};
    values.fill(invalid);
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(alphabet[i])] = static_cast<qint8>(i);
    return values;
}

constexpr std::array<qint8, 256> values = alphabetValues();

int valueOf(char c)
{
    return values[static_cast<unsigned char>(c)];
}

// Whole groups of four characters with at most two '=' at the end: the text Qt decodes without a
// special case. Anything else goes to Qt, so its rules for the odd cases hold unchanged.
std::optional<QByteArray> decodePadded(QByteArrayView text)
{
    const qsizetype size = text.size();
    if (size % 4 != 0)
        return std::nullopt;
    qsizetype padding = 0;
    while (padding < 2 && padding < size && text[size - 1 - padding] == '=')
        ++padding;
    QByteArray out(size / 4 * 3, Qt::Uninitialized);
    char* to = out.data();
    const char* from = text.data();
    const qsizetype groups = size / 4;
    for (qsizetype g = 0; g < groups; ++g, from += 4) {
        const bool last = g == groups - 1;
        const int a = valueOf(from[0]);
        const int b = valueOf(from[1]);
        const int c = last && padding == 2 ? 0 : valueOf(from[2]);
        const int d = last && padding >= 1 ? 0 : valueOf(from[3]);
        if ((a | b | c | d) < 0)
            return std::nullopt;
        const quint32 bits = quint32(a) << 18 | quint32(b) << 12 | quint32(c) << 6 | quint32(d);
        *to++ = char(bits >> 16);
        *to++ = char(bits >> 8);
        *to++ = char(bits);
    }
    out.truncate(out.size() - padding);
    return out;
}

} // namespace

std::optional<QByteArray> Base64Decoder::decode(QByteArrayView text)
{
    if (std::optional<QByteArray> fast = decodePadded(text))
        return fast;
    auto decoded =
        QByteArray::fromBase64Encoding(text.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(*decoded);
}
