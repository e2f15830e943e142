/*
 * Turns the outline window and its fields into plain lists that tests can compare. Script text is
 * read character by character, using each position's record to split it into steps or paragraphs.
 * The paragraph reader also feeds the snapshot, and the content list is that snapshot with some
 * lines filtered out by their wording. Field positions count from 1 while string indexes count
 * from 0, hence the recurring minus one.
 */
#include "ProjectView.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/StepRow.h"
#include "support/StoredFormat.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

namespace ProjectView {

QStringList stepScripts(const OutlineWindow& window)
{
    QStringList scripts;
    for (int row = 0; row < window.OutlineList->ListCount(); ++row)
        scripts << window.OutlineList->Cell(row, StepRow::Script);
    return scripts;
}

QStringList fullScriptSteps(const CanvasField& field)
{
    QStringList steps;
    const QString text = field.Text();
    for (int position = 1; position <= text.size(); ++position) {
        const int step = field.characterFields(position).stepNumber;
        // Steps that own no character still get an empty entry, so indexes keep matching step
        // numbers: characters numbered 1, 1, 3 give three entries, the second empty.
        while (steps.size() < step)
            steps << QString();
        if (step >= 1)
            steps[step - 1] += text.at(position - 1);
    }
    // One break at most is taken off, so a step that ends in an empty paragraph keeps the earlier
    // break.
    for (QString& step : steps)
        if (step.endsWith(QLatin1Char('\r')))
            step.chop(1);
    return steps;
}

QList<Paragraph> paragraphs(const CanvasField& field)
{
    QList<Paragraph> found;
    const QString text = field.Text();
    // A text that opens with a break opens with an empty paragraph; the break's record is the next one's.
    if (text.startsWith(QLatin1Char('\r')))
        found.append(Paragraph{field.paragraphElementAt(1), QString()});
    for (int position = 1; position <= text.size(); ++position) {
        // A break's record carries the element of the paragraph after it. In "a\rb", position 1
        // opens the first paragraph, position 2 the second, and position 3 adds "b" to that one.
        if ((position == 1 && found.isEmpty()) || field.characterFields(position).isLineBreak)
            found.append(Paragraph{storedFormat(field.wholeRecord(position)).element, QString()});
        if (text.at(position - 1) != QLatin1Char('\r'))
            found.last().text += text.at(position - 1);
    }
    return found;
}

// GoogleTest finds this printer through the namespace it shares with Paragraph, and uses it in
// failure messages.
void PrintTo(const Paragraph& paragraph, std::ostream* out)
{
    *out << paragraph.element << " \"" << paragraph.text.toStdString() << '"';
}

namespace {

QStringList describeField(const CanvasField& field)
{
    // The three strings go in with a single arg call, so a "%2" typed in the text is not taken for
    // a placeholder.
    return {
        QStringLiteral("%1: \"%2\" style %3").arg(field.objectName(), field.Text(), field.getStyle()),
        QStringLiteral("%1 caret %2+%3").arg(field.objectName()).arg(field.SelStart).arg(field.SelLength)};
}

bool isCaretLine(const QString& line)
{
    // These words must match the lines written by describeField and snapshot; rewording either one
    // there would let carets back into the content.
    return line.contains(QLatin1String(" caret ")) || line.startsWith(QLatin1String("page "));
}

} // namespace

QStringList content(const OutlineWindow& window)
{
    QStringList lines = snapshot(window);
    lines.removeIf(isCaretLine);
    return lines;
}

QStringList snapshot(const OutlineWindow& window)
{
    QStringList lines;
    const UndoableListbox& steps = *window.OutlineList;
    lines << QStringLiteral("steps %1, selected %2").arg(steps.ListCount()).arg(steps.ListIndex());
    for (int row = 0; row < steps.ListCount(); ++row)
        for (int column = StepRow::Label; column <= StepRow::Levels; ++column)
            lines << QStringLiteral("step %1 cell %2: %3")
                         .arg(row + 1)
                         .arg(column)
                         .arg(steps.Cell(row, column));
    lines
        << QStringLiteral("page %1, field %2").arg(window.TabsPanel->currentIndex()).arg(window.ActiveField);
    // The fields of the pages behind are filled when their page comes to the front.
    for (const CanvasField* field : {window.stepFields().TitleField, window.stepFields().SceneField,
                                     window.scriptPage().ScriptField, window.stepFields().NotesField})
        if (field->isVisible())
            lines << describeField(*field);
    // The script's paragraphs are listed even when its page is behind, unlike the field lines
    // above.
    for (const Paragraph& paragraph : paragraphs(*window.scriptPage().ScriptField))
        lines << QStringLiteral("element %1: %2").arg(paragraph.element).arg(paragraph.text);
    return lines;
}

} // namespace ProjectView
