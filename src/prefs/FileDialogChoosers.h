#pragma once

#include "prefs/PrefsChoosers.h"

// The desktop's own folder chooser.
class FileDialogChoosers : public PrefsChoosers
{
public:
    FolderItem chooseFolder(QWidget* parent, const QString& title, const QString& prompt) override;
};
