/*
 * Keeps one replaceable set of choosers in a function's static slot, filled with the Qt dialogs
 * when current() finds it empty. setCurrent destroys the set it replaces, so a reference got from
 * current() must not be kept across it.
 */
#include "mainwindow/ProjectChoosers.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

class DesktopChoosers : public ProjectChoosers
{
public:
    FolderItem chooseSaveFile(QWidget* parent, const FolderItem& folder,
                              const QString& suggestedName) override
    {
        // With a folder the dialog starts at its path joined with the name, otherwise at the bare
        // name.
        const QString start = folder ? folder.Child(suggestedName).AbsolutePath() : suggestedName;
        return FolderItem::fromAbsolutePath(
            QFileDialog::getSaveFileName(parent, QStringLiteral("Save Project"), start, fileFilter()));
    }

    FolderItem chooseOpenFile(QWidget* parent, const FolderItem& folder) override
    {
        return FolderItem::fromAbsolutePath(QFileDialog::getOpenFileName(
            parent, QStringLiteral("Open Project"), folder.AbsolutePath(), fileFilter()));
    }

    bool confirmReplace(QWidget* parent, const FolderItem& file) override
    {
        // Cancel is the default button, and anything but Yes counts as a refusal, so pressing
        // Enter at once replaces nothing.
        return QMessageBox::question(parent, QStringLiteral("Replace File?"),
                                     QLatin1Char('"') + file.Name() +
                                         QStringLiteral("\" already exists. Do you want to replace it?"),
                                     QMessageBox::Yes | QMessageBox::Cancel,
                                     QMessageBox::Cancel) == QMessageBox::Yes;
    }
};

std::unique_ptr<ProjectChoosers>& installed()
{
    static std::unique_ptr<ProjectChoosers> choosers;
    return choosers;
}

} // namespace

ProjectChoosers& ProjectChoosers::current()
{
    if (!installed())
        installed() = std::make_unique<DesktopChoosers>();
    return *installed();
}

void ProjectChoosers::setCurrent(std::unique_ptr<ProjectChoosers> choosers)
{
    // A null pointer empties the slot, and the next current() builds the desktop's choosers anew.
    installed() = std::move(choosers);
}

QString ProjectChoosers::fileFilter()
{
    return QStringLiteral("Storyloom Project (*.slp)");
}
