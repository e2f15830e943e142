#pragma once

#include <QList>
#include <QString>

class MenuShortcuts;

// The guide's text as its writers keep it, read into chapters of blocks. The mark-up, one line at a time:
//   # Title          starts a chapter
//   ## Heading       a heading inside the chapter
//   - text           an item of a list; the lines after it, up to a blank line, continue it
//   [shortcuts]      the table of every menu command with a shortcut
// Other lines are paragraphs, which run on up to a blank line or a marked line. Inside any text,
// {menu:ItemName} reads as the item's menu path ("File > Save") and {key:ItemName} as its shortcut
// ("Ctrl+S"), both taken from the menu bar, so the guide cannot name a command the menus lack.
class UserGuideSource
{
public:
    enum class Kind
    {
        Heading,
        Paragraph,
        ListItem,
        ShortcutTable,
    };
    struct Block
    {
        Kind kind;
        QString text;
        bool operator==(const Block&) const = default;
    };
    struct Chapter
    {
        QString title;
        QList<Block> blocks;
    };

    // A failure names the line of mark-up it cannot read: text before the first chapter, an unknown item,
    // a key asked of an item that has none.
    static QList<Chapter> read(const QString& text, const MenuShortcuts& menus);
};
