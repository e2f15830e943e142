#pragma once

#include "dialogs/DialogsLayer.h"
#include "formats/import/ImportModule.h"
#include "mainwindow/UpperLayers.h"
#include "prefs/PrefsLayer.h"
#include "project/ProjectLayer.h"

// The layers above the main window, installed and checked as main() installs them, so that a benchmark
// measures the program as it is put together.
inline void installUpperLayers()
{
    static const bool installed = [] {
        ProjectLayer::install();
        ImportModule::install();
        DialogsLayer::install();
        PrefsLayer::install();
        UpperLayers::requireAll();
        return true;
    }();
    Q_UNUSED(installed);
}
