#pragma once

#include "app/charProps.h"
#include "output/RtfCodePage.h"
#include "output/RtfColor.h"
#include "output/RtfFont.h"

#include <QString>

struct ExportJob;

// One run of the RTF writer over the gathered export: made by the export that writes the document and
// passed to every step of the writer, so no run starts from what the last one left. Lengths are in twips.
struct RTFRun
{
    // The code page is the export preference's at the start of the run; the colour table starts with
    // black.
    explicit RTFRun(const ExportJob& job);

    // The export the document is written for: its gathered text, header, footer and fonts.
    const ExportJob& job;

    QString body;
    RtfFont fonts;
    RtfColor colors;
    RtfCodePage codePage;
    bool scriptMode = false;
    int LeftMargin = 0;
    int RightMargin = 0;
    int TopMargin = 0;
    int BottomMargin = 0;

    // The character format last written, so that only changes are written.
    ColorValue oldTextColor = 0;
    bool oldBold = false;
    bool oldItalic = false;
    bool oldUnderline = false;
    bool oldStrikeOut = false;
};
