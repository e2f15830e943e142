// The paragraphs an import makes of a file, one a line, for measuring the PDF import against the
// paragraphs a script holds (scripts/pdf-import-table.py counts them). Each job is three arguments:
//   script IN OUT         a PDF imported as a script split into steps: every step's paragraphs in order
//   outline IN OUT        a PDF imported as an outline: each step's title, then its text's paragraphs
//   fdx IN OUT            an FDX file imported: every step's paragraphs in order
//   script-pdf IN OUT     an FDX file imported, then written as our own PDF of its script with its steps'
//                         titles and numbers and its scene numbers
//   script-pdf-VARIANT IN OUT   the same, written as a writer exports it from the wizard's first choices
//                         ("as-it-is"), or with one of them changed: "content-only", "scene-numbers",
//                         "no-step-numbers"
//   script-fdx IN OUT     an FDX file imported, then written as an FDX file of its script
//   outline-pdf IN OUT    a project opened, its outline written as our own PDF, and its steps' titles
//                         and texts as OUT.txt beside it
// The import runs as File > Import runs it, in the main window main() builds, every message answered at once.
#include "../ImportBenchWindow.h"
#include "BenchApplication.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "formats/import/ImportState.h"
#include "mainwindow/ImportHost.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportJob.h"
#include "platform/FolderItem.h"
#include "project/MethodsReader.h"
#include "undo/UndoableListbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

constexpr int titleColumn = 1;
constexpr int textColumn = 3;
constexpr int scriptColumn = 6;

void importFile(OutlineWindow& window, const QString& path, const char* type, bool outline)
{
    ImportState& import = ImportState::shared();
    import.importFile = FolderItem(path);
    import.importFileType = QLatin1String(type);
    import.importEncoding = QStringLiteral("UTF-8");
    import.importOutline = outline;
    import.splitImportData = true;
    import.importCharacters = true;
    window.upperLayers().imports().import();
}

QStringList paragraphsOf(const QString& cell)
{
    return cell.split(QChar(13), Qt::SkipEmptyParts);
}

// Every step's script paragraphs, or with outline each step's title and then its text's paragraphs.
QStringList stepParagraphs(const UndoableListbox& steps, bool outline)
{
    QStringList paragraphs;
    for (int row = 0; row < steps.ListCount(); ++row) {
        if (outline)
            paragraphs << steps.Cell(row, titleColumn) << paragraphsOf(steps.Cell(row, textColumn));
        else
            paragraphs << paragraphsOf(steps.Cell(row, scriptColumn));
    }
    return paragraphs;
}

bool writeLines(const QString& path, const QStringList& lines)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    for (const QString& line : lines)
        out.write(line.simplified().toUtf8() + '\n');
    return true;
}

// The gathering of that action with those options, written by the writer the deferred action names.
void exportScript(OutlineWindow& window, const char* action, const char* writer, const QStringList& options,
                  const QString& path)
{
    auto job = std::make_shared<ExportJob>();
    job->gathered.action = QLatin1String(action);
    for (const QString& option : options)
        job->gathered.options.setValue(option, true);
    job->ExportFile = FolderItem(path);
    job->exportSteps = QList<bool>(window.OutlineList->ListCount(), true);
    window.runExport(QLatin1String(writer), job);
    QDeadlineTimer deadline(60000);
    while (window.deferredActions().GlitchTimer->isActive() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

QStringList optionList(const char* keys)
{
    return QString::fromLatin1(keys).split(u' ', Qt::SkipEmptyParts);
}

// The options of a script-pdf job's export, by its mode; none for another mode. A variant is the Script
// export's first choices in the wizard for a PDF (steps' titles and texts, the title page, the page header,
// step numbers, each title in its own colour, bookmarks), as it is or with one of them changed.
std::optional<QStringList> scriptPdfOptions(const QString& mode)
{
    if (mode == QLatin1String("script-pdf"))
        return optionList("pdf titlecontent numbering scenenumbering");
    struct Variant
    {
        const char* mode;
        const char* taken;
        const char* added;
    };
    static const Variant variants[] = {
        {"script-pdf-as-it-is", "", ""},
        {"script-pdf-content-only", "titlecontent", "content"},
        {"script-pdf-scene-numbers", "", "scenenumbering"},
        {"script-pdf-no-step-numbers", "numbering", ""},
    };
    for (const Variant& variant : variants) {
        if (mode != QLatin1String(variant.mode))
            continue;
        QStringList options = optionList("pdf titlecontent titlepage header numbering default bookmarks");
        options.removeOne(QLatin1String(variant.taken));
        return options << optionList(variant.added);
    }
    return std::nullopt;
}

bool runJob(OutlineWindow& window, const QString& mode, const QString& in, const QString& out)
{
    if (mode == QLatin1String("script") || mode == QLatin1String("outline")) {
        const bool outline = mode == QLatin1String("outline");
        importFile(window, in, "PDF", outline);
        return writeLines(out, stepParagraphs(*window.OutlineList, outline));
    }
    if (mode == QLatin1String("fdx")) {
        importFile(window, in, "FDX", false);
        return writeLines(out, stepParagraphs(*window.OutlineList, false));
    }
    if (const std::optional<QStringList> options = scriptPdfOptions(mode)) {
        importFile(window, in, "FDX", false);
        exportScript(window, "Script", "OutlinePDF", *options, out);
        return QFile::exists(out);
    }
    if (mode == QLatin1String("script-fdx")) {
        importFile(window, in, "FDX", false);
        exportScript(window, "Script", "ScriptFDX", optionList("fdx"), out);
        return QFile::exists(out);
    }
    if (mode == QLatin1String("outline-pdf")) {
        Methods::OpenOutline(FolderItem(in), QStringLiteral("Recent"));
        exportScript(window, "Outline", "OutlinePDF", optionList("pdf titlecontent"), out);
        return QFile::exists(out) && writeLines(out + QStringLiteral(".txt"),
                                                stepParagraphs(*window.OutlineList, true));
    }
    std::fprintf(stderr, "unknown mode %s\n", qPrintable(mode));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir sandbox;
    App app(argc, argv);
    prepareBenchApplication(app, sandbox.path());
    app.prefs().PutBoolean(QStringLiteral("launchExport"), false);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.size() % 3 != 0) {
        std::fprintf(stderr, "usage: import_paragraphs MODE IN OUT [MODE IN OUT ...]\n");
        return 2;
    }
    OutlineWindow& window = importWindow();
    // A message would leave the job's paragraphs out unseen: it is told, and answered as importWindow does.
    MsgWindow::setModalRunner([](MsgWindow& box) {
        std::fprintf(stderr, "message: %s / %s\n", qPrintable(box.TitleText->text()),
                     qPrintable(box.ExplanationText->text()));
        box.Button1->click();
    });
    int failed = 0;
    for (qsizetype k = 0; k < arguments.size(); k += 3) {
        Methods::ProjectModified = false;
        // The program may change its working folder: the files are named whole.
        const QString in = QFileInfo(arguments.at(k + 1)).absoluteFilePath();
        const QString out = QFileInfo(arguments.at(k + 2)).absoluteFilePath();
        if (!runJob(window, arguments.at(k), in, out)) {
            std::fprintf(stderr, "failed: %s %s\n", qPrintable(arguments.at(k)), qPrintable(arguments.at(k + 1)));
            ++failed;
        }
    }
    closeWindow();
    return failed == 0 ? 0 : 1;
}
