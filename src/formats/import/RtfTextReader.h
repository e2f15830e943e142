#pragma once

#include "platform/TextEncoding.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

class ImportTarget;
class QIODevice;

// The plain text of an RTF file for the text-to-steps pass: paragraphs ended by carriage returns, no
// marks. Groups carry their own capitals state; the font and colour tables, style sheet, document
// information, pictures and every "\*" destination are skipped whole; "\'hh" escapes read through the
// file's code page and "\uN" characters with their "\ucN" fallbacks skipped, so no text is lost.
// The file is read a piece at a time, and no further than its text passes the most the import takes.
class RtfTextReader
{
public:
    explicit RtfTextReader(ImportTarget& progress);

    // The text of the file from where it stands, trimmed; empty when it holds none. A text longer than
    // `most` is read only a little past it (stoppedEarly).
    QString read(QIODevice& file, qsizetype most);
    bool stoppedEarly() const { return stopped; }

    static QString GetRTFText(const QByteArray& bytes, ImportTarget& progress);

private:
    struct Group
    {
        bool caps = false;
        int fallbackLength = 1;
    };

    void readFrom(QStringView source, qsizetype& position);
    void readControl(QStringView source, qsizetype& position);
    // A construct that reaches the end of the piece before the end of the file is read again from its
    // start once more of the file has come in.
    bool cutShort(QStringView source, qsizetype position) const;
    void readWord(QStringView word, int parameter, QStringView source, qsizetype& position);
    void skipFallback(QStringView source, qsizetype& position);
    void appendRun(QStringView source, qsizetype& position);
    void appendByte(char byte);
    void append(const QString& text);
    void flushBytes();
    void advanceProgress(qint64 position, qint64 size);

    ImportTarget& progress;
    TextEncoding encoding;
    std::vector<Group> groups;
    QByteArray pendingBytes;
    QString output;
    int progressDone = 0;
    bool lastPiece = false;
    // Where the construct cut short by the piece's end begins.
    qsizetype resumeAt = -1;
    bool stopped = false;
};
