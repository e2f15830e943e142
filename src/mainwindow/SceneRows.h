#pragma once

#include "mainwindow/SceneScan.h"

class CanvasFieldModel;

// The scene rows of one field, kept from scan to scan: in Script Mode the next scan reads again only the
// paragraphs the field reports as edited since, and scans whole where its report is whole, for another
// field or after a scan without Script Mode, whose rows carry the steps' titles.
class SceneRows
{
public:
    const QList<SceneScan::Row>& scan(const CanvasFieldModel& field, bool scriptMode,
                                      const std::function<QString(int)>& stepTitle);

private:
    QList<SceneScan::Row> mRows;
    const CanvasFieldModel* mField = nullptr;
    bool mScriptMode = false;
};
