/*
 * Keeps one process-wide chooser behind installed(): current() reads it and setCurrent() replaces
 * it, destroying the previous one, so a reference from current() must not be kept across that
 * call.
 */
#include "dialogs/import/ImportFileChooser.h"

#include <QFileDialog>

namespace {

class DesktopImportFileChooser : public ImportFileChooser
{
public:
    FolderItem chooseImportFile(QWidget* parent, const FolderItem& folder, const QString& filter) override
    {
        // A cancelled dialog returns an empty path, which must come out as the nil item.
        return FolderItem::fromAbsolutePath(
            QFileDialog::getOpenFileName(parent, QStringLiteral("Import"), folder.AbsolutePath(), filter));
    }
};

std::unique_ptr<ImportFileChooser>& installed()
{
    static std::unique_ptr<ImportFileChooser> chooser = std::make_unique<DesktopImportFileChooser>();
    return chooser;
}

} // namespace

ImportFileChooser& ImportFileChooser::current()
{
    return *installed();
}

void ImportFileChooser::setCurrent(std::unique_ptr<ImportFileChooser> chooser)
{
    installed() = chooser ? std::move(chooser) : std::make_unique<DesktopImportFileChooser>();
}
