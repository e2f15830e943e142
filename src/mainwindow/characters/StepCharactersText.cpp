/*
 * Edits a step's characters text by splitting it into records and joining the kept or changed ones
 * again, each with its terminator.
 */
#include "mainwindow/characters/StepCharactersText.h"

#include "mainwindow/StepRow.h"

#include <QStringList>

namespace StepCharactersText {
namespace {

// The records of a text, without their terminators.
QStringList records(const QString& text)
{
    // An empty text still splits into one empty piece, so removeLast has a piece to remove and the
    // result is no records.
    QStringList pieces = text.split(StepRow::recordSeparator());
    // The piece after the last terminator ends in none, so it is no record.
    pieces.removeLast();
    return pieces;
}

QString keyOf(const QString& record)
{
    // value(5) gives an empty string for a record with fewer than six fields, where plain indexing
    // would be out of range.
    return record.split(StepRow::fieldSeparator()).value(5);
}

} // namespace

QString without(const QString& text, const QString& key)
{
    QString kept;
    for (const QString& record : records(text))
        if (keyOf(record).compare(key, Qt::CaseInsensitive) != 0)
            kept += record + StepRow::recordSeparator();
    return kept;
}

QString withAdded(const QString& text, const QString& name, const QString& key)
{
    const QString separator = StepRow::fieldSeparator();
    QString result;
    for (const QString& record : records(text)) {
        QStringList fields = record.split(separator);
        // Pads a short record with empty fields, so that index 6 exists; a record of five fields
        // gains two. Fields beyond the seventh are dropped.
        fields.resize(7);
        fields[6] = QStringLiteral("0");
        result += fields.join(separator) + StepRow::recordSeparator();
    }
    const QStringList added{name, QString(), QString(), QString(), QString(), key, QStringLiteral("1")};
    return result + added.join(separator) + StepRow::recordSeparator();
}

} // namespace StepCharactersText
