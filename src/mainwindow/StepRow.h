#pragma once

#include "platform/Dictionary.h"

#include <QList>
#include <QString>

// The forms of the step list's rows: one row of twelve cells per step, the story-task row, and the step
// characters held in one cell of the step row.
namespace StepRow {

// The cells of a step row.
enum Column
{
    Label = 0,
    Title = 1,
    TitleStyle = 2,
    Content = 3,
    ContentStyle = 4,
    Highlight = 5,
    Script = 6,
    ScriptStyle = 7,
    Notes = 8,
    NotesStyle = 9,
    Characters = 10,
    Levels = 11,
};

// The cells of a story-task row.
enum TaskColumn
{
    TaskDone = 0,
    TaskTitle = 1,
    TaskTitleStyle = 2,
    TaskInfo = 3,
    TaskInfoStyle = 4,
    TaskHighlight = 5,
};

// The thirteen levels of a new step.
QString newLevels();

// A step character's record ends with "|", NUL, "|"; its seven fields are joined by "^", NUL, "^".
QString recordSeparator();
QString fieldSeparator();

// One row of the step-characters list: the name, the four answers, the key and whether it is selected.
struct StepCharacter
{
    QString name;
    QString answers[4];
    QString key;
    bool selected = false;
};

// The characters cell of the given rows, in their order: only characters whose key names knows, each
// under the name names gives it. A NUL inside a field would split the record on reading, so it is
// dropped.
QString writeCharacters(const QList<StepCharacter>& rows, const Dictionary<QString>& names);

// The rows of a characters cell: records whose key names does not know are skipped, and each row takes
// its name from names. selected is the flag the record carries ("1").
QList<StepCharacter> readCharacters(const QString& cell, const Dictionary<QString>& names);

} // namespace StepRow
