#pragma once

#include <QAction>
#include <QString>

#include <functional>

class FolderItem;
class OutlineWindow;

// One entry of the "PowerView" menu: its position in the menu, and whether it is the title or a line.
class PVMenuItem : public QAction
{
    Q_OBJECT

public:
    PVMenuItem(const QString& text, int index, QObject* parent);

    int index = 0;
    bool parent = false;
    bool separator = false;
};

// The "PowerView" menu, in the menu bar before Help while the PowerView page is shown.
namespace PowerViewMenu {

void createPVMenu(OutlineWindow& window);
void closePVMenu();
// What choosing the entry at an index does.
void act(OutlineWindow& window, int index);
// Replaces the user's structure by a loaded one, as one undoable change.
void setPV(OutlineWindow& window, const QString& structure);
// Every section's points shown, or none.
void expandPV(OutlineWindow& window);
void collapsePV(OutlineWindow& window);

// The open dialog of templates: the chosen file's path, empty when the user cancels. Tests put a fake here.
using TemplateOpenChooser = std::function<QString(const FolderItem& folder)>;
void setTemplateOpenChooser(TemplateOpenChooser chooser);

} // namespace PowerViewMenu
