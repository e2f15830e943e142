/*
 * Converts a reference file between its bytes and its text. The bytes hold enciphered UTF-8 behind
 * a four-byte big-endian length; decodeAll has ProjectCodec::joinPairs gather them, while
 * decodeFirst takes the first block alone, and both end in decipher. In the other direction
 * compose lays out the text and encode enciphers it under the same offset.
 */
#include "project/ReferenceCodec.h"

#include "platform/Cipher.h"
#include "project/ProjectCodec.h"
#include "text/SpellingModule.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

constexpr int cipherOffset = 0;

// The text of the first `fields` fields of the deciphered bytes (all of it for -1), converted alone: the
// separator is ASCII, so cutting the bytes before converting them gives the text a whole conversion would.
QString leadingText(const QByteArray& plain, int fields)
{
    // With a one-byte separator shown as |, two fields of "ab|c|d" move end to 2, then 4, giving
    // "ab|c" without the closing separator. Text with fewer separators than asked for comes back
    // whole.
    qsizetype end = fields < 0 ? plain.size() : 0;
    const QByteArray separator = ReferenceCodec::fieldSeparator.toLatin1();
    for (int n = 0; n < fields; ++n) {
        const qsizetype at = plain.indexOf(separator, n == 0 ? 0 : end + separator.size());
        if (at < 0)
            return QString::fromUtf8(plain);
        end = at;
    }
    return QString::fromUtf8(plain.constData(), end);
}

ReferenceCodec::Decoded decipher(QByteArrayView enciphered, const QString& password, int fields = -1)
{
    // Nothing to decipher is not damage: the default result is returned, also for a first block of
    // length 0.
    if (enciphered.isEmpty())
        return {};
    const std::optional<QByteArray> plain = Cipher::Decrypt(enciphered, password, cipherOffset);
    if (!plain)
        return {ReferenceCodec::Status::Damaged, {}};
    return {ReferenceCodec::Status::Text, leadingText(*plain, fields)};
}

} // namespace

QString ReferenceCodec::password()
{
    return SpellingModule::resourcePassword();
}

ReferenceCodec::Decoded ReferenceCodec::decodeAll(QByteArrayView fileBytes, const QString& password)
{
    QByteArray joined;
    if (!ProjectCodec::joinPairs(fileBytes, joined))
        return {Status::Damaged, {}};
    return decipher(joined, password);
}

ReferenceCodec::Decoded ReferenceCodec::decodeFirst(QByteArrayView fileBytes, const QString& password,
                                                    int fields)
{
    if (fileBytes.isEmpty())
        return {};
    if (fileBytes.size() < 4)
        return {Status::Damaged, {}};
    const qint32 length = qFromBigEndian<qint32>(fileBytes.data());
    // Subtracting from the size, not adding to the length, cannot overflow. In a 10-byte file a
    // length of 6 passes and 7 is damaged; bytes after the block are ignored.
    if (length < 0 || length > fileBytes.size() - 4)
        return {Status::Damaged, {}};
    return decipher(fileBytes.sliced(4, length), password, fields);
}

QByteArray ReferenceCodec::encode(const QString& text, const QString& password)
{
    const QByteArray enciphered = Cipher::Encrypt(text.toUtf8(), password, cipherOffset);
    QByteArray bytes(4, '\0');
    // The prefix counts enciphered bytes, not characters, and must fit a qint32.
    qToBigEndian<qint32>(qint32(enciphered.size()), bytes.data());
    return bytes + enciphered;
}

QByteArray ReferenceCodec::readRegularFile(const QString& path)
{
    // A pipe or a device would block or never end: only a regular file is read.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // A read that broke off partway yields nothing rather than a truncated file; callers see the
    // same empty result for an empty file.
    if (file.error() != QFileDevice::NoError)
        return {};
    return bytes;
}

QString ReferenceCodec::field(const QStringList& fields, int n)
{
    // Fields count from 1: n = 1 reads index 0, and 0 or a number past the end gives a null
    // string.
    return n >= 1 && n <= fields.size() ? fields.at(n - 1) : QString();
}

// value() pads short lists with empty strings and the loops drop extras, so each step always fills
// exactly stepCells places.
QString ReferenceCodec::compose(const Outline& outline)
{
    QString text;
    for (int n = 0; n < headerFields; ++n)
        text += outline.header.value(n) + fieldSeparator;
    for (const QStringList& step : outline.steps)
        for (int cell = 0; cell < stepCells; ++cell)
            text += step.value(cell) + fieldSeparator;
    return text + partSeparator + outline.structure;
}
