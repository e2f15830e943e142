#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "editor/PowerViewScript.h"

#include <QMenu>

namespace {

// The PowerView menu stands in the bar while the PowerView page is shown, before the last menu.
const QString powerViewMenu = QStringLiteral("PowerViewMenu");

void closePowerViewMenu()
{
    MenuBar1& bar = App::instance().menuBar();
    while (QMenu* menu = bar.findMenu(powerViewMenu)) {
        menu->setObjectName(QString());
        bar.removeAction(menu->menuAction());
        menu->deleteLater();
    }
}

} // namespace

// The PowerView list's operations under the names the step loader and the shell call them by, its
// band colours from the structure, and the editor's reading of a script's style string.
void OutlineWindow::installPowerView()
{
    PVCanvas->colorOf = [this](int step) {
        return services.call<QColor, int>(QStringLiteral("Methods.getPVColor"), step);
    };
    ListCanvas::readStyle = &PowerViewScript::readBreaks;
    services.set<void, bool>(QStringLiteral("PVCanvas.reset"),
                             std::function<void(bool)>([this](bool redraw) { PVCanvas->reset(redraw); }));
    services.set<void, QString, bool>(QStringLiteral("PVCanvas.addRow"),
                                      std::function<void(QString, bool)>([this](QString text, bool redraw) {
                                          PVCanvas->addRow(text, redraw);
                                      }));
    services.set<void, QString, QString, QString, bool>(
        QStringLiteral("PVCanvas.setFonts"),
        std::function<void(QString, QString, QString, bool)>(
            [this](QString outline, QString script, QString notes, bool refresh) {
                PVCanvas->setFonts(outline, script, notes, refresh);
            }));
    services.set<void>(QStringLiteral("PVCanvas.setColors"),
                       std::function<void()>([this] { PVCanvas->setColors(); }));
    services.set<void, bool>(
        QStringLiteral("PVCanvas.expandAll"),
        std::function<void(bool)>([this](bool refresh) { PVCanvas->expandAll(refresh); }));
    services.set<void, bool>(
        QStringLiteral("PVCanvas.collapseAll"),
        std::function<void(bool)>([this](bool refresh) { PVCanvas->collapseAll(refresh); }));
    services.set<void>(QStringLiteral("PVCanvas.resize"),
                       std::function<void()>([this] { PVCanvas->resize(); }));
    services.set<void, bool>(
        QStringLiteral("PVCanvas.hideResults"),
        std::function<void(bool)>([this](bool update) { PVCanvas->hideResults(update); }));
    services.set<void, bool>(
        QStringLiteral("PVCanvas.showResults"),
        std::function<void(bool)>([this](bool update) { PVCanvas->showResults(update); }));
    services.set<void, bool>(QStringLiteral("PVCanvas.setRowPics"),
                             std::function<void(bool)>([this](bool show) { PVCanvas->setRowPics(show); }));
    services.set<void>(QStringLiteral("Methods.createPVMenu"),
                       std::function<void()>([this] { createPowerViewMenu(); }));
    services.set<void>(QStringLiteral("Methods.closePVMenu"),
                       std::function<void()>([] { closePowerViewMenu(); }));
}

// The views and the whole outline's opening and closing; the rest of the menu comes with the panel.
void OutlineWindow::createPowerViewMenu()
{
    MenuBar1& bar = App::instance().menuBar();
    if (bar.findMenu(powerViewMenu))
        return;
    auto* menu = new QMenu(QStringLiteral("PowerView"), &bar);
    menu->setObjectName(powerViewMenu);
    const char* views[] = {"Outline View", "Script View", "Notes View"};
    for (int view = 0; view < 3; ++view) {
        QAction* item = menu->addAction(QLatin1String(views[view]));
        connect(item, &QAction::triggered, this, [this, view] {
            if (PVCanvas->viewIndex != view)
                PVCanvas->setView(view, true);
        });
    }
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("Expand Outline")), &QAction::triggered, this,
            [this] { runGlitchTimer(QStringLiteral("PVExpand")); });
    connect(menu->addAction(QStringLiteral("Collapse Outline")), &QAction::triggered, this,
            [this] { runGlitchTimer(QStringLiteral("PVCollapse")); });
    const QList<QAction*> menus = bar.actions();
    bar.insertMenu(menus.isEmpty() ? nullptr : menus.last(), menu);
}
