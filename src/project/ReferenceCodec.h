#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// The reference outline file (".slr") both ways, free of any window: big-endian 32-bit lengths, each
// followed by that many bytes of enciphered text. The reader joins every piece; the library reads the
// first; the writer writes one.
namespace ReferenceCodec {

inline const QString fieldSeparator = QStringLiteral("<<\t>>");
inline const QString partSeparator = QStringLiteral("!!\t!!");
// Header fields before the first step, and cells per step.
constexpr int headerFields = 21;
constexpr int stepCells = 8;
// A step count beyond the steps the text holds by more than this is a damaged file.
constexpr int stepOvershootLimit = 10000;

// The program's one resource password setting, shared with the spelling dictionary and the thesaurus.
QString password();

enum class Status
{
    Text,    // the deciphered text, possibly empty (no file, unreadable, nothing stored)
    Damaged, // a length below 0 or past the end, or a text that does not decipher
};

struct Decoded
{
    Status status = Status::Text;
    QString text;
};

// Every piece, joined, then deciphered. No bytes at all is the empty text.
Decoded decodeAll(QByteArrayView fileBytes, const QString& password);
// The first piece alone, deciphered (the library's read of the header). With a count of fields, the text
// ends before the separator that closes field `fields`, the rest never converted.
Decoded decodeFirst(QByteArrayView fileBytes, const QString& password, int fields = -1);
// One piece holding the enciphered text.
QByteArray encode(const QString& text, const QString& password);

// The bytes of a regular file (links followed), or nothing: a missing path, a folder, a pipe or a failed
// read give the empty array, never a part of the file.
QByteArray readRegularFile(const QString& path);

// Field n (from 1) of the text cut at every field separator; the empty text beyond the last.
QString field(const QStringList& fields, int n);

// A reference outline in its parts, for the writer and for tests.
struct Outline
{
    QStringList header;       // fields 1 to 21
    QList<QStringList> steps; // eight cells each
    QString structure;        // the PowerView structure
};

// The whole text: every header field and step cell followed by the field separator, then the part
// separator and the structure.
QString compose(const Outline& outline);

// The header field 1 of this version.
inline const QString versionHeader = QStringLiteral("[3.0][###][Storyloom Software]");

} // namespace ReferenceCodec
