#include "app/App.h"
#include "app/FileTypes.h"
#include "controls/KTBWindow.h"
#include "controls/KillerToolBar.h"
#include "mainwindow/OutlineWindowHost.h"
#include "mainwindow/UpperLayers.h"
#include "platform/FolderItem.h"
#include "dialogs/DialogsLayer.h"
#include "formats/import/ImportModule.h"
#include "prefs/PrefsLayer.h"
#include "project/ProjectLayer.h"

#include <QFileInfo>

namespace {

// The desktop hands documents over on the command line: each project file named there.
void openCommandLineDocuments(App& app)
{
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString& argument : arguments) {
        if (!argument.startsWith(QLatin1Char('-')))
            app.Event_OpenDocument(FolderItem(QFileInfo(argument).absoluteFilePath()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    FileTypes::declare();
    App app(argc, argv);
    app.menuBar();
    app.setMainWindowHost(std::make_unique<OutlineWindowHost>());
    ProjectLayer::install();
    ImportModule::install();
    DialogsLayer::install();
    PrefsLayer::install();
    KillerToolBar::setCustomizeOpener([](KillerToolBar& owner, const QString& title,
                                         const QStringList& styles,
                                         int style) { KTBWindow::openFor(owner, title, styles, style); });
    GuardedApplication::setFailureHandler(
        [&app](const std::exception_ptr& failure) { return app.handleUnhandledFailure(failure); });
    try {
        UpperLayers::requireAll();
        openCommandLineDocuments(app);
        if (!app.Event_Open())
            return 0;
    } catch (...) {
        GuardedApplication::reportFailure(std::current_exception());
        return 1;
    }
    return app.exec();
}
