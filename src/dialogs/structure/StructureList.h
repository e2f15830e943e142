#pragma once

#include "platform/Listbox.h"

#include <functional>

// The structure editor's list: a flat list of six columns, only the first two shown, whose rows the user
// reorders by dragging. A drop that moves the selected row raises one Change with the row selected at its
// new place, so the editor's selection handling sees where it went. Header clicks never sort.
class StructureList : public Listbox
{
    Q_OBJECT

public:
    StructureList(QWidget* parent, const QString& name, const QString& heading);

    // The end of a row drag, as a drop onto newPosition ends it; also what tests call.
    void dropRowAt(int newPosition);

    // Answers the header's sort request: true refuses it.
    std::function<bool(int column)> SortColumnHandler;

protected:
    void dropEvent(QDropEvent* event) override;

private:
    void afterDrop(int dragged);
};
