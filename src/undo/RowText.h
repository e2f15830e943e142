#pragma once

#include <QString>
#include <QStringList>

// Reading the row, column and merge texts of the undoable lists.
namespace RowText {

// Field index (0-based) of a split text; a missing field is the empty text.
inline QString fieldAt(const QStringList& fields, qsizetype index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

// A check-box field: checked when it reads "TRUE" in any letter case.
inline bool isTrue(const QString& field)
{
    return field.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

} // namespace RowText
