#include "mainwindow/script/SceneListPanel.h"

#include "app/MethodsOutlineState.h"
#include "app/MethodsScript.h"
#include "app/MethodsState.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/SceneListJob.h"
#include "mainwindow/script/ScriptPage.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"
#include "undo/UndoableListbox.h"

#include <QPainter>
#include <QStackedWidget>

#include <span>

// The list of the full script's scenes: rebuilt from the script field 75 ms after the last request, in
// slices between events, then filled in one pass; the caret's scene is selected.

namespace {

// A row's cells. Column 0 holds no text: it draws the step of a step's first row while the icons show.
constexpr int numberColumn = 1;
constexpr int headingColumn = 2;
constexpr int stepColumn = 3;
constexpr int startColumn = 4;
// The step again, on the first row of each step only.
constexpr int stepOpeningColumn = 5;

// Why a rebuild failed is not reported: it is retried, and the rows stay until then.
template <class F> bool succeeds(F&& work)
{
    try {
        work();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

SceneListPanel::SceneListPanel(OutlineWindow& window, ScriptPage& page)
    : QObject(&window), w(window), mPage(page)
{}

void SceneListPanel::createTimers()
{
    // Children of the window, as its other timers and threads are.
    SceneListThread = new GuiThread(&w);
    SceneListThread->setObjectName(QStringLiteral("SceneListThread"));
    SceneListTimer = new WindowTimer(&w, WindowTimer::Mode::Off, 1000);
    SceneListTimer->setObjectName(QStringLiteral("SceneListTimer"));
    connect(SceneListTimer, &QTimer::timeout, this,
            FailureBoundary::slot(this, &SceneListPanel::SceneListTimer_Action));
}

void SceneListPanel::install()
{
    SceneList->DragReorderRowsHandler = [this](int targetRow) {
        return mPage.SceneList_DragReorderRows(targetRow);
    };
    connect(SceneList, &Listbox::Change, this, &SceneListPanel::SceneList_Change);
    connect(SceneList, &Listbox::DoubleClick, this, &SceneListPanel::SceneList_DoubleClick);
    SceneList->MouseDownHandler = [this](int x, int y) { return SceneList_MouseDown(x, y); };
    SceneList->CellBackgroundPaintHandler = [this](QPainter& g, int row, int column) {
        return SceneList_CellBackgroundPaint(g, row, column);
    };
    SceneList->CellTextPaintHandler = [this](QPainter& g, int row, int column) {
        return SceneList_CellTextPaint(g, row, column);
    };
}

// The flag a rebuild raises is the whole program's: a panel that goes with a rebuild under way must not
// leave it raised for whatever window comes next, where it would hold back every hand-back of the script.
SceneListPanel::~SceneListPanel()
{
    if (mSceneJob)
        Methods::updatingScenes = false;
}

const QList<SceneScan::Row>& SceneListPanel::scanScenes()
{
    const CanvasField& field = *mPage.ScriptField;
    const Listbox* const steps = w.OutlineList;
    const auto stepTitle = [steps](int step) { return steps->Cell(step - 1, 1); };
    return mSceneRows.scan(field, field.ScriptFormat, stepTitle);
}

void SceneListPanel::scanInto(SceneListJob& job)
{
    job.caret = mPage.ScriptField->SelStart;
    job.failed = !succeeds([&] { job.rows = scanScenes(); });
}

void SceneListPanel::updateSceneList(int caretTarget, bool fromBackground)
{
    Methods::updatingScenes = true;
    SceneListJob job(caretTarget, fromBackground);
    scanInto(job);
    finishSceneList(job);
}

void SceneListPanel::requestRebuild()
{
    SceneListTimer->setPeriod(75);
    SceneListTimer->setMode(WindowTimer::Mode::Single);
}

void SceneListPanel::SceneListTimer_Action()
{
    SceneListThread->Priority = 1;
    if (!SceneListThread->isRunning() && !Methods::ProcessingData) {
        SceneListThread_Run();
        return;
    }
    dropRebuild();
    requestRebuild();
}

void SceneListPanel::dropRunningRebuild()
{
    if (dropRebuild())
        requestRebuild();
}

bool SceneListPanel::dropRebuild()
{
    if (!mSceneJob)
        return false;
    mSceneJob->cancelled = true;
    mSceneJob.reset();
    SceneListThread->Stop();
    Methods::updatingScenes = false;
    return true;
}

void SceneListPanel::SceneListThread_Run()
{
    withTrail("OutlineWindow.SceneListThread", [&] {
        if (mPage.doubleClickModeChange)
            return;
        Methods::updatingScenes = true;
        const auto job = std::make_shared<SceneListJob>(0, true);
        mSceneJob = job;
        std::vector<GuiThread::Step> steps;
        steps.emplace_back([this, job] {
            if (job->cancelled)
                return;
            mSceneJob.reset();
            // A rebuild of the window's own since this one was asked for (a project opened, a view shown)
            // lowers the flag: the row this one selects is still the list's, not the writer's choice of a
            // scene to go to.
            Methods::updatingScenes = true;
            scanInto(*job);
            finishSceneList(*job);
            dragReorderScenes = false;
        });
        SceneListThread->Run(std::move(steps));
    });
}

void SceneListPanel::finishSceneList(SceneListJob& job)
{
    const bool filled = !job.failed && succeeds([&] {
        if (beforeSceneListFill)
            beforeSceneListFill();
        const QList<SceneScan::Row>& rows = job.rows;
        const bool scriptFormat = mPage.ScriptField->ScriptFormat;
        const int scroll = SceneList->ScrollPosition();
        const ShownChange shown = showRows(rows, scriptFormat);
        const int current = SceneScan::rowAtCaret(rows, job.caret);
        if (current >= 0)
            currentScene = current + 1;
        scriptScenes = static_cast<int>(rows.size());
        if (!job.fromBackground)
            Methods::updatingScenes = false;

        // A kept current scene beyond the rows selects none.
        const int row = currentScene - 1;
        const bool exists = row >= 0 && row < scriptScenes;
        const auto select = [&] {
            if (exists && UtilityModule::IsRowVisible(SceneList, row, scroll)) {
                SceneList->setScrollPosition(scroll);
            } else {
                // Where a list filled afresh would stand: at its top, the selected row brought into view.
                SceneList->setScrollPosition(0);
                if (exists)
                    SceneList->scrollToItem(SceneList->topLevelItem(row));
            }
            SceneList->setListIndex(exists ? row : -1);
        };
        if (job.caretTarget >= 1 && !Methods::searching) {
            const FlagGuard quiet(Methods::noSceneChange, true);
            select();
            if (exists) {
                const int start = sceneStarts[static_cast<std::size_t>(row)];
                if (w.TabsPanel->currentIndex() == OutlinePages::cards)
                    mPage.ScriptField->updateCharPos(start, false);
                else
                    mPage.ScriptField->gotoScene(start, job.caretTarget);
            }
        } else {
            select();
        }
        // A pause draws again only the rows it changed, all of them when a column's width changed.
        if (fitSceneNumberColumn(numbersShown(scriptFormat)) || shown.everyRow) {
            SceneList->InvalidateCell(-1, -1);
        } else {
            for (const int changed : shown.rows)
                SceneList->InvalidateCell(changed, -1);
        }
    });
    if (filled) {
        mFailedSceneText.reset();
    } else if (const QString text = mPage.ScriptField->Text(); mFailedSceneText != text) {
        // Retried once for the same text; a text that keeps failing waits for the next request.
        mFailedSceneText = text;
        requestRebuild();
    }
    withTrail("OutlineWindow.updateSceneList", [&] {
        lastSceneListUpdateTextCount = mPage.ScriptField->textLength();
        if (job.fromBackground)
            Methods::updatingScenes = false;
        Methods::noSceneChange = false;
    });
}

SceneListPanel::ShownChange SceneListPanel::showRows(const QList<SceneScan::Row>& rows, bool scriptFormat)
{
    const SceneSplice splice = mSceneRows.takeSplice();
    // Only this panel writes the list's rows, so the rows it wrote last are those the splice starts from; a
    // count that differs all the same is filled afresh.
    const bool spliced = !splice.isWhole() && mShownScriptFormat == scriptFormat &&
                         SceneList->ListCount() == splice.formerCount(rows.size());
    // A fill that fails part of the way leaves the next to fill afresh.
    mShownScriptFormat.reset();
    ShownChange change = spliced ? spliceRows(rows, splice, scriptFormat) : fillAfresh(rows, scriptFormat);
    mShownScriptFormat = scriptFormat;
    return change;
}

SceneListPanel::ShownChange SceneListPanel::fillAfresh(const QList<SceneScan::Row>& rows, bool scriptFormat)
{
    SceneList->DeleteAllRows();
    for (qsizetype k = 0; k < rows.size(); ++k)
        SceneList->InsertRow(static_cast<int>(k), sceneCells(rows, k, scriptFormat));
    storeStarts(rows, 0, rows.size());
    return {.everyRow = true, .rows = {}};
}

SceneListPanel::ShownChange SceneListPanel::spliceRows(const QList<SceneScan::Row>& rows,
                                                       const SceneSplice& splice, bool scriptFormat)
{
    ShownChange change;
    // The step cells are hidden, and so are the numbers while the script numbers no scene.
    const int shownColumns = 1 << headingColumn | (numbersShown(scriptFormat) ? 1 << numberColumn : 0) |
                             (w.IconsVisible ? 1 << stepOpeningColumn : 0);
    const qsizetype first = splice.first();
    const qsizetype end = first + splice.inserted();
    const qsizetype rewritten = first + std::min(splice.removed(), splice.inserted());
    for (qsizetype k = first; k < rewritten; ++k) {
        if ((rewriteRow(rows, k, scriptFormat) & shownColumns) != 0)
            change.rows.push_back(static_cast<int>(k));
    }
    for (qsizetype k = rewritten; k < end; ++k)
        SceneList->InsertRow(static_cast<int>(k), sceneCells(rows, k, scriptFormat));
    for (qsizetype k = splice.inserted(); k < splice.removed(); ++k)
        SceneList->RemoveRow(static_cast<int>(end));
    // Rows added or taken away move every row below them on the screen.
    change.everyRow = splice.inserted() != splice.removed();
    if (end < rows.size() && (rewriteRow(rows, end, scriptFormat) & shownColumns) != 0)
        change.rows.push_back(static_cast<int>(end));
    for (qsizetype k = end + 1; splice.sceneDelta() != 0 && k < rows.size(); ++k) {
        if (rows[k].scene == 0)
            continue;
        SceneList->setCell(static_cast<int>(k), numberColumn, sceneNumberCell(rows[k], scriptFormat));
        if ((shownColumns & 1 << numberColumn) != 0)
            change.rows.push_back(static_cast<int>(k));
    }
    const bool laterStartsMoved = splice.startDelta() != 0 || change.everyRow;
    storeStarts(rows, first, laterStartsMoved ? rows.size() : end);
    return change;
}

// A letter moves every start below it, and no painting reads a start: they are stored in one pass, with no
// redraw.
void SceneListPanel::storeStarts(const QList<SceneScan::Row>& rows, qsizetype first, qsizetype end)
{
    sceneStarts.resize(static_cast<std::size_t>(rows.size()));
    for (qsizetype k = first; k < end; ++k)
        sceneStarts[static_cast<std::size_t>(k)] = rows[k].start;
    const std::span<const int> starts(sceneStarts);
    SceneList->setHiddenNumbers(
        startColumn, static_cast<int>(first),
        starts.subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first)));
}

int SceneListPanel::rewriteRow(const QList<SceneScan::Row>& rows, qsizetype index, bool scriptFormat)
{
    const int row = static_cast<int>(index);
    const QStringList cells = sceneCells(rows, index, scriptFormat);
    int written = 0;
    for (const int column : {numberColumn, headingColumn, stepColumn, stepOpeningColumn}) {
        if (SceneList->Cell(row, column) == cells[column])
            continue;
        SceneList->setCell(row, column, cells[column]);
        written |= 1 << column;
    }
    return written;
}

bool SceneListPanel::numbersShown(bool scriptFormat) const
{
    return scriptFormat && (mPage.ScriptField->sceneNumberLeft || mPage.ScriptField->sceneNumberRight);
}

bool SceneListPanel::opensStep(const QList<SceneScan::Row>& rows, qsizetype index)
{
    return index == 0 || rows[index].step > rows[index - 1].step;
}

QString SceneListPanel::sceneNumberCell(const SceneScan::Row& row, bool scriptFormat)
{
    return scriptFormat && row.scene > 0 ? QString::number(row.scene) : QString();
}

QStringList SceneListPanel::sceneCells(const QList<SceneScan::Row>& rows, qsizetype index, bool scriptFormat)
{
    const SceneScan::Row& row = rows[index];
    QStringList cells(6);
    cells[numberColumn] = sceneNumberCell(row, scriptFormat);
    cells[headingColumn] = row.heading;
    cells[stepColumn] = QString::number(row.step);
    cells[startColumn] = QString::number(row.start);
    if (opensStep(rows, index))
        cells[stepOpeningColumn] = cells[stepColumn];
    return cells;
}

void SceneListPanel::showSceneNumberColumn(bool numbered)
{
    fitSceneNumberColumn(numbered);
    SceneList->InvalidateCell(-1, -1);
}

bool SceneListPanel::fitSceneNumberColumn(bool numbered)
{
    const QString widths = SceneList->ColumnWidths();
    OutlineWindow::setColumnWidth(*SceneList, 1, QLatin1String(numbered ? "25" : "0"));
    OutlineWindow::setColumnWidth(*SceneList, 2, QStringLiteral("*"));
    return SceneList->ColumnWidths() != widths;
}

void SceneListPanel::updateSceneListCards()
{
    if (!Methods::updatingScenes)
        w.stepRecord().saveStepData();
    updateSceneList(0, true);
    dragReorderScenes = false;
    w.setFieldsData(true, true);
}

bool SceneListPanel::SceneList_CellBackgroundPaint(QPainter& g, int row, int column)
{
    if (row < 0 || row >= SceneList->ListCount())
        return true;
    const QRect cell = g.clipBoundingRect().toAlignedRect();
    if (row % 2 == 0)
        g.fillRect(cell, QColor(236, 229, 245));
    if (row == SceneList->ListIndex())
        g.fillRect(cell, QColor(131, 81, 193));
    if (column == 0) {
        const std::unique_ptr<Picture> picture = w.getRowPicture(row, QStringLiteral("SceneList"));
        g.drawImage(0, 0, picture->drawnImage(QRect(0, 0, picture->Width(), picture->Height())));
    }
    return true;
}

bool SceneListPanel::SceneList_CellTextPaint(QPainter& g, int row, int)
{
    if (row >= 0 && row < SceneList->ListCount() && row == SceneList->ListIndex())
        g.setPen(QColor(255, 255, 255));
    return false;
}
