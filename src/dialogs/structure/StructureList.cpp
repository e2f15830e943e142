/*
 * Sets up a six-column list with fixed widths and reports row moves. Both ways of dropping,
 * dropEvent and dropRowAt, note the selected index, let the base class move the row, and pass the
 * old index to afterDrop.
 */
#include "dialogs/structure/StructureList.h"

#include <QHeaderView>

StructureList::StructureList(QWidget* parent, const QString& name, const QString& heading)
    : Listbox(parent, 6)
{
    setObjectName(name);
    setTextFont(QStringLiteral("System"));
    setTextSize(12);
    setColumnWidths(QStringLiteral("170,45,0,0,0,0"));
    setHeadings({heading, QStringLiteral("Start"), {}, {}, {}, {}});
    setColumnAlignment(1, Qt::AlignHCenter);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEnableDragReorder(true);
    setRootIsDecorated(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setSortIndicatorShown(false);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // A handler that answers true clears the sort column; with no handler, or on false, the
        // click does nothing here.
        if (SortColumnHandler && SortColumnHandler(column))
            setSortColumn(-1);
    });
}

void StructureList::dropRowAt(int newPosition)
{
    const int dragged = ListIndex();
    dropSelectedRowAt(newPosition);
    afterDrop(dragged);
}

void StructureList::dropEvent(QDropEvent* event)
{
    const int dragged = ListIndex();
    Listbox::dropEvent(event);
    afterDrop(dragged);
}

void StructureList::afterDrop(int dragged)
{
    // Moving row 2 to 4 raises a change; dropping it back on 2 raises none, nor does a negative
    // index.
    if (dragged >= 0 && ListIndex() >= 0 && ListIndex() != dragged)
        eventChange();
}
