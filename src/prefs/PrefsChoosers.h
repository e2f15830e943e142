#pragma once

#include "platform/FolderItem.h"

#include <QString>

class QWidget;

// The preferences dialog's folder chooser. Tests put a fake in its place so that nothing modal opens.
class PrefsChoosers
{
public:
    virtual ~PrefsChoosers() = default;

    // The chosen folder, nil when the user cancels.
    virtual FolderItem chooseFolder(QWidget* parent, const QString& title, const QString& prompt) = 0;
};
