#pragma once

#include "platform/FolderItem.h"

#include <QtGlobal>

// The mark beside a project file that this program has it open, so that a second copy opening the same
// file can say so before two sets of changes meet in it. A mark whose process has gone (a crash, a power
// cut) is taken for none. The file opened read-only is held without a mark, and saves to it go elsewhere.
namespace ProjectFileLock {

// The process of another running copy that has the file open; 0 when no other copy has.
qint64 heldElsewhere(const FolderItem& file);
// The file is the project open here now: marked as ours (unless it was opened read-only), the mark on the
// file open before given up. A folder that takes no mark leaves the file unmarked.
void hold(const FolderItem& file, bool readOnly = false);
// True when the file is the one open here read-only.
bool readOnlyHere(const FolderItem& file);

} // namespace ProjectFileLock
