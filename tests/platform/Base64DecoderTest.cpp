/*
 * Holds the decoder to Qt's strict Base64 decoding, first on fixed texts with good and broken
 * padding, then on random bytes encoded by Qt and decoded back.
 */
#include "platform/Base64Decoder.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// What the decoder must match: Qt's strict decoding, refusals included.
std::optional<QByteArray> qtDecode(const QByteArray& text)
{
    // An empty optional stands for a refusal, which keeps it distinct from the empty result of an
    // empty text.
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? std::optional<QByteArray>(*decoded) : std::nullopt;
}

} // namespace

TEST(Base64Decoder, decodesAndRefusesExactlyAsQtsStrictDecoding)
{
    const char* const cases[] = {"",      "QQ==",     "QUI=", "QUJD",     "QUJDRA==", "QQ",      "QUI",
                                 "Q",     "QQ=",      "Q===", "QQ=A",     "=QQQ",     "QU=I",    "QU JD",
                                 "QUJ\n", "QUJD\r\n", "QR==", "QUJD====", "-_-_",     "QUJDRA=", "////"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Base64Decoder::decode(QByteArray(text)), qtDecode(QByteArray(text)));
    }
}

TEST(Base64Decoder, givesBackRandomBytesOfEveryLengthModuloThree)
{
    // The fixed seed gives the same bytes on every run.
    QRandomGenerator random(7);
    // Remainders 1, 2 and 0 by three give two, one and no padding signs, for short and long input
    // alike.
    for (int size : {1, 2, 3, 1000, 1001, 1002}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& b : bytes)
            b = char(random.bounded(256));
        EXPECT_EQ(Base64Decoder::decode(bytes.toBase64()), bytes) << size;
    }
}
