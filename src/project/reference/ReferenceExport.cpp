/*
 * Turns the open project into one enciphered reference outline and commits it to the export's
 * chosen file. The header, step cells and PowerView structure are gathered from the window and
 * composed into one text before anything is written. After a successful commit the library list is
 * brought up to date, the export options are stored and the user gets a message. A failed commit
 * ends the run before those later steps.
 */
#include "project/reference/ReferenceOutlines.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/powerview/PowerViewStructure.h"
#include "output/ExportModule.h"
#include "output/ExportRun.h"
#include "output/ZeruDezeri.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/FolderItem.h"
#include "platform/Listbox.h"
#include "project/ReferenceCodec.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QScopeGuard>

namespace {

// Positions in a library row, which must agree with the order in which updateLibrary and the
// library scan add cells: title 0, genre 1, author 2, date 3, seconds 4, origin 5, save info 6.
// The loaded mark in 7 is not part of an added row.
constexpr int saveInfoColumn = 6;
constexpr int loadedColumn = 7;

// An option is on when its key is present; the value stored under it is not read.
bool option(const ExportJob& run, const char* key)
{
    return run.gathered.options.HasKey(QLatin1String(key));
}

QString digit(bool on)
{
    return QString::number(CanvasFieldGlobals::getBooleanValue(on));
}

// The order is the format: fields are found by number, so the list must keep its 21 entries, empty
// ones included. The library scan depends on the first six: 1 version, 2 title, 3 author, 4 genre,
// 5 creation date, 6 origin. Field 7 is the step count and has to equal the rows stepCells writes;
// both come from OutlineList.
QStringList headerFields(const ExportJob& run, const OutlineWindow& w, const QString& title)
{
    const PrefContainer& prefs = App::instance().prefs();
    // The six flags are joined without a separator, so a flag is known only by its place.
    QString layout;
    for (const char* name :
         {"SmartBreaks", "DialogueBottom", "DialogueTop", "SceneBottom", "SceneTop", "SceneContinueds"})
        layout += digit(prefs.GetBoolean(QLatin1String(name)));
    const CanvasField& script = *w.scriptPage().ScriptField;
    return {ReferenceCodec::versionHeader,
            title,
            Methods::Author,
            Methods::Genre,
            Methods::CreationDate,
            QStringLiteral("User"),
            QString::number(w.OutlineList->ListCount()),
            w.stepFields().TitleField->TextFont,
            QString::number(w.stepFields().TitleField->TextSize),
            script.TextFont,
            QString::number(script.TextSize),
            QString::number(script.LeftMargin),
            QString::number(script.RightMargin),
            QString::number(script.TopMargin),
            QString::number(script.BottomMargin),
            digit(option(run, "secure")),
            layout,
            prefs.GetString(QStringLiteral("DBottomLabel")),
            prefs.GetString(QStringLiteral("DTopLabel")),
            prefs.GetString(QStringLiteral("SBottomLabel")),
            prefs.GetString(QStringLiteral("STopLabel"))};
}

// The eight cells of every step row, the columns the options leave out empty.
QList<QStringList> stepCells(const ExportJob& run, const Listbox& steps)
{
    // The option outlinescript switches on both halves. With script alone, cells 3 and 4 are empty
    // and cells 5 and 6 hold list columns 6 and 7; list column 5 is not written. Left-out cells
    // stay as empty texts, since dropping one would shift the cells after it.
    const bool outline = option(run, "outline") || option(run, "outlinescript");
    const bool script = option(run, "script") || option(run, "outlinescript");
    const bool levels = option(run, "zerudezeri");
    const auto cell = [&steps](int row, int column, bool written) {
        return written ? steps.Cell(row, column) : QString();
    };
    QList<QStringList> cells;
    cells.reserve(steps.ListCount());
    for (int row = 0; row < steps.ListCount(); ++row) {
        Methods::updateProgressBar(1);
        cells << QStringList{steps.Cell(row, 0),    steps.Cell(row, 1),
                             steps.Cell(row, 2),    cell(row, 3, outline),
                             cell(row, 4, outline), cell(row, 6, script),
                             cell(row, 7, script),  cell(row, ZeruDezeri::userLevelsColumn, levels)};
    }
    return cells;
}

// The library row of the file: its match (reloaded when it is the outline on view) or a new row. True
// when the library held it already.
bool updateLibrary(const ExportJob& run, OutlineWindow& w, const QString& title)
{
    Listbox& library = *w.referencePanel().LibraryList;
    const QString saveInfo = run.ExportFile.SaveInfo();
    int match = -1;
    for (int row = 0; row < library.ListCount() && match < 0; ++row)
        if (library.Cell(row, saveInfoColumn) == saveInfo)
            match = row;
    if (match < 0) {
        library.AddRow(QStringList{title, Methods::Genre, Methods::Author, Methods::CreationDate,
                                   UtilityModule::GetDateSecondsString(Methods::CreationDate),
                                   QStringLiteral("User"), saveInfo});
        // The first outline to become available replaces the page's notice with a hint to pick a
        // file.
        if (!Methods::refAvailable) {
            Methods::refAvailable = true;
            w.referencePanel().RefTitleField->setTextAndStyle(QStringLiteral("No Reference File Loaded."),
                                                              ReferenceOutlines::messageStyle);
            w.referencePanel().RefSceneField->setText(
                QStringLiteral("Click on a file in your library to view it."), false);
        }
    } else if (library.Cell(match, loadedColumn).compare(QLatin1String("Loaded"), Qt::CaseInsensitive) == 0) {
        // The page still shows the outline as it was before the write, so the file is opened
        // again. This has to come before the sort, which can move the row away from the index in
        // match.
        ReferenceOutlines::OpenReference(w, QStringLiteral("Export"), library.Cell(match, saveInfoColumn));
    }
    library.Sort();
    return match >= 0;
}

void reportWritten(const ExportJob& run, bool known)
{
    const FolderItem& file = run.ExportFile;
    // QDir compares folders and not spellings, so a trailing slash makes no difference. Outside
    // the library folder the location is shown, whatever known says.
    const bool inLibrary = QDir(file.Parent().AbsolutePath()) == QDir(Methods::LibraryFolder.AbsolutePath());
    const QString explanation = !inLibrary ? QStringLiteral("Location: ") + file.AbsolutePath()
                                : known
                                    ? QStringLiteral("The file has been modified in your Reference Library.")
                                    : QStringLiteral("The file has been added to your Reference Library.");
    ExportModule::showMessage(QStringLiteral("File Export Successful."), explanation);
}

void notCreated(const ExportJob& run)
{
    ExportModule::showMessage(
        QStringLiteral("File Export Failed."),
        ExportRun::withWriteFailure(run, QStringLiteral("Target File could not be created.")));
}

} // namespace

void ReferenceOutlines::exportReference(OutlineWindow& w, ExportJob& run)
{
    if (run.ExportFile.isNull()) {
        notCreated(run);
        return;
    }
    withTrail("Export Failed: ExportModule.ExportReference", [&] {
        bool known = false;
        {
            // This scope ends the progress state before the options are stored and the success
            // message comes up. The scope guard also runs on the early return.
            const FlagGuard processing(Methods::ProcessingData, true);
            const auto statusTexts = qScopeGuard([] { Methods::ShowStatusBar(true); });
            const QString title = ExportRun::projectTitle();
            Methods::ShowStatusBar(false);
            // The maximum is set before the outline is built, as stepCells advances the bar for
            // each row it gathers.
            w.StatusBar->setMaximum(w.OutlineList->ListCount());
            ReferenceCodec::Outline outline{headerFields(run, w, title), stepCells(run, *w.OutlineList),
                                            Methods::getPVStructure(*w.PVListbox)};
            // A disk that is full or a folder that is locked is the user's to mend, not a fault of the
            // program: the library and the stored options stay as they were.
            if (!ExportRun::commit(run, ReferenceCodec::encode(ReferenceCodec::compose(outline),
                                                               ReferenceCodec::password()))) {
                notCreated(run);
                return;
            }
            // Has to follow the commit, because updateLibrary may open the file again.
            known = updateLibrary(run, w, title);
        }
        ExportModule::savePrefs(run, QStringLiteral("ExportOutline"));
        reportWritten(run, known);
    });
}
