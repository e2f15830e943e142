#pragma once

#include "platform/FolderItem.h"

#include <QString>

class QWidget;

// The preferences dialog's folder and template choosers. Tests put fakes in their place so that nothing
// modal opens.
class PrefsChoosers
{
public:
    virtual ~PrefsChoosers() = default;

    // The chosen folder, nil when the user cancels.
    virtual FolderItem chooseFolder(QWidget* parent, const QString& title, const QString& prompt) = 0;
    // The chosen template file, starting in the given folder; nil when the user cancels.
    virtual FolderItem chooseTemplate(QWidget* parent, const FolderItem& start, const QString& title) = 0;
};
