#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// What the program's sources say about their own wiring, read from the sources themselves so that a
// call or a hook added anywhere is seen without anyone listing it.

// The names of the main window's services that the sources call.
//
// A call whose name is written at the call ("OutlineWindow.addStep", or a choice between such names)
// gives its names. A call whose name comes from a variable (a table of commands, a helper's parameter)
// makes every dotted name written in that file a called name, since that is where such tables and
// helpers are filled. A call whose name is assembled ("OutlineWindow." + ...) cannot be read and is
// reported as such, as is a call through anything but a window's services or handlers.
struct ServiceCallScan
{
    // Each called name with the files that call it.
    QMap<QString, QStringList> called;
    // The calls no rule reads: "file: the call's text".
    QStringList unread;

    static ServiceCallScan of(const QString& sourceRoot);
};

// The hooks (std::function members and globals) the headers declare, as "folder/File.h:name".
QStringList hookDeclarations(const QString& sourceRoot);
