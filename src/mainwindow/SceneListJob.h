#pragma once

#include "mainwindow/SceneScan.h"

// One rebuild of the scene list: the scan of the script field, then the filling. A background rebuild runs
// as a step of the scene-list thread; a newer request cancels it before it runs.
class SceneListJob
{
public:
    SceneListJob(int caretTarget, bool fromBackground)
        : caretTarget(caretTarget), fromBackground(fromBackground)
    {}

    // The field's rows and caret as the scan found them.
    QList<SceneScan::Row> rows;
    int caret = 0;
    const int caretTarget;
    const bool fromBackground;
    bool cancelled = false;
    bool failed = false;
};
