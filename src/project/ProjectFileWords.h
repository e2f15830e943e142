#pragma once

#include "app/ProjectWords.h"

// Counts a project file's words from its steps, decoded as an open decodes them but into no window.
class ProjectFileWords final : public ProjectWords
{
public:
    std::optional<int> count(const FolderItem& file) const override;
};
