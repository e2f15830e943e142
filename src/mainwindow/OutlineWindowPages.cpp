#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/Ruler.h"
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

// The script field's header and footer as the preferences hold them; set once the field has opened,
// since its set-up resets the bands.
void loadScriptBands(CanvasField& field)
{
    const PrefContainer& prefs = App::instance().prefs();
    field.ShowHeader = prefs.GetBoolean(QStringLiteral("ScriptShowHeader"));
    field.ShowFooter = prefs.GetBoolean(QStringLiteral("ScriptShowFooter"));
    field.HOnFirstPage = prefs.GetBoolean(QStringLiteral("ScriptHOnFirstPage"));
    field.FOnFirstPage = prefs.GetBoolean(QStringLiteral("ScriptFOnFirstPage"));
    field.HFirstPage = std::max(prefs.GetInteger(QStringLiteral("ScriptHFirstPage")), 1);
    for (const auto& [setting, key] : {std::pair{&field.HLM, "ScriptHLM"},
                                       {&field.HRM, "ScriptHRM"},
                                       {&field.FLM, "ScriptFLM"},
                                       {&field.FRM, "ScriptFRM"},
                                       {&field.HFontSize, "ScriptHFontSize"},
                                       {&field.FFontSize, "ScriptFFontSize"}}) {
        if (const int value = prefs.GetInteger(QLatin1String(key)); value > 0)
            *setting = value;
    }
    field.setHTextAndStyle(prefs.GetString(QStringLiteral("ScriptHeader")),
                           prefs.GetString(QStringLiteral("ScriptHProps")));
    field.setFTextAndStyle(prefs.GetString(QStringLiteral("ScriptFooter")),
                           prefs.GetString(QStringLiteral("ScriptFProps")));
    field.redrawField(false);
}

// The script page: the field takes its header and footer from the preferences, and a ruler over it
// shows the inch scale and the indents of the paragraph at the caret.
void placeScriptRulerAndBands(CanvasField& field, QBoxLayout& column)
{
    field.hasHeader = field.hasFooter = true;
    QObject::connect(&field, &CanvasField::Open, &field, [&field] { loadScriptBands(field); });
    auto* ruler = new Ruler;
    ruler->setFixedHeight(Ruler::designedHeight);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(ruler, 1);
    if (field.myVerticalScrollbar)
        row->addSpacing(field.myVerticalScrollbar->sizeHint().width());
    column.insertLayout(0, row);
    field.setRuler(ruler);
    ruler->show();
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
    QBoxLayout* script = pageLayout(*TabsPanel, ScriptPage, QBoxLayout::TopToBottom);
    placeScrolledField(*ScriptField, *script);
    placeScriptRulerAndBands(*ScriptField, *script);
    placeScrolledField(*NotesField, *pageLayout(*TabsPanel, NotesPage, QBoxLayout::TopToBottom));
}
