#pragma once

#include "platform/InstalledInterface.h"

#include <QString>

class CanvasField;

// What the fields need of the main window that holds them, which sits in a layer above: that layer
// installs its implementation when main() installs it. While no main window is open, nothing is posted
// and there is no first character field.
class FieldWindowHost : public InstalledInterface<FieldWindowHost>
{
public:
    static constexpr const char* interfaceName = "FieldWindowHost";
    virtual ~FieldWindowHost() = default;

    // Posts a deferred action by name ("UpdateSceneListCards") to the main window, which runs it on a later
    // turn.
    virtual void postDeferredAction(const QString& action) = 0;
    // The main window's first step-question field; the fourth field sizes its watermark by it.
    virtual CanvasField* characterFieldOne() = 0;
};
