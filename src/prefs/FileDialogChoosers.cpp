#include "prefs/FileDialogChoosers.h"

#include <QFileDialog>

FolderItem FileDialogChoosers::chooseFolder(QWidget* parent, const QString& title, const QString& prompt)
{
    // Qt's own dialog, because only it shows a prompt of ours.
    QFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::FileName, prompt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return FolderItem::fromAbsolutePath(dialog.selectedFiles().constFirst());
}
