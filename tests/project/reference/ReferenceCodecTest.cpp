/*
 * Checks the codec for reference files, from raw bytes to outline cells. A file is a row of
 * pieces, each a four-byte big-endian length and its bytes, and the joined bytes are one
 * enciphered text. That text splits into header fields, step cells and a structure part. The tests
 * build such bytes by hand or through encode, then compare full reading, reading of the first
 * piece and reading of a few leading fields, and check that damaged input gives a status and no
 * text.
 */
#include "project/ReferenceCodec.h"

#include "platform/Cipher.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ReferenceCodec;

namespace {

const QString secret = QStringLiteral("2597");

// Puts the byte count before the bytes; three bytes "abc" become 00 00 00 03 and then abc.
QByteArray piece(const QByteArray& bytes)
{
    QByteArray length(4, Qt::Uninitialized);
    qToBigEndian<qint32>(qint32(bytes.size()), length.data());
    return length + bytes;
}

// A length with nothing behind it, for claims that the following bytes do not meet.
QByteArray lengthOnly(qint32 length)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian<qint32>(length, bytes.data());
    return bytes;
}

} // namespace

TEST(ReferenceCodec, ReadsEveryPieceJoinedAndTheLibraryReadsTheFirst)
{
    const QByteArray enciphered = Cipher::Encrypt(QByteArrayLiteral("[3.0][###]<<\t>>Title"), secret, 0);
    // Cuts the enciphered bytes, not the text, so no piece can be read by itself. The division
    // rounds down and the last piece takes the remainder.
    const qsizetype third = enciphered.size() / 3;
    const QByteArray threePieces = QByteArray() + piece(enciphered.left(third)) +
                                   piece(enciphered.mid(third, third)) + piece(enciphered.mid(2 * third));
    const Decoded whole = decodeAll(threePieces, secret);
    EXPECT_EQ(whole.status, Status::Text);
    EXPECT_EQ(whole.text, QStringLiteral("[3.0][###]<<\t>>Title"));
    // The library's single read takes the first piece only, which alone does not decipher.
    EXPECT_EQ(decodeFirst(threePieces, secret).status, Status::Damaged);
    EXPECT_EQ(decodeFirst(encode(QStringLiteral("x"), secret), secret).text, QStringLiteral("x"));
}

TEST(ReferenceCodec, TheLibrarysLeadingFieldsAreThoseOfTheWholeText)
{
    // Multi-byte characters, an invalid byte just before a separator, an empty field, and texts with
    // fewer fields than asked.
    const QByteArray texts[] = {
        QByteArrayLiteral(
            "[3.0][###]<<\t>>T\xC3\xADtulo \xF0\x9F\x8E\xAC<<\t>>A\xE2<<\t>><<\t>>2024<<\t>>User<<\t>>"
            "12<<\t>>rest"),
        QByteArrayLiteral("[3.0]<<\t>>Only"),
        QByteArrayLiteral("one field"),
        QByteArrayLiteral("a<<\t>>b<<\t>>c<<\t>>d<<\t>>e<<\t>>f"),
    };
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.toStdString());
        QByteArray bytes(4, Qt::Uninitialized);
        // Enciphers the raw bytes directly, because encode takes text and could not carry the
        // invalid byte.
        const QByteArray enciphered = Cipher::Encrypt(text, secret, 0);
        qToBigEndian<qint32>(qint32(enciphered.size()), bytes.data());
        bytes += enciphered;
        const QStringList whole = decodeFirst(bytes, secret).text.split(fieldSeparator);
        // Asks for six leading fields. They must equal the first six of the full text even where a
        // broken character stands just before a separator.
        const Decoded leading = decodeFirst(bytes, secret, 6);
        EXPECT_EQ(leading.status, Status::Text);
        const QStringList fields = leading.text.split(fieldSeparator);
        EXPECT_LE(fields.size(), 6);
        // Field 7 is past the limit and must read as empty, even in the first text, which has more
        // fields. Texts with fewer than six fields give empty strings on both sides.
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(field(fields, n), n <= 6 ? field(whole, n) : QString()) << n;
    }
}

TEST(ReferenceCodec, RefusesDamagedLengthsAndTextsThatDoNotDecipher)
{
    const QByteArray good = encode(QStringLiteral("text"), secret);
    // The lengths fail in different ways: below zero, far beyond the data, or cut to two of their
    // four bytes. In the fourth case the first piece is good, yet the whole file is refused. The
    // last two have sound lengths and fail at deciphering.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"negative length", lengthOnly(-5) + QByteArrayLiteral("abcde")},
        {"length past the end", lengthOnly(1 << 30) + QByteArrayLiteral("abc")},
        {"a cut length", QByteArrayLiteral("\0\0")},
        {"a second piece past the end", good + lengthOnly(100)},
        {"another password", encode(QStringLiteral("text"), QStringLiteral("1111"))},
        {"not enciphered", piece(QByteArrayLiteral("[3.0][###]"))},
    };
    for (const auto& c : damaged) {
        EXPECT_EQ(decodeAll(c.bytes, secret).status, Status::Damaged) << c.name;
        // No partial text may come out of a damaged file, not even from its good first piece.
        EXPECT_TRUE(decodeAll(c.bytes, secret).text.isEmpty()) << c.name;
    }
    EXPECT_EQ(decodeFirst(lengthOnly(-1), secret).status, Status::Damaged);
    EXPECT_EQ(decodeFirst(QByteArray(lengthOnly(50) + QByteArrayLiteral("ab")), secret).status,
              Status::Damaged);
    // No bytes at all is the empty text, not a damaged file.
    EXPECT_EQ(decodeAll({}, secret).status, Status::Text);
    EXPECT_EQ(decodeFirst({}, secret).status, Status::Text);
}

TEST(ReferenceCodec, ReadsRegularFilesOnlyFollowingLinks)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("codec-files"));
    const QString file = folder + QStringLiteral("/a.slr");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("bytes");
    out.close();
    // The link counts as a regular file because its target is one.
    ASSERT_TRUE(QFile::link(file, folder + QStringLiteral("/link.slr")));
    const QString fifo = folder + QStringLiteral("/pipe.slr");
    // Opening a pipe for reading waits for a writer, and none comes here. A reader that did not
    // check the kind of file first would hang the test.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);

    EXPECT_EQ(readRegularFile(file), QByteArrayLiteral("bytes"));
    EXPECT_EQ(readRegularFile(folder + QStringLiteral("/link.slr")), QByteArrayLiteral("bytes"));
    // A pipe, a folder and a missing file give the same empty result; the caller sees no
    // difference between them.
    EXPECT_TRUE(readRegularFile(fifo).isEmpty());
    EXPECT_TRUE(readRegularFile(folder).isEmpty());
    EXPECT_TRUE(readRegularFile(folder + QStringLiteral("/gone.slr")).isEmpty());
}

TEST(ReferenceCodec, RandomOutlinesComeBackCellForCell)
{
    // With a fixed seed the outlines are the same on each run.
    QRandomGenerator random(36);
    const QList<QString> pieces{QStringLiteral("a"),          QStringLiteral("\r"), QStringLiteral("\t"),
                                QStringLiteral("\U0001F3AC"), QStringLiteral("é"),  QStringLiteral(" "),
                                QStringLiteral("<<"),         QStringLiteral("!!")};
    const auto cell = [&] {
        QString text;
        const int length = int(random.bounded(6));
        for (int i = 0; i < length; ++i)
            text += pieces.at(int(random.bounded(pieces.size())));
        // A cell never holds a whole separator: the format cannot carry one.
        text.replace(fieldSeparator, QStringLiteral("x")).replace(partSeparator, QStringLiteral("y"));
        return text;
    };
    // Each round has 0 to 4 steps, so an outline with a header and no steps can be drawn too.
    for (int round = 0; round < 20; ++round) {
        Outline outline;
        for (int n = 0; n < headerFields; ++n)
            outline.header << cell();
        const int steps = int(random.bounded(5));
        for (int s = 0; s < steps; ++s) {
            QStringList cells;
            for (int c = 0; c < stepCells; ++c)
                cells << cell();
            outline.steps << cells;
        }
        outline.structure = QStringLiteral("Act 1\tBeginning");
        const Decoded decoded = decodeAll(encode(compose(outline), secret), secret);
        // Stops at a failed read, since comparing fields of an empty text would only bury the
        // cause.
        ASSERT_EQ(decoded.status, Status::Text);
        const QStringList fields = decoded.text.split(fieldSeparator);
        for (int n = 1; n <= headerFields; ++n)
            ASSERT_EQ(field(fields, n), outline.header.at(n - 1)) << "round " << round << " field " << n;
        // Fields count from 1 and the steps follow the header without a gap. With 21 header fields
        // and 8 cells to a step, cell 2 of step 1, both from 0, is field 21 + 8 + 2 + 1 = 32.
        for (int s = 0; s < steps; ++s)
            for (int c = 0; c < stepCells; ++c)
                ASSERT_EQ(field(fields, headerFields + s * stepCells + c + 1), outline.steps[s][c]);
        // Takes the text after the first part separator, up to a second one if there is any.
        EXPECT_EQ(decoded.text.section(partSeparator, 1, 1), outline.structure);
    }
}
