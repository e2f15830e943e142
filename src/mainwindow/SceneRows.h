#pragma once

#include "mainwindow/SceneScan.h"
#include "mainwindow/SceneSplice.h"

#include <utility>

class CanvasFieldModel;

// The scene rows of one field, kept from scan to scan: in Script Mode the next scan reads again only the
// paragraphs the field reports as edited since, and scans whole where its report is whole, for another
// field or after a scan without Script Mode, whose rows carry the steps' titles. How the rows changed is
// kept too, over every scan until a reader takes it.
class SceneRows
{
public:
    const QList<SceneScan::Row>& scan(const CanvasFieldModel& field, bool scriptMode,
                                      const std::function<QString(int)>& stepTitle);
    // How the rows changed since the splice was taken last: whole at first, and after a scan that failed.
    SceneSplice takeSplice() { return std::exchange(mSplice, SceneSplice()); }

private:
    QList<SceneScan::Row> mRows;
    SceneSplice mSplice = SceneSplice::whole();
    const CanvasFieldModel* mField = nullptr;
    bool mScriptMode = false;
};
