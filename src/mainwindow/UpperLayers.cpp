#include "mainwindow/UpperLayers.h"

#include "mainwindow/DialogsHost.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/ImportHost.h"
#include "mainwindow/OutputDialogsHost.h"
#include "mainwindow/PreferencesHost.h"
#include "mainwindow/ProjectFileHost.h"
#include "mainwindow/SpellingHost.h"
#include "platform/RuntimeException.h"
#include "text/SpellingWindowsHost.h"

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
    if (!provided<OutputDialogsHost>())
        missing << QStringLiteral("OutputDialogsHost");
    if (!provided<FindHost>())
        missing << QStringLiteral("FindHost");
    if (!provided<ImportHost>())
        missing << QStringLiteral("ImportHost");
    if (!provided<ProjectFileHost>())
        missing << QStringLiteral("ProjectFileHost");
    if (!provided<SpellingHost>())
        missing << QStringLiteral("SpellingHost");
    if (!SpellingWindowsHost::installed())
        missing << QStringLiteral("SpellingWindowsHost");
    if (!missing.isEmpty())
        failWithout(missing);
}

UpperLayers::UpperLayers(OutlineWindow& window) : mWindow(window)
{
    if (provided<PreferencesHost>())
        preferences();
    if (provided<DialogsHost>())
        dialogs();
    if (provided<OutputDialogsHost>())
        outputDialogs();
    if (provided<FindHost>())
        find();
    if (provided<ImportHost>())
        imports();
    if (provided<ProjectFileHost>())
        projectFile();
    if (provided<SpellingHost>())
        spelling();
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

OutputDialogsHost& UpperLayers::outputDialogs() const
{
    return made(mOutputDialogs, "OutputDialogsHost");
}

FindHost& UpperLayers::find() const
{
    return made(mFind, "FindHost");
}

SpellingHost& UpperLayers::spelling() const
{
    return made(mSpelling, "SpellingHost");
}

ImportHost& UpperLayers::imports() const
{
    return made(mImports, "ImportHost");
}

ProjectFileHost& UpperLayers::projectFile() const
{
    return made(mProjectFile, "ProjectFileHost");
}
