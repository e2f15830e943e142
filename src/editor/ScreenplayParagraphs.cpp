/*
 * Joins the paragraphs into one text, builds its records, then walks the breaks to format each
 * paragraph's head for its element.
 */
#include "editor/ScreenplayParagraphs.h"

#include "editor/CanvasFieldModel.h"
#include "editor/ElementTable.h"
#include "editor/RecordEdits.h"

void ScreenplayParagraphs::load(CanvasFieldModel& field, const QStringList& paragraphs,
                                const QList<int>& elements)
{
    Q_ASSERT(paragraphs.size() == elements.size());
    field.ScriptFormat = true;
    ElementTable::fillFallback(field.elementDict);
    field.createProps(0);
    const QString text = paragraphs.join(QChar(13));
    field.setTextValue(text);
    field.SelStart = static_cast<int>(text.size()) + 1;
    field.buildCharProps(text, QStringLiteral("add"));
    int breakAt = 1;
    for (const int element : elements) {
        charProps& head = RecordEdits(field).paragraphRecord(breakAt);
        head.setElement(element);
        head.setSpacebefore(field.getSpaceBefore(element));
        head.setLinespacing(static_cast<float>(field.getLineSpacing(element)));
        head.setAlignment(field.getAlignment(element));
        // Turns the 0-based index into the break's 1-based position: for "AB", a break and "CD",
        // breakAt goes from 1 to 3. After the last paragraph it becomes 0, which is not used.
        breakAt = static_cast<int>(text.indexOf(QChar(13), breakAt)) + 1;
    }
}
