#pragma once

#include <QString>

class App;

// The application as the benchmarks and the import's measure run under it, offscreen: every folder it
// writes to in the sandbox given, no time-sliced yield, its default preferences and, as at start-up, its
// menu bar before any window, whose menu commands look it up.
void prepareBenchApplication(App& app, const QString& sandbox);
