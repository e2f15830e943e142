#pragma once

#include "dialogs/import/ImportFileChooser.h"

#include <QString>

// The import's open-file dialog answered with one file.
class ChosenImportFile : public ImportFileChooser
{
public:
    explicit ChosenImportFile(QString path) : path(std::move(path)) {}
    FolderItem chooseImportFile(QWidget*, const FolderItem&, const QString&) override
    {
        return FolderItem(path);
    }

private:
    QString path;
};
