/*
 * Keeps the one installed host in a function-local static shared by install, installed and
 * current, which throws while there is none.
 */
#include "text/SpellingWindowsHost.h"

#include "platform/RuntimeException.h"

namespace {

std::unique_ptr<SpellingWindowsHost>& installedHost()
{
    static std::unique_ptr<SpellingWindowsHost> host;
    return host;
}

} // namespace

SpellingWindowsHost& SpellingWindowsHost::current()
{
    if (!installedHost())
        throw RuntimeException(QStringLiteral("No installed layer provides SpellingWindowsHost."),
                               RuntimeException::Kind::UnsupportedOperation);
    return *installedHost();
}

void SpellingWindowsHost::install(std::unique_ptr<SpellingWindowsHost> host)
{
    // Destroys the host installed before, so references obtained from current() end here; a null
    // pointer leaves none installed.
    installedHost() = std::move(host);
}

bool SpellingWindowsHost::installed()
{
    return bool(installedHost());
}
