#pragma once

#include "platform/FolderItem.h"

#include <QString>
#include <QtGlobal>

// The mark beside a project file that this program has it open, so that a second copy opening the same
// file can say so before two sets of changes meet in it. A mark whose process has gone (a crash, a power
// cut) is taken for none; a mark made on another machine (a shared or synced folder) cannot be looked up
// here and counts until the writer opens the file anyway; the machine is known by its id where the mark
// has one. The file opened read-only is held without a mark, and saves to it go elsewhere.
namespace ProjectFileLock {

// The copy that has the file open elsewhere: its process, and its machine when that is not this one.
struct Holder
{
    qint64 process = 0;
    QString host;
    explicit operator bool() const { return process != 0; }
};

enum class Hold
{
    Mark,
    ReadOnly,
    // Opened anyway: the other copy's mark becomes ours, so that a third copy is asked while this one
    // has the file open.
    TakeOver,
};

// Nobody when no other copy has the file open.
Holder heldElsewhere(const FolderItem& file);
// The file is the project open here now, the mark on the file open before given up (when it is still
// ours). The file is marked as ours unless it is open read-only or another copy's mark stands, and marked
// again whenever the mark goes while the file is held here and is there, once its folder has settled (the
// copy that opened it anyway has closed it, its folder went and came back). A folder that takes no mark
// leaves the file unmarked. The copy whose mark stands instead, none when the file is ours (another copy
// marked it in the same instant, say).
Holder hold(const FolderItem& file, Hold how = Hold::Mark);
// True when the file is the one open here read-only.
bool readOnlyHere(const FolderItem& file);

} // namespace ProjectFileLock
