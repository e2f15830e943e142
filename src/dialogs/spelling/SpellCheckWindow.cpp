/*
 * Builds the spell-check form: a fixed-size tool window with three tab pages, its controls, and
 * the wiring from their signals to the handlers. The handlers are bound last, so that setting the
 * controls up triggers none of them. Controls are placed by window coordinates kept in mControls;
 * placePageControls() turns these into parent coordinates, and does so again when the page area
 * moves or resizes. Button commands are posted to the event loop instead of running inside the
 * click, because some of them close the window or open a modal question.
 */
#include "dialogs/spelling/SpellCheckWindow.h"

#include "app/FloatingPalettes.h"
#include "app/MenuBar1.h"
#include "dialogs/common/DialogKeys.h"
#include "dialogs/common/FloatingWindow.h"
#include "editor/CanvasField.h"
#include "editor/FieldEditCommands.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/FieldSettings.h"
#include "platform/CommandRouter.h"
#include "platform/DetachControls.h"
#include "platform/FontFamilies.h"
#include "platform/Listbox.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWheelEvent>

namespace {

// The size is in pixels, not points, so text keeps its proportion to the fixed pixel rectangles
// whatever the screen's logical DPI.
QFont layoutFont(int pixels, const QString& family = QStringLiteral("System"))
{
    QFont font(FontFamilies::installedFamily(family));
    font.setPixelSize(pixels);
    return font;
}

// Shared by the two one-line fields. The suggestion field starts read-only, and
// suggestionList_Change() and fillSuggestions() switch that later; the field for a new user word
// is editable from the start.
FieldSettings fieldSettings(bool readOnly)
{
    FieldSettings s;
    s.TextFont = QStringLiteral("System");
    s.TextSize = 12;
    s.Limit = 30;
    s.ReadOnly = readOnly;
    s.AllowSelection = true;
    s.Padding = 10;
    s.CenterVertical = true;
    s.AllowOverType = true;
    s.SmartReplace = true;
    s.Undoable = true;
    s.ContextMenu = s.UndoRedoMenu = s.EditMenu = true;
    s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = true;
    return s;
}

FieldSettings infoSettings()
{
    FieldSettings s;
    s.TextFont = QStringLiteral("Times New Roman");
    s.TextSize = 14;
    s.ReadOnly = true;
    s.AllowSelection = true;
    s.Multiline = true;
    s.Styled = true;
    s.Padding = 10;
    s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = true;
    return s;
}

QLabel* label(const char* text, int pixels, bool transparent,
              const QString& family = QStringLiteral("System"))
{
    auto* made = new QLabel(QString::fromUtf8(text));
    // Project words go into these labels: never read as markup.
    made->setTextFormat(Qt::PlainText);
    made->setFont(layoutFont(pixels, family));
    made->setAutoFillBackground(!transparent);
    return made;
}

// Paragraphs are split by carriage returns here; createUserPage() turns them into line feeds
// before the label gets the text.
const char* const infoText =
    "This is where all the \"learned\" words are stored when spell checking your outline.  You can also add "
    "or delete words to your dictionary at any time.\r\rThis feature is handy if you often use slang terms "
    "or "
    "foreign words which would not normally be included in a dictionary.";

} // namespace

// Layout() must come first, as it makes the mContent widget the controls are put into, and
// turnPagesWithCtrlTab() needs the spellPanel that CreateControls() makes.
SpellCheckWindow::SpellCheckWindow() : UndoWindow(0)
{
    Layout();
    CreateControls();
    FloatingPalettes::join(this);
    DialogKeys::onEscape(*this, [this] { close(); });
    DialogKeys::turnPagesWithCtrlTab(*this, *spellPanel);
}

// The controls outlive this part of the window: none of their last signals may reach it.
SpellCheckWindow::~SpellCheckWindow()
{
    detachControls(*this);
    // These handlers are plain callbacks that capture this window, so Qt does not disconnect them
    // as it does signals. The lists are child widgets that outlive this destructor's body and must
    // not call back into the window.
    for (Listbox* list : {suggestionList, userList}) {
        list->CellBackgroundPaintHandler = nullptr;
        list->CellTextPaintHandler = nullptr;
        list->CompareRowsHandler = nullptr;
    }
}

void SpellCheckWindow::Layout()
{
    setWindowTitle(QStringLiteral(" Spell Check"));
    // CustomizeWindowHint drops the default title bar hints, so the title and the close button
    // have to be asked for by name.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FloatingWindow::attach(*this);
    mContent = new QWidget(this);
    mContent->setObjectName(QStringLiteral("content"));
    setCentralWidget(mContent);
    setFixedSize(contentWidth, contentHeight);
}

// A negative page puts the control on the window's content, 0 to 2 on that tab page, which must
// exist by then. For a page control the geometry set here is provisional, as it is in window
// coordinates; mControls keeps the rectangle for placePageControls() to convert.
template <class T> T* SpellCheckWindow::add(T* widget, const char* name, int page, const QRect& rect)
{
    widget->setParent(page < 0 ? mContent : spellPanel->widget(page));
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(rect);
    mControls.push_back({widget, page, rect});
    return widget;
}

// Page controls are given in window coordinates: they move with the page whenever the tab panel lays
// its pages out.
void SpellCheckWindow::placePageControls()
{
    for (const ControlEntry& entry : mControls) {
        if (entry.page < 0)
            continue;
        // The parent's corner is taken off the stored rectangle. The radio button stored at (36,
        // 173) sits in the group box at (25, 150), so it goes to (11, 23) inside the box. The box
        // must be in place first, which holds because its entry comes before those of its buttons.
        const QPoint origin = entry.widget->parentWidget()->mapTo(mContent, QPoint(0, 0));
        entry.widget->setGeometry(entry.rect.translated(-origin));
    }
}

CanvasField* SpellCheckWindow::makeField(const char* name, int page, const QRect& rect)
{
    auto* field = add(new CanvasField, name, page, rect);
    field->setFocusPolicy(Qt::StrongFocus);
    // The filter lets guardedEventFilter() catch the wheel before the field sees it.
    field->installEventFilter(this);
    FieldEditCommands::route(*field);
    CommandRouter::registerHandler(field, MenuBar1::enableCommand(), [field] {
        field->Event_EnableMenuItems();
        return false;
    });
    return field;
}

Listbox* SpellCheckWindow::makeList(const char* name, int page, const QRect& rect)
{
    auto* list = add(new Listbox, name, page, rect);
    list->setTextFont(QStringLiteral("System"));
    list->setTextSize(12);
    list->header()->setStretchLastSection(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFrameShape(QFrame::Box);
    return list;
}

QPushButton* SpellCheckWindow::makeButton(const char* name, const QRect& rect, const char* caption, int page)
{
    auto* button = add(new QPushButton(QString::fromUtf8(caption)), name, page, rect);
    button->setFont(layoutFont(13));
    button->setAutoDefault(false);
    return button;
}

// The pages must exist before the create functions run, because add() looks them up by number.
// Binding comes last: the first entry added to fieldMenu, for instance, moves its index from -1 to
// 0 and would otherwise run fieldMenu_Change() on a half-built window.
void SpellCheckWindow::CreateControls()
{
    const QRect panelRect(11, 6, 495, 274);
    spellPanel = new QTabWidget(mContent);
    spellPanel->setObjectName(QStringLiteral("spellPanel"));
    spellPanel->setGeometry(panelRect);
    spellPanel->setFont(layoutFont(12));
    for (const char* caption : {"Spell Check", "User Dictionary", "Thesaurus"})
        spellPanel->addTab(new QWidget, QString::fromUtf8(caption));
    mControls.push_back({spellPanel, -1, panelRect});
    // QTabWidget keeps its pages in an inner stacked widget. Watching that one tells when the page
    // area moves, for instance once the tab bar gets its real height.
    if (auto* stack = spellPanel->findChild<QStackedWidget*>())
        stack->installEventFilter(this);
    createSpellPage();
    createUserPage();
    createThesaurusPage();
    placePageControls();
    bindHandlers();
}

void SpellCheckWindow::createSpellPage()
{
    statusStatic = add(label("", 10, true, QStringLiteral("geneva")), "statusStatic", 0, {26, 43, 124, 20});
    misspelledStatic = add(label("", 12, true), "misspelledStatic", 0, {163, 43, 202, 20});
    changeStatic = add(label("Change to:", 12, false), "changeStatic", 0, {26, 74, 100, 20});
    suggestionField = makeField("suggestionField", 0, {162, 74, 203, 24});
    applyFieldSettings(*suggestionField, fieldSettings(true));
    suggestionStatic = add(label("Suggestions:", 12, false), "suggestionStatic", 0, {26, 112, 82, 18});
    suggestionList = makeList("suggestionList", 0, {162, 114, 203, 146});
    radioBox = add(new QGroupBox(QStringLiteral("Start From")), "radioBox", 0, {25, 150, 125, 74});
    radioBox->setFont(layoutFont(12));
    startRadioButton = new QRadioButton(QStringLiteral("Step 1"));
    stepRadioButton = new QRadioButton(QStringLiteral("Current Step"));
    // The radio buttons are children of the group box, which makes them exclude each other. add()
    // would parent them to the page, so their entries are made by hand, after the box's own.
    const std::pair<QRadioButton*, QRect> radios[] = {{startRadioButton, {36, 173, 96, 20}},
                                                      {stepRadioButton, {36, 195, 103, 23}}};
    for (const auto& [radio, rect] : radios) {
        radio->setParent(radioBox);
        radio->setFont(layoutFont(12));
        mControls.push_back({radio, 0, rect});
    }
    startRadioButton->setObjectName(QStringLiteral("startRadioButton"));
    stepRadioButton->setObjectName(QStringLiteral("stepRadioButton"));
    startRadioButton->setChecked(true);
    fieldMenu = add(new QComboBox, "fieldMenu", 0, {26, 238, 124, 20});
    fieldMenu->setFont(layoutFont(12));
    fieldMenu->addItems({QStringLiteral("Outline"), QStringLiteral("Script"), QStringLiteral("Notes"),
                         QStringLiteral("Story Tasks"), QStringLiteral("Title Page")});
    IgnoreButton = makeButton("IgnoreButton", {383, 44, 105, 20}, "&Ignore", 0);
    IgnoreAllButton = makeButton("IgnoreAllButton", {383, 83, 105, 20}, "Ignore &All", 0);
    ReplaceButton = makeButton("ReplaceButton", {383, 122, 105, 20}, "&Replace", 0);
    ReplaceAllButton = makeButton("ReplaceAllButton", {383, 160, 105, 20}, "Replace &All", 0);
    LearnButton = makeButton("LearnButton", {383, 199, 105, 20}, "&Learn", 0);
    // The caption doubles as the state of the check: StartButton_Action() decides by it whether to
    // start, resume or close, so changing the wording changes behaviour.
    StartButton = makeButton("StartButton", {383, 239, 105, 20}, "&Start", 0);
    // There is no misspelled word yet; showWord() switches these buttons on.
    enableWordButtons(false);
}

void SpellCheckWindow::createUserPage()
{
    newWordField = makeField("newWordField", 1, {24, 46, 239, 24});
    applyFieldSettings(*newWordField, fieldSettings(false));
    userList = makeList("userList", 1, {24, 80, 239, 146});
    userList->setSortColumn(0);
    // Words sort as a reader expects, whatever their capitals.
    userList->CompareRowsHandler = [this](int row1, int row2, int column, int& result) {
        result = QString::compare(userList->Cell(row1, column), userList->Cell(row2, column),
                                  Qt::CaseInsensitive) > 0
                     ? 1
                     : -1;
        return true;
    };
    AddButton = makeButton("AddButton", {25, 241, 110, 20}, "&Add Word", 1);
    DeleteButton = makeButton("DeleteButton", {153, 241, 110, 20}, "&Delete Word", 1);
    AddButton->setEnabled(false);
    DeleteButton->setEnabled(false);
    titleStatic = add(label("Build your own dictionary", 13, true), "titleStatic", 1, {285, 47, 201, 20});
    QFont bold = titleStatic->font();
    bold.setBold(true);
    titleStatic->setFont(bold);
    infoStatic = add(label("", 11, true), "infoStatic", 1, {285, 80, 206, 146});
    infoStatic->setText(QString::fromUtf8(infoText).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    infoStatic->setWordWrap(true);
    infoStatic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void SpellCheckWindow::createThesaurusPage()
{
    infoField = makeField("infoField", 2, {24, 44, 454, 223});
    applyFieldSettings(*infoField, infoSettings());
    infoField->input().selectClickable = true;
    // The bar touches the field's right edge: 24 + 454 = 478, with the same top and height. Moving
    // or resizing one rectangle means adjusting the other.
    infoScrollbar = add(new VerticalScrollbar, "infoScrollbar", 2, {478, 44, 16, 223});
    infoScrollbar->setRange(0, 100);
    infoScrollbar->setSingleStep(1);
    infoScrollbar->setPageStep(20);
    infoScrollbar->setTracking(true);
    infoScrollbar->myCanvas = infoField;
    infoField->viewport().setVerticalScrollbar(infoScrollbar);
}

void SpellCheckWindow::bindHandlers()
{
    // Queued, so the page change is handled after the tab widget has finished switching.
    connect(
        spellPanel, &QTabWidget::currentChanged, this, [this] { spellPanel_Change(); }, Qt::QueuedConnection);
    connect(suggestionField, &CanvasField::TextChange, this, [this] { suggestionField_TextChange(); });
    connect(suggestionList, &Listbox::Change, this, [this] { suggestionList_Change(); });
    suggestionList->CellBackgroundPaintHandler = [this](QPainter& g, int row, int column) {
        return suggestionList_CellBackgroundPaint(g, row, column);
    };
    suggestionList->CellTextPaintHandler = [this](QPainter& g, int row, int column) {
        return suggestionList_CellTextPaint(g, row, column);
    };
    // The clicked signal is not raised by setChecked(), so code that picks a start option has to
    // call selectRadio() to get the option's action too.
    connect(startRadioButton, &QRadioButton::clicked, this, [this] { selectRadio(startRadioButton); });
    connect(stepRadioButton, &QRadioButton::clicked, this, [this] { selectRadio(stepRadioButton); });
    connect(fieldMenu, &QComboBox::currentIndexChanged, this, [this] { fieldMenu_Change(); });
    afterClick(IgnoreButton, &SpellCheckWindow::IgnoreButton_Action);
    afterClick(IgnoreAllButton, &SpellCheckWindow::IgnoreAllButton_Action);
    afterClick(ReplaceButton, &SpellCheckWindow::ReplaceButton_Action);
    afterClick(ReplaceAllButton, &SpellCheckWindow::ReplaceAllButton_Action);
    afterClick(LearnButton, &SpellCheckWindow::LearnButton_Action);
    afterClick(StartButton, &SpellCheckWindow::StartButton_Action);
    connect(newWordField, &CanvasField::TextChange, this, [this] { newWordField_TextChange(); });
    connect(newWordField, &CanvasField::KeyDown, this, [this](const QString& key) {
        // Return adds the word as the Add button would, but blanks alone do nothing. The call is
        // queued so the field is done with the key before AddButton_Action() runs.
        if (key == QLatin1String("\r") && !newWordField->Text().trimmed().isEmpty())
            QMetaObject::invokeMethod(
                this, [this] { AddButton_Action(); }, Qt::QueuedConnection);
    });
    connect(userList, &Listbox::Change, this, [this] { userList_Change(); });
    afterClick(AddButton, &SpellCheckWindow::AddButton_Action);
    afterClick(DeleteButton, &SpellCheckWindow::DeleteButton_Action);
    // A lookup may show a note: never from inside the mouse handler.
    connect(infoField, &CanvasField::DoubleClickAction, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { infoField_DoubleClickAction(); }, Qt::QueuedConnection);
    });
}

// The action runs from the event loop, after the button's own mouse handling has returned: Start
// may close the window that owns the button. With this window as the context object, Qt drops a
// posted action if the window is destroyed before its turn.
void SpellCheckWindow::afterClick(QPushButton* button, void (SpellCheckWindow::*action)())
{
    connect(button, &QPushButton::clicked, this, [this, action] {
        QMetaObject::invokeMethod(
            this, [this, action] { (this->*action)(); }, Qt::QueuedConnection);
    });
}

bool SpellCheckWindow::guardedEventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The stacked widget is the watched child of spellPanel. Its new geometry is already set when
    // the event arrives, so the controls can be placed at once; the event then goes on to the base
    // class.
    if ((type == QEvent::Move || type == QEvent::Resize) && watched->parent() == spellPanel)
        placePageControls();
    // The window takes the wheel before its text fields.
    if (type == QEvent::Wheel && qobject_cast<CanvasField*>(watched)) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return UndoWindow::guardedEventFilter(watched, event);
}
