#include "platform/SystemInformation.h"

#include <QFile>
#include <QStringList>
#include <QSysInfo>

namespace SystemInformation {
namespace {

// The value of the first "key : value" line with one of the keys (cpuinfo and meminfo share the form).
QString field(const QString& text, std::initializer_list<QLatin1String> keys)
{
    for (const QLatin1String key : keys) {
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            if (colon > 0 && line.left(colon).trimmed() == key)
                return line.mid(colon + 1).trimmed();
        }
    }
    return {};
}

QString readAll(const char* path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

Facts fromProc(const QString& cpuinfo, const QString& meminfo, const QString& osVersion)
{
    Facts facts;
    facts.osVersion = osVersion;
    facts.cpuType = field(cpuinfo, {QLatin1String("model name"), QLatin1String("Processor"),
                                    QLatin1String("cpu model"), QLatin1String("cpu")});
    bool ok = false;
    const double megahertz = field(cpuinfo, {QLatin1String("cpu MHz")}).toDouble(&ok);
    if (ok)
        facts.cpuHz = megahertz * 1e6;
    // "MemTotal:  16318496 kB"
    const std::int64_t kilobytes =
        field(meminfo, {QLatin1String("MemTotal")}).section(QLatin1Char(' '), 0, 0).toLongLong(&ok);
    if (ok)
        facts.ramBytes = kilobytes * 1024;
    return facts;
}

Facts query()
{
    return fromProc(readAll("/proc/cpuinfo"), readAll("/proc/meminfo"), QSysInfo::prettyProductName());
}

} // namespace SystemInformation
