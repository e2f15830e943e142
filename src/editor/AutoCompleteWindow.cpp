#include "editor/AutoCompleteWindow.h"

#include "editor/ACListbox.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"

#include <QVBoxLayout>

#include <algorithm>

AutoCompleteWindow::AutoCompleteWindow(QWidget* parent)
    : FailureGuarded(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    list = new ACListbox(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(list);
    connect(list, &ACListbox::Chosen, this, &AutoCompleteWindow::complete);
}

void AutoCompleteWindow::fill()
{
    list->clear();
    list->addItems(CanvasFieldGlobals::ACList);
    if (list->count() > 0)
        list->setCurrentRow(0);
    const int rows = std::max(list->count(), 1);
    const int rowHeight = std::max(list->sizeHintForRow(0), 1);
    const int width = std::max(list->sizeHintForColumn(0) + 24, 140);
    resize(width, rows * rowHeight + 2 * list->frameWidth() + 2);
}

void AutoCompleteWindow::complete(int row)
{
    CanvasField* field = CanvasFieldGlobals::ACField;
    if (!field || row < 0)
        return;
    if (CanvasFieldGlobals::ACElements)
        field->chooseElement(row);
}
