/*
 * Gives the main window's code a set of callbacks for reading and setting the find window's
 * controls. Each callback looks the window up through openWindow() when called, so with no find
 * window open it does nothing or answers false or null.
 */
#include "dialogs/findlink/FindWindowLinking.h"

#include "app/Methods.h"
#include "dialogs/find/FindWindow.h"
#include "mainwindow/OutlineWindow.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

// The open find window; none once it has closed, so a report never makes a new one.
FindWindow* openWindow()
{
    return Methods::FindOpen ? &FindWindow::instance() : nullptr;
}

} // namespace

// The link is a static member of OutlineWindow, so the window passed in is not needed.
void installFindWindowLink(OutlineWindow&)
{
    // The lambdas capture nothing, so no pointer to a closed window is kept.
    OutlineWindow::findWindow = FindWindowLink{
        .window = []() -> QWidget* { return openWindow(); },
        .fromCurrentStep = [] { return openWindow() && openWindow()->StepRadioButton->isChecked(); },
        .setReplaceEnabled =
            [](bool on) {
                if (FindWindow* w = openWindow())
                    w->ReplaceButton->setEnabled(on);
            },
        .setStartOverEnabled =
            [](bool on) {
                if (FindWindow* w = openWindow())
                    w->StartOverButton->setEnabled(on);
            },
        .findField = []() -> CanvasField* { return openWindow() ? openWindow()->FindField : nullptr; },
        .setSearchField =
            [](bool enableReplace) {
                if (FindWindow* w = openWindow())
                    w->setSearchField(enableReplace);
            },
    };
}
