#pragma once

#include "output/RTFModuleScanner.h"
#include "output/RtfColor.h"
#include "output/RtfFont.h"

#include <QList>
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

// A page of a document as a word processor lays it out from the document's controls: the section it
// belongs to, its number, whether its section's header and footer show on it, and its text. A page starts
// at "\page" and at "\sect" (the default section break starts a page). A section keeps the header, the
// footer and the properties of the one before, the properties unless "\sectd" resets them. With
// "\pgnrestart" its first page is numbered "\pgnstarts", else it goes on from the page before; with
// "\titlepg" its first page shows only the first-page header and footer ("\headerf", "\footerf").
struct RtfPage
{
    int section = 0;
    int number = 1;
    bool header = false;
    bool footer = false;
    QString text;
};

inline QList<RtfPage> readRtfPages(QStringView document)
{
    struct Section
    {
        bool restart = false;
        int start = 1;
        bool titlePage = false;
        bool header = false;
        bool footer = false;
        bool firstHeader = false;
        bool firstFooter = false;
    };
    QList<Section> sections(1);
    QList<RtfPage> pages(1);
    const auto startPage = [&] {
        RtfPage page;
        page.section = int(sections.size()) - 1;
        pages.append(page);
    };
    qsizetype position = document.startsWith(u'{') ? 1 : 0;
    while (position < document.size()) {
        const QChar c = document[position++];
        if (c == u'{') {
            qsizetype inside = position;
            QStringView word;
            int number = 0;
            if (inside < document.size() && document[inside] == u'\\')
                RTFModule::RtfParseCommand(document, ++inside, word, number);
            sections.last().header |= word == u"header";
            sections.last().footer |= word == u"footer";
            sections.last().firstHeader |= word == u"headerf";
            sections.last().firstFooter |= word == u"footerf";
            RTFModule::RtfIgnoreGroup(document, position);
        } else if (c == u'\\') {
            QStringView word;
            int number = 0;
            RTFModule::RtfParseCommand(document, position, word, number);
            Section& section = sections.last();
            if (word == u"par")
                pages.last().text += QChar(13);
            else if (word == u"page")
                startPage();
            else if (word == u"sect") {
                const Section next = section;
                sections.append(next);
                startPage();
            } else if (word == u"sectd")
                section = {false,
                           1,
                           false,
                           section.header,
                           section.footer,
                           section.firstHeader,
                           section.firstFooter};
            else if (word == u"pgnrestart")
                section.restart = true;
            else if (word == u"pgncont")
                section.restart = false;
            else if (word == u"pgnstarts")
                section.start = number;
            else if (word == u"titlepg")
                section.titlePage = true;
        } else if (c != u'}') {
            pages.last().text += c;
        }
    }
    for (qsizetype i = 0; i < pages.size(); ++i) {
        RtfPage& page = pages[i];
        const Section& section = sections.at(page.section);
        const bool first = i == 0 || pages.at(i - 1).section != page.section;
        page.number = first && section.restart ? section.start : i == 0 ? 1 : pages.at(i - 1).number + 1;
        const bool ownFirstPage = first && section.titlePage;
        page.header = ownFirstPage ? section.firstHeader : section.header;
        page.footer = ownFirstPage ? section.firstFooter : section.footer;
    }
    return pages;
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
