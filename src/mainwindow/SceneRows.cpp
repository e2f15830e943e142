#include "mainwindow/SceneRows.h"

#include "editor/CanvasFieldModel.h"

const QList<SceneScan::Row>& SceneRows::scan(const CanvasFieldModel& field, bool scriptMode,
                                             const std::function<QString(int)>& stepTitle)
{
    const ParagraphEdits edits = field.takeParagraphEdits();
    const bool kept = &field == mField && scriptMode && mScriptMode && !edits.isWhole();
    // The field and mode are taken only once the scan has come through: a scan that throws leaves the
    // next to scan whole.
    mField = nullptr;
    if (!kept)
        mRows = SceneScan::scan(field, scriptMode, stepTitle);
    else if (!edits.isEmpty())
        mRows = SceneScan::rescan(field, mRows, edits);
    mField = &field;
    mScriptMode = scriptMode;
    return mRows;
}
