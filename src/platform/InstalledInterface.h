#pragma once

#include "platform/RuntimeException.h"

#include <memory>
#include <utility>

// The one implementation of an interface that a lower layer declares and a higher layer installs when
// the program is put together. Host derives from InstalledInterface<Host> and names itself in
// interfaceName, so that a call made while nothing is installed fails with that name.
template <class Host> class InstalledInterface
{
public:
    static Host& current()
    {
        if (!slot())
            throw RuntimeException(
                QStringLiteral("No installed layer provides %1.").arg(QLatin1String(Host::interfaceName)),
                RuntimeException::Kind::UnsupportedOperation);
        return *slot();
    }
    static void install(std::unique_ptr<Host> host) { slot() = std::move(host); }
    static bool installed() { return bool(slot()); }
    // Puts host in place and hands back the one it replaces, for a test's answers that stand in a while.
    static std::unique_ptr<Host> exchange(std::unique_ptr<Host> host)
    {
        return std::exchange(slot(), std::move(host));
    }

protected:
    ~InstalledInterface() = default;

private:
    static std::unique_ptr<Host>& slot()
    {
        static std::unique_ptr<Host> host;
        return host;
    }
};
