#pragma once

#include <QString>

// A declared file type: the name dialogs and file creation find it by, its extension and the
// type and creator codes that files of the type carry.
struct FileType
{
    QString Name;
    QString Extensions;
    QString MacType;
    QString MacCreator;

    // The filter an open or save dialog shows for the type: "Storyloom Project (*.slp)".
    QString dialogFilter() const;
};
