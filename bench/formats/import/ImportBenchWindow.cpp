#include "ImportBenchWindow.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "formats/import/ImportModule.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/ImplicitInstance.h"
#include "project/ProjectLayer.h"

#include <QPushButton>

OutlineWindow& importWindow()
{
    ProjectLayer::install();
    if (!App::instance().hasMainWindowHost())
        App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
    Methods::Controls = true;
    CanvasFieldGlobals::screenDPI = 72;
    OutlineWindow& window = OutlineWindow::instance();
    ImportModule::install(window);
    MsgWindow::setModalRunner([](MsgWindow& box) { box.Button1->click(); });
    return window;
}

void closeWindow()
{
    MsgWindow::setModalRunner({});
    ImplicitInstance<OutlineWindow>::release();
}
