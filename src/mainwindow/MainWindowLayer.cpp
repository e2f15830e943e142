#include "mainwindow/MainWindowLayer.h"

#include "editor/EditorLayer.h"
#include "mainwindow/FieldWindowLink.h"

namespace MainWindowLayer {

void install()
{
    static const bool installed = [] {
        EditorLayer::install();
        FieldWindowHost::install(std::make_unique<FieldWindowLink>());
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace MainWindowLayer
