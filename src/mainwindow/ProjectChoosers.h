#pragma once

#include "platform/FolderItem.h"

#include <QString>

#include <memory>

class QWidget;

// The file dialogs of saving and opening a project, and the question before replacing a file the
// dialog did not name. Tests put a fake in their place so that nothing modal opens.
class ProjectChoosers
{
public:
    virtual ~ProjectChoosers() = default;

    // The file the user names to save into, starting in the folder with the suggested name; nil when
    // the user cancels.
    virtual FolderItem chooseSaveFile(QWidget* parent, const FolderItem& folder,
                                      const QString& suggestedName) = 0;
    // The project file the user picks to open; nil when the user cancels.
    virtual FolderItem chooseOpenFile(QWidget* parent, const FolderItem& folder) = 0;
    // Whether an existing file may be replaced.
    virtual bool confirmReplace(QWidget* parent, const FolderItem& file) = 0;

    // The choosers in use: the desktop's unless a test put others in place.
    static ProjectChoosers& current();
    // Puts choosers in place; nullptr puts the desktop's back.
    static void setCurrent(std::unique_ptr<ProjectChoosers> choosers);

    // The dialogs' filter.
    static QString fileFilter();
};
