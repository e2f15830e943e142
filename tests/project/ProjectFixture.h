#pragma once

#include "../mainwindow/ShellFixture.h"

#include "app/CanvasFieldGlobals.h"
#include "project/ProjectLayer.h"

// A fresh main window with the project layer's operations bound to it.
class ProjectFixture : public ShellFixture
{
protected:
    void SetUp() override
    {
        ProjectLayer::install();
        CanvasFieldGlobals::screenDPI = 72;
        ShellFixture::SetUp();
    }
};
