#include "mainwindow/UpperLayers.h"

#include "app/AutoCompleteHost.h"
#include "controls/ScriptStyleHost.h"
#include "editor/FieldWindowHost.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/ImportHost.h"
#include "mainwindow/OutputDialogsHost.h"
#include "mainwindow/PreferencesHost.h"
#include "mainwindow/ProjectFileHost.h"
#include "mainwindow/SpellingHost.h"
#include "output/PageSetupHost.h"
#include "platform/RuntimeException.h"
#include "text/SpellingWindowsHost.h"

#include <QStringList>

namespace {

template <class Host> constexpr const char* nameOf();
template <> constexpr const char* nameOf<PreferencesHost>()
{
    return "PreferencesHost";
}
template <> constexpr const char* nameOf<DialogsHost>()
{
    return "DialogsHost";
}
template <> constexpr const char* nameOf<OutputDialogsHost>()
{
    return "OutputDialogsHost";
}
template <> constexpr const char* nameOf<FindHost>()
{
    return "FindHost";
}
template <> constexpr const char* nameOf<ImportHost>()
{
    return "ImportHost";
}
template <> constexpr const char* nameOf<ProjectFileHost>()
{
    return "ProjectFileHost";
}
template <> constexpr const char* nameOf<SpellingHost>()
{
    return "SpellingHost";
}

// The interfaces the layers below the main window declare for the ones above, in the order a failure
// names them.
using LowerLayerInterfaces = std::tuple<const AutoCompleteHost*, const SpellingWindowsHost*,
                                        const ScriptStyleHost*, const PageSetupHost*, const FieldWindowHost*>;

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
    std::apply(
        [&missing](const auto&... hosts) {
            const auto note = [&missing](const auto& host) {
                using Host = typename std::decay_t<decltype(host)>::element_type;
                if (!provided<Host>())
                    missing << QLatin1String(nameOf<Host>());
            };
            (note(hosts), ...);
        },
        Hosts{});
    std::apply(
        [&missing](const auto*... interfaces) {
            const auto note = [&missing](const auto* interface) {
                using Interface = std::remove_cv_t<std::remove_pointer_t<decltype(interface)>>;
                if (!Interface::installed())
                    missing << QLatin1String(Interface::interfaceName);
            };
            (note(interfaces), ...);
        },
        LowerLayerInterfaces{});
    if (!missing.isEmpty())
        failWithout(missing);
}

UpperLayers::UpperLayers(OutlineWindow& window) : mWindow(window)
{
    std::apply(
        [this](const auto&... hosts) {
            const auto makeIfProvided = [this](const auto& host) {
                using Host = typename std::decay_t<decltype(host)>::element_type;
                if (provided<Host>())
                    made<Host>();
            };
            (makeIfProvided(hosts), ...);
        },
        mHosts);
}

UpperLayers::~UpperLayers() = default;

// A program that skipped requireAll() still fails with the interface's name, not on a null object.
template <class Host> Host& UpperLayers::made() const
{
    auto& host = std::get<std::unique_ptr<Host>>(mHosts);
    if (!host) {
        if (!provided<Host>())
            failWithout({QLatin1String(nameOf<Host>())});
        host = makerOf<Host>()(mWindow);
    }
    return *host;
}

PreferencesHost& UpperLayers::preferences() const
{
    return made<PreferencesHost>();
}

DialogsHost& UpperLayers::dialogs() const
{
    return made<DialogsHost>();
}

OutputDialogsHost& UpperLayers::outputDialogs() const
{
    return made<OutputDialogsHost>();
}

FindHost& UpperLayers::find() const
{
    return made<FindHost>();
}

SpellingHost& UpperLayers::spelling() const
{
    return made<SpellingHost>();
}

ImportHost& UpperLayers::imports() const
{
    return made<ImportHost>();
}

ProjectFileHost& UpperLayers::projectFile() const
{
    return made<ProjectFileHost>();
}
