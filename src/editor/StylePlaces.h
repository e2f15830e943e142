#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// An indent as a style string's four-character place holds it: padded with spaces, never wider.
QString indentPlace(const QString& indent);

// One readable record of a style string: its position and its flag row (the places after "|").
struct StyleRecord
{
    int position = 0;
    QString flags;
};

// The readable records of a style string, in the order written. Style strings come from files: a record
// without "|" or with a position that is not a whole number is left out.
QList<StyleRecord> readStyleRecords(QStringView style);
// A record written back in the style string's form: position, "|", the flag row and "¬".
QString writeStyleRecord(const StyleRecord& record);
