#include "ProjectView.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/StepRow.h"
#include "undo/UndoableListbox.h"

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
        const int step = field.props[position].stepNumber;
        while (steps.size() < step)
            steps << QString();
        if (step >= 1)
            steps[step - 1] += text.at(position - 1);
    }
    for (QString& step : steps)
        if (step.endsWith(QLatin1Char('\r')))
            step.chop(1);
    return steps;
}

QList<Paragraph> paragraphs(const CanvasField& field)
{
    QList<Paragraph> found;
    const QString text = field.Text();
    for (int position = 1; position <= text.size(); ++position) {
        if (position == 1 || field.props[position].isLineBreak)
            found.append(Paragraph{field.props[position].element, QString()});
        if (text.at(position - 1) != QLatin1Char('\r'))
            found.last().text += text.at(position - 1);
    }
    return found;
}

} // namespace ProjectView
