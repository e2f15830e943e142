#include "platform/AtomicFileWriter.h"

#include "platform/RuntimeException.h"

#include <QFile>

namespace {

std::optional<qint64>& simulatedFreeSpace()
{
    static std::optional<qint64> bytes;
    return bytes;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString& path) : mFile(path)
{
    // Unbuffered, so a full disk shows at the write that meets it rather than in a later flush.
    if (!mFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(mFile.errorString());
}

bool AtomicFileWriter::write(QByteArrayView data)
{
    if (mFailed)
        return false;
    if (mFile.write(data.data(), data.size()) != data.size())
        return fail(mFile.errorString());
    mWritten += data.size();
    return true;
}

bool AtomicFileWriter::commit()
{
    if (!mFailed && !mFile.flush())
        fail(mFile.errorString());
    if (!mFailed && simulatedFreeSpace() && mWritten > *simulatedFreeSpace())
        fail(QStringLiteral("No space left on device"));
    if (mFailed)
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
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        throw RuntimeException::io(QStringLiteral("Cannot read ") + source + QStringLiteral(": ") +
                                   input.errorString());
    AtomicFileWriter writer(target);
    constexpr qint64 chunk = 1 << 20;
    while (!input.atEnd()) {
        const QByteArray block = input.read(chunk);
        if (block.isEmpty() && input.error() != QFileDevice::NoError)
            writer.fail(QStringLiteral("Cannot read ") + source + QStringLiteral(": ") + input.errorString());
        if (!writer.write(block))
            break;
    }
    if (!writer.commit())
        writer.raise();
}

void AtomicFileWriter::simulateFreeSpace(std::optional<qint64> bytes)
{
    simulatedFreeSpace() = bytes;
}
