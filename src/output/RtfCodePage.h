#pragma once

#include "platform/TextEncoding.h"

#include <QHash>
#include <QString>
#include <QStringView>

// The code page an RTF document declares with "\ansicpg" and is written in. A character the code page
// holds is written as itself; any other as "\uN?" per UTF-16 unit, so that converting the document
// never turns a character into "?". On a double-byte code page every non-ASCII character is escaped,
// because a trail byte can be a backslash or a brace ("表" is 95 5C in Shift-JIS).
class RtfCodePage
{
public:
    // The code page of the export preference "ExportEncoding" as its converter really writes it; Mac
    // Roman for a missing or unknown preference and for a converter without a code page number.
    static RtfCodePage fromPreferences();
    explicit RtfCodePage(const TextEncoding& encoding);

    int number() const { return mNumber; }
    const TextEncoding& encoding() const { return mEncoding; }

    // Appends the character at `at` (a surrogate pair whole); answers how many UTF-16 units it took.
    qsizetype append(QString& out, QStringView text, qsizetype at);

private:
    bool writesAsItself(QStringView character);

    TextEncoding mEncoding;
    int mNumber = 0;
    bool mAsciiOnly = false;
    QHash<char16_t, bool> mKnown;
};
