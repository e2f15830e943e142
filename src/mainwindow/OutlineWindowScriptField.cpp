#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"

// The script page's field as a screenplay field, its element formats from the preferences.

void OutlineWindow::setElementDictionary()
{
    const PrefContainer& prefs = App::instance().prefs();
    for (int element = 0; element < ElementTable::elementCount; ++element) {
        const QString name = ElementTable::keyName(element);
        for (const char* suffix : {"LM", "RM"})
            ScriptField->elementDict.setValue(name + QLatin1String(suffix),
                                              prefs.GetString(name + QLatin1String(suffix)));
        for (const char* suffix : {"Return", "SB", "LS", "Alignment", "SK"})
            ScriptField->elementDict.setValue(name + QLatin1String(suffix),
                                              prefs.GetInteger(name + QLatin1String(suffix)));
    }
}

void OutlineWindow::makeScriptField()
{
    ScriptField->ScriptFormat = true;
    // The field's set-up starts from its own table; the preferences replace it once it has opened.
    if (ScriptField->isOpen())
        setElementDictionary();
    connect(ScriptField, &CanvasField::Open, this, &OutlineWindow::setElementDictionary);
    ScriptField->showACWindow = App::instance().prefs().GetBoolean(QStringLiteral("ACWindow"));
}
