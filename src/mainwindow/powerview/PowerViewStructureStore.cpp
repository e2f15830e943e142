/*
 * Connects the section list to its expand and double-click actions and to its painting. The paint
 * handlers read the list's cells and selection on every call, so they keep no state of their own
 * that a new structure could make stale.
 */
#include "mainwindow/powerview/PowerViewStructureStore.h"

#include "app/MethodsOutlineState.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/powerview/PowerViewStructure.h"
#include "mainwindow/powerview/RowBand.h"
#include "platform/ControlEvents.h"
#include "undo/UndoableListbox.h"

#include <QPainter>

namespace {

// The Start cell shows the section's colour; the other cells of the selected row the blue band, in white.
void paintSections(OutlineWindow& window)
{
    UndoableListbox& list = *window.PVListbox;
    list.CellBackgroundPaintHandler = [&window, &list](QPainter& g, int row, int column) {
        if (row < 0 || row >= list.ListCount())
            return true;
        // The colour is tested before the selection, so a selected section still shows its colour
        // in the Start cell. A row without a colour gets the band there as well.
        const QString colour = list.Cell(row, 4);
        if (column == 1 && !colour.isEmpty())
            g.fillRect(g.clipBoundingRect().toAlignedRect(),
                       QColor(QRgb(CanvasFieldGlobals::getColor(colour))));
        else if (row == list.ListIndex())
            paintRowBand(g, window.OutlineList->rowheight, QColor(80, 171, 233), QColor(0, 117, 215),
                         QColor(15, 145, 224));
        return true;
    };
    list.CellTextPaintHandler = [&list](QPainter& g, int row, int column) {
        // Black also holds for the selected row, because its Start cell normally shows the
        // section's colour instead of the band.
        if (column == 1)
            g.setPen(Qt::black);
        else if (row >= 0 && row < list.ListCount() && row == list.ListIndex())
            g.setPen(Qt::white);
        // This handler just chooses the pen and returns false, whereas the background handler
        // returns true after doing its own painting.
        return false;
    };
}

} // namespace

void installPowerViewStructure(OutlineWindow& window)
{
    UndoableListbox* list = window.PVListbox;
    QObject::connect(list, &Listbox::ExpandRow, &window,
                     [list](int row) { Methods::expandPVSection(*list, row); });
    QObject::connect(list, &Listbox::DoubleClick, &window,
                     [&window] { window.upperLayers().dialogs().editTemplate(); });
    paintSections(window);
    QObject::connect(&ControlEvents::of(list), &ControlEvents::Open, &window, [list] {
        list->setColumnAlignment(1, Qt::AlignHCenter);
        list->setColumnAlignment(2, Qt::AlignHCenter);
        list->setTextFont(QStringLiteral("System"));
    });
}
