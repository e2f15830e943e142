#include "app/App.h"
#include "app/MethodsSounds.h"
#include "app/PrefContainer.h"

int main(int argc, char** argv)
{
    App app(argc, argv);
    app.MakePreferences();
    app.prefs().Read();
    Methods::setDisplayFont();
    return 0;
}
