#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The project file's byte layout, both ways, free of any window: length-and-text pairs, the open
// header, the refuse list and the enciphered body of SEP-separated sections (legacy files: plain
// fields). Decoding changes nothing and refuses a file before anyone empties the open project for it.
namespace ProjectCodec {

// The field separator of project files, reference outlines and templates.
inline const QString SEP = QStringLiteral("<<\t>>");
// The versions that must not open the files this program writes.
inline const QString refuseList = QStringLiteral("[1.0][1.1][2.0]");
// The cipher's offset for the body, and the password a project file is written with unless the
// preference "ProjectPassword" names another.
constexpr int cipherOffset = 0;
inline const QString defaultPassword = QStringLiteral("7159");

// The password of the preference store (ProjectCodecPassword.cpp, the one part that reads preferences).
QString password();

struct Version
{
    int major = 0;
    int minor = 0;
    int bug = 0;

    // The running program's version.
    static Version running();
    // "3.1.2".
    QString text() const;
    // Files of a major version below 3 hold plain fields, not an enciphered body.
    bool isLegacy() const { return major < 3; }
    friend bool operator==(const Version&, const Version&) = default;
};

// "[3.1.2][***][MAC][Storyloom Software]"; each number is one digit, since readers take the version
// from single characters of the header.
QString headerField(const Version& version);

// The plain body: the sections joined by SEP, no SEP after the last.
QString joinSections(const QStringList& sections);

// A whole project file: one pair of a big-endian 32-bit byte length and the file text (header, refuse
// list and the enciphered body, joined by SEP).
QByteArray encode(const QStringList& sections, const Version& version, const QString& password);

// The file texts of every length-and-text pair, joined as bytes; false when a length does not fit the
// bytes left (a damaged or cut file).
bool joinPairs(QByteArrayView fileBytes, QByteArray& joined);

// The version a header names: the digits at its characters 2, 4 and 6, or, when the second character's
// value is 2 or lower, that value alone as the major version.
Version headerVersion(const QString& header);

enum class Refusal
{
    None,
    // Unreadable: lengths that do not fit, no "[***]" in the header, or a body that fails to decipher.
    Unreadable,
    // The refuse list names the running version.
    Version,
};

struct Decoded
{
    Refusal refusal = Refusal::None;
    Version version;
    bool legacy = false;
    // Current layout: the deciphered body's sections (section 1 at index 0). Legacy layout: the fields
    // of the file text itself (the header at index 0), each read as UTF-8 when it is valid, else as
    // Mac Roman.
    QStringList fields;
};

Decoded decode(QByteArrayView fileBytes, const Version& running, const QString& password);

// Whether the refuse list names the running version as "[3]", "[3.1]" or "[3.1.2]".
bool refuses(const QString& refuseListField, const Version& running);

// Field n (1-based) of a split text; the empty text beyond the last.
QString field(const QStringList& fields, int n);

// The message box texts of a refusal: its title (also the heading) and its text.
struct RefusalMessage
{
    QString title;
    QString text;
};
RefusalMessage refusalMessage(Refusal refusal, const Version& running);

} // namespace ProjectCodec
