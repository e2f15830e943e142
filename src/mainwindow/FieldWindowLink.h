#pragma once

#include "editor/FieldWindowHost.h"

class OutlineWindow;

// The main window as its fields reach it. The fields go on raising events while the window's widgets are
// taken apart, after the window itself is gone, so a window is attached from its construction to the
// start of its destructor, and the link never looks the window up in between.
class FieldWindowLink final : public FieldWindowHost
{
public:
    static void attach(OutlineWindow* window);
    static void detach(const OutlineWindow* window);

    void postDeferredAction(const QString& action) override;
    CanvasField* characterFieldOne() override;

private:
    // The attached window, or null while there is none.
    static OutlineWindow*& attached();
};
