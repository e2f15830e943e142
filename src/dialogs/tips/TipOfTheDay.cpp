/*
 * Makes OutlineWindow::showTipWindow open the tip window modally, or do nothing while
 * Methods::tipArray holds no tips.
 */
#include "dialogs/tips/TipOfTheDay.h"

#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "dialogs/tips/TipWindow.h"
#include "mainwindow/OutlineWindow.h"

void installTipOfTheDay(OutlineWindow&)
{
    OutlineWindow::showTipWindow = [] {
        if (!Methods::tipArray.isEmpty())
            Methods::showWindow(&TipWindow::instance(), true);
    };
}
