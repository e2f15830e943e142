#pragma once

#include <QString>

class OutlineWindow;

// The main window as main() builds it for an import, with every message answered at once by its first
// button.
OutlineWindow& importWindow();
// Lets messages wait for the user again and lets the window go.
void closeWindow();
// File > Import of the file as the import dialog hands it over (a new script, split into steps), timed
// from the run's start to its end, in milliseconds.
double timedImport(OutlineWindow& window, const QString& path, const QString& type,
                   const QString& encoding = QString());
// When STORYLOOM_BENCH_KEEP names a folder, the imported project as File > Save writes it, kept there under
// that name, with its deciphered sections beside it (the name and ".sections"), so that two builds'
// imports of the same file can be compared byte for byte.
void keepProject(OutlineWindow& window, const QString& name);
