#include "mainwindow/UpperLayers.h"

#include "mainwindow/DialogsHost.h"
#include "mainwindow/PreferencesHost.h"
#include "platform/RuntimeException.h"

#include <QStringList>

namespace {

[[noreturn]] void failWithout(const QStringList& interfaces)
{
    throw RuntimeException(
        QStringLiteral("No installed layer provides %1.").arg(interfaces.join(QStringLiteral(", "))),
        RuntimeException::Kind::UnsupportedOperation);
}

} // namespace

void UpperLayers::requireAll()
{
    QStringList missing;
    if (!provided<PreferencesHost>())
        missing << QStringLiteral("PreferencesHost");
    if (!provided<DialogsHost>())
        missing << QStringLiteral("DialogsHost");
    if (!missing.isEmpty())
        failWithout(missing);
}

UpperLayers::UpperLayers(OutlineWindow& window) : mWindow(window)
{
    if (provided<PreferencesHost>())
        preferences();
    if (provided<DialogsHost>())
        dialogs();
}

UpperLayers::~UpperLayers() = default;

// A program that skipped requireAll() still fails with the interface's name, not on a null object.
template <class Host> Host& UpperLayers::made(std::unique_ptr<Host>& host, const char* name) const
{
    if (!host) {
        if (!provided<Host>())
            failWithout({QLatin1String(name)});
        host = makerOf<Host>()(mWindow);
    }
    return *host;
}

PreferencesHost& UpperLayers::preferences() const
{
    return made(mPreferences, "PreferencesHost");
}

DialogsHost& UpperLayers::dialogs() const
{
    return made(mDialogs, "DialogsHost");
}
