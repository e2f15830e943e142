#include "mainwindow/MainWindowLayer.h"

#include "editor/EditorLayer.h"

namespace MainWindowLayer {

void install()
{
    static const bool installed = [] {
        EditorLayer::install();
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace MainWindowLayer
