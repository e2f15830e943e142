#include "platform/Base64.h"

#include <array>

namespace Base64 {
namespace {

// The six-bit value of each byte, -1 for a byte outside the alphabet.
constexpr std::array<qint8, 256> values = [] {
    std::array<qint8, 256> table{};
    table.fill(-1);
    for (int i = 0; i < 26; ++i) {
        table['A' + i] = qint8(i);
        table['a' + i] = qint8(26 + i);
    }
    for (int i = 0; i < 10; ++i)
        table['0' + i] = qint8(52 + i);
    table['+'] = 62;
    table['/'] = 63;
    return table;
}();

// Whether the "=" at position at may stand there: one or two of them closing a text whose length is a
// multiple of four.
bool paddingAt(const uchar* text, qsizetype size, qsizetype at)
{
    const qsizetype left = size - at;
    return size % 4 == 0 && left <= 2 && (left == 1 || text[at + 1] == '=');
}

// Decodes size characters at in into out, which may be in itself: three bytes are written only after the
// four characters they come from were read. The count written, or -1 for a text decode refuses.
qsizetype decodeInto(const uchar* in, qsizetype size, char* out)
{
    char* written = out;
    qsizetype at = 0;
    for (; at + 4 <= size; at += 4) {
        const int a = values[in[at]], b = values[in[at + 1]], c = values[in[at + 2]], d = values[in[at + 3]];
        if ((a | b | c | d) < 0)
            break;
        const quint32 group = quint32(a) << 18 | quint32(b) << 12 | quint32(c) << 6 | quint32(d);
        *written++ = char(group >> 16);
        *written++ = char(group >> 8);
        *written++ = char(group);
    }
    // The rest a character at a time, from the start of a group: a short last group, padding or a fault.
    quint32 bits = 0;
    int pending = 0;
    for (; at < size; ++at) {
        const int value = values[in[at]];
        if (value < 0) {
            if (in[at] != '=' || !paddingAt(in, size, at))
                return -1;
            continue;
        }
        bits = bits << 6 | quint32(value);
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            *written++ = char(bits >> pending);
            bits &= (1u << pending) - 1;
        }
    }
    return written - out;
}

} // namespace

std::optional<QByteArray> decode(QByteArrayView text)
{
    QByteArray out(text.size() * 3 / 4, Qt::Uninitialized);
    const qsizetype written =
        decodeInto(reinterpret_cast<const uchar*>(text.data()), text.size(), out.data());
    if (written < 0)
        return std::nullopt;
    out.truncate(written);
    return out;
}

bool decodeInPlace(QByteArray& text)
{
    char* data = text.data();
    const qsizetype written = decodeInto(reinterpret_cast<const uchar*>(data), text.size(), data);
    if (written < 0)
        return false;
    text.truncate(written);
    return true;
}

} // namespace Base64
