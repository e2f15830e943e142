/*
 * Builds and drives the dialog in which the script elements' alignment, spacing, margins and keys
 * are edited. The constructor only makes the controls; instance() then connects the handlers and
 * runs Event_Open, which loads the data and selects the first element. A change of row goes
 * through ElementList_Change, which remembers it in lastindex and hands it to setValues. OK saves
 * the elements, updates the script field and stores the preferences. OK, Cancel, the close button
 * and Escape all end in endWindow, which does its work once.
 */
#include "dialogs/elements/ElementWindow.h"

#include "app/MethodsWindows.h"
#include "app/ReleaseLater.h"
#include "app/UtilityModule.h"
#include "dialogs/common/DialogKeys.h"
#include "dialogs/elements/MarginField.h"
#include "dialogs/structure/UpDownArrows.h"
#include "dialogs/wizard/WizardListbox.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/DetachControls.h"
#include "platform/FailureBoundary.h"
#include "platform/Graphics.h"
#include "platform/WindowTimer.h"
#include "undo/UndoableListbox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

constexpr int dialogWidth = 404;
constexpr int dialogHeight = 286;

QFont systemFont(int size)
{
    QFont font;
    font.setPixelSize(size);
    return font;
}

template <class T> T* place(T* widget, QWidget* parent, const char* name, const QRect& rect)
{
    // setParent moves a widget to the corner of its new parent, so the geometry has to be set
    // after it. From here on the parent owns the widget.
    widget->setParent(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(rect);
    return widget;
}

QComboBox* makeMenu(QWidget* parent, const char* name, const QRect& rect, const QStringList& items)
{
    auto* menu = place(new QComboBox, parent, name, rect);
    menu->setFont(systemFont(12));
    // The first item added to an empty combo box becomes current and reports a change; the blocker
    // keeps that quiet until the function returns.
    const QSignalBlocker quiet(menu);
    menu->addItems(items);
    // SKMenu is made without items and so stays at -1, while the other menus start on their first
    // item.
    menu->setCurrentIndex(items.isEmpty() ? -1 : 0);
    return menu;
}

QStringList elementNames()
{
    QStringList names;
    for (int element = 0; element < ElementTable::elementCount; ++element)
        names << ElementTable::displayName(element);
    return names;
}

} // namespace

ElementWindow::ElementWindow()
{
    Layout();
    CreateControls();
}

ElementWindow::~ElementWindow()
{
    detachControls(*this);
    // The handlers capture this window, and Qt destroys the list as a child only after this body
    // has run, so they are cleared before a late paint could call into a half-destroyed window.
    if (ElementList) {
        ElementList->CellBackgroundPaintHandler = nullptr;
        ElementList->CellTextPaintHandler = nullptr;
    }
}

const QStringList& ElementWindow::keySuffixes()
{
    // Built on the first call and shared by later ones, so the returned reference stays good after
    // the window is gone.
    static const QStringList suffixes = {
        QStringLiteral("Alignment"), QStringLiteral("LS"), QStringLiteral("SB"), QStringLiteral("Return"),
        QStringLiteral("SK"),        QStringLiteral("LM"), QStringLiteral("RM")};
    return suffixes;
}

ElementWindow& ElementWindow::instance()
{
    auto& window = openInstance<ElementWindow>();
    // The handlers are bound before Event_Open because its selection of row 0 reaches setValues
    // through the list's Change signal. A later call for the same window skips both and leaves
    // unsaved edits alone.
    if (!std::exchange(window.mOpenRun, true)) {
        window.bindHandlers();
        window.Event_Open();
    }
    return window;
}

bool ElementWindow::isOpen()
{
    // An ended window can still exist until the event loop destroys it, so mClosed is asked too.
    // Existence is tested first, because get() would make a window where there is none.
    return ImplicitInstance<ElementWindow>::exists() && !ImplicitInstance<ElementWindow>::get().mClosed;
}

void ElementWindow::Layout()
{
    setWindowTitle(QStringLiteral("Elements"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(dialogWidth, dialogHeight);
}

void ElementWindow::CreateControls()
{
    OKButton = place(new QPushButton(QStringLiteral("&OK")), this, "OKButton", {324, 252, 68, 20});
    CancelButton =
        place(new QPushButton(QStringLiteral("&Cancel")), this, "CancelButton", {244, 252, 68, 20});
    ElementList = place(new WizardListbox(nullptr, 8), this, "ElementList", {9, 9, 137, 220});
    // Of the eight widths only the first is not zero: the name fills the list and whatever the
    // other seven columns hold stays out of sight.
    ElementList->setColumnWidths(QStringLiteral("100%,0,0,0,0,0,0,0"));
    ElementList->setHeaderHidden(true);
    ElementList->setTextSize(12);
    ElementList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ElementList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ElementList->setSelectionMode(QAbstractItemView::SingleSelection);
    ElementList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ElementList->setDragEnabled(false);
    // These rows and the items of ElementMenu come from the same names in ElementTable order, so
    // index n stands for the same element in both.
    for (const QString& name : elementNames())
        ElementList->AddRow(name);
    createMenus();
    createMargins();
    createLabels();
    ResetButton = place(new QPushButton(QStringLiteral("&Reset")), this, "ResetButton", {36, 252, 68, 20});
    ResetButton->setToolTip(QStringLiteral("Restore Default Values"));
    for (QPushButton* button : {OKButton, CancelButton, ResetButton}) {
        button->setFont(systemFont(13));
        button->setAutoDefault(false);
    }
    // Return answers OK alone: the reset asks its own question and is never the default.
    OKButton->setDefault(true);
    // Starts switched off, since its action is connected only in bindHandlers; Event_Open and the
    // Tab key turn it on.
    selectionTimer = new WindowTimer(this, WindowTimer::Mode::Off, 1);
    selectionTimer->setObjectName(QStringLiteral("selectionTimer"));
    // Comes last because it links the controls by pointer, and all of them must exist by then.
    setTabOrder();
}

void ElementWindow::createMenus()
{
    AlignmentMenu = makeMenu(this, "AlignmentMenu", {264, 9, 131, 20},
                             {QStringLiteral("Left"), QStringLiteral("Centered"), QStringLiteral("Right"),
                              QStringLiteral("Justified")});
    LineSpacingMenu = makeMenu(this, "LineSpacingMenu", {264, 41, 131, 20},
                               {QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")});
    SpaceBeforeMenu = makeMenu(this, "SpaceBeforeMenu", {264, 73, 131, 20},
                               {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    SKMenu = makeMenu(this, "SKMenu", {264, 177, 130, 20}, {});
    ElementMenu = makeMenu(this, "ElementMenu", {264, 209, 130, 20}, elementNames());
}

MarginField* ElementWindow::makeMarginField(const char* name, int top)
{
    auto* field = place(new MarginField, this, name, {264, top, 113, 22});
    field->setUpForDialog();
    return field;
}

void ElementWindow::createMargins()
{
    LMArrows = place(new UpDownArrows, this, "LMArrows", {382, 105, 13, 23});
    RMArrows = place(new UpDownArrows, this, "RMArrows", {382, 134, 13, 23});
    for (UpDownArrows* arrows : {LMArrows, RMArrows}) {
        arrows->setFocusPolicy(Qt::NoFocus);
        // A move over the arrows checks a stepped margin, so the arrows see moves without a button held.
        for (QWidget* part : {static_cast<QWidget*>(arrows), static_cast<QWidget*>(arrows->upButton()),
                              static_cast<QWidget*>(arrows->downButton())})
            part->setMouseTracking(true);
    }
    LMField = makeMarginField("LMField", 105);
    RMField = makeMarginField("RMField", 134);
}

void ElementWindow::createLabels()
{
    const auto label = [this](const char* name, int top, const char* text) {
        auto* made = place(new QLabel(QString::fromUtf8(text)), this, name, {158, top, 100, 20});
        made->setFont(systemFont(12));
        return made;
    };
    StaticText1 = label("StaticText1", 9, "Alignment:");
    StaticText2 = label("StaticText2", 41, "Line Spacing:");
    StaticText3 = label("StaticText3", 105, "Left Margin:");
    StaticText4 = label("StaticText4", 134, "Right Margin:");
    Separator1 = place(new QFrame, this, "Separator1", {158, 166, 234, 3});
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    StaticText5 = label("StaticText5", 177, "Shortcut Key:");
    StaticText6 = label("StaticText6", 209, "Return Key:");
    StaticText7 = label("StaticText7", 73, "Space Before:");
}

void ElementWindow::setTabOrder()
{
    const QWidget* order[] = {OKButton,        CancelButton,    ElementList, AlignmentMenu,
                              LineSpacingMenu, SpaceBeforeMenu, LMField,     RMField,
                              SKMenu,          ElementMenu,     ResetButton};
    // Each step links a control to its successor, so eleven controls give ten links, the last from
    // ElementMenu to ResetButton.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
}

void ElementWindow::afterClick(void (ElementWindow::*action)())
{
    // The action runs from the event loop after the button has finished its click, so it can end
    // the window without doing so inside the button's own signal. Should the window be destroyed
    // first, Qt drops the queued call.
    QMetaObject::invokeMethod(this, FailureBoundary::slot(this, action), Qt::QueuedConnection);
}

void ElementWindow::tellLater(const QString& title, const QString& message)
{
    // Title and message are captured by value, because the caller's strings may be gone when the
    // queued call runs.
    QMetaObject::invokeMethod(this, FailureBoundary::slot([this, title, message] {
                                  UtilityModule::DisplayMessage(title, message, this);
                              }),
                              Qt::QueuedConnection);
}

void ElementWindow::bindHandlers()
{
    connect(OKButton, &QPushButton::clicked, this, [this] { afterClick(&ElementWindow::OKButton_Action); });
    connect(CancelButton, &QPushButton::clicked, this,
            [this] { afterClick(&ElementWindow::CancelButton_Action); });
    ElementList->CellBackgroundPaintHandler = [this](QPainter& g, int row, int column) {
        return ElementList_CellBackgroundPaint(g, row, column);
    };
    ElementList->CellTextPaintHandler = [this](QPainter& g, int row, int column) {
        return ElementList_CellTextPaint(g, row, column);
    };
    connect(ElementList, &Listbox::Change, this,
            FailureBoundary::slot(this, &ElementWindow::ElementList_Change));
    // currentIndexChanged fires for changes made by code as well as by the user, so setting one of
    // these menus from code also reaches Menu_Change unless signals are blocked meanwhile.
    for (QComboBox* menu : {AlignmentMenu, LineSpacingMenu, SpaceBeforeMenu, ElementMenu})
        connect(menu, &QComboBox::currentIndexChanged, this,
                [this](int) { FailureBoundary::run([this] { Menu_Change(); }); });
    connect(SKMenu, &QComboBox::currentIndexChanged, this,
            [this](int) { FailureBoundary::run([this] { SKMenu_Change(); }); });
    bindMarginField(LMField, LMArrows);
    bindMarginField(RMField, RMArrows);
    connect(ResetButton, &QPushButton::clicked, this,
            [this] { afterClick(&ElementWindow::ResetButton_Action); });
    connect(selectionTimer, &QTimer::timeout, this,
            FailureBoundary::slot(this, &ElementWindow::selectionTimer_Action));
    // Tab moves the focus before any key handler of the dialog would see it.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void ElementWindow::bindMarginField(MarginField* field, UpDownArrows* arrows)
{
    // Both margins share the same handlers, and the captured field tells them which margin the
    // arrows or keys belong to.
    connect(arrows, &UpDownArrows::Up, this,
            [this, field] { FailureBoundary::run([&] { IncreaseValue(field); }); });
    connect(arrows, &UpDownArrows::Down, this,
            [this, field] { FailureBoundary::run([&] { DecreaseValue(field); }); });
    connect(field, &CanvasField::GotFocus, this,
            [this, field] { FailureBoundary::run([&] { Field_GotFocus(field); }); });
    // One flag serves both margin fields: it is true from a press in either until the button is
    // released.
    connect(field, &CanvasField::MouseDown, this, [this](int, int) { MouseDown = true; });
    connect(field, &CanvasField::KeyNotValid, this,
            [this, field](const QString& key) { return Field_KeyNotValid(field, key); });
    connect(field, &CanvasField::LostFocus, this, [this] { Field_LostFocus(); });
    connect(field, &CanvasField::MouseUp, this, [this](int, int) { MouseDown = false; });
    connect(field, &CanvasField::TextChange, this, [this, field] { Field_TextChange(field); });
}

bool ElementWindow::guardedEventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift+Tab arrives as Key_Backtab, so both keys are passed on as the one tab character
        // that Event_KeyDown tests for.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            Event_KeyDown(QString(QChar(9)));
    } else if (event->type() == QEvent::MouseMove) {
        // The up and down buttons are children of the arrows and receive mouse moves themselves,
        // so a move over either part counts for the margin beside it.
        if (watched == LMArrows || LMArrows->isAncestorOf(qobject_cast<QWidget*>(watched)))
            Arrows_MouseMove(LMField);
        else if (watched == RMArrows || RMArrows->isAncestorOf(qobject_cast<QWidget*>(watched)))
            Arrows_MouseMove(RMField);
    }
    // The filter only watches: false lets the event go on to its control, so Tab still moves the
    // focus.
    return false;
}

bool ElementWindow::Event_KeyDown(const QString& key)
{
    // The focus has not moved yet when the key is seen; the timer's action comes from the event
    // loop, after the key has been dealt with.
    if (key == QString(QChar(9)))
        selectionTimer->setMode(WindowTimer::Mode::Multiple);
    return false;
}

void ElementWindow::Event_Open()
{
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
    // Loading comes before the selection, because selecting row 0 leads to setValues for that row.
    loadData();
    lastindex = 0;
    ElementList->selectRow(0);
    ElementList->setFocus();
    selectionTimer->setMode(WindowTimer::Mode::Multiple);
}

void ElementWindow::Event_Close()
{
    Methods::showFloating();
}

void ElementWindow::endWindow()
{
    // Several ways of closing can meet here, and only the first may bring back the floating
    // windows and release the dialog.
    if (std::exchange(mClosed, true))
        return;
    // The timer stops first so that it does not go on firing in a hidden window that waits for its
    // release. The release is deferred because this may be running inside the window's own
    // closeEvent.
    selectionTimer->setMode(WindowTimer::Mode::Off);
    Event_Close();
    hide();
    releaseLater(this);
}

// The buttons leave Return to the window so that OK keeps the default mark; Return on Cancel is Cancel's.
void ElementWindow::keyPressEvent(QKeyEvent* event)
{
    if (!DialogKeys::pressFocusedButton(*event, *this))
        FailureGuarded::keyPressEvent(event);
}

void ElementWindow::closeEvent(QCloseEvent* event)
{
    // QDialog's own closeEvent would go through reject(); endWindow is called directly instead and
    // does the hiding itself.
    event->accept();
    endWindow();
}

void ElementWindow::reject()
{
    // QDialog calls reject() on Escape, and its own version would merely hide the dialog, leaving
    // the timer running and the floating windows hidden.
    endWindow();
}

void ElementWindow::ElementList_Change()
{
    // A lost selection goes back to the row shown last: with lastindex 3 and ListIndex() at -1,
    // row 3 is selected again.
    if (ElementList->ListIndex() < 0)
        ElementList->selectRow(lastindex);
    // Still no selection means that the remembered row could not be selected, as in an empty list,
    // so lastindex and the controls stay as they are.
    if (ElementList->ListIndex() < 0)
        return;
    lastindex = ElementList->ListIndex();
    setValues(lastindex);
}

bool ElementWindow::ElementList_CellBackgroundPaint(QPainter& g, int row, int)
{
    if (row < ElementList->ListCount() && ElementList->ListIndex() == row) {
        const int count = OutlineWindow::instance().OutlineList->rowheight;
        // The gradient runs from 0 to the row height, so the image needs one line more: a height
        // of 20 gives 21 lines, 0 to 20.
        QImage band(ElementList->viewport()->width(), count + 1, QImage::Format_RGB32);
        band.fill(Qt::white);
        {
            // The inner block ends this object before drawImage reads the image, so nothing is
            // still painting on it then.
            Graphics graphics(band);
            UtilityModule::DrawGradient(graphics, 0, count, QColor(80, 171, 233), QColor(0, 117, 215),
                                        QColor(15, 145, 224), -1, 0);
        }
        g.drawImage(0, 0, band);
    }
    return true;
}

bool ElementWindow::ElementList_CellTextPaint(QPainter& g, int row, int)
{
    // The same test as in ElementList_CellBackgroundPaint, which must stay in step: white text is
    // meant for the row that carries the blue band.
    if (row < ElementList->ListCount() && ElementList->ListIndex() == row)
        g.setPen(QColor(255, 255, 255));
    return false;
}

void ElementWindow::OKButton_Action()
{
    // The elements are saved before the script field is told to update, so that it can work from
    // the new values. endWindow stays last, as it hides the window and hands it over for release.
    saveElements();
    OutlineWindow::instance().scriptPage().ScriptField->updateElements();
    savePrefs();
    endWindow();
}

void ElementWindow::CancelButton_Action()
{
    // Neither saveElements nor savePrefs runs on this path.
    endWindow();
}
