/*
 * Converts step characters between list rows and the text of one cell. writeCharacters and
 * readCharacters share the two separators and the field order: name, four answers, key, selected
 * flag. The dictionary decides in both directions which characters count and what they are called.
 */
#include "mainwindow/StepRow.h"

#include <QStringList>

namespace StepRow {

namespace {

const QChar nul(0);

QString withoutNul(QString text)
{
    return text.remove(nul);
}

} // namespace

QString newLevels()
{
    // StepMerge::mergedRow spells out the same text, so the two must change together.
    return QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");
}

QString recordSeparator()
{
    return QLatin1Char('|') + nul + QLatin1Char('|');
}

QString fieldSeparator()
{
    return QLatin1Char('^') + nul + QLatin1Char('^');
}

QString writeCharacters(const QList<StepCharacter>& rows, const Dictionary<QString>& names)
{
    const QString fields = fieldSeparator();
    QString cell;
    for (const StepCharacter& row : rows) {
        if (!names.HasKey(row.key))
            continue;
        // The name comes from names, not from row.name, so a renamed character is written under
        // its present name.
        cell += withoutNul(names.Value(row.key)) + fields;
        for (const QString& answer : row.answers)
            cell += withoutNul(answer) + fields;
        cell += withoutNul(row.key) + fields + QLatin1Char(row.selected ? '1' : '0') + recordSeparator();
    }
    return cell;
}

QList<StepCharacter> readCharacters(const QString& cell, const Dictionary<QString>& names)
{
    QList<StepCharacter> rows;
    const QString fieldsSeparator = fieldSeparator();
    for (const QString& record : cell.split(recordSeparator())) {
        const QStringList fields = record.split(fieldsSeparator);
        const QString key = fields.value(5);
        // Also drops the empty piece behind the last separator and records too short to hold a
        // key, since value() gives an empty string past the end.
        if (key.isEmpty() || !names.HasKey(key))
            continue;
        StepCharacter row;
        row.name = names.Value(key);
        for (int answer = 0; answer < 4; ++answer)
            row.answers[answer] = fields.value(1 + answer);
        row.key = key;
        row.selected = fields.value(6) == QLatin1String("1");
        rows << row;
    }
    return rows;
}

} // namespace StepRow
