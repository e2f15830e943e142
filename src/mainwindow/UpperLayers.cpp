/*
 * Makes the providers a main window uses from the makers that the layers above have installed, and
 * checks that none is absent. The makers are static and shared by all windows, while the objects
 * they make belong to one UpperLayers. The constructor makes what is installed by then, and the
 * accessors all go through made(), which fills a slot that is still empty.
 */
#include "mainwindow/UpperLayers.h"

#include "app/AutoCompleteHost.h"
#include "app/ProjectWords.h"
#include "controls/ScriptStyleHost.h"
#include "editor/FieldWindowHost.h"
#include "editor/ScriptLineClassifier.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/ImportHost.h"
#include "mainwindow/OutputDialogsHost.h"
#include "mainwindow/PreferencesHost.h"
#include "mainwindow/ProjectFileHost.h"
#include "mainwindow/SpellingHost.h"
#include "output/OutputDesktop.h"
#include "output/PageSetupHost.h"
#include "platform/RuntimeException.h"
#include "text/SpellingWindowsHost.h"
#include "undo/MainWindowServices.h"

#include <QStringList>

#include <type_traits>

namespace {

// The interfaces the layers below the main window declare for the ones above, in the order a failure
// names them.
using LowerLayerInterfaces =
    std::tuple<std::type_identity<AutoCompleteHost>, std::type_identity<SpellingWindowsHost>,
               std::type_identity<ScriptStyleHost>, std::type_identity<PageSetupHost>,
               std::type_identity<OutputDesktop>, std::type_identity<FieldWindowHost>,
               std::type_identity<MainWindowServices>, std::type_identity<ScriptLineClassifier>,
               std::type_identity<ProjectWords>>;

// The interface a provider's slot in UpperLayers::Hosts holds.
template <class Slot> using HeldBy = typename std::decay_t<Slot>::element_type;

// Takes a list so that requireAll() can report every gap in one message while made() reports its
// single one.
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
    const auto note = [&missing](const char* interface, bool installed) {
        if (!installed)
            missing << QLatin1String(interface);
    };
    // The empty Hosts{} only supplies the types: its null pointers are never followed, and no
    // maker runs during the check.
    std::apply(
        [&note](const auto&... hosts) {
            (note(HeldBy<decltype(hosts)>::interfaceName, provided<HeldBy<decltype(hosts)>>()), ...);
        },
        Hosts{});
    // type_identity carries each interface as a value, so the fold can call its static members
    // without an object of it.
    std::apply(
        [&note](auto... interfaces) {
            (note(decltype(interfaces)::type::interfaceName, decltype(interfaces)::type::installed()), ...);
        },
        LowerLayerInterfaces{});
    if (!missing.isEmpty())
        failWithout(missing);
}

UpperLayers::UpperLayers(OutlineWindow& window) : mWindow(window)
{
    std::apply(
        [this](const auto&... hosts) {
            // Skips an interface without a maker, because made() would throw and the window could
            // not open.
            const auto makeIfProvided = [this](const auto& host) {
                if (provided<HeldBy<decltype(host)>>())
                    this->made<HeldBy<decltype(host)>>();
            };
            (makeIfProvided(hosts), ...);
        },
        mHosts);
}

// Defaulted here and not in the header, where the interfaces are only declared: unique_ptr needs
// the complete types to delete them.
UpperLayers::~UpperLayers() = default;

// A program that skipped requireAll() still fails with the interface's name, not on a null object.
template <class Host> Host& UpperLayers::made() const
{
    // Picks the slot by type, which compiles only while each interface stands once in Hosts.
    auto& host = std::get<std::unique_ptr<Host>>(mHosts);
    if (!host) {
        if (!provided<Host>())
            failWithout({QLatin1String(Host::interfaceName)});
        // Stored in the mutable tuple, so later calls from the const accessors return the same
        // object.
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
