#pragma once

#include "dialogs/spotlight/SpotlightView.h"

#include <memory>

class KillerToolBar;
class KTBStyle;
class StatusBarClass;

// The Dialogue Spotlight window: the spotlight with its menus in a toolbar and its own status bar for the
// progress of a collection. Not modal; one at a time, made anew after it was closed.
class SpotlightWindow : public SpotlightView
{
    Q_OBJECT

public:
    SpotlightWindow();
    ~SpotlightWindow() override;

    // The open window, or a new one with its controls filled.
    static SpotlightWindow& instance();
    bool closedForGood() const { return mClosed; }

    KillerToolBar* spotlightToolbar;
    StatusBarClass* StatusBar;
    std::shared_ptr<KTBStyle> toolbarStyle;

    void spotlightToolbar_Open();
    void spotlightToolbar_HelpTagText(const QString& text);
    // Every wheel turn over the window scrolls the picture and is consumed.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);

protected:
    SpotlightCollector::Sinks runSinks() override;
    void runEnded() override;
    // The toolbar places the menus; the window grows to hold the toolbar, its canvas with it, as far as the
    // screen allows.
    void placeMenus(const QList<int>& widths) override;

    void closeEvent(QCloseEvent* event) override;
    bool guardedEvent(QEvent* event) override;

private:
    void createControls();
    void openControls();
    void Event_Open();
    void Event_Close();
    void setContentWidth(int width);
    // The widest the window's content may grow: what the screen has free beside the frame.
    int widestContent() const;

    // How much narrower the toolbar shows an embedded control than the width it lays its cell out from.
    int mBarNarrowing = 0;
    bool mOpenRun = false;
    bool mClosed = false;
};
