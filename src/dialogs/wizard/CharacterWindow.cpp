/*
 * Builds the wizard's controls at fixed pixel positions and ties their events to the window's
 * handlers. The constructor runs Layout and then CreateControls, whose helpers pass each control
 * through add, which parents, names and places it and records it in mControls. The name lookup,
 * the label styling and the keyboard order all work from that list, so a control created another
 * way would be missed by them. Binding is a separate step, openControls, which needs every control
 * to exist already and also runs the controls' own openings.
 */
#include "dialogs/wizard/CharacterWindow.h"

#include "controls/PanelTabClass.h"
#include "dialogs/common/DialogFieldSettings.h"
#include "dialogs/common/DialogKeys.h"
#include "dialogs/wizard/WizardListbox.h"
#include "editor/CanvasField.h"
#include "editor/FieldEditCommands.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/FieldSettings.h"
#include "platform/DetachControls.h"
#include "platform/FontFamilies.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace {

// Top edge of the page panel in the content area, exactly where InfoCanvas ends (30 + 58). Page
// controls are laid out in content coordinates, and add subtracts this value.
constexpr int panelTop = 88;
constexpr int pageCount = 6;

// Sizes are in pixels, not points, so text keeps its proportion to the fixed pixel rectangles
// whatever the screen's resolution setting.
QFont layoutFont(const QString& family, int pixels, bool bold = false)
{
    QFont font(FontFamilies::installedFamily(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// Layout comes first because it creates mContent, the parent of the controls that sit on the
// window itself.
CharacterWindow::CharacterWindow() : UndoWindow(0)
{
    Layout();
    CreateControls();
}

// The controls outlive this part of the window: none of their last signals (a list losing its rows, a
// field its focus) may reach it.
CharacterWindow::~CharacterWindow()
{
    detachControls(*this);
    // The paint handlers are callables holding this, not signal connections, so they are cleared
    // one by one. A list painting itself after this point would otherwise call into a window that
    // is already gone.
    QuestionsListbox->CellBackgroundPaintHandler = nullptr;
    QuestionsListbox->CellTextPaintHandler = nullptr;
    RelationshipListbox->CellBackgroundPaintHandler = nullptr;
    RelationshipListbox->CellTextPaintHandler = nullptr;
}

void CharacterWindow::Layout()
{
    setWindowTitle(QStringLiteral("Character Profile Wizard"));
    // CustomizeWindowHint switches off the default title bar buttons, so that only the title and
    // the close button named here remain. The flags are set before the window is shown, since
    // changing them later hides it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    mContent = new QWidget(this);
    mContent->setObjectName(QStringLiteral("content"));
    setCentralWidget(mContent);
    setFixedSize(contentWidth, contentHeight);
}

// Searches in creation order for an exact, case-sensitive object name and returns nullptr when
// none matches. With two controls of the same name the earlier one would be found.
QWidget* CharacterWindow::control(const QString& name) const
{
    const auto found = std::find_if(mControls.begin(), mControls.end(), [&](const ControlEntry& entry) {
        return entry.widget->objectName() == name;
    });
    return found == mControls.end() ? nullptr : found->widget;
}

// A negative page means the window's content area. Any other page needs WizardPanel and its pages
// to exist, and a page number past the last gives nullptr, which would leave the control without a
// parent.
QWidget* CharacterWindow::pageParent(int page) const
{
    return page < 0 ? mContent : WizardPanel->widget(page);
}

// Setting the parent hands ownership to Qt, so mControls holds plain pointers that must not be
// deleted through it. The entry keeps the rectangle as it was passed in, in content coordinates,
// not the shifted one the widget gets. Being a template defined in this source, it can be used
// only here unless it is moved to the header.
template <class T>
T* CharacterWindow::add(T* widget, const char* name, int page, const QRect& rect, int tabIndex)
{
    widget->setParent(pageParent(page));
    widget->setObjectName(QLatin1String(name));
    // A page's origin lies at the top of the panel, not of the window: NameField, given at y 100,
    // is placed at y 12 within page 0.
    widget->setGeometry(page < 0 ? rect : rect.translated(0, -panelTop));
    mControls.push_back({widget, page, rect, tabIndex});
    return widget;
}

CanvasField* CharacterWindow::makeField(const char* name, int page, const QRect& rect, int tabIndex)
{
    auto* field = add(new CanvasField, name, page, rect, tabIndex);
    // The common settings go on first so that what callers set afterwards, such as the limit of 3
    // on AgeField, has the last word.
    applyFieldSettings(*field, dialogFieldSettings(100, 10));
    FieldEditCommands::route(*field);
    return field;
}

// Starts from makeField and overrides what differs for multi-line text. The scrollbar is created
// separately and joined to the field only in openControls, so a new long field also needs a pair
// in the table there.
CanvasField* CharacterWindow::makeLongField(const char* name, int page, const QRect& rect, int tabIndex,
                                            int limit)
{
    CanvasField* field = makeField(name, page, rect, tabIndex);
    field->TextFont = QStringLiteral("Arial");
    field->options().Limit = limit;
    field->Multiline = true;
    field->options().CenterVertical = false;
    field->contextMenu().spellMenu = true;
    return field;
}

// Strong focus lets the bar through the filter in setTabOrder, which makes it a stop in the
// keyboard order. The range and steps set here are starting values, given before the bar is handed
// to its field.
VerticalScrollbar* CharacterWindow::makeScrollbar(const char* name, int page, const QRect& rect, int tabIndex)
{
    auto* bar = add(new VerticalScrollbar, name, page, rect, tabIndex);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setSingleStep(1);
    bar->setPageStep(20);
    bar->setTracking(true);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

WizardListbox* CharacterWindow::makeList(const char* name, int page, const QRect& rect, int tabIndex)
{
    auto* list = add(new WizardListbox(nullptr, 3), name, page, rect, tabIndex);
    // Only column 0 is visible, and it takes the full 197 pixels of both lists. Columns 1 and 2
    // have no width, so they can carry a row's data without showing it.
    list->setColumnWidths(QStringLiteral("197,0,0"));
    list->setTextFont(QStringLiteral("Arial"));
    list->setTextSize(12);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

// An ampersand in the caption marks the letter that works as the keyboard shortcut, as in "&OK".
// The caption is read as UTF-8.
QPushButton* CharacterWindow::makeButton(const char* name, int page, const QRect& rect, int tabIndex,
                                         const char* caption, int size, bool enabled)
{
    auto* button = add(new QPushButton(QString::fromUtf8(caption)), name, page, rect, tabIndex);
    button->setFont(layoutFont(QStringLiteral("System"), size));
    button->setEnabled(enabled);
    button->setAutoDefault(false);
    return button;
}

// The order matters: the panel and its pages must stand before the page functions ask for their
// parents, createLabels styles the labels the earlier functions added, and setTabOrder can chain
// only controls already in mControls.
void CharacterWindow::CreateControls()
{
    TabCanvas = add(new PanelTabClass, "TabCanvas", -1, {0, 0, 624, 31}, 0);
    TabCanvas->setFocusPolicy(Qt::NoFocus);
    InfoCanvas = makeField("InfoCanvas", -1, {0, 30, 624, 58}, 1);
    // makeField returns an editable field. The settings down to the focus policy take typing,
    // selection, undo, the menus and the focus away from it, leaving a panel that only displays
    // text.
    InfoCanvas->TextFont = QStringLiteral("Arial");
    InfoCanvas->TextSize = 14;
    InfoCanvas->Bold = true;
    InfoCanvas->options().Limit = 0;
    InfoCanvas->ReadOnly = true;
    InfoCanvas->AllowSelection = false;
    InfoCanvas->Multiline = true;
    InfoCanvas->Styled = true;
    InfoCanvas->AllowOverType = false;
    InfoCanvas->SmartReplace = false;
    InfoCanvas->Undoable = false;
    InfoCanvas->options().CenterVertical = false;
    FieldContextMenu& infoMenu = InfoCanvas->contextMenu();
    infoMenu.ContextMenu = infoMenu.UndoRedoMenu = infoMenu.EditMenu = false;
    InfoCanvas->setFocusPolicy(Qt::NoFocus);
    WizardPanel = add(new QStackedWidget, "WizardPanel", -1, {0, panelTop, 624, 333}, 2);
    // The order of adding gives each page its number, 0 to 5. The first page added becomes current
    // and makes the panel emit currentChanged, which reaches no handler of this window because
    // openControls has not bound it yet.
    for (int page = 0; page < pageCount; ++page)
        WizardPanel->addWidget(new QWidget);
    createBasics();
    createLongPages();
    createInterview();
    createRelationships();
    createLabels();
    OKButton = makeButton("OKButton", -1, {541, 428, 68, 20}, 3, "&OK", 13, true);
    CancelButton = makeButton("CancelButton", -1, {461, 428, 68, 20}, 4, "&Cancel", 13, true);
    setTabOrder();
}

// Tab indexes run down the left column (0 to 7) and then down the right one (8 to 15). GenderMenu
// holds index 3, between age and marital status, and openControls opens it at the same place.
void CharacterWindow::createBasics()
{
    NameField = makeField("NameField", 0, {102, 100, 114, 22}, 0);
    LastNameField = makeField("LastNameField", 0, {102, 138, 114, 22}, 1);
    AgeField = makeField("AgeField", 0, {102, 176, 58, 22}, 2);
    GenderMenu = add(new QComboBox, "GenderMenu", 0, {103, 210, 113, 22}, 3);
    GenderMenu->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
    // Chosen before the menu's change signal is bound, so GenderMenu_Change does not run for it.
    GenderMenu->setCurrentIndex(0);
    GenderMenu->setFont(layoutFont(QStringLiteral("System"), 12));
    MaritalField = makeField("MaritalField", 0, {102, 252, 114, 22}, 4);
    ChildrenField = makeField("ChildrenField", 0, {103, 290, 58, 22}, 5);
    SiblingField = makeField("SiblingField", 0, {102, 328, 58, 22}, 6);
    ReligionField = makeField("ReligionField", 0, {102, 366, 114, 22}, 7);
    EducationField = makeField("EducationField", 0, {379, 100, 230, 22}, 8);
    OccupationField = makeField("OccupationField", 0, {379, 138, 230, 22}, 9);
    OriginField = makeField("OriginField", 0, {379, 176, 230, 22}, 10);
    ResidenceField = makeField("ResidenceField", 0, {379, 214, 230, 22}, 11);
    TransportField = makeField("TransportField", 0, {379, 252, 230, 22}, 12);
    FlawField = makeField("FlawField", 0, {379, 290, 230, 22}, 13);
    AmbitionField = makeField("AmbitionField", 0, {379, 328, 230, 22}, 14);
    DescriptionField = makeField("DescriptionField", 0, {379, 366, 230, 22}, 15);
    // Together with DigitOnly these limits bound the numbers: an age up to 999, children and
    // siblings up to 99.
    AgeField->options().Limit = 3;
    ChildrenField->options().Limit = SiblingField->options().Limit = 2;
    AgeField->input().DigitOnly = ChildrenField->input().DigitOnly = SiblingField->input().DigitOnly = true;
    DescriptionField->options().AcceptTabs = true;
}

// Field and bar share the full width: the field's 605 pixels and the bar's 19 add up to the
// window's 624. Changing one width means moving the other.
void CharacterWindow::createLongPages()
{
    BioField = makeLongField("BioField", 1, {0, 88, 605, 318}, 16, 10000);
    BioScrollbar = makeScrollbar("BioScrollbar", 1, {605, 88, 19, 318}, 17);
    ArcField = makeLongField("ArcField", 2, {0, 88, 605, 318}, 18, 10000);
    ArcScrollbar = makeScrollbar("ArcScrollbar", 2, {605, 88, 19, 318}, 19);
    NotesField = makeLongField("NotesField", 3, {0, 88, 605, 318}, 20, 10000);
    NotesScrollbar = makeScrollbar("NotesScrollbar", 3, {605, 88, 19, 318}, 21);
}

void CharacterWindow::createInterview()
{
    QuestionsListbox = makeList("QuestionsListbox", 4, {7, 95, 197, 263}, 22);
    // Replaces the policy from makeList, which keeps the horizontal bar off; the relationship list
    // stays with that.
    QuestionsListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    AnswerField = makeLongField("AnswerField", 4, {216, 95, 386, 263}, 23, 5000);
    AnswerScrollbar = makeScrollbar("AnswerScrollbar", 4, {602, 95, 16, 263}, 24);
    // Back and Next start disabled here, as does the pair on the Relationships page, so a click
    // does nothing until other code enables them.
    BackButton = makeButton("BackButton", 4, {483, 370, 58, 17}, 25, "&Back", 11, false);
    NextButton = makeButton("NextButton", 4, {551, 370, 58, 17}, 26, "&Next", 11, false);
    add(new QLabel(QStringLiteral("Answered Questions are displayed with a blue background")), "StaticText17",
        4, {20, 374, 409, 20}, 27);
}

void CharacterWindow::createRelationships()
{
    RelationshipListbox = makeList("RelationshipListbox", 5, {7, 95, 197, 263}, 28);
    RelationshipField = makeLongField("RelationshipField", 5, {216, 95, 386, 263}, 29, 6000);
    RelationshipScrollbar = makeScrollbar("RelationshipScrollbar", 5, {602, 95, 16, 263}, 30);
    RelBackButton = makeButton("RelBackButton", 5, {483, 370, 58, 17}, 31, "&Back", 11, false);
    RelNextButton = makeButton("RelNextButton", 5, {551, 370, 58, 17}, 32, "&Next", 11, false);
    add(new QLabel(QStringLiteral("Defined Relationships are displayed with an orange background")),
        "StaticText18", 5, {18, 374, 409, 20}, 33);
}

void CharacterWindow::createLabels()
{
    struct Label
    {
        const char* name;
        QRect rect;
        const char* text;
    };
    const Label labels[] = {
        {"StaticText1", {12, 100, 76, 20}, "First Name:"},
        {"StaticText2", {12, 138, 76, 20}, "Last Name:"},
        {"StaticText3", {12, 176, 35, 20}, "Age:"},
        {"StaticText4", {12, 214, 76, 20}, "Gender:"},
        {"StaticText5", {12, 252, 87, 20}, "Marital Status:"},
        {"StaticText6", {12, 290, 87, 20}, "# Children:"},
        {"StaticText7", {300, 138, 76, 20}, "Occupation:"},
        {"StaticText8", {300, 100, 76, 20}, "Education:"},
        {"StaticText9", {300, 176, 64, 20}, "Origin:"},
        {"StaticText10", {277, 290, 105, 20}, "Character Flaw:"},
        {"StaticText11", {266, 214, 107, 20}, "Residence Type:"},
        {"StaticText12", {257, 252, 125, 20}, "Mode of Transport:"},
        {"StaticText13", {288, 328, 83, 20}, "Life Ambition:"},
        {"StaticText14", {12, 366, 87, 20}, "Religion:"},
        {"StaticText15", {243, 366, 127, 20}, "Physical Description:"},
        {"StaticText16", {12, 328, 87, 20}, "# Siblings:"},
    };
    // Continues after the last index used on the Relationships page, 33, so the sixteen labels
    // take 34 to 49. Labels are no tab stops; the index only completes their entries.
    int tabIndex = 34;
    for (const Label& label : labels)
        add(new QLabel(QString::fromUtf8(label.text)), label.name, 0, label.rect, tabIndex++);
    // Goes through the whole list rather than the table above, so the notes StaticText17 and
    // StaticText18 on the Interview and Relationships pages get the same font and alignment. A
    // label added after this call would miss them.
    for (const ControlEntry& entry : mControls)
        if (auto* text = qobject_cast<QLabel*>(entry.widget)) {
            text->setFont(layoutFont(QStringLiteral("System"), 12));
            text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
}

// Keyboard order within each container by tab index: the page panel's controls across all pages, then the
// window's buttons; labels, the tab strip and the guidance panel take no focus.
void CharacterWindow::setTabOrder()
{
    // The pointers lead into mControls, which must not grow while they are in use, since a
    // push_back could move its entries.
    std::vector<const ControlEntry*> order;
    for (const ControlEntry& entry : mControls)
        if (entry.widget->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(entry.widget))
            order.push_back(&entry);
    // Tab indexes start again at 0 in each container, so the container is compared first. OKButton
    // has index 3, yet it comes after RelNextButton with index 32, because page -1 sorts behind
    // every page.
    std::stable_sort(order.begin(), order.end(), [](const ControlEntry* a, const ControlEntry* b) {
        const bool aOnWindow = a->page < 0;
        const bool bOnWindow = b->page < 0;
        if (aOnWindow != bOnWindow)
            return !aOnWindow;
        return a->tabIndex < b->tabIndex;
    });
    // Links neighbours front to back, as Qt needs to build one chain; with fewer than two controls
    // nothing is linked. Tab passes over controls on hidden pages, so a single chain serves all
    // six. The QWidget qualifier is required because this class's own setTabOrder hides the static
    // function.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget, order[i]->widget);
}

// openControls relies on this order, using AgeField's place to slot in GenderMenu, which is no
// CanvasField and so is not listed. The pointers are null until CreateControls has run.
std::vector<CanvasField*> CharacterWindow::basicsFields() const
{
    return {NameField,      LastNameField,  AgeField,       MaritalField,    ChildrenField,
            SiblingField,   ReligionField,  EducationField, OccupationField, OriginField,
            ResidenceField, TransportField, FlawField,      AmbitionField,   DescriptionField};
}

std::vector<CanvasField*> CharacterWindow::fontFields() const
{
    std::vector<CanvasField*> fields = basicsFields();
    fields.insert(fields.end(), {BioField, ArcField, NotesField, AnswerField, RelationshipField});
    return fields;
}

// Binds the controls' events and runs their own openings, in creation order, hidden pages included.
void CharacterWindow::openControls()
{
    // Packs 127, 157 and 185 into one number, 0x7F9DB9. Being constexpr, it can be read by the
    // lambdas below without a capture.
    constexpr ColorValue frameColour = (127u << 16) | (157u << 8) | 185u;
    // The pattern throughout is to bind first and call Event_Open second, so that whatever a
    // control signals while opening finds its handler. Run this once per window: connections to
    // lambdas are not checked for duplicates, and a second run would make those handlers fire
    // twice.
    connect(TabCanvas, &PanelTabClass::Open, this, &CharacterWindow::TabCanvas_Open);
    TabCanvas->Event_Open();
    connect(InfoCanvas, &CanvasField::Open, this,
            [this] { InfoCanvas->options().BorderColor = frameColour; });
    connect(InfoCanvas, &CanvasField::Paint, this, [this](QPainter&) { InfoCanvas_Paint(); });
    InfoCanvas->Event_Open();
    // From here on a page change made by code counts too, since the panel emits currentChanged for
    // setCurrentIndex as well as for a user's choice.
    connect(WizardPanel, &QStackedWidget::currentChanged, this, [this] { WizardPanel_Change(); });
    for (CanvasField* field : basicsFields()) {
        // The name field has handlers of its own for gaining and losing the focus, where the name
        // check belongs. The other fourteen share deselect and have nothing bound to losing it.
        if (field == NameField) {
            connect(field, &CanvasField::GotFocus, this, &CharacterWindow::NameField_GotFocus);
            connect(field, &CanvasField::LostFocus, this, &CharacterWindow::NameField_LostFocus);
        } else {
            connect(field, &CanvasField::GotFocus, this, [this, field] { deselect(field); });
        }
        connect(field, &CanvasField::KeyDown, this,
                [this, field](const QString& key) { basicsField_KeyDown(field, key); });
        field->Event_Open();
        // Opens the menu in its place by tab index. Here the order is reversed, opening first and
        // binding second, so a selection made by GenderMenu_Open does not count as a change by the
        // user.
        if (field == AgeField) {
            GenderMenu_Open();
            connect(GenderMenu, &QComboBox::currentIndexChanged, this, [this] { GenderMenu_Change(); });
        }
    }
    const std::pair<CanvasField*, VerticalScrollbar*> scrolled[] = {
        {BioField, BioScrollbar},
        {ArcField, ArcScrollbar},
        {NotesField, NotesScrollbar},
        {AnswerField, AnswerScrollbar},
        {RelationshipField, RelationshipScrollbar},
    };
    for (const auto& entry : scrolled) {
        // Plain names: clang 14, which builds the sanitizer run, cannot capture a structured binding.
        CanvasField* field = entry.first;
        auto* bar = entry.second;
        // Field and bar are captured by value, because the loop's own variables are gone by the
        // time the signal arrives.
        connect(field, &CanvasField::SetControls, this,
                [field, bar] { field->viewport().setVerticalScrollbar(bar); });
        connect(field, &CanvasField::Open, this, [field] { field->options().BorderColor = frameColour; });
        field->Event_Open();
    }
    // These handlers are assigned rather than connected, as they return a bool to the list. Each
    // holds this, so a handler added here must also be cleared in the destructor.
    QuestionsListbox->CellBackgroundPaintHandler = [this](QPainter& g, int row, int column) {
        return QuestionsListbox_CellBackgroundPaint(g, row, column);
    };
    QuestionsListbox->CellTextPaintHandler = [this](QPainter& g, int row, int column) {
        return QuestionsListbox_CellTextPaint(g, row, column);
    };
    // Bound before the list opens, so a Change emitted during its opening already reaches
    // QuestionsListbox_Change. That handler must therefore cope with a window that is only partly
    // opened.
    connect(QuestionsListbox, &Listbox::Change, this, &CharacterWindow::QuestionsListbox_Change);
    QuestionsListbox->Event_Open();
    RelationshipListbox->CellBackgroundPaintHandler = [this](QPainter& g, int row, int column) {
        return RelationshipListbox_CellBackgroundPaint(g, row, column);
    };
    RelationshipListbox->CellTextPaintHandler = [this](QPainter& g, int row, int column) {
        return RelationshipListbox_CellTextPaint(g, row, column);
    };
    connect(RelationshipListbox, &Listbox::Change, this, &CharacterWindow::RelationshipListbox_Change);
    RelationshipListbox->Event_Open();
    onClick(BackButton, &CharacterWindow::BackButton_Action);
    onClick(NextButton, &CharacterWindow::NextButton_Action);
    onClick(RelBackButton, &CharacterWindow::RelBackButton_Action);
    onClick(RelNextButton, &CharacterWindow::RelNextButton_Action);
    onClick(OKButton, &CharacterWindow::OKButton_Action);
    onClick(CancelButton, &CharacterWindow::CancelButton_Action);
    // Escape goes through the button rather than calling the action directly, so it takes the same
    // queued route as a mouse click, and does nothing while the button is disabled.
    DialogKeys::onEscape(*this, [this] { CancelButton->click(); });
}
