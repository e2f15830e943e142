#pragma once

#include "mainwindow/SceneScan.h"

// One rebuild of the scene list: the scan over the field's copy, then the filling. A background rebuild
// runs the scan in slices on the scene-list thread; a newer request cancels it.
class SceneListJob
{
public:
    SceneListJob(SceneScan::Snapshot snapshot, bool scriptMode, std::function<QString(int)> stepTitle,
                 int caretTarget, bool fromBackground)
        : scanner(std::move(snapshot), scriptMode, std::move(stepTitle)), caretTarget(caretTarget),
          fromBackground(fromBackground)
    {}

    SceneScan::Scanner scanner;
    const int caretTarget;
    const bool fromBackground;
    bool cancelled = false;
    bool failed = false;
};
