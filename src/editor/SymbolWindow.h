#pragma once

#include "platform/FailureGuarded.h"

#include <QPointer>
#include <QWidget>

class CanvasField;
class CellClickListbox;
class QPushButton;
class SymbolPaletteHost;

// The floating "Insert Symbol" palette: a grid of the characters 32 to 255 and an Insert button that
// puts the chosen one into the focused field, or the main page's field. Escape closes it; Return presses
// Insert wherever the keyboard is in it.
class SymbolWindow : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    SymbolWindow();
    ~SymbolWindow() override;

    static void setHost(SymbolPaletteHost* host);

    void updateControls(int page);
    void SymbolListbox_Open();
    bool SymbolListbox_CellClick(int row, int column, int x, int y);
    void InsertButton_Action();
    void Event_Open();
    void Event_Close();

    // The field the character goes into. Held weakly: the field may go with its window first.
    QPointer<CanvasField> CurrentField;
    CellClickListbox* SymbolListbox = nullptr;
    QPushButton* InsertButton = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
