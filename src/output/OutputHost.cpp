/*
 * Looks the main window up afresh on each call and passes on its lists, fields and progress
 * display, keeping no pointer between calls. Every function goes through host(), so a missing
 * window fails there first; what the host gives as a pointer is then checked by requireObject, and
 * callers receive plain references.
 */
#include "output/OutputHost.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/StatusBarTarget.h"
#include "platform/RuntimeException.h"

#include <limits>

namespace OutputHost {

MainWindowHost& host()
{
    // Asks whether a host is registered before fetching it, so that absence becomes the nil-object
    // failure naming the main window.
    App& app = App::instance();
    return requireObject(app.hasMainWindowHost() ? &app.mainWindowHost() : nullptr, "main window");
}

Listbox& outlineList()
{
    return host().outlineList();
}

Listbox& powerViewList()
{
    return requireObject(host().powerViewList(), "PowerView list");
}

CanvasField& scriptField()
{
    return requireObject(host().scriptField(), "script field");
}

CanvasField& titleField()
{
    return requireObject(host().titleField(), "title field");
}

CanvasField& notesField()
{
    return requireObject(host().notesField(), "notes field");
}

CanvasField& storyTaskTitleField()
{
    return requireObject(host().storyTaskTitleField(), "story task title field");
}

CanvasField& titlePageField()
{
    return requireObject(host().titlePageField(), "title page field");
}

Listbox& storyTaskList()
{
    return host().storyTaskList();
}

Listbox& characterList()
{
    return host().characterList();
}

void setProgressMaximum(int maximum)
{
    host().statusBar().setMaximum(maximum);
}

// Needs no knowledge of the maximum last set.
void fillProgress()
{
    // The bar holds a value at its maximum.
    host().statusBar().setValue(std::numeric_limits<int>::max());
}

QColor pvColor(int step)
{
    return host().pvColor(step);
}

} // namespace OutputHost
