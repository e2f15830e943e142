#pragma once

#include "app/charProps.h"
#include "output/SpotlightCollector.h"
#include "platform/FailureGuarded.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QComboBox;
class QScrollBar;
class SpotlightCanvas;

// What every dialogue spotlight shares, in the window and on the output wizards' pages: the three menus,
// the canvas with its scroll bar, the state that ties menus and collection together, and the collection
// itself. The menus never collect: they post the owner's deferred action, which the main window's timer
// runs, so several changes in a row give one collection that reads the menus as they are by then.
class SpotlightView : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    // The owner's class in failure trails, the deferred action its menus post, where its illustration
    // starts, and whether its style decoder keeps the template record for an empty script.
    struct Kind
    {
        QString className;
        QString action;
        int artLeft = 0;
        bool emptyScriptHasTemplate = false;
    };

    SpotlightView(Kind kind, QWidget* parent, Qt::WindowFlags flags = {});
    ~SpotlightView() override;

    QComboBox* CharacterMenu = nullptr;
    QComboBox* ExtensionsMenu = nullptr;
    QComboBox* TalkingToMenu = nullptr;
    SpotlightCanvas* DialogueCanvas = nullptr;
    QScrollBar* DialogueScrollbar = nullptr;

    std::vector<charProps> scriptProps;
    QStringList characterNames;
    bool fillingList = false;
    bool talkingToAction = false;
    int lastTalkIndex = 0;
    int lastCharIndex = 0;
    int lastExtIndex = 0;

    // Collects with the menus' choices and shows the result from the top.
    void parseScript();
    void renderPic(int offset);
    void resetPic();
    // Moves the band by five pixels a notch; the scroll bar keeps it within its range.
    void scrollByWheel(int deltaY);

    void CharacterMenu_Open();
    void CharacterMenu_Change();
    void ExtensionsMenu_Change();
    void TalkingToMenu_Open();
    void TalkingToMenu_Change();
    void DialogueScrollbar_ValueChanged();

protected:
    // Makes the three menus, the canvas and the scroll bar at their places in this widget, and binds them.
    // The menus' widths there are the least they take.
    void createSpotlightControls(const QList<QRect>& menus, const QRect& canvas, const QRect& scrollbar);
    // Sets the three menus to these widths, in menu order, and moves whatever they would overlap.
    virtual void placeMenus(const QList<int>& widths) = 0;

    // Where a run's progress goes, what else it does with each line, and when it has shown its picture.
    virtual SpotlightCollector::Sinks runSinks() = 0;
    // Called on every exit of a run, a failure included.
    virtual void runEnded() {}
    virtual void runShown(const SpotlightLines& lines) {}

    bool Rendering = false;

private:
    void collectAndShow();
    void setMenuFont(QComboBox& menu) const;
    // Widens each menu to show its longest row whole; a canvas that changes size on the way is drawn again.
    void fitMenus();
    // The talking-to menu back to "Talking to..." and the names, without posting a collection.
    void refillTalkingTo(const QStringList& names);
    void post() const;

    Kind mKind;
    // Each menu's width so far: a menu never narrows again, so the window keeps still as names come and go.
    QList<int> mMenuWidths;
};
