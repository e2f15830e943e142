/*
 * Builds the Headers & Footers dialog and binds its events. The constructor creates three tab
 * pages and six groups, each a ruler with a canvas field under it: in mGroups 0 and 1 serve the
 * outline, 2 and 3 the script, 4 and 5 the notes, with the header at the even index and its footer
 * right after. openControls then connects the signals and runs the openings of fields and rulers.
 * Controls on the pages are described in window coordinates, and placePageControls converts these
 * whenever the tab panel changes its layout.
 */
#include "dialogs/headerfooter/HFWindow.h"

#include "app/MenuBar1.h"
#include "dialogs/common/DialogKeys.h"
#include "dialogs/headerfooter/FirstPageField.h"
#include "editor/CanvasField.h"
#include "editor/FieldEditCommands.h"
#include "editor/Ruler.h"
#include "mainwindow/FieldSettings.h"
#include "platform/CommandRouter.h"
#include "platform/FailureBoundary.h"
#include "platform/FontFamilies.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <tuple>

namespace {

// Measured from the content widget's top left corner, as are the rectangles of the controls on the
// tab pages.
const QRect panelRect(18, 14, 660, 325);
constexpr int fieldPageWidth = 612;

QFont layoutFont(int pixels)
{
    QFont font(FontFamilies::installedFamily(QStringLiteral("System")));
    // A size of 0 keeps the font's own size, as the margin checkboxes do.
    if (pixels > 0)
        font.setPixelSize(pixels);
    return font;
}

// All six header and footer fields share these settings, so a change here shows on the script,
// outline and notes pages alike.
FieldSettings bandFieldSettings()
{
    FieldSettings s = editableFieldSettings();
    s.TextSize = 12;
    s.Limit = HFWindow::fieldLimit;
    s.CenterVertical = true;
    s.PageView = true;
    s.Padding = 10;
    s.BorderOffset = 10;
    s.AcceptTabs = true;
    s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = true;
    return s;
}

} // namespace

HFWindow::HFWindow() : UndoWindow(0)
{
    // Layout makes mContent, the parent that CreateControls needs, so it has to run first.
    Layout();
    CreateControls();
}

// The controls outlive this part of the window: none of their last signals may reach it.
HFWindow::~HFWindow()
{
    for (const Group& group : mGroups) {
        group.field->disconnect(this);
        group.ruler->disconnect(this);
    }
}

void HFWindow::Layout()
{
    setWindowTitle(QStringLiteral("Headers & Footers"));
    // CustomizeWindowHint switches off the default window decorations, so the title and the close
    // button have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    mContent = new QWidget(this);
    mContent->setObjectName(QStringLiteral("content"));
    setCentralWidget(mContent);
    setFixedSize(contentWidth, contentHeight);
}

template <class T> T* HFWindow::add(T* widget, const char* name, int page, const QRect& rect)
{
    // Page -1 puts the widget straight on the content, where its rectangle already fits. Any other
    // page needs HFTabPanel and its tabs to exist.
    widget->setParent(page < 0 ? mContent : HFTabPanel->widget(page));
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(rect);
    // For a control on a page the geometry set above is provisional; the rectangle is stored
    // unchanged so that placePageControls can work from it each time.
    if (page >= 0)
        mPageControls.push_back({widget, page, rect});
    return widget;
}

// Page controls are given in window coordinates: they move with the page whenever the tab panel lays
// its pages out.
void HFWindow::placePageControls()
{
    for (const PageControl& control : mPageControls) {
        // The page's corner is found in window coordinates and taken off the stored rectangle. If
        // the page began at (20, 50), a control given at (29, 54) would be placed at (9, 4) on it.
        // Starting from the stored rectangle keeps repeated calls from adding up.
        const QPoint origin = HFTabPanel->widget(control.page)->mapTo(mContent, QPoint(0, 0));
        control.widget->setGeometry(control.rect.translated(-origin));
    }
}

void HFWindow::CreateControls()
{
    HFTabPanel = new QTabWidget(mContent);
    HFTabPanel->setObjectName(QStringLiteral("HFTabPanel"));
    HFTabPanel->setGeometry(panelRect);
    HFTabPanel->setFont(layoutFont(12));
    for (const char* caption : {"Script", "Outline", "Notes"})
        HFTabPanel->addTab(new QWidget, QString::fromUtf8(caption));
    HFTabPanel->setCurrentIndex(scriptTab);
    // QTabWidget keeps its pages in an inner stacked widget. Watching that widget lets
    // guardedEventFilter notice when the pages are moved or resized.
    if (auto* stack = HFTabPanel->findChild<QStackedWidget*>())
        stack->installEventFilter(this);
    // The first argument picks the slot in mGroups, so the groups can be made page by page and not
    // in index order. Group 3, the script footer, is made inside createScriptSwitches.
    createGroup(2, "ScriptH", scriptTab, 54, true);
    createScriptSwitches();
    createGroup(0, "OutlineH", outlineTab, 54, false);
    createGroup(1, "OutlineF", outlineTab, 175, false);
    outlineMarginsCheckbox =
        add(new QCheckBox(QStringLiteral("Use Default Margins - uncheck to customize via ruler")),
            "outlineMarginsCheckbox", outlineTab, {29, 239, 459, 20});
    createGroup(4, "NotesH", notesTab, 54, false);
    createGroup(5, "NotesF", notesTab, 175, false);
    notesMarginsCheckbox =
        add(new QCheckBox(QStringLiteral("Use Printer Default Margins - uncheck to customize via ruler")),
            "notesMarginsCheckbox", notesTab, {29, 239, 459, 20});
    for (QCheckBox* box : {outlineMarginsCheckbox, notesMarginsCheckbox}) {
        box->setFont(layoutFont(0));
        // The boxes are checked before openControls connects their toggled signals, so no margin
        // action runs here.
        box->setChecked(true);
    }
    createOtherControls();
    // Header and footer are made each other's partner: 0 with 1, 2 with 3, 4 with 5. This reads
    // the field pointers, so all six groups must exist by now.
    for (int header : {0, 2, 4}) {
        mGroups[header].partner = mGroups[header + 1].field;
        mGroups[header + 1].partner = mGroups[header].field;
    }
    // These members are second names for the widgets in mGroups. The script's four are set by
    // createGroup itself.
    std::tie(OutlineHRuler, OutlineHField) = std::pair(mGroups[0].ruler, mGroups[0].field);
    std::tie(OutlineFRuler, OutlineFField) = std::pair(mGroups[1].ruler, mGroups[1].field);
    std::tie(NotesHRuler, NotesHField) = std::pair(mGroups[4].ruler, mGroups[4].field);
    std::tie(NotesFRuler, NotesFField) = std::pair(mGroups[5].ruler, mGroups[5].field);
    // Placing waits until the last page control has been added, so that one pass covers them all.
    placePageControls();
    setTabOrder();
}

void HFWindow::createGroup(int index, const char* prefix, int tab, int top, bool rulerEnabled)
{
    const QString name = QString::fromLatin1(prefix);
    // The temporary name lives until the call to add is over, and add copies it into a QString.
    auto* ruler = add(new Ruler, (name + QStringLiteral("Ruler")).toLatin1().constData(), tab,
                      {29, top, 637, Ruler::designedHeight});
    ruler->DefaultLeft = ruler->DefaultRight = 0.25F;
    ruler->LeftMaxRight = ruler->RightMaxLeft = 2.5F;
    ruler->LeftTab = ruler->RightTab = true;
    ruler->setFocusPolicy(Qt::NoFocus);
    // The script rulers start enabled. Those of the outline and notes start disabled, in step with
    // their margin checkboxes, which start checked.
    ruler->setEnabled(rulerEnabled);
    // The field begins exactly where the ruler ends, so moving a group takes only a new top value.
    auto* field = add(new CanvasField, (name + QStringLiteral("Field")).toLatin1().constData(), tab,
                      {29, top + Ruler::designedHeight, 637, 40});
    applyFieldSettings(*field, bandFieldSettings());
    field->contextMenu().FontSizeMenu = true;
    field->contextMenu().FontMenu = false;
    field->pageSettings().ShowHeader = field->pageSettings().ShowFooter = false;
    field->PageWidth = fieldPageWidth;
    field->setFocusPolicy(Qt::StrongFocus);
    FieldEditCommands::route(*field);
    // The lambda holds the field's pointer by value, since the local variable is gone by the time
    // the command arrives.
    CommandRouter::registerHandler(field, MenuBar1::enableCommand(), [field] {
        field->Event_EnableMenuItems();
        return false;
    });
    // The partner stays null until CreateControls links the finished groups.
    mGroups[index] = {name, tab, ruler, field, nullptr};
    if (index == 2)
        std::tie(ScriptHRuler, ScriptHField) = std::pair(ruler, field);
    else if (index == 3)
        std::tie(ScriptFRuler, ScriptFField) = std::pair(ruler, field);
}

void HFWindow::createScriptSwitches()
{
    const auto check = [this](const char* name, const char* caption, const QRect& rect) {
        auto* box = add(new QCheckBox(QString::fromUtf8(caption)), name, scriptTab, rect);
        box->setFont(layoutFont(12));
        return box;
    };
    ScriptShowHCheckbox = check("ScriptShowHCheckbox", "Show Header", {31, 122, 261, 20});
    ScriptShowHCheckbox->setChecked(true);
    ScriptHFirstPageCheckbox = check("ScriptHFirstPageCheckbox", "Header on First Page", {48, 143, 195, 20});
    createGroup(3, "ScriptF", scriptTab, 175, true);
    ScriptShowFCheckbox = check("ScriptShowFCheckbox", "Show Footer", {31, 243, 190, 20});
    ScriptFFirstPageCheckbox = check("ScriptFFirstPageCheckbox", "Footer on First Page", {48, 264, 184, 20});
    ScriptFFirstPageCheckbox->setChecked(true);
    // Show Footer starts unchecked, so the switch that depends on it starts disabled, though its
    // own check is already set.
    ScriptFFirstPageCheckbox->setEnabled(false);
    StaticText2 = add(new QLabel(QStringLiteral("First Page:")), "StaticText2", scriptTab, {29, 303, 67, 20});
    StaticText2->setFont(layoutFont(12));
    ScriptFirstPageField = add(new FirstPageField, "ScriptFirstPageField", scriptTab, {100, 303, 48, 22});
    ScriptFirstPageField->setFont(layoutFont(12));
    // Text set by code bypasses the limit on typed characters, which acts on keys and pastes only.
    ScriptFirstPageField->setText(QStringLiteral("1"));
}

void HFWindow::createOtherControls()
{
    HelpText =
        add(new QLabel(QStringLiteral("Right-Click for Menu Options")), "HelpText", -1, {18, 354, 205, 20});
    HelpText->setFont(layoutFont(12));
    HelpText->hide();
    CancelButton = add(new QPushButton(QStringLiteral("&Cancel")), "CancelButton", -1, {530, 354, 68, 20});
    OKButton = add(new QPushButton(QStringLiteral("&OK")), "OKButton", -1, {610, 354, 68, 20});
    for (QPushButton* button : {CancelButton, OKButton}) {
        button->setFont(layoutFont(13));
        button->setAutoDefault(false);
    }
    OKButton->setDefault(true);
}

void HFWindow::setTabOrder()
{
    const QWidget* order[] = {HFTabPanel,
                              ScriptHField,
                              ScriptShowHCheckbox,
                              ScriptHFirstPageCheckbox,
                              ScriptFField,
                              ScriptShowFCheckbox,
                              ScriptFFirstPageCheckbox,
                              ScriptFirstPageField,
                              OutlineHField,
                              OutlineFField,
                              outlineMarginsCheckbox,
                              NotesHField,
                              NotesFField,
                              notesMarginsCheckbox,
                              CancelButton,
                              OKButton};
    // Qt links two widgets at a time, so the chain is made of neighbours in the array: 16 widgets
    // give 15 links. The call is qualified because this class's own setTabOrder hides the one from
    // QWidget. All the pointers must be set by now, which is why CreateControls does this last.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
}

const HFWindow::Group* HFWindow::groupOf(const CanvasField* field) const
{
    const auto found = std::find_if(mGroups.begin(), mGroups.end(),
                                    [field](const Group& group) { return group.field == field; });
    // The answer is null for a field that belongs to no group. Otherwise it points into mGroups
    // itself and is not a copy.
    return found == mGroups.end() ? nullptr : &*found;
}

const HFWindow::Group* HFWindow::groupOf(const Ruler* ruler) const
{
    const auto found = std::find_if(mGroups.begin(), mGroups.end(),
                                    [ruler](const Group& group) { return group.ruler == ruler; });
    return found == mGroups.end() ? nullptr : &*found;
}

void HFWindow::onClick(QPushButton* button, void (HFWindow::*action)())
{
    // The state is tested when the click arrives, not when it is connected, so a click that comes
    // after closing has no effect.
    connect(button, &QPushButton::clicked, this, FailureBoundary::slot([this, action] {
                if (!mClosed)
                    (this->*action)();
            }));
}

// Binds the controls' events and runs the openings of every field and ruler, hidden pages included,
// before the dialog's own opening loads the settings.
void HFWindow::openControls()
{
    connect(HFTabPanel, &QTabWidget::currentChanged, this,
            FailureBoundary::slot([this] { HFTabPanel_Change(); }));
    // The tab bar is watched for the focus it receives, and the pages below for being shown;
    // guardedEventFilter handles both.
    HFTabPanel->tabBar()->installEventFilter(this);
    for (int tab = scriptTab; tab <= notesTab; ++tab)
        HFTabPanel->widget(tab)->installEventFilter(this);
    // All groups are bound before the first one opens, so a signal sent during any opening, such
    // as the ruler's Open, finds its handler. Joining the two loops would open early groups while
    // later ones were still unbound.
    for (const Group& group : mGroups)
        bindGroup(group);
    for (const Group& group : mGroups) {
        group.field->Event_Open();
        group.ruler->Event_Open();
    }
    // The checkboxes are connected after the openings, so a change made to them during those does
    // not run these actions.
    connect(ScriptShowHCheckbox, &QCheckBox::toggled, this,
            FailureBoundary::slot([this] { ScriptShowHCheckbox_Action(); }));
    connect(ScriptShowFCheckbox, &QCheckBox::toggled, this,
            FailureBoundary::slot([this] { ScriptShowFCheckbox_Action(); }));
    ScriptFirstPageField->KeyDown = [this](const QString& key) { return ScriptFirstPageField_KeyDown(key); };
    connect(outlineMarginsCheckbox, &QCheckBox::toggled, this,
            FailureBoundary::slot([this] { outlineMarginsCheckbox_Action(); }));
    connect(notesMarginsCheckbox, &QCheckBox::toggled, this,
            FailureBoundary::slot([this] { notesMarginsCheckbox_Action(); }));
    onClick(CancelButton, &HFWindow::CancelButton_Action);
    onClick(OKButton, &HFWindow::OKButton_Action);
    // Escape presses the Cancel button, so it takes the same path as a click, including the test
    // for a closed dialog.
    DialogKeys::onEscape(*this, [this] { CancelButton->click(); });
    DialogKeys::turnPagesWithCtrlTab(*this, *HFTabPanel);
}

void HFWindow::bindGroup(const Group& group)
{
    // The lambdas copy these two pointers instead of holding the group reference, so they do not
    // depend on where the Group is stored.
    Ruler* ruler = group.ruler;
    CanvasField* field = group.field;
    // Ruler moves, menu items and keys run inside FailureBoundary::run, while the plain mouse,
    // focus and opening signals call their handlers directly.
    connect(ruler, &Ruler::MovedRightTab, this, [this, ruler](float newPos, float oldPos) {
        FailureBoundary::run([&] { Ruler_MovedRightTab(ruler, newPos, oldPos); });
    });
    connect(ruler, &Ruler::MovedLeftTab, this, [this, ruler](float newPos, float oldPos) {
        FailureBoundary::run([&] { Ruler_MovedLeftTab(ruler, newPos, oldPos); });
    });
    connect(ruler, &Ruler::MouseUp, this, [this, ruler](int, int) { Ruler_MouseUp(ruler); });
    connect(ruler, &Ruler::MouseDrag, this, [this, ruler](int, int) { Ruler_MouseDrag(ruler); });
    connect(ruler, &Ruler::Open, this, [this, ruler] { Ruler_Open(ruler); });
    connect(field, &CanvasField::MouseExit, this, [this] { Field_MouseExit(); });
    connect(field, &CanvasField::MouseEnter, this, [this] { Field_MouseEnter(); });
    connect(field, &CanvasField::MenuAction, this, [this, field](const QString& item) {
        FailureBoundary::run([&] { Field_MenuAction(field, item); });
    });
    connect(field, &CanvasField::KeyDown, this,
            [this, field](const QString& key) { FailureBoundary::run([&] { Field_KeyDown(field, key); }); });
    connect(field, &CanvasField::GotFocus, this, [this, field] { Field_GotFocus(field); });
    connect(field, &CanvasField::SetControls, this, [this, field] { Field_SetControls(field); });
}

bool HFWindow::guardedEventFilter(QObject* watched, QEvent* event)
{
    // Three cases are picked out: a watched child of the tab panel moved or resized, the tab bar
    // given the focus by something other than the Tab key, and a page shown after the opening has
    // begun. The first only moves controls inside the pages, which are not watched here, so it
    // does not set itself off again. The last records the target for the page that has just
    // appeared.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Move || type == QEvent::Resize) && watched->parent() == HFTabPanel)
        placePageControls();
    else if (type == QEvent::FocusIn && watched == HFTabPanel->tabBar() && !DialogKeys::cameByTab(*event))
        HFTabPanel_GotFocus();
    else if (type == QEvent::Show && mOpenRun &&
             watched->parent() == HFTabPanel->findChild<QStackedWidget*>())
        mSwitchTarget = tabTarget(HFTabPanel->indexOf(static_cast<QWidget*>(watched)));
    // None of the cases uses the event up: the base class receives each one and decides the
    // result.
    return UndoWindow::guardedEventFilter(watched, event);
}
