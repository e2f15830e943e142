#pragma once

#include <QString>

class FolderItem;

// Whether a path handed to the program names a file it can go on to open, settled before anything else
// is asked about it.
namespace OpenableFile {

// Why the path cannot be opened, in the program's words: it names nothing, the system refuses to look at
// it, or it is a folder; empty when it names a file.
QString refusal(const FolderItem& file);

} // namespace OpenableFile
