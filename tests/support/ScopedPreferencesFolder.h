#pragma once

#include "app/Methods.h"
#include "platform/SpecialFolder.h"
#include "support/TestEnvironment.h"

// Points the user's preferences folder at a new empty folder for one test, with no preference file
// found yet, and puts the sandbox's folder back afterwards.
class ScopedPreferencesFolder
{
public:
    ScopedPreferencesFolder()
        : mSaved(SpecialFolder::path(SpecialFolder::Kind::Preferences)),
          mFolder(TestEnvironment::makeFolder(QStringLiteral("preferences")))
    {
        SpecialFolder::setOverride(SpecialFolder::Kind::Preferences, mFolder);
        Methods::PreferenceFile = FolderItem();
    }

    ~ScopedPreferencesFolder()
    {
        SpecialFolder::setOverride(SpecialFolder::Kind::Preferences, mSaved);
        Methods::PreferenceFile = FolderItem();
    }

    ScopedPreferencesFolder(const ScopedPreferencesFolder&) = delete;
    ScopedPreferencesFolder& operator=(const ScopedPreferencesFolder&) = delete;

    QString path() const { return mFolder; }

private:
    QString mSaved;
    QString mFolder;
};
