#include "app/App.h"

#include "app/MainWindowHost.h"
#include "app/MenuBar1.h"
#include "app/PrefContainer.h"
#include "app/ShellServices.h"
#include "app/SingleInstance.h"
#include "platform/RuntimeException.h"

App::App(int& argc, char** argv) : FailureGuarded(argc, argv)
{
    ShellServices::installDefaults();
}

App::~App() = default;

App& App::instance()
{
    auto* app = qobject_cast<App*>(QCoreApplication::instance());
    return requireObject(app, "App");
}

PrefContainer& App::prefs() const
{
    return requireObject(mPrefs.get(), "App.mPrefs");
}

void App::setPrefs(std::unique_ptr<PrefContainer> store)
{
    mPrefs = std::move(store);
}
