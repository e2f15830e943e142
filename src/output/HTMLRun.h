#pragma once

#include "app/charProps.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

struct ExportJob;

// One run of the HTML writer over the gathered export: made by the export that writes the pages and
// passed to every step of the writer, so no run starts from what the last one left. Page sizes are
// counted in UTF-8 bytes, the form in which the pages are written.
struct HTMLRun
{
    explicit HTMLRun(ExportJob& job) : job(job) {}

    // The export the pages are written for: its gathered text with its line table.
    ExportJob& job;
    // The finished pages, page 1 first; the export wizard's "Split into multiple HTML pages".
    QStringList htmlPages;
    bool splitHTML = true;

    // The page being built, and its length in UTF-8 bytes.
    QString body;
    qsizetype bodyBytes = 0;
    int pageCount = 1;

    // Fixed by the first reset of the run.
    bool useEscapeDictionary = false;
    bool addKey = false;
    QString keyData;
    bool showPVBlock = false;
    int LeftMargin = 25;
    int pointSize = 12;
    QString outlineFont;
    int propsCount = 0;

    // What starts or ends at each position of the gathered text, asked for every character: BlockMark bits.
    enum BlockMark : char
    {
        headingMark = 1,
        contentStartMark = 2,
        stepEndMark = 4
    };
    QByteArray blockMarks;
    bool hasMark(int pos, BlockMark mark) const
    {
        return pos >= 0 && pos < blockMarks.size() && (blockMarks.constData()[pos] & mark) != 0;
    }

    // The kind's caption, set by every page head.
    QString docInfo;
    // The page just closed ended inside a content block; the next page head re-opens it.
    bool contentReOpen = false;

    // What the line conversion has open.
    bool contentOpen = false;
    bool paraOpen = false;
    bool renderPowerView = false;

    // The character tags open, in the order they opened: a tag closes only after every tag opened after
    // it, so the page nests as a reader parses it. openColour is the colour of an open colour tag.
    enum class CharacterTag : char
    {
        Colour,
        Bold,
        Italic,
        Underline,
        StrikeOut
    };
    QList<CharacterTag> openTags;
    ColorValue openColour = 0;

    // Plain characters of the line being converted that follow one another and wait to go in together
    // with the next piece (HTMLModule::putEscaped).
    QStringView plainPending;
};
