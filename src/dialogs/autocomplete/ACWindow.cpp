/*
 * Builds the Auto-Complete dialog's controls, places them and binds their events. Construction and
 * binding are two stages: the constructor makes the window, the tab pages and the controls, and
 * openControls later connects them, so signals sent while building reach no handler here. Nearly
 * every control passes through add, which records it in mControls; placement, lookup by name and
 * the tab order all work from that record. mPages ties each list tab to its list, entry field and
 * remembered row, and the tab number is the index throughout.
 */
#include "dialogs/autocomplete/ACWindow.h"

#include "app/MenuBar1.h"
#include "controls/SelectColorBevel.h"
#include "dialogs/common/DialogFieldSettings.h"
#include "dialogs/common/DialogKeys.h"
#include "editor/CanvasField.h"
#include "editor/FieldEditCommands.h"
#include "mainwindow/FieldSettings.h"
#include "platform/CommandRouter.h"
#include "platform/DetachControls.h"
#include "platform/FailureBoundary.h"
#include "platform/FontFamilies.h"
#include "platform/Listbox.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>

namespace {

// All rectangles are in window coordinates. The panel ends at x = 20 + 603 = 623, which leaves a
// 20-pixel margin in the 643-pixel content; the lists end at 33 + 577 = 610, inside the panel.
const QRect panelRect(20, 14, 603, 338);
const QRect listRect(33, 91, 577, 245);
constexpr int listColumnWidth = 577;

// Sizes are in pixels, not points, so that text keeps its proportion to the fixed rectangles
// whatever the screen's dots per inch.
QFont layoutFont(int pixels)
{
    QFont font(FontFamilies::installedFamily(QStringLiteral("System")));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

// The order matters: Layout makes mContent, the parent CreateControls needs, and the key bindings
// use CancelButton and ACPanel, which exist only after CreateControls. Escape clicks Cancel, so
// both take the same path.
ACWindow::ACWindow() : UndoWindow(0)
{
    Layout();
    CreateControls();
    DialogKeys::onEscape(*this, [this] { CancelButton->click(); });
    DialogKeys::turnPagesWithCtrlTab(*this, *ACPanel);
}

// The controls outlive this part of the window: none of their last signals may reach it.
ACWindow::~ACWindow()
{
    detachControls(*this);
    // The paint handlers are callables that capture this. The lists are child widgets, deleted by
    // the base class after this destructor has run, so a handler left in place could be called on
    // a window already half gone.
    for (const Page& page : mPages) {
        page.list->CellBackgroundPaintHandler = nullptr;
        page.list->CellTextPaintHandler = nullptr;
        page.list->CompareRowsHandler = nullptr;
    }
}

void ACWindow::Layout()
{
    setWindowTitle(QStringLiteral("Auto-Complete"));
    // CustomizeWindowHint drops the default title bar hints, which leaves just the title and the
    // close button named here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    mContent = new QWidget(this);
    mContent->setObjectName(QStringLiteral("content"));
    setCentralWidget(mContent);
    // The controls sit at absolute positions and no layout manager moves them, so the window must
    // not change size.
    setFixedSize(contentWidth, contentHeight);
}

// Searches in creation order and returns the first match, or null when no control has that name.
// The names are those given to add, plus the tab panel's.
QWidget* ACWindow::control(const QString& name) const
{
    const auto found = std::find_if(mControls.begin(), mControls.end(), [&](const ControlEntry& entry) {
        return entry.widget->objectName() == name;
    });
    return found == mControls.end() ? nullptr : found->widget;
}

// A negative page puts the widget on the window itself; otherwise ACPanel and that page must
// already exist. The rectangle is stored as given, in window coordinates, so a page control stands
// in the wrong place until placePageControls has run.
template <class T> T* ACWindow::add(T* widget, const char* name, int page, const QRect& rect, int tabIndex)
{
    widget->setParent(page < 0 ? mContent : ACPanel->widget(page));
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(rect);
    mControls.push_back({widget, page, rect, tabIndex});
    return widget;
}

// Page controls are given in window coordinates: they move with the page whenever the tab panel lays
// its pages out.
void ACWindow::placePageControls()
{
    for (const ControlEntry& entry : mControls) {
        if (entry.page < 0)
            continue;
        // The position is worked out from the stored rectangle each time, never from the widget's
        // present place, so repeated runs do not drift. With a page whose origin lies at (22, 40),
        // a field stored at (33, 55) goes to (11, 15) on its page.
        const QPoint origin = ACPanel->widget(entry.page)->mapTo(mContent, QPoint(0, 0));
        entry.widget->setGeometry(entry.rect.translated(-origin));
    }
}

// Receives events of the tab panel's inner stack, the tab bar and the five list buttons. A move or
// resize of a direct child of the panel replaces the page controls, a tab bar focus not gained by
// the Tab key runs ACPanel_GotFocus, and a pointer entering a button refreshes its help tag. The
// event goes on to the base class in every case, so nothing is swallowed here.
bool ACWindow::guardedEventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Move || type == QEvent::Resize) && watched->parent() == ACPanel)
        placePageControls();
    else if (type == QEvent::FocusIn && watched == ACPanel->tabBar() && !DialogKeys::cameByTab(*event))
        ACPanel_GotFocus();
    else if (auto* button = qobject_cast<QPushButton*>(watched); button && type == QEvent::Enter)
        listButton_MouseEnter(button);
    return UndoWindow::guardedEventFilter(watched, event);
}

CanvasField* ACWindow::makeField(const char* name, int page, const QRect& rect, int tabIndex, int limit,
                                 bool upper, bool acceptTabs)
{
    auto* field = add(new CanvasField, name, page, rect, tabIndex);
    applyFieldSettings(*field, dialogFieldSettings(0, 0));
    // These three options are set after the shared dialog settings, so that the values passed in
    // are the ones that stand.
    field->options().Limit = limit;
    field->options().upperOnly = upper;
    field->options().AcceptTabs = acceptTabs;
    field->setFocusPolicy(Qt::StrongFocus);
    FieldEditCommands::route(*field);
    CommandRouter::registerHandler(field, MenuBar1::enableCommand(), [field] {
        field->Event_EnableMenuItems();
        return false;
    });
    return field;
}

// The six lists can share one rectangle because each lies on its own tab page. The single column
// starts as wide as the list, and the last section does not stretch, so a width set by code is
// kept.
Listbox* ACWindow::makeList(const char* name, int page, int tabIndex)
{
    auto* list = add(new Listbox, name, page, listRect, tabIndex);
    list->setTextFont(QStringLiteral("System"));
    list->setTextSize(12);
    list->header()->setStretchLastSection(false);
    list->setColumnWidth(0, listColumnWidth);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFrameShape(QFrame::Box);
    return list;
}

QCheckBox* ACWindow::makeCheck(const char* name, const QRect& rect, int tabIndex, const char* caption)
{
    auto* box = add(new QCheckBox(QString::fromUtf8(caption)), name, optionsTab, rect, tabIndex);
    box->setFont(layoutFont(12));
    return box;
}

QPushButton* ACWindow::makeButton(const char* name, int page, const QRect& rect, int tabIndex,
                                  const char* caption, int size)
{
    auto* button = add(new QPushButton(QString::fromUtf8(caption)), name, page, rect, tabIndex);
    button->setFont(layoutFont(size));
    button->setAutoDefault(false);
    return button;
}

void ACWindow::CreateControls()
{
    ACPanel = new QTabWidget(mContent);
    ACPanel->setObjectName(QStringLiteral("ACPanel"));
    ACPanel->setGeometry(panelRect);
    ACPanel->setFont(layoutFont(12));
    // The order of the captions fixes the tab numbers used everywhere else: the first six are the
    // list kinds 0 to 5, and Options is optionsTab, 6. The pages must be there before any control
    // is added to them.
    for (const char* caption :
         {"Characters", "Extensions", "Scene Intros", "Locations", "Times", "Transitions", "Options"})
        ACPanel->addTab(new QWidget, QString::fromUtf8(caption));
    ACPanel->setCurrentIndex(0);
    // The panel is entered by hand with page -1 and tab index 0, the pair setTabOrder looks for to
    // put it first.
    mControls.push_back({ACPanel, -1, panelRect, 0});
    // QTabWidget keeps its pages in an inner stacked widget. Watching that stack tells the window
    // when the panel has moved or resized its page area.
    if (auto* stack = ACPanel->findChild<QStackedWidget*>())
        stack->installEventFilter(this);
    createListPages();
    createOptions();
    createButtons();
    placePageControls();
    setTabOrder();
}

void ACWindow::createListPages()
{
    CharacterField = makeField("CharacterField", 0, {33, 55, 577, 24}, 0, 70, true, false);
    CharacterList = makeList("CharacterList", 0, 1);
    ExtensionField = makeField("ExtensionField", 1, {33, 55, 577, 24}, 2, 50, true, false);
    ExtensionList = makeList("ExtensionList", 1, 3);
    // The two pages with a separator split the list's width: the entry field covers x 33 to 473,
    // the label 486 to 552 and the separator field 560 to 610, flush with the list's right edge.
    IntroField = makeField("IntroField", 2, {33, 55, 440, 24}, 4, 50, true, true);
    StaticText1 = add(new QLabel(QStringLiteral("Separator")), "StaticText1", 2, {486, 57, 66, 20}, 5);
    IntroSepField = makeField("IntroSepField", 2, {560, 55, 50, 24}, 6, 25, false, true);
    IntroList = makeList("IntroList", 2, 7);
    LocationField = makeField("LocationField", 3, {33, 55, 577, 24}, 8, 50, true, false);
    LocationList = makeList("LocationList", 3, 9);
    TimeField = makeField("TimeField", 4, {33, 55, 440, 24}, 10, 50, true, false);
    StaticText2 = add(new QLabel(QStringLiteral("Separator")), "StaticText2", 4, {486, 57, 66, 20}, 11);
    TimeSepField = makeField("TimeSepField", 4, {560, 55, 50, 24}, 12, 25, false, true);
    TimeList = makeList("TimeList", 4, 13);
    TimeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TransitionField = makeField("TransitionField", 5, {33, 55, 577, 24}, 14, 70, true, false);
    TransitionList = makeList("TransitionList", 5, 15);
    for (QLabel* label : {StaticText1, StaticText2}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFont(layoutFont(12));
    }
    // The entries must follow the tab order, since list(), entryField() and lastIndex() index this
    // array with the tab number. The separator fields are left out, as they belong to no row. The
    // last member points into this very object.
    mPages = {{{CharacterList, CharacterField, &lastCharacterIndex},
               {ExtensionList, ExtensionField, &lastExtensionIndex},
               {IntroList, IntroField, &lastIntroIndex},
               {LocationList, LocationField, &lastLocationIndex},
               {TimeList, TimeField, &lastTimeIndex},
               {TransitionList, TransitionField, &lastTransitionIndex}}};
}

void ACWindow::createOptions()
{
    CharacterCheckbox = makeCheck("CharacterCheckbox", {34, 50, 261, 20}, 16, "Auto-Complete Character");
    SlugCheckbox = makeCheck("SlugCheckbox", {34, 77, 261, 20}, 17, "Auto-Complete Scene Heading");
    TransitionCheckbox = makeCheck("TransitionCheckbox", {34, 104, 261, 20}, 18, "Auto-Complete Transition");
    GuessCharacterCheckbox =
        makeCheck("GuessCharacterCheckbox", {34, 131, 261, 20}, 19, "Guess Next Character");
    ExtensionCheckbox =
        makeCheck("ExtensionCheckbox", {34, 158, 261, 20}, 20, "Tab from Character to Extension");
    SeparatorCheckbox = makeCheck("SeparatorCheckbox", {34, 185, 447, 25}, 21,
                                  "Automatically add Time Separator to Location Auto-Complete");
    ACWindowCheckbox =
        makeCheck("ACWindowCheckbox", {34, 212, 261, 20}, 22, "Show Script Auto-Complete Window");
    ColorButton = add(new SelectColorBevel, "ColorButton", optionsTab, {34, 242, 50, 22}, 23);
    // Without a focus policy the colour button is also passed over by setTabOrder.
    ColorButton->setFocusPolicy(Qt::NoFocus);
    ColorButton->setFont(layoutFont(12));
    ColorButton->SetColor(Qt::black);
    StaticText16 = add(new QLabel(QStringLiteral("Auto-Complete Color")), "StaticText16", optionsTab,
                       {101, 242, 143, 20}, 24);
    StaticText16->setFont(layoutFont(12));
    StaticText16->setAutoFillBackground(true);
    ResetColorButton = makeButton("ResetColorButton", optionsTab, {249, 242, 58, 17}, 25, "Reset", 11);
    ResetColorButton->setToolTip(QStringLiteral("Reset Auto-Complete Color"));
    Separator1 = add(new QFrame, "Separator1", optionsTab, {34, 281, 489, 4}, 26);
    Separator1->setFrameShape(QFrame::HLine);
    TitleACCheckbox = makeCheck("TitleACCheckbox", {34, 297, 261, 20}, 27, "Step Title Auto-Complete");
    TitleACWindowCheckbox =
        makeCheck("TitleACWindowCheckbox", {34, 319, 281, 20}, 28, "Show Step Title Auto-Complete Window");
}

void ACWindow::createButtons()
{
    AddButton = makeButton("AddButton", -1, {20, 363, 90, 20}, 1, "Add", 13);
    DeleteButton = makeButton("DeleteButton", -1, {122, 363, 90, 20}, 2, "Delete", 13);
    ClearButton = makeButton("ClearButton", -1, {271, 363, 90, 20}, 3, "Clear All", 13);
    ResetButton = makeButton("ResetButton", -1, {373, 363, 90, 20}, 4, "Reset", 13);
    AlphaButton = makeButton("AlphaButton", -1, {528, 363, 95, 20}, 5, "Alphabetize", 13);
    // All five start disabled; setButtons turns them on by the visible tab, its row count and its
    // selection.
    for (QPushButton* button : {AddButton, DeleteButton, ClearButton, ResetButton, AlphaButton})
        button->setEnabled(false);
    CancelButton = makeButton("CancelButton", -1, {475, 413, 68, 20}, 6, "&Cancel", 13);
    OKButton = makeButton("OKButton", -1, {555, 413, 68, 20}, 7, "&OK", 13);
    OKButton->setDefault(true);
    Separator2 = add(new QFrame, "Separator2", -1, {20, 394, 603, 7}, 8);
    Separator2->setFrameShape(QFrame::HLine);
}

// The pages share one focus sequence and the window has its own, the tab panel first: the pages' controls
// come between the tab panel and the buttons.
void ACWindow::setTabOrder()
{
    std::vector<const ControlEntry*> order;
    // Lines and labels take no part. The lines are told by their exact class: Listbox is an item
    // view and so a QFrame too, and a cast to QFrame would throw out the lists as well.
    for (const ControlEntry& entry : mControls)
        if (entry.widget->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(entry.widget) &&
            entry.widget->metaObject() != &QFrame::staticMetaObject)
            order.push_back(&entry);
    std::stable_sort(order.begin(), order.end(), [](const ControlEntry* a, const ControlEntry* b) {
        // Page controls and window controls number their tab indexes separately, so the key keeps
        // them apart: the tab panel gets -1, CharacterField on page 0 gets 0, and AddButton with
        // index 1 on the window gets 1001, behind every page control.
        const int aKey = a->page < 0 ? (a->tabIndex == 0 ? -1 : 1000 + a->tabIndex) : a->tabIndex;
        const int bKey = b->page < 0 ? (b->tabIndex == 0 ? -1 : 1000 + b->tabIndex) : b->tabIndex;
        return aKey < bKey;
    });
    // Qt links two widgets at a time, so the chain has to be built from front to back, each pair
    // starting with the widget that ended the one before.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget, order[i]->widget);
}

std::vector<CanvasField*> ACWindow::textFields() const
{
    return {CharacterField, ExtensionField, IntroField,   IntroSepField,
            LocationField,  TimeField,      TimeSepField, TransitionField};
}

// mClosed is tested when the click arrives, not when it is bound, so a click delivered after the
// window has ended does nothing.
void ACWindow::onClick(QPushButton* button, void (ACWindow::*action)())
{
    connect(button, &QPushButton::clicked, this, FailureBoundary::slot([this, action] {
                if (!mClosed)
                    (this->*action)();
            }));
}

// Binds the controls' events and runs their own openings, hidden pages included, before the dialog's
// open sequence: each list sets its font and sort column first.
void ACWindow::openControls()
{
    // Connected only now, so adding the tabs and choosing the first one during construction did
    // not run ACPanel_Change.
    connect(ACPanel, &QTabWidget::currentChanged, this, [this] { ACPanel_Change(); });
    ACPanel->tabBar()->installEventFilter(this);
    // Each field and list is bound before its Event_Open is called, because a signal reaches just
    // the connections that exist when it is sent. The lambdas copy kind, since the loop variable
    // is gone by the time they run.
    for (int kind = 0; kind < listCount; ++kind) {
        CanvasField* field = entryField(kind);
        Listbox* box = list(kind);
        if (field == IntroField || field == TimeField) {
            connect(field, &CanvasField::KeyDown, this,
                    [this, field](const QString& key) { pairField_KeyDown(field, key); });
            connect(field, &CanvasField::GotFocus, this, [this, field] { pairField_GotFocus(field); });
        }
        connect(field, &CanvasField::TextChange, this, [this, kind] { field_TextChange(kind); });
        // An undone or redone edit reaches the row as typing does.
        connect(field, &CanvasField::UndoAction, this, [this, kind] { field_TextChange(kind); });
        field->Event_Open();
        if (field == IntroField || field == TimeField) {
            // A separator shares its partner's key and focus handling but gets no TextChange
            // connection: typing in it changes no row of the list.
            CanvasField* separator = field == IntroField ? IntroSepField : TimeSepField;
            connect(separator, &CanvasField::KeyDown, this,
                    [this, separator](const QString& key) { pairField_KeyDown(separator, key); });
            connect(separator, &CanvasField::GotFocus, this,
                    [this, separator] { pairField_GotFocus(separator); });
            separator->Event_Open();
        }
        connect(box, &Listbox::Open, this, [this, kind] { list_Open(kind); });
        box->CellBackgroundPaintHandler = [this, kind](QPainter& g, int row, int column) {
            return list_CellBackgroundPaint(kind, g, row, column);
        };
        connect(box, &Listbox::Change, this, [this, kind] { list_Change(kind); });
        box->CellTextPaintHandler = [this, kind](QPainter& g, int row, int column) {
            return list_CellTextPaint(kind, g, row, column);
        };
        box->Event_Open();
    }
    onClick(ResetColorButton, &ACWindow::ResetColorButton_Action);
    const std::pair<QPushButton*, void (ACWindow::*)()> commands[] = {
        {AddButton, &ACWindow::AddButton_Action},     {DeleteButton, &ACWindow::DeleteButton_Action},
        {ClearButton, &ACWindow::ClearButton_Action}, {ResetButton, &ACWindow::ResetButton_Action},
        {AlphaButton, &ACWindow::AlphaButton_Action},
    };
    for (const auto& [button, action] : commands) {
        // The filter brings the Enter events that listButton_MouseEnter needs; Cancel, OK and the
        // colour reset do not get it here, as they have no help tag that depends on the tab.
        button->installEventFilter(this);
        onClick(button, action);
    }
    onClick(CancelButton, &ACWindow::CancelButton_Action);
    onClick(OKButton, &ACWindow::OKButton_Action);
}
