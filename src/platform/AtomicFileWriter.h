#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

#include <optional>

// The one way the program writes a file: whole or not at all. The content goes to a temporary file
// beside the target, which replaces the target only when every write and the final flush succeeded.
// Any failure cancels instead, so the old file stays byte for byte as it was and errorString() says why.
// QSaveFile alone is not enough: when its buffered flush fails for want of space, commit() can still
// rename the short temporary file over the old one and report success.
class AtomicFileWriter
{
public:
    explicit AtomicFileWriter(const QString& path);

    // False once any write has failed; later writes are ignored.
    bool write(QByteArrayView data);
    // True while everything written so far has reached the temporary file; a refusal fails the writer, so
    // that what must come only after a good write (a backup of the old file) can wait for it.
    bool flush();
    // True only when the target now holds everything written.
    bool commit();

    QString fileName() const { return mFile.fileName(); }
    QString errorString() const { return mError; }

    // Writes the content as the file's whole; a failure is an IO RuntimeException whose message names
    // the file and the reason.
    static void writeWhole(const QString& path, QByteArrayView content);
    // Copies a file through a writer, so a failed copy leaves no partial target.
    static void copyWhole(const QString& source, const QString& target);
    // The same copy, its failure returned instead of raised: the file it could not read or write and the
    // system's reason; nullopt when the target holds the whole copy.
    struct Failure
    {
        QString file;
        QString reason;
        bool reading = false;
    };
    static std::optional<Failure> tryCopyWhole(const QString& source, const QString& target);

    // The system's reason the file may not be written, asked of its folder and of the file where one is
    // there already; empty when nothing refuses it.
    static QString writeRefusal(const QString& path);

private:
    bool fail(const QString& reason);
    // The reason of the last failed operation of the file, in the system's words.
    QString systemReason() const;
    [[noreturn]] void raise() const;

    QSaveFile mFile;
    bool mFailed = false;
    QString mError;
};
