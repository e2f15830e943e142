#pragma once

#include "PrintGatherHost.h"
#include "platform/Dictionary.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

// The chosen options of a gathering run: the custom colour and the keys ticked.
inline Dictionary<QVariant> gatherOptions(const QStringList& on, const QColor& custom = Qt::black)
{
    Dictionary<QVariant> chosen;
    chosen.setValue(QStringLiteral("color"), QVariant::fromValue(custom));
    for (const QString& key : on)
        chosen.setValue(key, true);
    return chosen;
}

// A step text's stored style: one record at 1 with its first paragraph's format.
inline QString storedStyle(int alignment, int element, int spaceBefore, int lineSpacing,
                           const QString& lm = QStringLiteral("0.00"))
{
    return QStringLiteral("1|000000000000") + QString::number(alignment) + QString::number(element) +
           QStringLiteral("100") + QString::number(spaceBefore) + QString::number(lineSpacing) + lm +
           QStringLiteral("0.00\u00AC");
}

// Steps and PowerView blocks in the main window the gatherers read, each step's tick kept in the back
// end's own list.
class GatherFixture : public ::testing::Test
{
protected:
    explicit GatherFixture(QList<bool>& ticks) : mTicks(ticks) {}

    // A step row: title, and the text of the column with its style.
    void addStep(const QString& title, const QString& text, const QString& textStyle = {}, bool tick = true,
                 int column = 6)
    {
        Listbox& steps = *window->outline;
        steps.AddRow(QString::number(steps.ListCount() + 1));
        const int row = steps.ListCount() - 1;
        steps.setCell(row, 1, title);
        steps.setCell(row, column, text);
        steps.setCell(row, column + 1, textStyle);
        mTicks.append(tick);
    }

    // A block of the PowerView list starting at the 1-based step, with its points.
    void addSection(const QString& name, int firstStep, const QString& points = {})
    {
        Listbox& structure = *window->structure;
        structure.AddRow(name);
        const int row = structure.ListCount() - 1;
        structure.setCell(row, 1, QString::number(firstStep));
        structure.setCell(row, 4, QStringLiteral("100200000"));
        structure.setCell(row, 5, points);
    }

    InstalledPrintGatherWindow window;

private:
    QList<bool>& mTicks;
};
