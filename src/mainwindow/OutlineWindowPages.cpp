#include "mainwindow/OutlineWindow.h"

#include "editor/CanvasField.h"
#include "editor/VerticalScrollbar.h"

#include <QBoxLayout>
#include <QStackedWidget>

namespace {

enum MainPage
{
    OutlinePage = 0,
    ScriptPage = 1,
    NotesPage = 2,
};

QBoxLayout* pageLayout(QStackedWidget& pages, int page, QBoxLayout::Direction direction)
{
    QWidget* holder = pages.widget(page);
    auto* layout = new QBoxLayout(direction, holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// Every step field is edited, selected and undone on the window's history.
void makeEditable(CanvasField& field)
{
    field.Undoable = true;
    field.AllowSelection = true;
    field.Styled = true;
}

// A multi-line field with its vertical bar at its right.
void placeScrolledField(CanvasField& field, QBoxLayout& column)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    auto* bar = new VerticalScrollbar;
    makeEditable(field);
    field.Multiline = true;
    field.myVerticalScrollbar = bar;
    row->addWidget(&field, 1);
    row->addWidget(bar);
    column.addLayout(row, 1);
    field.show();
}

} // namespace

// The step's title and content on the outline page, its script and notes on theirs. The lists, panels and
// tabs around them come with the rest of the main window's layout.
void OutlineWindow::placeStepFields()
{
    QBoxLayout* outline = pageLayout(*TabsPanel, OutlinePage, QBoxLayout::TopToBottom);
    makeEditable(*TitleField);
    TitleField->setFixedHeight(24);
    outline->addWidget(TitleField);
    TitleField->show();
    placeScrolledField(*SceneField, *outline);

    ScriptField->PageView = true;
    ScriptField->PrintWrap = true;
    makeScriptField();
    placeScrolledField(*ScriptField, *pageLayout(*TabsPanel, ScriptPage, QBoxLayout::TopToBottom));
    placeScrolledField(*NotesField, *pageLayout(*TabsPanel, NotesPage, QBoxLayout::TopToBottom));
}
