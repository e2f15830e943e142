#pragma once

#include "editor/CanvasFieldModel.h"

#include <QString>

#include <memory>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Fields for tests that do not depend on the machine's fonts: every width table is injected.
namespace EditorTestSupport {

// Every character of codes 1 to 256 gets the same width in all four wrap tables.
void injectWidths(CanvasFieldModel& field, int width, int lineHeight);

// A model field as its set-up leaves it, with the fallback element table, injected widths and the
// single record of an empty text; screenDPI is 72.
std::unique_ptr<CanvasFieldModel> makeModel(bool script, int charWidth = 10, int lineHeight = 10);

// Loads a text as a styled load does: one record per character from the defaults, then a full wrap.
void load(CanvasFieldModel& field, const QString& text);

// Gives the paragraph whose break is at the position its element and spacing.
void setParagraph(CanvasFieldModel& field, int breakPosition, int element, int spaceBefore = 0,
                  float lineSpacing = 0);

void fullWrap(CanvasFieldModel& field);
// A whole wrap of the field's text, its records' marks from earlier layouts cleared: the layout any
// pass over the same text must give.
void wrapWhole(CanvasFieldModel& field);

} // namespace EditorTestSupport
