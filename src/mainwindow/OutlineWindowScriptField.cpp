#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "platform/FailureTrail.h"

// A screenplay field's element formats from the preferences.

void OutlineWindow::setElementDictionary(CanvasField* field)
{
    withTrail("OutlineWindow.setElementDictionary", [&] {
        Dictionary<QVariant>& table = requireObject(field, "field").elementDict;
        const PrefContainer& prefs = App::instance().prefs();
        // Suffix by suffix, so a new, empty dictionary ends up in the order of the fallback table.
        const auto fill = [&](const char* suffix, auto read) {
            for (int element = 0; element < ElementTable::elementCount; ++element) {
                const QString name = ElementTable::keyName(element) + QLatin1String(suffix);
                table.setValue(name, QVariant(read(name)));
            }
        };
        for (const char* suffix : {"LM", "RM"})
            fill(suffix, [&](const QString& name) { return prefs.GetString(name); });
        for (const char* suffix : {"Return", "SB", "LS", "Alignment", "SK"})
            fill(suffix, [&](const QString& name) { return prefs.GetInteger(name); });
    });
}
