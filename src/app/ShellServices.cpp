#include "app/ShellServices.h"

#include <QCoreApplication>

namespace ShellServices {
void installDefaults()
{
    // Without the editor there is no auto-completion to end.
    if (!ACOff)
        ACOff = [] {};
    if (!endProgram)
        endProgram = [](int code) { QCoreApplication::exit(code); };
}

} // namespace ShellServices
