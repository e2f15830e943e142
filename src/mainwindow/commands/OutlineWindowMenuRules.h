#pragma once

#include <QString>

#include <optional>
#include <vector>

// The rules of the main window's menu update, apart from the window: what each item shows for a given
// state of the window, the focused text field and the program.
namespace OutlineWindowMenuRules {

// The focused text field, as far as the rules read it.
struct WorkingField
{
    int textLength = 0;
    int selLength = 0;
    bool allowSelection = true;
    bool readOnly = false;
    bool multiline = true;
    bool scriptFormat = false;
    int lineSpacing = 0;
    int spaceBefore = 0;
};

struct State
{
    int page = 0;     // the main page panel's page
    int listPage = 0; // the list panel's page
    int stepRow = -1;
    int stepCount = 0;
    int taskRow = -1;
    // The script field.
    bool pageView = false;
    bool scriptFormat = false;
    bool fullContent = false;
    bool sceneNumberLeft = false;
    bool sceneNumberRight = false;
    std::optional<WorkingField> working;
    bool iconsVisible = false;
    bool refScriptView = false;
    bool stepCopied = false;
    bool taskCopied = false;
    bool refAvailable = false;
    bool helpOpen = false;
    bool showRuler = false;
    bool clipboardText = false;
    // The "PowerView" menu, while it is in the menu bar.
    bool powerViewMenu = false;
    bool pvUserView = true;
    int viewIndex = 0;
    bool showSmartSearch = false;
    QString lastSmartValue;
    QString smartView;
    int smartViewIndex = 0;
};

// What the update writes into one item; an empty part leaves the item's state as it was. An item of the
// "PowerView" menu is named by its position there (name empty).
struct Item
{
    QString name;
    int powerViewPosition = -1;
    std::optional<bool> enabled;
    std::optional<bool> checked;
    std::optional<QString> caption;
};

std::vector<Item> decide(const State& state);

} // namespace OutlineWindowMenuRules
