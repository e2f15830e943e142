/*
 * Passes text and progress to the main window's status bar. No count is kept here: each step is
 * added to the value read back from the bar.
 */
#include "app/MethodsDisplay.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/StatusBarTarget.h"
#include "platform/FailureTrail.h"

namespace Methods {

void setStatusBar(const QString& text)
{
    App::instance().mainWindowHost().statusBar().setLabel(text, 0);
}

int updateProgressBar(int step)
{
    return withTrail("Methods.updateProgressBar", [&] {
        StatusBarTarget& bar = App::instance().mainWindowHost().statusBar();
        bar.setValue(bar.Value() + step);
        return 0;
    });
}

} // namespace Methods
