/*
 * Builds and lays out text fields for tests with fixed measurements, so that line breaks come out
 * alike on any machine. A test takes a field from makeModel, fills it with load, may change a
 * paragraph with setParagraph, and then wraps again. setParagraph writes only the record, so its
 * effect on the layout shows after the next fullWrap or wrapWhole. The screen resolution is a
 * global that makeModel sets anew.
 */
#include "EditorTestSupport.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/ElementTable.h"
#include "editor/RecordEdits.h"
#include "support/LayoutChecks.h"

#include <gtest/gtest.h>

namespace EditorTestSupport {

void injectWidths(CanvasFieldModel& field, int width, int lineHeight)
{
    QList<double> table(257, width);
    table[0] = 0;
    field.WrapregWidths = table;
    field.WrapboldWidths = table;
    field.WrapitalicWidths = table;
    field.WrapbiuWidths = table;
    field.bracketWidth = width;
    field.wrapCapitalHWidth = width;
    field.wrapTextHeight = lineHeight;
}

std::unique_ptr<CanvasFieldModel> makeModel(bool script, int charWidth, int lineHeight)
{
    CanvasFieldGlobals::screenDPI = 72;
    auto field = std::make_unique<CanvasFieldModel>();
    field->ScriptFormat = script;
    field->Multiline = true;
    field->PageWidth = 612;
    field->PageHeight = 792;
    field->ControlWidth = 400;
    ElementTable::fillFallback(field->elementDict);
    injectWidths(*field, charWidth, lineHeight);
    field->SelStart = 1;
    field->createProps(0);
    return field;
}

// Text and caret must be in place before the records are built: buildCharProps gets the caret
// already behind the text. For "abc" that is 1 + 3 = 4. An empty text skips this step and keeps
// the single record from createProps.
void load(CanvasFieldModel& field, const QString& text)
{
    field.createProps(0);
    field.SelStart = 1;
    field.setTextValue(text);
    if (!text.isEmpty()) {
        field.SelStart += static_cast<int>(text.size());
        field.buildCharProps(text, QStringLiteral("add"));
    }
    fullWrap(field);
}

void setParagraph(CanvasFieldModel& field, int breakPosition, int element, int spaceBefore, float lineSpacing)
{
    charProps& head = RecordEdits(field).paragraphRecord(breakPosition);
    head.setElement(element);
    head.setSpacebefore(spaceBefore);
    head.setLinespacing(lineSpacing);
}

void fullWrap(CanvasFieldModel& field)
{
    field.Pages = 0;
    field.wrapText(QString(), false, field.textLength());
}

void wrapWhole(CanvasFieldModel& field)
{
    for (int p = 1; p <= field.propsBound(); ++p)
        LayoutChecks::clearLayoutMarks(RecordEdits(field)[p]);
    fullWrap(field);
}

} // namespace EditorTestSupport
