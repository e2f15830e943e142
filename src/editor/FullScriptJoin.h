#pragma once

#include <QList>
#include <QString>

// Joins the steps' stored scripts into what the full script's loader takes, one call per step: the text
// closed by its end marker and the style string with positions counted in the whole text, ending in the
// marker's record. The marker carries the format of the next step's first paragraph.
namespace FullScriptJoin {

struct StoredStep
{
    QString text;  // the script without its end marker
    QString style; // positions counted from the step's first character
};

// The Scene Heading's format in the field's element table: what a marker before an empty step gives
// the empty paragraph that follows it.
struct HeadingFormat
{
    int alignment = 0;
    int spaceBefore = 0;
    int lineSpacing = 0;
};

struct StepLoad
{
    QString text;
    QString style;
};

QList<StepLoad> join(const QList<StoredStep>& steps, const HeadingFormat& heading);

} // namespace FullScriptJoin
