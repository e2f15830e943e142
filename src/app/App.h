#pragma once

#include "platform/GuardedApplication.h"

#include <memory>

class PrefContainer;

// The application object. Reached through App::instance(); holds the program's single preference store.
class App : public GuardedApplication
{
    Q_OBJECT

public:
    App(int& argc, char** argv);
    ~App() override;

    static App& instance();

    // The program's preference store; made at start-up and never replaced while the program runs.
    PrefContainer& prefs() const;
    void setPrefs(std::unique_ptr<PrefContainer> store);

    // Makes the preference store filled with the defaults of a first run (the store is read afterwards).
    void MakePreferences();

private:
    std::unique_ptr<PrefContainer> mPrefs;
};
