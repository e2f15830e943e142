#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class Graphics;
class Picture;
class PreferencePaneSection;

// One option of an option pane section: a band with a radio or check picture, a bold title and a grey
// description. The base routes the section's calls to the hooks its kinds override.
class PreferencePaneItem
{
public:
    explicit PreferencePaneItem(const QString& name);
    virtual ~PreferencePaneItem();

    PreferencePaneItem(const PreferencePaneItem&) = delete;
    PreferencePaneItem& operator=(const PreferencePaneItem&) = delete;

    int ControlHeight();
    // Draws the item with its top at y and moves y below it.
    void Draw(Graphics& g, int& y, int width);
    void CallKeyDown(const QString& key);
    void CallMouseDown(int x, int y);
    void CallMouseMove(int x, int y);
    void CallMouseUp(int x, int y);
    void Refresh();
    void ClearFocus();
    void SetFocus();

    // An unset Value reads as False.
    bool isOn() const { return Value.toBool(); }

    QString Name;
    QString Title;
    QString Description;
    QVariant Value;
    bool HasFocus = false;
    PreferencePaneSection* ParentSection = nullptr;
    int width = 0;
    bool colorPicker = false;
    QColor colorValue;
    int linkedParent = -1;
    QList<int> linked;

protected:
    virtual int Height() { return 0; }
    virtual void Paint(Graphics& g, int y, int width) {}
    virtual void KeyDown(const QString& key) {}
    virtual void MouseDown(int x, int y) {}
    virtual void MouseUp(int x, int y) {}
    virtual void MouseMove(int x, int y) {}
    virtual void LostFocus() {}
    virtual void GotFocus() {}

    // The band both kinds draw: background, picture, title and description; returns it for extras.
    Picture& drawBand(const char* onPicture, const char* offPicture, int pictureTop);
    void showBand(Graphics& g, int y);

    std::unique_ptr<Picture> itemPic;
};
