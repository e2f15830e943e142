#pragma once

#include "editor/CanvasField.h"

// A one-line margin field: a paste or drop is taken only when its text could be a margin (digits, points
// and inch marks), so no sign or letter gets around the key rules.
class MarginField : public CanvasField
{
    Q_OBJECT

public:
    explicit MarginField(QWidget* parent = nullptr);

    void Paste() override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
