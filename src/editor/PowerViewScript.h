#pragma once

#include "app/charProps.h"

#include <QList>
#include <QString>

// A step's script as the PowerView list shows it in script view: one flat text in which a cue runs on
// into its speech ("JOHN: (beat) Hello."), parentheticals and dialogue join with single spaces, and
// headings, cues, transitions and shots are in capitals. The list keeps the two scratch results under
// the names scriptProps and scriptText.
namespace PowerViewScript {

// The paragraph breaks of a script from its style string: index 0 unused, index i for character i;
// only isLineBreak and element are set. Position 1 always starts a paragraph. A record the style reader
// cannot read, or placed outside the text, is skipped. An empty text gives no records.
QList<charProps> setProps(const QString& text, const QString& style);

// The flat text of a script, read with the breaks setProps built for the same text.
QString parseScript(const QString& text, const QList<charProps>& scriptProps);

} // namespace PowerViewScript
