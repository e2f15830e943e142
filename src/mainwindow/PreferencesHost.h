#pragma once

// What the main window asks of the preferences layer above it.
class PreferencesHost
{
public:
    static constexpr const char* interfaceName = "PreferencesHost";
    virtual ~PreferencesHost() = default;

    // "PrefsWindow.showModal": the preferences dialog, over the window until it is closed.
    virtual void showPrefsWindow() = 0;
};
