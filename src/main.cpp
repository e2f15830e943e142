#include "app/App.h"
#include "app/PrefContainer.h"

int main(int argc, char** argv)
{
    App app(argc, argv);
    app.MakePreferences();
    app.prefs().Read();
    return 0;
}
