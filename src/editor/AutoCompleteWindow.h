#pragma once

#include "platform/FailureGuarded.h"

#include <QWidget>

class ACListbox;

// The floating list of the auto-complete offer (CanvasFieldGlobals::ACList) under the caret of the field
// that offers it (ACField). It shows without taking the focus; when it is activated the focus goes back
// to the field, so typing goes on there. In element mode (ACElements) the rows are the eight elements.
// One at a time, made and placed by CanvasFieldGlobals::showACWin; made means open (ACOpen).
class AutoCompleteWindow : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    explicit AutoCompleteWindow(QWidget* mainWindow);

    // The height for the entries up to lastIndex at a text height (one row fewer than the entries, plus
    // 20); above 100 it is 100 and the list scrolls.
    static int popupHeight(int lastIndex, int textHeight);
    static constexpr int maximumHeight = 100;
    // A requested width between 150 and 300 stands; otherwise the widest entry plus 50, held there.
    static int popupWidth(int requested, int widest);

    // Refills the rows from ACList and highlights the first without changing the suggestion; answers the
    // widest entry's width in the list's font.
    int fill();
    // Sizes the popup for the current rows.
    void fitTo(int requestedWidth, int widest);
    // A row chosen: an element set, or the entry accepted in ACField.
    void complete(int row);
    // The highlight moved in completion mode: the suggestion follows it.
    void updateAC(int row);
    // One key for the popup (from the popup itself or from the field that keeps the focus).
    void setIndex(const QString& key);
    // Whether the field the popup serves is still there; when it is gone the offer ends.
    bool checkField();
    // The main window, then the served field, take the keyboard focus.
    void giveFocusBack();
    // Hides the popup and lets it go; ACOpen goes off.
    void closePopup();
    // The keyboard timer's look at the mouse (global position): over the rows' height a click keeps the
    // focus here; leaving the popup after using its scroll bar hands the focus back to the field.
    void followMouse(const QPoint& mouse);

    ACListbox* list = nullptr;
    // The mouse is over the rows: an activation leaves the focus here, so a click is not undone.
    bool noFocus = false;
    // The scroll bar was pressed; the next move over the rows hands the focus back.
    bool scrollAction = false;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveHighlight(int rows);
    void onRowChanged(int row);
};
