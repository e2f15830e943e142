/*
 * Round trips and refusals of the password-and-offset cipher. Encrypt gives Base64 text, and
 * Decrypt and DecryptInPlace must both turn it back into the same bytes. Decrypt answers with an
 * optional and DecryptInPlace with a bool while it rewrites its argument, so the failure cases put
 * each text through both.
 */
#include "platform/Cipher.h"

#include <gtest/gtest.h>

TEST(Cipher, decryptGivesBackExactlyWhatWasEnciphered)
{
    // The length is given because the text holds a NUL at index 10, where a plain C string would
    // end; the last four of the 20 bytes are one UTF-8 character.
    const QByteArray plain = QByteArray("line\r<<\t>>\0tail \xF0\x9F\x8E\xAC", 20);
    const QByteArray sealed = Cipher::Encrypt(plain, QStringLiteral("7159"), 0);
    EXPECT_FALSE(sealed.contains('<') || sealed.contains('\t') || sealed.contains('>'));
    EXPECT_EQ(Cipher::Decrypt(sealed, QStringLiteral("7159"), 0), plain);
    EXPECT_EQ(Cipher::Decrypt(Cipher::Encrypt({}, QStringLiteral("7159"), 0), QStringLiteral("7159"), 0),
              QByteArray());
}

// The in-place decipher walks the text a slice at a time: sizes around the keystream's 64-byte blocks and
// the slice's 64 KB.
TEST(Cipher, decryptInPlaceGivesBackWhatDecryptDoesAtEverySize)
{
    for (const qsizetype size : {0, 1, 15, 16, 17, 63, 64, 65, 65535, 65536, 65537, 200001}) {
        SCOPED_TRACE(size);
        QByteArray plain(size, Qt::Uninitialized);
        // i * 7 alone repeats every 256 bytes; i / 251 makes the pattern drift, so byte 65536 is 5
        // where byte 0 is 0, and a slice deciphered from the wrong place shows.
        for (qsizetype i = 0; i < size; ++i)
            plain[i] = char(i * 7 + i / 251);
        QByteArray text = Cipher::Encrypt(plain, QStringLiteral("7159"), 3);
        ASSERT_TRUE(Cipher::DecryptInPlace(text, QStringLiteral("7159"), 3));
        EXPECT_EQ(text, plain);
    }
}

TEST(Cipher, eachCallTakesAFreshNonce)
{
    EXPECT_NE(Cipher::Encrypt("same", QStringLiteral("7159"), 0),
              Cipher::Encrypt("same", QStringLiteral("7159"), 0));
}

TEST(Cipher, anythingButTheRightKeyAndIntactTextFails)
{
    const QByteArray sealed = Cipher::Encrypt("the body", QStringLiteral("7159"), 0);
    // Decoded first, so that the changed bit lies in the sealed bytes and the text stays valid
    // Base64.
    QByteArray flipped = QByteArray::fromBase64(sealed);
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 1);
    const struct
    {
        const char* name;
        QByteArray text;
        QString password;
        int offset;
    } cases[] = {
        {"other password", sealed, QStringLiteral("7160"), 0},
        {"other offset", sealed, QStringLiteral("7159"), 1},
        {"one bit changed", flipped.toBase64(), QStringLiteral("7159"), 0},
        {"cut short", sealed.left(sealed.size() - 8), QStringLiteral("7159"), 0},
        {"not Base64", "plain text!", QStringLiteral("7159"), 0},
        {"empty", QByteArray(), QStringLiteral("7159"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Cipher::Decrypt(c.text, c.password, c.offset).has_value());
        QByteArray inPlace = c.text;
        EXPECT_FALSE(Cipher::DecryptInPlace(inPlace, c.password, c.offset));
    }
}
