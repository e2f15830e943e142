/*
 * Asks the user for a folder or a template file with Qt's file dialogs and turns the chosen path
 * into a FolderItem, or answers a default one on cancel.
 */
#include "prefs/FileDialogChoosers.h"

#include <QFileDialog>

FolderItem FileDialogChoosers::chooseFolder(QWidget* parent, const QString& title, const QString& prompt)
{
    // Qt's own dialog, because only it shows a prompt of ours.
    QFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::FileName, prompt);
    // An accepted dialog with nothing selected counts as a cancel, so constFirst never meets an
    // empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return FolderItem::fromAbsolutePath(dialog.selectedFiles().constFirst());
}

FolderItem FileDialogChoosers::chooseTemplate(QWidget* parent, const FolderItem& start, const QString& title)
{
    // A nil start passes an empty directory, which leaves the opening folder to Qt.
    const QString chosen =
        QFileDialog::getOpenFileName(parent, title, start ? start.AbsolutePath() : QString(),
                                     QStringLiteral("Storyloom Template (*.slt)"));
    return chosen.isEmpty() ? FolderItem() : FolderItem::fromAbsolutePath(chosen);
}
