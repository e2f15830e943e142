/*
 * Changes case by running the text through a replacement table, one for each direction. The first
 * call in a direction has Load parse its list; later calls only replace.
 */
#include "app/UnicodeStuff.h"

#include "app/CaseTablesData.h"

#include <QStringList>

#include <atomic>

namespace UnicodeStuff {
namespace {

// Atomic, because two threads can build the two tables at the same time.
std::atomic<int> loads{0};

// Function-local statics: the first caller builds the table, and C++ makes any other thread wait for it.
const StringKit::MSR& msrUpper()
{
    static const StringKit::MSR table = Load(QString::fromUtf8(upperCaseList));
    return table;
}

const StringKit::MSR& msrLower()
{
    static const StringKit::MSR table = Load(QString::fromUtf8(lowerCaseList));
    return table;
}

} // namespace

QString Upper(const QString& data)
{
    return msrUpper().ReplaceAll(data);
}

QString Lower(const QString& data)
{
    return msrLower().ReplaceAll(data);
}

StringKit::MSR Load(const QString& list)
{
    ++loads;
    QString lines = list;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    StringKit::MSR table;
    for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // value() gives an empty string for a missing field, so a line without a TAB is added with
        // an empty replacement.
        table.Add(fields.value(0), fields.value(1));
    }
    table.Compress();
    return table;
}

int loadCount()
{
    return loads;
}

} // namespace UnicodeStuff
