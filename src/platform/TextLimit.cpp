#include "platform/TextLimit.h"

#include <QLocale>

namespace TextLimit {

QString countAndMost(qsizetype characters)
{
    // Grouped by thousands with commas whatever the system's locale, as the program's messages are English.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return QStringLiteral("(%1 characters; the most is %2)")
        .arg(english.toString(static_cast<qlonglong>(characters)),
             english.toString(static_cast<qlonglong>(mostCharacters)));
}

} // namespace TextLimit
