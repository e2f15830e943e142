#include "project/ProjectLayer.h"

#include "mainwindow/OutlineWindow.h"
#include "project/AutoSave.h"
#include "project/MethodsDocumentSettings.h"
#include "project/MethodsProjectRecords.h"
#include "project/NewProject.h"
#include "project/ProjectReader.h"
#include "project/ProjectSaver.h"
#include "project/ScriptFieldSettings.h"
#include "project/reference/ReferenceOutlines.h"

void ProjectLayer::install()
{
    static const bool installed = [] {
        OutlineWindow::addExtension(&ProjectLayer::bind);
        if (OutlineWindow::exists())
            bind(OutlineWindow::instance());
        return true;
    }();
    Q_UNUSED(installed);
}

void ProjectLayer::bind(OutlineWindow& window)
{
    installProjectSaver(window);
    ProjectReader::install();
    Methods::installDocumentSettings(window);
    ScriptFieldSettings::install(window);
    NewProject::install(window);
    AutoSave::install(window);
    ReferenceOutlines::install(window);
    window.services.set<QString>(QStringLiteral("Methods.getEmptyCharacterData"),
                                 std::function<QString()>(&Methods::getEmptyCharacterData));
}
