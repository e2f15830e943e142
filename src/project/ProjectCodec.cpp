#include "project/ProjectCodec.h"

#include "platform/Cipher.h"
#include "platform/NumberText.h"
#include "platform/TextEncoding.h"

#include <QStringDecoder>
#include <QtEndian>

namespace {

constexpr qsizetype lengthBytes = 4;

int digitAt(const QString& text, qsizetype index)
{
    if (index < 0 || index >= text.size())
        return 0;
    return NumberText::toInt32(val(QStringView(text).sliced(index, 1)));
}

// Where separator next begins at or after from; -1 where it does not. Its first character is looked for
// alone, at the pace of a plain character scan: the text runs to megabytes and seldom holds that character
// (the enciphered body's Base64 never does).
template <class View> qsizetype separatorAt(View text, View separator, qsizetype from)
{
    for (qsizetype at = text.indexOf(separator.front(), from); at >= 0;
         at = text.indexOf(separator.front(), at + 1)) {
        if (text.sliced(at).startsWith(separator))
            return at;
    }
    return -1;
}

QByteArray owned(QByteArrayView part)
{
    return part.toByteArray();
}

QString owned(QStringView part)
{
    return part.toString();
}

// The parts between separators, empty ones kept, as QString::split gives them.
template <class View> auto splitAt(View text, View separator)
{
    QList<decltype(owned(text))> parts;
    qsizetype from = 0;
    for (qsizetype at; (at = separatorAt(text, separator, from)) >= 0; from = at + separator.size())
        parts << owned(text.sliced(from, at - from));
    parts << owned(text.sliced(from));
    return parts;
}

// Old files were written in the system's encoding of their day: UTF-8 when the bytes are valid UTF-8,
// Mac Roman otherwise.
QString legacyText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return TextEncoding(TextEncoding::Id::MacRoman).decode(bytes);
}

} // namespace

ProjectCodec::Version ProjectCodec::Version::running()
{
    return {STORYLOOM_VERSION_MAJOR, STORYLOOM_VERSION_MINOR, STORYLOOM_VERSION_PATCH};
}

QString ProjectCodec::Version::text() const
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(bug);
}

QString ProjectCodec::headerField(const Version& version)
{
    return QLatin1Char('[') + version.text() + QStringLiteral("][***][MAC][Storyloom Software]");
}

QString ProjectCodec::joinSections(const QStringList& sections)
{
    return sections.join(SEP);
}

QByteArray ProjectCodec::encode(const QStringList& sections, const Version& version, const QString& password)
{
    const QByteArray body = Cipher::Encrypt(joinSections(sections).toUtf8(), password, cipherOffset);
    const QByteArray separator = SEP.toLatin1();
    const QByteArray text =
        headerField(version).toLatin1() + separator + refuseList.toLatin1() + separator + body;
    QByteArray file(lengthBytes, Qt::Uninitialized);
    qToBigEndian<qint32>(static_cast<qint32>(text.size()), file.data());
    return file + text;
}

bool ProjectCodec::joinPairs(QByteArrayView fileBytes, QByteArray& joined)
{
    joined.clear();
    qsizetype at = 0;
    while (at < fileBytes.size()) {
        if (fileBytes.size() - at < lengthBytes)
            return false;
        const qint32 length = qFromBigEndian<qint32>(fileBytes.data() + at);
        at += lengthBytes;
        if (length < 0 || length > fileBytes.size() - at)
            return false;
        joined.append(fileBytes.sliced(at, length));
        at += length;
    }
    return true;
}

ProjectCodec::Version ProjectCodec::headerVersion(const QString& header)
{
    const int first = digitAt(header, 1);
    if (first <= 2)
        return {first, 0, 0};
    return {first, digitAt(header, 3), digitAt(header, 5)};
}

bool ProjectCodec::refuses(const QString& refuseListField, const Version& running)
{
    const QString entries[] = {
        QStringLiteral("[%1]").arg(running.major),
        QStringLiteral("[%1.%2]").arg(running.major).arg(running.minor),
        QLatin1Char('[') + running.text() + QLatin1Char(']'),
    };
    for (const QString& entry : entries) {
        if (refuseListField.contains(entry, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

ProjectCodec::Decoded ProjectCodec::decode(QByteArrayView fileBytes, const Version& running,
                                           const QString& password)
{
    Decoded decoded;
    QByteArray text;
    if (!joinPairs(fileBytes, text)) {
        decoded.refusal = Refusal::Unreadable;
        return decoded;
    }
    const QByteArray separator = SEP.toLatin1();
    const QList<QByteArray> parts = splitAt(QByteArrayView(text), QByteArrayView(separator));
    const QString header = legacyText(parts.value(0));
    if (!header.contains(QLatin1String("[***]"), Qt::CaseInsensitive)) {
        decoded.refusal = Refusal::Unreadable;
        return decoded;
    }
    if (refuses(legacyText(parts.value(1)), running)) {
        decoded.refusal = Refusal::Version;
        return decoded;
    }
    decoded.version = headerVersion(header);
    decoded.legacy = decoded.version.isLegacy();
    if (decoded.legacy) {
        for (const QByteArray& part : parts)
            decoded.fields << legacyText(part);
        return decoded;
    }
    const auto body = Cipher::Decrypt(parts.value(2), password, cipherOffset);
    if (!body) {
        decoded.refusal = Refusal::Unreadable;
        return decoded;
    }
    const QString plain = QString::fromUtf8(*body);
    decoded.fields = splitAt(QStringView(plain), QStringView(SEP));
    return decoded;
}

QString ProjectCodec::field(const QStringList& fields, int n)
{
    return fields.value(n - 1);
}

ProjectCodec::RefusalMessage ProjectCodec::refusalMessage(Refusal refusal, const Version& running)
{
    const QString title = QStringLiteral("Incompatible File.");
    if (refusal == Refusal::Version)
        return {title,
                QStringLiteral("This file version is not compatible with Storyloom ") + running.text()};
    return {title, QStringLiteral("This file cannot be opened by Storyloom.")};
}
