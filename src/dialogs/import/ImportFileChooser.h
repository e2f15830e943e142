#pragma once

#include "platform/FolderItem.h"

#include <QString>

#include <memory>

class QWidget;

// The open-file dialog of an import. Tests put a fake in its place so that nothing modal opens.
class ImportFileChooser
{
public:
    virtual ~ImportFileChooser() = default;

    // The file the user picks, starting in the folder and offering the files of the filter ("Plain
    // Text File (*.txt)"); nil when the user cancels.
    virtual FolderItem chooseImportFile(QWidget* parent, const FolderItem& folder, const QString& filter) = 0;

    // The chooser in use: the desktop's unless a test put another in place.
    static ImportFileChooser& current();
    // Puts a chooser in place; nullptr puts the desktop's back.
    static void setCurrent(std::unique_ptr<ImportFileChooser> chooser);
};
