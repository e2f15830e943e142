#include "mainwindow/SceneRows.h"

#include "editor/CanvasFieldModel.h"

const QList<SceneScan::Row>& SceneRows::scan(const CanvasFieldModel& field, bool scriptMode,
                                             const std::function<QString(int)>& stepTitle)
{
    const ParagraphEdits edits = field.takeParagraphEdits();
    const bool kept = &field == mField && scriptMode && mScriptMode && !edits.isWhole();
    // The field, mode and splice are taken only once the scan has come through: a scan that throws, with
    // the rows spliced part of the way, leaves the next to scan whole and its reader to read every row.
    mField = nullptr;
    SceneSplice splice = std::exchange(mSplice, SceneSplice::whole());
    if (!kept) {
        QList<SceneScan::Row> rows = SceneScan::scan(field, scriptMode, stepTitle);
        splice.fold(SceneSplice::between(mRows, rows));
        mRows = std::move(rows);
    } else if (!edits.isEmpty()) {
        splice.fold(SceneScan::rescan(field, mRows, edits));
    }
    mSplice = splice;
    mField = &field;
    mScriptMode = scriptMode;
    return mRows;
}
