/*
 * Reads and writes structure templates and asks where to save them. On disk a template is a run of
 * length-prefixed chunks; their joined bytes are base64 text, which decodes to a marker, a
 * separator and the structure. writeTemplate builds these layers and loadTemplate takes them off
 * in reverse, answering the invalid text at the first layer that does not fit. saveTemplate
 * settles the path through a replaceable chooser before it writes.
 */
#include "dialogs/structure/MethodsStructure.h"

#include "app/Methods.h"
#include "app/MethodsWindows.h"
#include "app/UtilityModule.h"
#include "dialogs/structure/PVWindow.h"
#include "mainwindow/ProjectChoosers.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FailureTrail.h"
#include "platform/TextEncoding.h"

#include <QFile>
#include <QFileDialog>
#include <QStringDecoder>
#include <QtEndian>

namespace Methods {

namespace {

const QString separator = QStringLiteral("<<\t>>");
const QString invalid = QStringLiteral("!INVALID!");
const QString marker = QStringLiteral("[%]");
const QString extension = QStringLiteral(".slt");

TemplateSaveChooser& saveChooser()
{
    static TemplateSaveChooser chooser;
    // The file dialog is put in whenever the chooser is empty, so setting an empty chooser brings
    // the dialog back.
    if (!chooser)
        chooser = [](const QString& folder, const QString& suggestedName) {
            const QString start =
                folder.isEmpty() ? suggestedName : folder + QLatin1Char('/') + suggestedName;
            return QFileDialog::getSaveFileName(nullptr, QString(), start,
                                                QStringLiteral("Storyloom Template (*.slt)"));
        };
    return chooser;
}

// The chunks of a template file joined: each a big-endian 32-bit length and that many bytes. A length
// that is negative, runs past the end or is itself cut short makes the file unreadable.
std::optional<QByteArray> joinedChunks(const QByteArray& file)
{
    QByteArray joined;
    qsizetype at = 0;
    while (at < file.size()) {
        // The bytes 00 00 00 03 61 62 63 give "abc" and end the loop at 7. An empty file skips the
        // loop and gives an empty result, which loadTemplate rejects.
        if (file.size() - at < 4)
            return std::nullopt;
        const qint32 length = qFromBigEndian<qint32>(file.constData() + at);
        at += 4;
        // Compared with the bytes left rather than added to the position, so a huge length cannot
        // overflow.
        if (length < 0 || length > file.size() - at)
            return std::nullopt;
        joined += file.mid(at, length);
        at += length;
    }
    return joined;
}

// Templates of older systems were written in the encoding of their day: UTF-8 when valid, else Mac Roman.
QString templateText(const QByteArray& bytes)
{
    // Stateless, so a sequence cut off at the end counts as an error instead of being held for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding runs as the result is turned into a QString, so hasError() has to be asked
    // after this line.
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return TextEncoding(TextEncoding::Id::MacRoman).decode(bytes);
}

QByteArray base64Lines(const QByteArray& payload)
{
    const QByteArray encoded = payload.toBase64();
    QByteArray lines;
    // 100 encoded characters become a line of 76, a line feed and a line of 24; the last line gets
    // no line feed.
    for (qsizetype at = 0; at < encoded.size(); at += 76) {
        if (at > 0)
            lines += '\n';
        lines += encoded.mid(at, 76);
    }
    return lines;
}

QString suggestedName()
{
    const QString plain = QStringLiteral("Untitled Template");
    QString name = plain + extension;
    if (TemplateFolder && TemplateFolder.Child(name).Exists()) {
        // Tries "Untitled Template (2).slt" up to "(100)"; when all are taken the plain name
        // stays.
        for (int n = 2; n <= 100; ++n) {
            const QString numbered = plain + QStringLiteral(" (%1)").arg(n) + extension;
            if (!TemplateFolder.Child(numbered).Exists()) {
                name = numbered;
                break;
            }
        }
    }
    return UtilityModule::ValidateFileName(name);
}

} // namespace

void showPVWindow()
{
    showWindow(&PVWindow::instance(), true);
}

QString loadTemplate(const QString& reference)
{
    return withTrail("Methods.loadTemplate", [&]() -> QString {
        QFile file(reference);
        if (reference.isEmpty() || !file.exists() || !file.open(QIODevice::ReadOnly))
            return invalid;
        const std::optional<QByteArray> chunks = joinedChunks(file.readAll());
        if (!chunks || chunks->isEmpty())
            return invalid;
        QByteArray base64 = *chunks;
        // The decoding below aborts on any character outside base64, so the line breaks put in by
        // base64Lines go first.
        base64.replace('\r', QByteArray()).replace('\n', QByteArray());
        const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return invalid;
        const QString text = templateText(*decoded);
        const qsizetype first = text.indexOf(separator);
        // The text before the first separator must be exactly the marker.
        if (first < 0 || text.first(first) != marker)
            return invalid;
        const qsizetype from = first + separator.size();
        const qsizetype second = text.indexOf(separator, from);
        return second < 0 ? text.sliced(from) : text.sliced(from, second - from);
    });
}

void writeTemplate(const QString& path, const QString& structure)
{
    const QByteArray payload = base64Lines((marker + separator + structure).toUtf8());
    // Written as a single chunk: a payload of 300 bytes gets the header 00 00 01 2C.
    QByteArray file(4, Qt::Uninitialized);
    qToBigEndian<qint32>(static_cast<qint32>(payload.size()), file.data());
    file += payload;
    AtomicFileWriter::writeWhole(path, file);
}

void saveTemplate(const QString& structure)
{
    withTrail("Methods.saveTemplate", [&] {
        QString path =
            saveChooser()(TemplateFolder ? TemplateFolder.AbsolutePath() : QString(), suggestedName());
        if (path.isEmpty())
            return;
        // The extension is settled before writing, so a failed write leaves any old file of the final
        // name whole; the dialog asked only about the name as typed.
        if (!path.endsWith(extension, Qt::CaseInsensitive)) {
            path += extension;
            const FolderItem target = FolderItem::fromAbsolutePath(path);
            if (target.Exists() && !ProjectChoosers::current().confirmReplace(nullptr, target))
                return;
        }
        writeTemplate(path, structure);
    });
}

void setTemplateSaveChooser(TemplateSaveChooser chooser)
{
    saveChooser() = std::move(chooser);
}

} // namespace Methods
