#include "mainwindow/powerview/PowerViewStructureStore.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/powerview/PowerViewStructure.h"
#include "undo/UndoableListbox.h"

namespace {

QString structureToRead(OutlineWindow& window, const QString& text)
{
    if (text.compare(QLatin1String("default"), Qt::CaseInsensitive) != 0)
        return text;
    const QString reader = QStringLiteral("Methods.loadTemplate");
    return Methods::defaultPVStructure(App::instance().prefs(), [&window, reader](const QString& path) {
        return window.services.has(reader) ? window.services.call<QString, QString>(reader, path) : QString();
    });
}

} // namespace

void installPowerViewStructure(OutlineWindow& window)
{
    UndoableListbox* list = window.PVListbox;
    window.services.set<void, QString>(QStringLiteral("OutlineWindow.setPVStructure"),
                                       std::function<void(QString)>([&window, list](QString text) {
                                           Methods::readPVStructure(*list, structureToRead(window, text));
                                       }));
    window.services.set<QString>(QStringLiteral("Methods.getPVStructure"),
                                 std::function<QString()>([list] { return Methods::getPVStructure(*list); }));
    // What a project save writes: the user's structure even while the list holds a reference outline's.
    window.services.set<QString>(
        QStringLiteral("OutlineWindow.projectStructure"), std::function<QString()>([&window, list] {
            return Methods::PVUserView ? Methods::getPVStructure(*list) : window.userStructure;
        }));
    window.services.set<QString, int>(
        QStringLiteral("Methods.getPVSection"),
        std::function<QString(int)>([list](int step) { return Methods::getPVSection(*list, step); }));
    window.handlers.set<void, int>(
        QStringLiteral("PVListbox_ExpandRow"),
        std::function<void(int)>([list](int row) { Methods::expandPVSection(*list, row); }));
    window.handlers.set<void>(QStringLiteral("PVListbox_Open"), std::function<void()>([list] {
                                  list->setColumnAlignment(1, Qt::AlignHCenter);
                                  list->setColumnAlignment(2, Qt::AlignHCenter);
                                  list->setTextFont(QStringLiteral("System"));
                              }));
}
