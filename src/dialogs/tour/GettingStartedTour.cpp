/*
 * Sets ShellServices::showGettingStarted to a function that fetches the tour window and shows it
 * non-modally.
 */
#include "dialogs/tour/GettingStartedTour.h"

#include "app/MethodsWindows.h"
#include "app/ShellServices.h"
#include "dialogs/tour/GettingStartedWindow.h"

void installGettingStartedTour(OutlineWindow&)
{
    ShellServices::showGettingStarted = [] { Methods::showWindow(&GettingStartedWindow::instance(), false); };
}
