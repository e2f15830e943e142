/*
 * Publishes the template functions as named services of the main window: loading takes a QString
 * and returns one, while saving takes a QString and returns nothing.
 */
#include "dialogs/powerview/PowerViewTemplates.h"

#include "dialogs/structure/MethodsStructure.h"
#include "mainwindow/OutlineWindow.h"

void installPowerViewTemplates(OutlineWindow& window)
{
    window.services.set<QString, QString>(QStringLiteral("Methods.loadTemplate"),
                                          std::function<QString(QString)>(&Methods::loadTemplate));
    window.services.set<void, QString>(QStringLiteral("Methods.saveTemplate"),
                                       std::function<void(QString)>(&Methods::saveTemplate));
}
