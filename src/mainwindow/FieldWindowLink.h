#pragma once

#include "editor/FieldWindowHost.h"

class OutlineWindow;

// The main window as its fields reach it. The fields go on raising events while the window's widgets
// are taken apart, so the window counts as gone from the start of its destructor.
class FieldWindowLink final : public FieldWindowHost
{
public:
    void postDeferredAction(const QString& action) override;
    CanvasField* characterFieldOne() override;

private:
    // The open main window, or null while there is none.
    static OutlineWindow* openWindow();
};
