#pragma once

#include "platform/TextEncoding.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

class ImportTarget;

// The plain text of an RTF file for the text-to-steps pass: paragraphs ended by carriage returns, no
// marks. Groups carry their own capitals state; the font and colour tables, style sheet, document
// information, pictures and every "\*" destination are skipped whole; "\'hh" escapes read through the
// file's code page and "\uN" characters with their "\ucN" fallbacks skipped, so no text is lost.
class RtfTextReader
{
public:
    explicit RtfTextReader(ImportTarget& progress);

    // The text of the file's bytes, trimmed; empty when it holds none.
    QString read(const QByteArray& bytes);

    static QString GetRTFText(const QByteArray& bytes, ImportTarget& progress);

private:
    struct Group
    {
        bool caps = false;
        int fallbackLength = 1;
    };

    void readFrom(QStringView source);
    void readControl(QStringView source, qsizetype& position);
    void readWord(QStringView word, int parameter, QStringView source, qsizetype& position);
    void skipFallback(QStringView source, qsizetype& position);
    void appendRun(QStringView source, qsizetype& position);
    void appendByte(char byte);
    void append(const QString& text);
    void flushBytes();
    void advanceProgress(qsizetype position, qsizetype size);

    ImportTarget& progress;
    TextEncoding encoding;
    std::vector<Group> groups;
    QByteArray pendingBytes;
    QString output;
    int progressDone = 0;
};
