#include "app/MethodsCheckUpdate.h"

#include "app/App.h"
#include "app/HPSocket.h"
#include "app/MainWindowHost.h"
#include "app/PrefContainer.h"

#include <QDateTime>
#include <QLocale>

namespace Methods {
namespace {

QString shortDateFormat()
{
    QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

constexpr qint64 secondsPerDay = 24 * 60 * 60;
constexpr qint64 daysBetweenChecks = 5;

} // namespace

QString shortDateText(const QDate& date)
{
    return QLocale::system().toString(date, shortDateFormat());
}

std::optional<QDate> readShortDate(const QString& text)
{
    const QDate date = QLocale::system().toDate(text.trimmed(), shortDateFormat());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

void checkUpdate()
{
    checkUpdateAt(QDateTime::currentDateTime());
}

void checkUpdateAt(const QDateTime& now)
{
    try {
        if (HPSocket::versionFileAddress().isEmpty())
            return; // no update server is set: nothing is checked
        PrefContainer& prefs = App::instance().prefs();
        const QString stored = prefs.GetString(QStringLiteral("updateChecked"));
        const bool wanted = prefs.GetBoolean(QStringLiteral("checkUpdate"));
        const QString today = shortDateText(now.date());
        if (const auto last = readShortDate(stored)) {
            // Whole days from the start of the stored day; a date ahead of the clock is never due.
            const qint64 days = QDateTime(*last, QTime(0, 0)).secsTo(now) / secondsPerDay;
            if (!wanted || days <= daysBetweenChecks)
                return;
        } else if (!stored.isEmpty()) {
            // A date the system can no longer read is replaced, without a request on this start.
            prefs.PutString(QStringLiteral("updateChecked"), today);
            return;
        } else if (!wanted) {
            return;
        }
        // Stored first: a check that fails for want of a connection still counts as made.
        prefs.PutString(QStringLiteral("updateChecked"), today);
        App::instance().mainWindowHost().checkUpdate();
    } catch (...) {
        // A failed automatic check shows the user nothing and start-up goes on.
    }
}

} // namespace Methods
