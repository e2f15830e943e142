#include "app/ShellServices.h"

#include <QCoreApplication>

namespace ShellServices {
void installDefaults()
{
    if (!ACOff)
        ACOff = [] {};
    if (!openOutline)
        openOutline = [](const FolderItem&, const QString&) {};
    if (!showGettingStarted)
        showGettingStarted = [] {};
    if (!endProgram)
        endProgram = [](int code) { QCoreApplication::exit(code); };
}

} // namespace ShellServices
