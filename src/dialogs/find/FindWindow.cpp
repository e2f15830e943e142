/*
 * Builds the find window's controls at fixed positions and filters the events that need handling
 * before the controls see them. The constructor makes the content widget first, then the tab
 * panel, then the controls of each tab, because add() needs the parent to exist already.
 * Rectangles are written in window coordinates and kept in mPageRects, from which
 * placePageControls() works out positions within a page whenever the pages move or change size.
 * guardedEventFilter() also starts the Go To help tags, the info click and the key check for the
 * Go To box.
 */
#include "dialogs/find/FindWindow.h"

#include "app/MenuBar1.h"
#include "dialogs/common/DialogFieldSettings.h"
#include "dialogs/common/DialogKeys.h"
#include "dialogs/common/FloatingWindow.h"
#include "editor/CanvasField.h"
#include "editor/FieldEditCommands.h"
#include "mainwindow/FieldSettings.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ResourcePicture.h"
#include "platform/Canvas.h"
#include "platform/CommandRouter.h"
#include "platform/DetachControls.h"
#include "platform/FontFamilies.h"
#include "platform/Picture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace {

// Lies outside the tab indexes, which start at 0, so add() can tell a control of the window itself
// from one on a page.
constexpr int onWindow = -1;

// The number is used as a pixel size, so 12 means 12 pixels high. With 0 the font keeps its
// default size, as setPixelSize accepts only sizes above 0.
QFont systemFont(int points)
{
    QFont font(FontFamilies::installedFamily(QStringLiteral("System")));
    if (points > 0)
        font.setPixelSize(points);
    return font;
}

// Returns the widget in its own type so that the call can be nested inside add(). In a button's
// text the ampersand marks the shortcut letter: "&Find Next" answers to F.
template <class B> B* withText(B* widget, const char* text, int points)
{
    widget->setText(QString::fromUtf8(text));
    widget->setFont(systemFont(points));
    return widget;
}

QComboBox* popup(const QStringList& items)
{
    auto* menu = new QComboBox;
    menu->addItems(items);
    menu->setFont(systemFont(12));
    return menu;
}

// The key codes the key filter speaks: control characters for the editing keys, else the character.
} // namespace

int FindWindow::keyCode(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
        return 13;
    case Qt::Key_Enter:
        return 3;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Shift+Tab arrives as its own key. It shares code 9 with Tab so that the event filter lets
    // both directions through.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Left:
        return 28;
    case Qt::Key_Right:
        return 29;
    case Qt::Key_Up:
        return 30;
    case Qt::Key_Down:
        return 31;
    case Qt::Key_Home:
        return 1;
    case Qt::Key_End:
        return 4;
    case Qt::Key_Delete:
        return 127;
    default:
        // A key without text, such as Shift alone, gives 0. Otherwise the first UTF-16 unit
        // counts: typing 7 gives 55.
        return event.text().isEmpty() ? 0 : int(event.text().at(0).unicode());
    }
}

FindWindow::FindWindow() : UndoWindow(0)
{
    setWindowTitle(QStringLiteral(" Find & Replace"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FloatingWindow::attach(*this);
    mContent = new QWidget(this);
    mContent->setObjectName(QStringLiteral("content"));
    setCentralWidget(mContent);
    // The size is fixed because the controls sit at absolute positions and no layout would move
    // them.
    setFixedSize(windowWidth, windowHeight);
    createControls();
    DialogKeys::onEscape(*this, [this] { close(); });
    // Dereferences FindPanel, so it must follow createControls().
    DialogKeys::turnPagesWithCtrlTab(*this, *FindPanel);
}

// The controls outlive this part of the window: none of their last signals may reach it.
FindWindow::~FindWindow()
{
    detachControls(*this);
}

// Matches the object name exactly, case included, and gives null for an unknown name.
QWidget* FindWindow::control(const QString& name) const
{
    const auto found = std::find_if(mControls.begin(), mControls.end(),
                                    [&](const QWidget* widget) { return widget->objectName() == name; });
    return found == mControls.end() ? nullptr : *found;
}

// Positions are in window coordinates; a tab's controls move with their page whenever the panel lays
// its pages out.
template <class T> T* FindWindow::add(T* widget, const char* name, int tab, const QRect& rect)
{
    // The parent comes first because setGeometry() is relative to it. Setting it also hands
    // ownership to the content widget or the page, so widgets may be passed in straight from new.
    // For a tab index the panel must already hold that page.
    widget->setParent(tab == onWindow ? mContent : FindPanel->widget(tab));
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(rect);
    // The geometry just set is provisional for a page's control, since it still counts from the
    // window. The stored rectangle lets placePageControls() correct it.
    if (tab != onWindow)
        mPageRects.emplace_back(widget, rect);
    mControls.push_back(widget);
    return widget;
}

void FindWindow::placePageControls()
{
    for (const auto& [widget, rect] : mPageRects) {
        const QPoint origin = widget->parentWidget()->mapTo(mContent, QPoint(0, 0));
        // With the page's corner at (11, 30) in the content, a control meant for (117, 49) is put
        // at (106, 19) on the page. Starting from the stored rectangle each time keeps repeated
        // calls from shifting the control further.
        widget->setGeometry(rect.translated(-origin));
    }
}

bool FindWindow::guardedEventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Events can arrive before the panel exists, hence the first test. A watched object that is no
    // widget casts to null, for which indexOf gives -1.
    const bool page = FindPanel && FindPanel->indexOf(qobject_cast<QWidget*>(watched)) >= 0;
    // This moves the controls on the pages, not the pages themselves, so it does not set off
    // another round.
    if (page && (type == QEvent::Move || type == QEvent::Resize))
        placePageControls();
    if (type == QEvent::Enter && (watched == GotoButton || watched == GotoMenu))
        gotoHelpTags();
    if (type == QEvent::MouseButtonRelease && watched == InfoCanvas)
        InfoCanvas_MouseUp();
    // The box, not its text, has the focus: it hands each key to the text directly, past any filter there.
    // Tab moves the keyboard on, and Ctrl+Tab turns the tabs, before the box's digits-only rule sees them.
    if (type == QEvent::KeyPress && watched == GotoMenu) {
        const int key = keyCode(static_cast<const QKeyEvent&>(*event));
        if (key != 9 && Event_KeyDown(key))
            return true;
    }
    return UndoWindow::guardedEventFilter(watched, event);
}

// The field is returned without a parent; the caller must pass it to add(), which gives it an
// owner.
CanvasField* FindWindow::makeField(bool acceptTabs)
{
    auto* field = new CanvasField;
    applyFieldSettings(*field, dialogFieldSettings(50, 10));
    // Set after the shared settings so that the caller's choice has the last word.
    field->options().AcceptTabs = acceptTabs;
    field->setFocusPolicy(Qt::StrongFocus);
    FieldEditCommands::route(*field);
    CommandRouter::registerHandler(field, MenuBar1::enableCommand(), [field] {
        field->Event_EnableMenuItems();
        return false;
    });
    return field;
}

// The panel and its three empty pages come first because the tab builders look their page up by
// index. The pages must be added in the order of the Tab enum.
void FindWindow::createControls()
{
    FindPanel = new QTabWidget;
    FindPanel->addTab(new QWidget, QStringLiteral("Find / Replace"));
    FindPanel->addTab(new QWidget, QStringLiteral("Go To"));
    FindPanel->addTab(new QWidget, QStringLiteral("SmartSearch"));
    FindPanel->setFont(systemFont(12));
    add(FindPanel, "FindPanel", onWindow, {9, 8, 434, 209});
    createFindTab();
    createGotoTab();
    createSmartTab();
    // The filter goes on only once the pages are filled, so page moves before this point went
    // unseen. The explicit call below makes up for them.
    for (int tab = 0; tab < FindPanel->count(); ++tab)
        FindPanel->widget(tab)->installEventFilter(this);
    placePageControls();
}

void FindWindow::createFindTab()
{
    StaticText2 = add(withText(new QLabel, "Find what:", 0), "StaticText2", findTab, {21, 51, 84, 16});
    FindField = add(makeField(true), "FindField", findTab, {117, 49, 204, 22});
    StaticText3 = add(withText(new QLabel, "Replace with:", 0), "StaticText3", findTab, {21, 86, 84, 16});
    ReplaceField = add(makeField(true), "ReplaceField", findTab, {117, 84, 204, 22});
    StaticText1 = add(withText(new QLabel, "Search in:", 0), "StaticText1", findTab, {21, 121, 84, 16});
    // The order of the entries is a contract: FieldItem and the field table in setSearchField()
    // use these positions as indexes.
    FieldMenu = add(popup({QStringLiteral("Outline"), QStringLiteral("Script"), QStringLiteral("Notes"),
                           QStringLiteral("Story Tasks"), QStringLiteral("Title Page")}),
                    "FieldMenu", findTab, {117, 118, 204, 20});
    StartRadioButton = add(withText(new QRadioButton, "Search From Step 1", 12), "StartRadioButton", findTab,
                           {137, 156, 171, 20});
    // Radio buttons under the same parent exclude one another, so this pair works as a group
    // because both sit directly on the page.
    StartRadioButton->setChecked(true);
    StepRadioButton = add(withText(new QRadioButton, "Search From Current Step", 12), "StepRadioButton",
                          findTab, {137, 183, 198, 20});
    FindButton = add(withText(new QPushButton, "&Find Next", 13), "FindButton", findTab, {338, 47, 90, 20});
    ReplaceButton =
        add(withText(new QPushButton, "&Replace", 13), "ReplaceButton", findTab, {338, 92, 90, 20});
    ReplaceAllButton =
        add(withText(new QPushButton, "Replace &All", 13), "ReplaceAllButton", findTab, {338, 136, 90, 20});
    StartOverButton =
        add(withText(new QPushButton, "&Start Over", 13), "StartOverButton", findTab, {338, 180, 90, 20});
    StartOverButton->setToolTip(QStringLiteral("Reset and Start Again!"));
    // FindField_TextChange() enables Find Next and Replace All once there is text to look for.
    // Replace waits for a selection in the searched field.
    for (QPushButton* button : {FindButton, ReplaceButton, ReplaceAllButton, StartOverButton})
        button->setEnabled(false);
    wholeWordCheckbox =
        add(withText(new QCheckBox, "Whole Words", 12), "wholeWordCheckbox", findTab, {21, 156, 107, 20});
    wholeWordCheckbox->setChecked(true);
    caseCheckBox =
        add(withText(new QCheckBox, "Match Case", 12), "caseCheckBox", findTab, {21, 183, 107, 20});
}

void FindWindow::createGotoTab()
{
    // The radio buttons are siblings of the box, not its children. The box must be added before
    // them, since later siblings are stacked on top and would otherwise be covered.
    GroupBox1 = add(new QGroupBox, "GroupBox1", gotoTab, {21, 44, 100, 100});
    GroupBox1->setFont(systemFont(12));
    GotoStepRadioButton =
        add(withText(new QRadioButton, "Step", 12), "GotoStepRadioButton", gotoTab, {43, 69, 70, 20});
    GotoStepRadioButton->setChecked(true);
    GotoPageRadioButton =
        add(withText(new QRadioButton, "Page", 12), "GotoPageRadioButton", gotoTab, {43, 101, 70, 20});
    GotoMenu = add(new QComboBox, "GotoMenu", gotoTab, {148, 63, 119, 22});
    GotoMenu->setEditable(true);
    // Without a completer and with NoInsert, a typed number is neither completed from the list nor
    // added to it, so the list holds only what code put there.
    GotoMenu->setCompleter(nullptr);
    GotoMenu->setInsertPolicy(QComboBox::NoInsert);
    GotoMenu->setFont(systemFont(12));
    GotoButton = add(withText(new QPushButton, "&Goto", 13), "GotoButton", gotoTab, {286, 63, 68, 20});
    GotoButton->setDefault(true);
}

void FindWindow::createSmartTab()
{
    StaticText5 = add(withText(new QLabel, "Search for:", 12), "StaticText5", smartTab, {21, 51, 81, 20});
    StaticText4 = add(withText(new QLabel, "Search in:", 0), "StaticText4", smartTab, {21, 86, 84, 16});
    smartField = add(makeField(false), "smartField", smartTab, {117, 49, 204, 22});
    // FindDialog::showFind() picks these entries by their text, so a changed wording has to be
    // changed there too.
    localeMenu = add(popup({QStringLiteral("Outline"), QStringLiteral("Script"), QStringLiteral("Notes")}),
                     "localeMenu", smartTab, {117, 86, 204, 20});
    searchButton = add(withText(new QPushButton, "&Search", 13), "searchButton", smartTab, {339, 50, 68, 20});
    searchButton->setEnabled(false);
    searchButton->setDefault(true);
    UserRadioButton =
        add(withText(new QRadioButton, "User Outline", 12), "UserRadioButton", smartTab, {167, 156, 112, 20});
    UserRadioButton->setChecked(true);
    RefRadioButton = add(withText(new QRadioButton, "Reference Outline", 12), "RefRadioButton", smartTab,
                         {167, 183, 137, 20});
    wholeWordCheckbox2 =
        add(withText(new QCheckBox, "Whole Words", 12), "wholeWordCheckbox2", smartTab, {21, 156, 107, 20});
    wholeWordCheckbox2->setChecked(true);
    caseCheckbox2 =
        add(withText(new QCheckBox, "Match Case", 12), "caseCheckbox2", smartTab, {21, 183, 107, 20});
    InfoCanvas = add(new Canvas, "InfoCanvas", smartTab, {389, 167, 32, 32});
    // A click on the picture leaves the keyboard focus where it was.
    InfoCanvas->setFocusPolicy(Qt::NoFocus);
    InfoCanvas->setToolTip(QStringLiteral("Click to view info"));
}
