#pragma once

#include <QString>

// The import harnesses' seeds: the sample project (when one is named) and a small script, exported by
// the program's own writers in every format the import reads, and files of our own where no writer
// makes them (text in each encoding the import reads, a PDF laid out billions of units out). Starts the
// program with its main window, so it is called last.
namespace ImportSeeds {

void write(const QString& root, const QString& project, char* program);

} // namespace ImportSeeds
