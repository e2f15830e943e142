#pragma once

#include <QColor>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class Graphics;
class KillerToolBar;
class Picture;

// One laid-out item of a toolbar: a button, a spacer or an embedded control at its place in the bar.
// Every layout makes them afresh from the catalogue; the states between layouts live in the entries.
class KTBButton
{
public:
    KTBButton() = default;
    virtual ~KTBButton() = default;

    // A button with every field the layout gives it: sticky and its swatch colour included.
    static std::shared_ptr<KTBButton> makeButton(const QString& name, const QString& caption,
                                                 const QString& helpTag, std::shared_ptr<Picture> icon,
                                                 std::shared_ptr<Picture> iconMask, int x, int y, int width,
                                                 int height, KillerToolBar* owner, bool enabled,
                                                 bool selected, int index, int indexAvail, QMenu* menu,
                                                 bool sticky = false, const QColor& colour = Qt::black);
    static std::shared_ptr<KTBButton> makeSpacer(int x, int y, int width, int height, KillerToolBar* owner,
                                                 int index, int indexAvail);
    static std::shared_ptr<KTBButton> makeControl(const QString& name, const QString& caption,
                                                  const QString& helpTag, int x, int y, int width, int height,
                                                  KillerToolBar* owner, bool enabled, int index,
                                                  int indexAvail, QWidget* control);

    // Draws the button in the look its state calls for.
    virtual void PaintButton(Graphics& g);
    // The pointer came onto the button: its help tag, then its hover look (its plain look when disabled).
    virtual void MouseEnter(Graphics& g);
    virtual void MouseExit();
    // The pressed look; a disabled button draws nothing.
    virtual void MouseDown(Graphics& g);
    // A click on the button, reported to its toolbar when the button takes the mouse.
    virtual void MouseUp();
    // The drag look.
    virtual void MouseDrag(Graphics& g);
    // The toolbar's overflow arrow.
    virtual void DrawMoreArrow(Graphics& g);

    QString Caption;
    std::shared_ptr<Picture> Icon;
    std::shared_ptr<Picture> IconMask;
    int Width = 0;
    int Height = 0;
    int x = 0;
    int y = 0;
    QString Name;
    bool Enabled = true;
    bool Toggle = true;
    QString HelpTag;
    KillerToolBar* Owner = nullptr;
    bool IsSpace = false;
    bool Selected = false;
    // Position in the toolbar's laid-out buttons.
    int Index = 0;
    bool IsDragging = false;
    // Index of the catalogue entry the button was made from.
    int IndexAvail = 0;
    // Did not fit at the last paint and sits in the overflow menu.
    bool IsHidden = false;
    QPointer<QMenu> Menu;
    QPointer<QWidget> RectControl;
    bool Sticky = false;
    QColor buttonColor = Qt::black;

private:
    // An item at its place in the bar, every other field at its default.
    static std::shared_ptr<KTBButton> makeItem(const QString& name, int x, int y, int width, int height,
                                               KillerToolBar* owner, int index, int indexAvail);
    KillerToolBar& owner() const;
};
