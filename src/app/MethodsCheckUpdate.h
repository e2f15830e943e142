#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace Methods {

// The quiet update check at the end of start-up: runs when "checkUpdate" is on and the last check
// ("updateChecked") lies more than 5 whole days back or was never made. Its failures are dropped, so
// start-up always goes on.
void checkUpdate();
// The same check as of the given moment.
void checkUpdateAt(const QDateTime& now);

// The system's short date form, always with a four-digit year so the date reads back as written.
QString shortDateText(const QDate& date);
std::optional<QDate> readShortDate(const QString& text);

} // namespace Methods
