#include "platform/AtomicFileWriter.h"

#include "platform/RuntimeException.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <unistd.h>

AtomicFileWriter::AtomicFileWriter(const QString& path) : mFile(path)
{
    // Unbuffered, so a full disk shows at the write that meets it rather than in a later flush.
    if (mFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    // An existing file it may not replace (a read-only disk) is refused in the framework's own words.
    const QString refusal = writeRefusal(path);
    fail(refusal.isEmpty() ? mFile.errorString() : refusal);
}

QString AtomicFileWriter::writeRefusal(const QString& path)
{
    const QFileInfo target(path);
    QStringList asked{target.absolutePath()};
    if (target.exists())
        asked << target.absoluteFilePath();
    for (const QString& item : std::as_const(asked))
        if (::access(QFile::encodeName(item).constData(), W_OK) != 0)
            return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

bool AtomicFileWriter::write(QByteArrayView data)
{
    if (mFailed)
        return false;
    // A write that meets a full disk part way returns what it wrote and no reason; writing the rest
    // fails at once with the system's own.
    for (qsizetype done = 0; done < data.size();) {
        const qint64 written = mFile.write(data.data() + done, data.size() - done);
        if (written <= 0)
            return fail(systemReason());
        done += written;
    }
    return true;
}

QString AtomicFileWriter::systemReason() const
{
    if (mFile.error() != QFileDevice::NoError)
        return mFile.errorString();
    const int code = errno;
    return code != 0 ? QString::fromLocal8Bit(std::strerror(code)) : mFile.errorString();
}

bool AtomicFileWriter::flush()
{
    if (!mFailed && !mFile.flush())
        fail(mFile.errorString());
    return !mFailed;
}

bool AtomicFileWriter::commit()
{
    if (!flush())
        return false;
    if (!mFile.commit())
        return fail(mFile.errorString());
    return true;
}

bool AtomicFileWriter::fail(const QString& reason)
{
    if (!mFailed) {
        mFailed = true;
        mError = reason;
        // The temporary file is dropped when the writer goes; the target is never touched.
        mFile.cancelWriting();
    }
    return false;
}

void AtomicFileWriter::raise() const
{
    throw RuntimeException::io(QStringLiteral("Cannot write ") + mFile.fileName() + QStringLiteral(": ") +
                               mError);
}

void AtomicFileWriter::writeWhole(const QString& path, QByteArrayView content)
{
    AtomicFileWriter writer(path);
    writer.write(content);
    if (!writer.commit())
        writer.raise();
}

void AtomicFileWriter::copyWhole(const QString& source, const QString& target)
{
    if (const std::optional<Failure> failure = tryCopyWhole(source, target))
        throw RuntimeException::io(
            (failure->reading ? QStringLiteral("Cannot read ") : QStringLiteral("Cannot write ")) +
            failure->file + QStringLiteral(": ") + failure->reason);
}

std::optional<AtomicFileWriter::Failure> AtomicFileWriter::tryCopyWhole(const QString& source,
                                                                        const QString& target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return Failure{source, input.errorString(), true};
    AtomicFileWriter writer(target);
    constexpr qint64 chunk = 1 << 20;
    while (!input.atEnd()) {
        const QByteArray block = input.read(chunk);
        if (block.isEmpty() && input.error() != QFileDevice::NoError) {
            writer.fail(input.errorString());
            return Failure{source, input.errorString(), true};
        }
        if (!writer.write(block))
            break;
    }
    if (!writer.commit())
        return Failure{writer.fileName(), writer.errorString(), false};
    return std::nullopt;
}
