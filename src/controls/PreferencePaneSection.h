#pragma once

#include "platform/Dictionary.h"

#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class Graphics;
class PreferencePane;
class PreferencePaneItem;

// One collapsible group of an option pane: a 22-pixel header with a drawer picture and a bold title, and
// while open its items below. Built from item recipes "kind|key|title|description|default" ("c" makes a
// check item, anything else a radio item; default "1" turns the item on).
class PreferencePaneSection
{
public:
    PreferencePaneSection(const QString& name, const QString& title, int width, const QStringList& recipes);
    ~PreferencePaneSection();

    PreferencePaneSection(const PreferencePaneSection&) = delete;
    PreferencePaneSection& operator=(const PreferencePaneSection&) = delete;

    int Count() const { return static_cast<int>(Items.size()); }
    // Draws the section with its top at y and moves y below it.
    void Draw(Graphics& g, int& y, int width);
    int Height();
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);
    void MouseDown(int x, int y);
    void KeyDown(const QString& key);
    void AddItem(std::unique_ptr<PreferencePaneItem> item);
    void Refresh();
    void DeleteAllItems();
    void ClearFocus();
    void SetFocus() { HasFocus = true; }
    // Item names to values, plus "color" for a colour item.
    Dictionary<QVariant> GetData() const;

    static constexpr int headerHeight = 22;

    QString Title;
    std::vector<std::unique_ptr<PreferencePaneItem>> Items;
    bool Visible = false;
    PreferencePane* ParentPreferencePane = nullptr;
    bool HasFocus = false;
    QString Name;
    int Width = 0;
    bool enabled = true;

private:
    void DrawHeader(Graphics& g, int& y, int width);
    // The item under a position below the header, and that item's top.
    PreferencePaneItem* itemAt(int y, int& top) const;

    int CachedHeight = 0;
};
