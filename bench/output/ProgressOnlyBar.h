#pragma once

#include "../../tests/app/FakeMainWindow.h"

// The status bar's progress as a plain value: the recording bar of the test window writes a line per call,
// which the program's own bar does not.
class ProgressOnlyBar : public RecordingStatusBar
{
public:
    void setValue(int value) override { progress = value; }
    int Value() const override { return progress; }

private:
    int progress = 0;
};
