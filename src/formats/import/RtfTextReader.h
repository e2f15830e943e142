#pragma once

#include "formats/import/RtfGroupStack.h"
#include "formats/import/RtfPendingControl.h"
#include "platform/TextEncoding.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

class ImportTarget;
class QIODevice;

// The plain text of an RTF file for the text-to-steps pass: paragraphs ended by carriage returns, no
// marks. Groups carry their own capitals state; the font and colour tables, style sheet, document
// information, pictures and every "\*" destination are skipped whole; "\'hh" escapes read through the
// file's code page and "\uN" characters with their "\ucN" fallbacks skipped, so no text is lost.
// The file is read a piece at a time, and no further than its text passes the most the import takes.
// What spans the end of a piece is read on in the next one, so the text never depends on where the
// pieces end, and a skipped group or binary data of any length costs no more than its nesting depth
// or the count of bytes left.
class RtfTextReader
{
public:
    // The program's pieces: a few megabytes, held once as bytes and once as characters.
    static constexpr qint64 defaultPieceBytes = 4 * 1024 * 1024;

    // `pieceBytes` is how many bytes of the file come in at a time, at least one.
    explicit RtfTextReader(ImportTarget& progress, qint64 pieceBytes = defaultPieceBytes);

    // The text of the file from where it stands, trimmed; empty when it holds none. A text longer than
    // `most` is read only a little past it (stoppedEarly).
    QString read(QIODevice& file, qsizetype most);
    bool stoppedEarly() const { return stopped; }

    static QString GetRTFText(const QByteArray& bytes, ImportTarget& progress);

private:
    void readPiece(QStringView source);
    void readCharacter(QStringView source, qsizetype& position);
    void startControl(QStringView source, qsizetype& position);
    void readControlPart(QStringView source, qsizetype& position);
    void finishControl();
    void endControl(QStringView word, int parameter);
    void readControl(QStringView word, int parameter);
    void readWord(QStringView word, int parameter);
    void skipBinary(QStringView source, qsizetype& position);
    void skipGroupPart(QStringView source, qsizetype& position);
    void skipFallbackPart(QStringView source, qsizetype& position);
    void appendRun(QStringView source, qsizetype& position);
    void appendByte(char byte);
    void append(const QString& text);
    void flushBytes();
    void advanceProgress(qint64 position, qint64 size);

    ImportTarget& progress;
    const qint64 pieceBytes;
    TextEncoding encoding;
    RtfGroupStack groups;
    QByteArray pendingBytes;
    QString output;
    RtfPendingControl control;
    // Groups open in the group being skipped, its own included; 0 outside one.
    qint64 skipDepth = 0;
    // Bytes of "\bin" data still to pass over.
    qint64 binaryLeft = 0;
    // Characters of a "\uN" fallback still to pass over.
    int fallbackLeft = 0;
    int progressDone = 0;
    bool stopped = false;
};
