#pragma once

#include <QString>

struct ExportJob;

// The text of a plain-text Outline, Script or Notes export over the export's wrapped text: the header
// line and the report lines, ended by "\n" with no end after the last line. With the script layout each
// line stands at its margin in blanks and a paragraph's space before and double spacing become empty
// lines.
namespace PlainTextReport {

// The header of the kind with its tags filled in and the page tags removed; a Script header that comes
// out empty becomes the title line, indented to the General margin with the layout. Empty: no header.
QString headerLine(const ExportJob& run, const QString& stored, bool layout);

// Whether writing the lines advances the main window's progress by each line's length.
enum class Progress
{
    perLine,
    none
};

// The lines of the run's line table; capitals puts scene headings, cues, transitions and shots in
// capitals (the script formatted by elements).
QString reportLines(ExportJob& run, bool layout, bool capitals, Progress progress);

} // namespace PlainTextReport
