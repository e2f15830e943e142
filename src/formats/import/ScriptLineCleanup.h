#pragma once

#include <QString>

// Strips the page furniture of a printed screenplay from one trimmed line: scene numbers, revision
// asterisks, continued and omitted marks, the "(MORE)" of a split speech with the repeated cue after it,
// page numbers, bare numbers and a PDF converter's watermark. A line that is all furniture comes back
// empty, which tells the caller to drop it.
namespace ScriptLineCleanup {

struct Mode
{
    bool importOutline = false;
    bool splitImportData = false;
    // The lines are a PDF's, whose reader has left out the page and step numbers where they stand (alone
    // at the top or the bottom of a page, over a scene's heading): a number alone on any other line is the
    // script's text.
    bool pdfPages = false;
};

// lastLineText is the last kept line; a dropped "(MORE)" is stored there, so that the cue repeated
// with "(CONT'D)" after it is dropped as well.
void parseScriptLine(QString& line, Mode mode, QString& lastLineText);

// The trimmed line without the scene numbers printed beside it, as the clean-up strips them.
QString withoutSceneNumbers(QString line);

// The trimmed line is a number alone, as page numbers are printed ("12.", "12A.", "3-4", "12 12"), which
// the clean-up drops; in an outline, only a number framed by digits with a space in it.
bool isNumberLine(const QString& line, bool importOutline);

} // namespace ScriptLineCleanup
