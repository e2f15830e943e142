// The mark beside a project file that another copy has it open: any mark is read without fault, a mark
// taken over is ours, and ours goes when the file is closed.
#include "FuzzSupport.h"

#include "project/ProjectFileLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    const FolderItem file(QDir(folder.path()).filePath(QStringLiteral("Draft.slp")));
    const QString markFile = QDir(folder.path()).filePath(QStringLiteral(".Draft.slp.lock"));
    QFile mark(markFile);
    if (!mark.open(QIODevice::WriteOnly))
        return 0;
    mark.write(fuzzInput(data, size));
    mark.close();

    const ProjectFileLock::Holder holder = ProjectFileLock::heldElsewhere(file);
    FUZZ_REQUIRE(holder.host.isEmpty() || holder.process > 0);
    ProjectFileLock::hold(file, ProjectFileLock::Hold::TakeOver);
    FUZZ_REQUIRE(!ProjectFileLock::heldElsewhere(file));
    ProjectFileLock::hold(FolderItem());
    FUZZ_REQUIRE(!QFile::exists(markFile));
    return 0;
}
