#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// What the machine says about itself, for the failure report's system description. A value the system
// does not give stays empty.
namespace SystemInformation {

struct Facts
{
    QString osVersion;
    std::optional<std::int64_t> ramBytes;
    QString cpuType;
    std::optional<double> cpuHz;
};

// Facts from the texts of /proc/cpuinfo and /proc/meminfo and the OS's own name.
Facts fromProc(const QString& cpuinfo, const QString& meminfo, const QString& osVersion);
// Facts of this machine.
Facts query();

} // namespace SystemInformation
