#include "platform/TextLimit.h"

#include <QLocale>

namespace TextLimit {

namespace {

QString explained(const QString& count, qsizetype characters)
{
    // Grouped by thousands with commas whatever the system's locale, as the program's messages are English.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return count.arg(english.toString(static_cast<qlonglong>(characters)),
                     english.toString(static_cast<qlonglong>(mostCharacters)));
}

} // namespace

QString countAndMost(qsizetype characters)
{
    return explained(QStringLiteral("(%1 characters; the most is %2)"), characters);
}

QString leastAndMost(qsizetype characters)
{
    return explained(QStringLiteral("(at least %1 characters; the most is %2)"), characters);
}

} // namespace TextLimit
