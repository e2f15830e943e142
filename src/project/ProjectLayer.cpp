#include "project/ProjectLayer.h"

#include "mainwindow/OutlineWindow.h"
#include "project/ProjectSaver.h"

void ProjectLayer::install()
{
    static const bool installed = [] {
        OutlineWindow::addExtension(&ProjectLayer::bind);
        if (OutlineWindow::exists())
            bind(OutlineWindow::instance());
        return true;
    }();
    Q_UNUSED(installed);
}

void ProjectLayer::bind(OutlineWindow& window)
{
    installProjectSaver(window);
}
