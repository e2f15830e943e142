/*
 * Keeps the installed services in one shared pointer, which starts null and is replaced, never
 * deleted, by a later install.
 */
#include "undo/MainWindowServices.h"

namespace {

MainWindowServices*& installed()
{
    static MainWindowServices* services = nullptr;
    return services;
}

} // namespace

MainWindowServices& MainWindowServices::current()
{
    static MainWindowServices nothing;
    return installed() ? *installed() : nothing;
}

void MainWindowServices::install(MainWindowServices* services)
{
    installed() = services;
}
