#pragma once

#include <QString>
#include <QStringList>

// The text tests of auto-complete: white space is QChar::isSpace's, comparisons ignore letter case.
namespace ACMatch {

QString trimLeft(const QString& text);
QString trimRight(const QString& text);
bool same(const QString& a, const QString& b);
bool endsWith(const QString& text, const QString& end);
// The list holds the entry, in any letter case.
bool holds(const QStringList& list, const QString& entry);
// The entries that begin with typed text and are longer, in list order; none for empty typed text.
QStringList candidates(const QStringList& list, const QString& typed);

} // namespace ACMatch
