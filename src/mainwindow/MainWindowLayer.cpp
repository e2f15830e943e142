/*
 * Installs the editor layer first and then the two main window links; a function-local static runs
 * its initialiser on the first call only, so later calls do nothing.
 */
#include "mainwindow/MainWindowLayer.h"

#include "editor/EditorLayer.h"
#include "mainwindow/FieldWindowLink.h"
#include "mainwindow/MainWindowServicesLink.h"

namespace MainWindowLayer {

void install()
{
    static const bool installed = [] {
        EditorLayer::install();
        FieldWindowHost::install(std::make_unique<FieldWindowLink>());
        MainWindowServices::install(std::make_unique<MainWindowServicesLink>());
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace MainWindowLayer
