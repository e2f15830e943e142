#pragma once

#include "editor/contextmenu/ContextMenuItem.h"

#include <functional>

class QWidget;

// Pops a context menu up at the mouse. The chosen item (one inside a submenu included) is handed to the
// callback once the menu has closed and its handler has returned (queued), and not at all once the owner
// is gone; a menu closed without a choice calls nothing. The menu never runs a nested event loop. Tests
// install a presenter of their own.
class ContextMenuPresenter
{
public:
    using Chosen = std::function<void(const ContextMenuItem& item)>;

    virtual ~ContextMenuPresenter() = default;
    virtual void popUp(const ContextMenuItem& menu, QWidget& owner, Chosen chosen) = 0;

    // The presenter in use: the one installed, else the one that shows a QMenu.
    static ContextMenuPresenter& current();
    static void install(ContextMenuPresenter* presenter);
};
