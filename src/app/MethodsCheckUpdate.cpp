#include "app/MethodsCheckUpdate.h"

#include "app/App.h"
#include "app/HPSocket.h"
#include "app/MainWindowHost.h"
#include "app/PrefContainer.h"
#include "platform/FailureTrail.h"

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
    withTrail("Methods.checkUpdate", [] {
        if (HPSocket::versionFileAddress().isEmpty())
            return; // no update server is set: nothing is checked
        PrefContainer& prefs = App::instance().prefs();
        const QString stored = prefs.GetString(QStringLiteral("updateChecked"));
        const bool wanted = prefs.GetBoolean(QStringLiteral("checkUpdate"));
        const QString today = shortDateText(QDate::currentDate());
        bool due = false;
        if (stored.isEmpty()) {
            due = wanted;
        } else if (const auto last = readShortDate(stored)) {
            const qint64 seconds = QDateTime(*last, QTime(0, 0)).secsTo(QDateTime::currentDateTime());
            due = wanted && seconds / secondsPerDay > daysBetweenChecks;
        } else {
            prefs.PutString(QStringLiteral("updateChecked"), today);
            return;
        }
        if (!due)
            return;
        prefs.PutString(QStringLiteral("updateChecked"), today);
        App::instance().mainWindowHost().checkUpdate();
    });
}

} // namespace Methods
