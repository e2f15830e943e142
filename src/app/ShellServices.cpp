/*
 * Makes ending the event loop the default, keeping any earlier replacement.
 */
#include "app/ShellServices.h"

#include <QCoreApplication>

namespace ShellServices {
void installDefaults()
{
    if (!endProgram)
        endProgram = [](int code) { QCoreApplication::exit(code); };
}

} // namespace ShellServices
