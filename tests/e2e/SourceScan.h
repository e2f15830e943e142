#pragma once

#include <QString>
#include <QStringList>

// What the program's headers say about their own wiring, read from the headers themselves so that a
// hook added anywhere is seen without anyone listing it.

// The hooks (std::function members and globals) the headers declare, as "folder/File.h:name".
QStringList hookDeclarations(const QString& sourceRoot);
