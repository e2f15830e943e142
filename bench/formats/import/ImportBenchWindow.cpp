#include "ImportBenchWindow.h"
#include "ScriptFixture.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "formats/import/ImportModule.h"
#include "formats/import/ImportState.h"
#include "mainwindow/ImportHost.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/ImplicitInstance.h"
#include "program/ProgramLayers.h"

#include <QElapsedTimer>
#include <QPushButton>

OutlineWindow& importWindow()
{
    ProgramLayers::install();
    if (!App::instance().hasMainWindowHost())
        App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
    Methods::Controls = true;
    CanvasFieldGlobals::screenDPI = 72;
    OutlineWindow& window = OutlineWindow::instance();
    MsgWindow::setModalRunner([](MsgWindow& box) { box.Button1->click(); });
    return window;
}

void closeWindow()
{
    MsgWindow::setModalRunner({});
    ImplicitInstance<OutlineWindow>::release();
}

double timedImport(OutlineWindow& window, const QString& path, const QString& type, const QString& encoding)
{
    ImportState& import = ImportState::shared();
    import.importFile = FolderItem(path);
    import.importFileType = type;
    import.importEncoding = encoding;
    import.importOutline = false;
    import.splitImportData = true;
    import.importCharacters = true;
    QElapsedTimer clock;
    clock.start();
    window.upperLayers().imports().import();
    return ScriptFixture::elapsedMs(clock);
}
