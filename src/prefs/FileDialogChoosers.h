#pragma once

#include "prefs/PrefsChoosers.h"

// The desktop's own folder and file choosers.
class FileDialogChoosers : public PrefsChoosers
{
public:
    FolderItem chooseFolder(QWidget* parent, const QString& title, const QString& prompt) override;
    FolderItem chooseTemplate(QWidget* parent, const FolderItem& start, const QString& title) override;
};
