#include "app/UtilityModuleWindows.h"

#include "app/Methods.h"
#include "platform/FailureTrail.h"

#include <QWidget>

namespace UtilityModule {

void SetWindowModified(QWidget& window)
{
    withTrail("Utilities.setWindowModified", [&] { window.setWindowModified(Methods::ProjectModified); });
}

void SetProxyAlias(QWidget& window, const FolderItem& file)
{
    withTrail("Utilities.setProxyAlias", [&] {
        if (window.windowHandle() && file.Exists() && file.Parent().Exists())
            window.setWindowFilePath(file.AbsolutePath());
    });
}

void SetProxyCreatorAndType(QWidget& window)
{
    withTrail("Utilities.setProxyCreatorAndType", [&] { window.setWindowFilePath(QString()); });
}

} // namespace UtilityModule
