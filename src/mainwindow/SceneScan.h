#pragma once

#include <QList>
#include <QString>

#include <functional>

class CanvasFieldModel;
class ParagraphEdits;
class SceneSplice;

// The scenes of a script: one row per scene heading, or per step that begins with another element, in
// text order. The scan reads the field's text and three fields of its records, and only where it visits:
// it passes over every paragraph but a scene heading from its break to the next carriage return, so a
// scan of a long script costs a few records a paragraph and runs whole between two events.
namespace SceneScan {

struct Row
{
    QString heading; // upper-cased; with Script Mode off, the step's title
    int start = 0;   // 1-based position of the row's first character
    int step = 0;
    int scene = 0; // 0: no scene number

    bool operator==(const Row&) const = default;
};

// The rows of the field's whole text; stepTitle gives the title of a step for the rows of a scan without
// Script Mode.
QList<Row> scan(const CanvasFieldModel& field, bool scriptMode, const std::function<QString(int)>& stepTitle);

// Brings the rows of the field's text before the edits, in Script Mode, to the rows of its text now, and
// tells how: scanned again from the last paragraph before the edits that no heading runs into, up to where
// the scan and the rows agree again, past the edits, and spliced in. The rows then equal those of a whole
// scan. edits neither whole nor empty.
SceneSplice rescan(const CanvasFieldModel& field, QList<Row>& rows, const ParagraphEdits& edits);

// The row holding a caret: the last row whose start is at most the caret; -1 when the caret lies before
// the first row.
int rowAtCaret(const QList<Row>& rows, int caret);

} // namespace SceneScan
