/*
 * Stands in for the project during an import, so import code can run without a window and a test
 * can read back what it wrote. Formats are fixed answers, with one line before element 1 and none
 * before the others.
 */
#pragma once

#include "formats/import/ImportTarget.h"

#include <QList>
#include <QStringList>

// The project an import fills, kept as plain rows: twelve cells per step, three per character.
class FakeImportTarget : public ImportTarget
{
public:
    int alignment(int) override { return 0; }
    int spaceBefore(int element) override { return element == 1 ? 1 : 0; }
    int lineSpacing(int) override { return 1; }
    // The first key ends in A, the second in B.
    QString newCharacterKey() override { return QStringLiteral("KEYKEYKEY") + QChar(u'A' + keys++); }
    void addCharacterRow(const QString& name, const QString& record, const QString& key) override
    {
        characters.append({name, record, key});
    }
    int stepCount() override { return static_cast<int>(steps.size()); }
    void addStepRow(const QString& label) override
    {
        steps.append(QStringList(12));
        steps.last()[0] = label;
    }
    // The row must already exist through addStepRow, and the column must lie from 0 to 11.
    void setStepCell(int row, int column, const QString& text) override { steps[row][column] = text; }
    void beginProgress(int maximum) override { progress << QStringLiteral("begin %1").arg(maximum); }
    void advanceProgress() override { ++advances; }
    void endProgress() override { progress << QStringLiteral("end"); }

    QList<QStringList> steps;
    QList<QStringList> characters;
    QStringList progress;
    int advances = 0;
    int keys = 0;
};
