#pragma once

#include <QColor>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class Picture;

// One entry of a toolbar's catalogue: a button, a spacer or an embedded control, with every state the
// toolbar keeps for it between layouts. Plain data; a copy shares its pictures, menu and control.
class KTBList
{
public:
    KTBList() = default;
    // A button.
    KTBList(const QString& name, const QString& caption, const QString& helpTag,
            std::shared_ptr<Picture> icon, std::shared_ptr<Picture> iconMask, std::shared_ptr<Picture> icon16,
            std::shared_ptr<Picture> iconMask16, bool visible, bool enabled, bool selected, int index,
            QMenu* menu, bool sticky);
    // A spacer.
    KTBList(bool visible, int index);
    // An embedded control; a nil control is a nil-object failure.
    KTBList(const QString& name, const QString& caption, const QString& helpTag, bool visible, int index,
            QWidget* control, bool stretch);

    QString Name;
    QString Caption;
    QString HelpTag;
    std::shared_ptr<Picture> Icon;
    std::shared_ptr<Picture> IconMask;
    bool Visible = false;
    bool Enabled = false;
    std::shared_ptr<Picture> Icon16;
    std::shared_ptr<Picture> IconMask16;
    bool IsSpace = false;
    bool Selected = false;
    // The entry's position in its catalogue, renumbered after every move.
    int Index = 0;
    // The position the entry was created at; reordering never changes it.
    int DefaultIndex = 0;
    bool DefaultVisible = false;
    // Guarded: the main window replaces the menus it rebuilds.
    QPointer<QMenu> Menu;
    QPointer<QWidget> RectControl;
    // The embedded control's width when the entry was made; the floor of a stretchable control.
    int DefaultWidth = 0;
    bool Stretch = false;
    bool Sticky = false;
    QColor buttonColor = Qt::black;

private:
    void usePlaceholderPictures();
};
