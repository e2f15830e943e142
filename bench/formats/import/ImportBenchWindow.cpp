/*
 * Prepares the main window for import benchmarks, times one import in it and can save the result
 * for comparison. importWindow has to run first, since timedImport and keepProject reach the
 * import and save code through the window it returns; closeWindow ends the session. The import
 * takes its file and options from the shared ImportState, not from arguments.
 */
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
#include "mainwindow/ProjectFileHost.h"
#include "platform/ImplicitInstance.h"
#include "platform/SpecialFolder.h"
#include "program/ProgramLayers.h"
#include "project/ProjectCodec.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>

OutlineWindow& importWindow()
{
    ProgramLayers::install();
    // A host that is already set is kept, so importWindow can be called again after closeWindow in
    // the same process.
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
    // This state is shared between imports, so every option is set on each call and none carries
    // over from the import before.
    ImportState& import = ImportState::shared();
    import.importFile = FolderItem(path);
    import.importFileType = type;
    import.importEncoding = encoding;
    import.importOutline = false;
    import.splitImportData = true;
    import.importCharacters = true;
    QElapsedTimer clock;
    // The clock starts once the state is filled in, so only import() is measured.
    clock.start();
    window.upperLayers().imports().import();
    return ScriptFixture::elapsedMs(clock);
}

void keepProject(OutlineWindow& window, const QString& name)
{
    // An unset variable and an empty one both read as an empty string, so either turns keeping
    // off.
    if (qEnvironmentVariable("STORYLOOM_BENCH_KEEP").isEmpty())
        return;
    // Document is set before the save because the paths below are all taken from it.
    window.Document =
        FolderItem(SpecialFolder::path(SpecialFolder::Kind::Temporary) + QLatin1Char('/') + name);
    Methods::ProjectModified = true;
    window.upperLayers().projectFile().saveFile(false);
    ScriptFixture::keepOutput(window.Document.AbsolutePath(), name);
    // The file is enciphered afresh at every save: its deciphered sections are what compares.
    QFile saved(window.Document.AbsolutePath());
    saved.open(QIODevice::ReadOnly);
    const QString sections = ProjectCodec::joinSections(
        ProjectCodec::decode(saved.readAll(), ProjectCodec::Version::running(), ProjectCodec::password())
            .fields);
    const QString plain = window.Document.AbsolutePath() + QStringLiteral(".sections");
    QFile out(plain);
    out.open(QIODevice::WriteOnly);
    out.write(sections.toUtf8());
    // Closing flushes QFile's buffer, so the sections are complete on disk before keepOutput is
    // given the path.
    out.close();
    ScriptFixture::keepOutput(plain, name + QStringLiteral(".sections"));
}
