#include "project/ProjectFileWords.h"

#include "app/UtilityModule.h"
#include "platform/FolderItem.h"
#include "project/ProjectCodec.h"

#include <QFile>

namespace {

// A current file's steps are rows of these many cells in its eighth section, one Tab after each cell.
constexpr int cellsPerStep = 12;
constexpr int stepsSection = 8;
// The cells the word count window counts: title, content, script, notes.
constexpr int countedCells[] = {1, 3, 6, 8};

} // namespace

std::optional<int> ProjectFileWords::count(const FolderItem& file) const
{
    QFile project(file.AbsolutePath());
    if (!project.open(QIODevice::ReadOnly))
        return std::nullopt;
    const ProjectCodec::Decoded decoded =
        ProjectCodec::decode(project.readAll(), ProjectCodec::Version::running(), ProjectCodec::password());
    if (decoded.refusal != ProjectCodec::Refusal::None || decoded.legacy)
        return std::nullopt;
    const QStringList cells = ProjectCodec::field(decoded.fields, stepsSection).split(u'\t');
    int words = 0;
    for (qsizetype step = 0; step + cellsPerStep <= cells.size(); step += cellsPerStep)
        for (const int cell : countedCells)
            words += UtilityModule::WordCount(UtilityModule::checkEncoding(cells.at(step + cell)));
    return words;
}
