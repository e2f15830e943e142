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

// The list of the full script's scenes: rebuilt from the script field 75 ms after the last request, in
// slices between events, then filled in one pass; the caret's scene is selected.

namespace {

// Positions scanned per slice of a background rebuild: a slice stays well under a few milliseconds.
constexpr int sliceLength = 16384;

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

// A job over a copy of the script field; a copy that cannot be taken gives a failed job.
std::shared_ptr<SceneListJob> makeSceneListJob(CanvasField& field, Listbox* steps, int caretTarget,
                                               bool fromBackground)
{
    std::shared_ptr<SceneListJob> job;
    const bool copied = succeeds([&] {
        job = std::make_shared<SceneListJob>(
            SceneScan::Snapshot::of(field), field.ScriptFormat,
            [steps](int step) { return steps->Cell(step - 1, 1); }, caretTarget, fromBackground);
    });
    if (!copied) {
        job =
            std::make_shared<SceneListJob>(SceneScan::Snapshot(), true, nullptr, caretTarget, fromBackground);
        job->failed = true;
    }
    return job;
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

void SceneListPanel::updateSceneList(int caretTarget, bool fromBackground)
{
    Methods::updatingScenes = true;
    const std::shared_ptr<SceneListJob> job =
        makeSceneListJob(*mPage.ScriptField, w.OutlineList, caretTarget, fromBackground);
    if (!job->failed && !succeeds([&] { job->scanner.advance(job->scanner.snapshot().size()); }))
        job->failed = true;
    finishSceneList(*job);
}

void SceneListPanel::SceneListTimer_Action()
{
    SceneListThread->Priority = 1;
    if (!SceneListThread->isRunning() && !Methods::ProcessingData) {
        SceneListThread_Run();
        return;
    }
    dropRebuild();
    w.runGlitchTimer(QStringLiteral("updateSceneList"));
}

void SceneListPanel::dropRunningRebuild()
{
    if (dropRebuild())
        w.runGlitchTimer(QStringLiteral("updateSceneList"));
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
        const std::shared_ptr<SceneListJob> job =
            makeSceneListJob(*mPage.ScriptField, w.OutlineList, 0, true);
        mSceneJob = job;
        std::vector<GuiThread::Step> steps;
        const int size = job->scanner.snapshot().size();
        for (int until = sliceLength; until < size + sliceLength; until += sliceLength)
            steps.emplace_back([job, until] {
                if (!job->cancelled && !job->failed && !succeeds([&] { job->scanner.advance(until); }))
                    job->failed = true;
            });
        steps.emplace_back([this, job] {
            if (job->cancelled)
                return;
            mSceneJob.reset();
            finishSceneList(*job);
            dragReorderScenes = false;
        });
        SceneListThread->Run(std::move(steps));
    });
}

void SceneListPanel::finishSceneList(SceneListJob& job)
{
    const SceneScan::Snapshot& snapshot = job.scanner.snapshot();
    const bool filled = !job.failed && succeeds([&] {
        if (beforeSceneListFill)
            beforeSceneListFill();
        const QList<SceneScan::Row>& rows = job.scanner.rows();
        const bool scriptFormat = mPage.ScriptField->ScriptFormat;
        const int scroll = SceneList->ScrollPosition();
        SceneList->DeleteAllRows();
        sceneStarts.clear();
        sceneStarts.reserve(static_cast<std::size_t>(rows.size()));
        int previousStep = 0;
        for (const SceneScan::Row& row : rows) {
            QStringList cells(6);
            if (scriptFormat && row.scene > 0)
                cells[1] = QString::number(row.scene);
            cells[2] = row.heading;
            cells[3] = QString::number(row.step);
            cells[4] = QString::number(row.start);
            if (row.step > previousStep)
                cells[5] = cells[3];
            previousStep = row.step;
            SceneList->AddRow(cells);
            sceneStarts.push_back(row.start);
        }
        const int current = SceneScan::rowAtCaret(rows, snapshot.caret);
        if (current >= 0)
            currentScene = current + 1;
        scriptScenes = static_cast<int>(rows.size());
        if (!job.fromBackground)
            Methods::updatingScenes = false;

        // A kept current scene beyond the rows selects none.
        const int row = currentScene - 1;
        const bool exists = row >= 0 && row < scriptScenes;
        const auto select = [&] {
            if (exists && UtilityModule::IsRowVisible(SceneList, row, scroll))
                SceneList->setScrollPosition(scroll);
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
        showSceneNumberColumn(scriptFormat &&
                              (mPage.ScriptField->sceneNumberLeft || mPage.ScriptField->sceneNumberRight));
    });
    if (filled) {
        mFailedSceneText.reset();
    } else if (mFailedSceneText != snapshot.text) {
        // Retried once for the same text; a text that keeps failing waits for the next request.
        mFailedSceneText = snapshot.text;
        w.runGlitchTimer(QStringLiteral("updateSceneList"));
    }
    withTrail("OutlineWindow.updateSceneList", [&] {
        lastSceneListUpdateTextCount = mPage.ScriptField->textLength();
        if (job.fromBackground)
            Methods::updatingScenes = false;
        Methods::noSceneChange = false;
    });
}

void SceneListPanel::showSceneNumberColumn(bool numbered)
{
    OutlineWindow::setColumnWidth(*SceneList, 1, QLatin1String(numbered ? "25" : "0"));
    OutlineWindow::setColumnWidth(*SceneList, 2, QStringLiteral("*"));
    SceneList->InvalidateCell(-1, -1);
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
