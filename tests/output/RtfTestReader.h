#pragma once

#include "output/RTFModuleScanner.h"
#include "output/RtfColor.h"
#include "output/RtfFont.h"

#include <QString>

#include <gtest/gtest.h>

// A small reader of the writer's documents, on the program's own scanner: the text a word processor
// shows, with the destinations skipped, "\par" as Chr(13), "\tab" as TAB, "\bullet" as "•" and "\uN?"
// as the UTF-16 unit N.
inline QString readRtfText(QStringView document)
{
    QString out;
    qsizetype position = document.startsWith(u'{') ? 1 : 0;
    while (position < document.size()) {
        const QChar c = document[position++];
        if (c == u'{') {
            RTFModule::RtfIgnoreGroup(document, position);
        } else if (c == u'}') {
            continue;
        } else if (c == u'\\') {
            QStringView word;
            int number = 0;
            RTFModule::RtfParseCommand(document, position, word, number);
            if (word == u"par")
                out += QChar(13);
            else if (word == u"tab")
                out += QChar(9);
            else if (word == u"bullet")
                out += QChar(0x2022);
            else if (word == u"u") {
                out += QChar(static_cast<char16_t>(number));
                ++position;
            } else if (word == u"{" || word == u"}" || word == u"\\")
                out += word;
        } else {
            out += c;
        }
    }
    return out;
}

// The text of the group that starts at the first occurrence of opening, from just after its brace.
inline QStringView rtfGroup(QStringView document, QStringView opening)
{
    const qsizetype start = document.indexOf(opening);
    if (start < 0)
        return {};
    qsizetype end = start + 1;
    RTFModule::RtfIgnoreGroup(document, end);
    return document.mid(start + 1, end - start - 1);
}

// A document is one group the scanner consumes whole, and its tables read back as written.
inline void expectWholeDocument(const QString& document, const RtfFont& fonts, const RtfColor& colours)
{
    ASSERT_TRUE(document.startsWith(u'{'));
    qsizetype position = 1;
    RTFModule::RtfIgnoreGroup(document, position);
    EXPECT_EQ(position, document.size()) << "the document's group ends at its last character";

    RtfFont fontsRead;
    EXPECT_TRUE(fontsRead.parse(rtfGroup(document, u"{\\fonttbl")));
    EXPECT_EQ(fontsRead.getstring(), fonts.getstring());

    RtfColor coloursRead;
    coloursRead.parse(rtfGroup(document, u"{\\colortbl"));
    // The closing brace repeats the last entry.
    EXPECT_EQ(coloursRead.c.mid(0, colours.c.size()), colours.c);
}
