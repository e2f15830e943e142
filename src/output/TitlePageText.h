#pragma once

#include "app/charProps.h"

#include <QList>
#include <QString>

class CanvasFieldModel;

// The title page's snapshot of the title-page field: its text and a fresh record per character, so that
// nothing an output does to the records reaches the field. Each output back end keeps its own.
namespace TitlePageText {

// Replaces the text first, then the records one by one from a blank record 0; the count is set last, so a
// missing record leaves the count of the previous title page.
void snapshot(const CanvasFieldModel& field, QString& titleData, QList<charProps>& TPProps, int& TPCount);

// The cover page a new project starts with: placeholders for the title block and the contact block, one
// paragraph each, in the system encoding as the field holds it.
QString placeholderText();
// Whether the writer has filled the title page: it holds words, and not the placeholders alone.
bool isFilled(const QString& text);

} // namespace TitlePageText
