#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QRegularExpression>
#include <QString>

class FolderItem;

// The copies of a project's unsaved changes that the program wrote when it was told to end with no one
// there to be asked (a shutdown), and the offer to open them at the next starts.
namespace RecoveredCopy {

// The name of the copy made at that time of the project file of that name ("Draft.slp"), or of a project
// without a file that goes by it ("Untitled Project"); a copy's own name gives the project's back, so that
// a recovered copy recovered again is not named twice over.
QString copyName(const QString& projectName, const QDateTime& madeAt);
// Writes the project as a file of its own, which no other shutdown replaces, into the first folder that
// takes it: the backups' folder, the project's own folder, the program's data folder. The next start is
// told of it at once (the program is ending); a copy no folder took is told there instead and goes into
// the error log. True when the copy was written.
bool keep(const QByteArray& project, const FolderItem& projectFile, const QString& projectName);
// Offers each copy not yet opened or deleted, newest first: Open opens it in the main window (and the
// older ones wait for the next start), Not Now keeps it for the next start, Delete removes it. A copy
// that could not be written is said once. The list is made good from the folders the copies go into.
void offer();
// The names of the list's preferences, which every copy of the program running shares through the file.
QRegularExpression listNames();
// The file has opened as the project: a recovered copy is offered no more.
void forget(const FolderItem& copy);

} // namespace RecoveredCopy
