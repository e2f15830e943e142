#pragma once

#include "controls/PreferencePaneKeys.h"
#include "controls/PreferencePaneSection.h"
#include "platform/Dictionary.h"
#include "platform/FailureGuarded.h"

#include <QVariant>
#include <QWidget>

#include <memory>
#include <vector>

class Graphics;
class Picture;

// A self-drawn option pane: collapsible sections of radio and check options stacked from the top, composed
// afresh into one picture on every refresh. The owner hears of every radio choice (itemSelection) and
// reads the chosen values from the sections or GetData. It does not scroll.
class PreferencePane : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    explicit PreferencePane(QWidget* parent = nullptr);
    ~PreferencePane() override;

    void AddSection(std::unique_ptr<PreferencePaneSection> section);
    void RefreshPic();
    void DeleteAllSections();
    void ClearFocus();
    // The keyboard on the first chosen item of the first open section, or on that section's header when
    // none is chosen.
    void focusChosenItem();
    // Section names to their item values.
    Dictionary<Dictionary<QVariant>> GetData() const;
    void initialize();
    void Update();
    void openSection(int index, bool exclusive);
    void flagSelection(const QString& key, bool value);

    std::vector<std::unique_ptr<PreferencePaneSection>> Sections;
    std::unique_ptr<Picture> panePic;

Q_SIGNALS:
    void Open();
    void Paint(QPainter& g);
    void itemSelection(const QString& key, bool value);
    void KeyDown(const QString& key);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void InitImages();
    void DrawControl(Graphics& g, int width);
    void compose();
    // The section under a vertical position and that section's top.
    PreferencePaneSection* sectionAt(int y, int& top) const;

    bool pictureFitsPane() const;
    bool passesOn(const QKeyEvent& event) const;

    int myWidth = 0;
    int myHeight = 0;
    bool mOpened = false;
    // The first paint after RefreshPic shows the picture just composed instead of composing it again.
    bool mComposedForPaint = false;
    PreferencePaneKeys mKeys{*this};
};
