/*
 * Compares both forms of the decoder, the one returning a new array and the one working in place,
 * with Qt's strict decoding. A list of edge cases comes first, then 5000 generated texts, all
 * through expectAsQt.
 */
#include "platform/Base64.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Qt's own decoder is the reference: the same texts accepted and the same bytes out.
void expectAsQt(const QByteArray& text)
{
    const auto reference = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    const std::optional<QByteArray> decoded = Base64::decode(text);
    ASSERT_EQ(decoded.has_value(), bool(reference)) << text.toStdString();
    // Decoding in place overwrites its argument, so it works on a copy and text stays whole for
    // the messages.
    QByteArray inPlace = text;
    ASSERT_EQ(Base64::decodeInPlace(inPlace), bool(reference)) << text.toStdString();
    // After a refusal only the return value counts; what is left in inPlace is not checked.
    if (decoded) {
        ASSERT_EQ(*decoded, reference.decoded) << text.toStdString();
        ASSERT_EQ(inPlace, reference.decoded) << text.toStdString();
    }
}

TEST(Base64, acceptsAndDecodesExactlyAsQtDoes)
{
    for (const char* text :
         {"",          "QQ",       "QQ=",  "QQ==",     "QUI=", "QUI",   "QUJD",  "QUJDRA",       "QUJDRA==",
          "QUJDRA=",   "Q===",     "QU=J", "QQ=A",     "=QQQ", "QU JD", "QUJ\n", "QUJD\r\n",     "QUJD\nRA==",
          "QUJD RA==", "QUJD-_==", "QR==", "QUJD====", "////", "=",     "====",  "QUJDRA==QQ==", "Q"})
        expectAsQt(text);

    // A fixed seed makes a failing text come up again on the next run.
    std::mt19937 random(64);
    // Mixes valid characters with extra padding, white space, the URL-safe signs and a byte
    // outside ASCII.
    const QByteArray alphabet = "ABCXYZabcxyz0189+/====\n -_\xff";
    for (int round = 0; round < 5000; ++round) {
        QByteArray bytes(std::uniform_int_distribution<int>(0, 40)(random), Qt::Uninitialized);
        for (char& byte : bytes)
            byte = char(random());
        // Mostly real encodings, with and without padding, some with one byte changed.
        QByteArray text =
            bytes.toBase64(round % 2 ? QByteArray::Base64Encoding : QByteArray::OmitTrailingEquals);
        // An empty text is left out because it has no position to pick. Multiples of three are odd
        // and even by turns, so padded and unpadded texts both get changed.
        if (round % 3 == 0 && !text.isEmpty())
            text[std::uniform_int_distribution<int>(0, int(text.size()) - 1)(random)] =
                alphabet.at(std::uniform_int_distribution<int>(0, int(alphabet.size()) - 1)(random));
        expectAsQt(text);
    }
}

} // namespace
