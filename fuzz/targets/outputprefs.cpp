// The stored output settings in the real main window: any stored page margins and paper, mores and
// continueds, element formats, script header and footer and remembered export options reach the script
// field as the start-up gives them, open in the Page Setup, Mores & Continueds and Element dialogs and are
// stored again by their OK, and the small project is exported to text, RTF, HTML, PDF and FDX with them,
// without fault.
// Input: one stored value a line (UTF-8), for the preferences OutputPrefKeys::storedKeys names in order; a
// missing line leaves the preference as the program starts with it.
#include "FuzzProgram.h"

#include "OutputPrefKeys.h"

#include "app/PrefContainer.h"
#include "dialogs/elements/ElementWindow.h"
#include "dialogs/output/ExportOptions.h"
#include "dialogs/pagelayout/LayoutWindow.h"
#include "dialogs/pagelayout/MoreWindow.h"
#include "editor/CanvasField.h"
#include "output/ExportJob.h"
#include "output/ExportModule.h"
#include "output/OptionFlags.h"
#include "project/MethodsReader.h"
#include "project/ScriptFieldSettings.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QPointer>

namespace {

constexpr qsizetype longestValue = 512;
const QChar CR(13);

PrefContainer& prefs()
{
    return App::instance().prefs();
}

// The preferences as the program starts with them, put back before each input.
QStringList& startValues()
{
    static QStringList values;
    return values;
}

void putStored(const QList<QByteArray>& lines)
{
    const QStringList& keys = OutputPrefKeys::storedKeys();
    for (qsizetype i = 0; i < keys.size(); ++i)
        prefs().PutString(keys.at(i), i < lines.size() ? QString::fromUtf8(lines.at(i)).left(longestValue)
                                                       : startValues().at(i));
}

void addStep(OutlineWindow& window)
{
    Listbox& steps = *window.OutlineList;
    steps.DeleteAllRows();
    steps.AddRow(QStringLiteral("1."));
    steps.setCell(0, 1, QStringLiteral("Arrival"));
    steps.setCell(0, 3, QStringLiteral("Door opens."));
    const QString script =
        QStringLiteral("INT. ROOM - DAY") + CR + QStringLiteral("JOHN") + CR + QStringLiteral("Hi.");
    steps.setCell(0, 6, script);
    steps.setCell(0, 7, Methods::createStyle(script));
}

// OK closes a dialog whose values it takes and releases it later; one it refuses stays open to be closed.
template <typename Dialog> void openAndSave(Dialog& dialog)
{
    const QPointer<Dialog> open(&dialog);
    dialog.OKButton_Action();
    FuzzProgram::settle();
    if (open && !open->closedForGood())
        open->endWindow();
}

void openDialogs()
{
    openAndSave(LayoutWindow::instance());
    openAndSave(MoreWindow::instance());
    openAndSave(ElementWindow::instance());
    FuzzProgram::settle();
}

// Each writer as the export wizard starts it: the remembered options of the script, with the chosen
// format.
void exportAll(OutlineWindow& window)
{
    const QString kind = QStringLiteral("Script");
    for (const auto& [action, format] : {std::pair{"OutlineTXT", "text"},
                                         {"OutlineRTF", "rtf"},
                                         {"OutlineHTML", "html"},
                                         {"OutlinePDF", "pdf"},
                                         {"ScriptFDX", "fdx"}}) {
        auto job = std::make_shared<ExportJob>();
        job->gathered.action = kind;
        job->gathered.options =
            ExportOptions::values(kind, prefs().GetString(OptionFlags::exportPreference(kind)),
                                  prefs().GetColor(QStringLiteral("ExportColor")));
        for (const char* other : {"text", "rtf", "html", "pdf", "fdx", "sex", "slr"})
            if (job->gathered.options.HasKey(QLatin1String(other)))
                job->gathered.options.Remove(QLatin1String(other));
        job->gathered.options.setValue(QLatin1String(format), true);
        job->ExportFile = FolderItem(QDir(FuzzProgram::folder(QStringLiteral("documents")))
                                         .filePath(QStringLiteral("Export.") + format));
        job->exportSteps = {true};
        FuzzProgram::runDeferred(QLatin1String(action), std::move(job));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, true);
    prefs().PutBoolean(QStringLiteral("launchExport"), false);
    for (const QString& key : OutputPrefKeys::storedKeys())
        startValues() << prefs().GetString(key);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    putStored(fuzzInput(data, size).split('\n'));
    OutlineWindow& window = FuzzProgram::window();
    try {
        ScriptFieldSettings::setScriptField(window);
        addStep(window);
        openDialogs();
        exportAll(window);
    } catch (...) {
        FuzzProgram::failureReported(std::current_exception());
    }
    return 0;
}
