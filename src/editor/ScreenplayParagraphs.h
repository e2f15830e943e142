#pragma once

#include <QList>
#include <QStringList>

class CanvasFieldModel;

// Screenplay text made outside the editor (the sample project, fixtures): paragraphs and their elements
// laid into a script model the way a styled load would leave them.
namespace ScreenplayParagraphs {

// Fills an empty model: the text joined by breaks, each paragraph head formatted for its element from
// the built-in element table. `elements` has one entry per paragraph.
void load(CanvasFieldModel& field, const QStringList& paragraphs, const QList<int>& elements);

} // namespace ScreenplayParagraphs
