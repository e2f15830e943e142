#pragma once

#include "platform/InstalledInterface.h"

#include <optional>

class FolderItem;

// The words a project file holds, for the shell's messages about files it cannot read itself: the
// project layer above reads project files and installs the count when main() installs the layers.
class ProjectWords : public InstalledInterface<ProjectWords>
{
public:
    static constexpr const char* interfaceName = "ProjectWords";
    virtual ~ProjectWords() = default;

    // The words of every step's title, content, script and notes, as the word count window counts them;
    // none when the file is not there or is not a project this program can read.
    virtual std::optional<int> count(const FolderItem& file) const = 0;
};
