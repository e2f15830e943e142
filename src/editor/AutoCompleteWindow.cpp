/*
 * Shows a popup list of completions or paragraph elements for a field and turns clicks, row
 * changes and keys into actions on that field. showACWin creates or reuses the popup, fills it
 * from ACList, sizes it and shows or closes it. State is shared through CanvasFieldGlobals:
 * ACField is the field acted on, ACElements decides between choosing an element and completing
 * text, and settingAC keeps row changes made by code from refreshing the field.
 */
#include "editor/AutoCompleteWindow.h"

#include "app/App.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "editor/ACListbox.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/EditorKeyCodes.h"
#include "editor/FieldInput.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace EditorKeyCodes;

namespace {

constexpr int Parenthetical = 4;

bool isKey(const QString& key, ushort code)
{
    return codeOf(key) == code;
}

// The element the row or letter names is set unless the paragraph has it already (a Parenthetical in an
// empty field is set again).
bool elementChanges(const CanvasField& field, int element)
{
    return element != field.SelElement || (element == Parenthetical && field.Text().isEmpty());
}

// The measuring state of the list: bold 12, in the system font for the elements, else the display font.
void giveListFont(Graphics& g)
{
    const PrefContainer& prefs = App::instance().prefs();
    const bool systemFont = CanvasFieldGlobals::ACElements || prefs.GetBoolean(u"UseDefaultSystemFont"_s);
    g.TextFont = systemFont ? u"System"_s : prefs.GetString(u"DSFont"_s);
    g.TextSize = 12;
    g.Bold = true;
}

} // namespace

// A popup list rather than a window of its own: the desktop draws no frame around it and never hands it
// the keyboard, which stays with the field whose keys the list follows.
AutoCompleteWindow::AutoCompleteWindow(QWidget* mainWindow)
    : FailureGuarded(mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(u" Auto-Complete"_s);
    setFixedSize(152, 80);
    list = new ACListbox(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    // The one-pixel image only gives Graphics something to measure on; it is never shown.
    QImage scratch(1, 1, QImage::Format_RGB32);
    Graphics g(scratch);
    giveListFont(g);
    list->setFont(g.currentFont());
    connect(list, &ACListbox::Chosen, this, [this](int row) {
        // Set before complete runs, so a row change during the completion does not also go through
        // updateAC.
        CanvasFieldGlobals::settingAC = true;
        complete(row);
    });
    connect(list, &ACListbox::KeyTyped, this, &AutoCompleteWindow::setIndex);
    connect(list, &QListWidget::currentRowChanged, this, &AutoCompleteWindow::onRowChanged);
    // True from construction on, before the popup is visible, which is why showACWin keeps its own
    // created flag to know that a popup still has to be shown.
    CanvasFieldGlobals::ACOpen = true;
}

int AutoCompleteWindow::popupHeight(int lastIndex, int textHeight)
{
    // A last index of 3 with a text height of 15 gives 65, as long as maximumHeight allows it; a
    // single entry gives 20.
    return std::min(lastIndex * textHeight + 20, maximumHeight);
}

int AutoCompleteWindow::popupWidth(int requested, int widest)
{
    // A requested width from 150 to 300 is taken as it is; any other is ignored in favour of the
    // widest entry. Request 0 with a widest entry of 80 gives 130, raised to 150; a widest entry
    // of 200 gives 250.
    if (requested >= 150 && requested <= 300)
        return requested;
    return std::clamp(widest + 50, 150, 300);
}

int AutoCompleteWindow::fill()
{
    QImage scratch(1, 1, QImage::Format_RGB32);
    Graphics g(scratch);
    giveListFont(g);
    double widest = 0;
    for (const QString& entry : std::as_const(CanvasFieldGlobals::ACList))
        widest = std::max(widest, g.StringWidth(entry));
    // Painting is held back so that the emptied list does not flash up before the new entries are
    // in.
    list->setUpdatesEnabled(false);
    list->clear();
    list->addItems(CanvasFieldGlobals::ACList);
    list->setUpdatesEnabled(true);
    // Selecting row 0 raises currentRowChanged; under the guard onRowChanged leaves the field
    // alone, so merely filling the list does not refresh it.
    const FlagGuard settingGuard(CanvasFieldGlobals::settingAC, true);
    list->setCurrentRow(0);
    return static_cast<int>(widest);
}

void AutoCompleteWindow::fitTo(int requestedWidth, int widest)
{
    QImage scratch(1, 1, QImage::Format_RGB32);
    Graphics g(scratch);
    giveListFont(g);
    const int lastIndex = static_cast<int>(CanvasFieldGlobals::ACList.size()) - 1;
    const int wanted = lastIndex * static_cast<int>(g.TextHeight()) + 20;
    // The list starts with its scroll bar switched off, so it has to be allowed here once the rows
    // outgrow the maximum height.
    if (wanted > maximumHeight)
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFixedSize(popupWidth(requestedWidth, widest),
                 popupHeight(lastIndex, static_cast<int>(g.TextHeight())));
    if (CanvasFieldGlobals::ACElements)
        setWindowTitle(u" Element Choices"_s);
    else if (CanvasFieldGlobals::ACCharacterNames)
        setWindowTitle(u" Character Choices"_s);
}

// Without a field there is nothing to complete, so auto-completion is switched off as a whole.
// Callers must return on false before they use ACField.
bool AutoCompleteWindow::checkField()
{
    if (CanvasFieldGlobals::ACField)
        return true;
    CanvasFieldGlobals::ACOff();
    return false;
}

void AutoCompleteWindow::complete(int row)
{
    withTrail("AutoCompleteWindow.complete", [&] {
        if (!checkField() || row < 0)
            return;
        CanvasField& field = *CanvasFieldGlobals::ACField;
        if (CanvasFieldGlobals::ACElements) {
            // In element mode the row number itself is the choice; the row's text is not read.
            field.formatting().elements().chooseElement(row);
            return;
        }
        const QListWidgetItem* item = list->item(row);
        if (!item)
            return;
        // Drops the first ACLength - 1 characters of the entry: with ACLength 4, "INT. HOUSE"
        // leaves ". HOUSE". Lengths 0 and 1 keep the whole entry.
        CanvasFieldGlobals::ACText = item->text().mid(std::max(CanvasFieldGlobals::ACLength - 1, 0));
        field.tabAC();
        // Only single-line slug fields are finished off here. A change is reported before ACOff,
        // and only when ACBreak is 0 or more.
        if (!field.Multiline && field.SlugFormat) {
            if (CanvasFieldGlobals::ACBreak >= 0)
                field.callFieldChange();
            CanvasFieldGlobals::ACOff();
        }
    });
}

// Prepares the same remainder as complete() but only refreshes the field with it; tabAC is not
// called, so moving through the rows does not accept one.
void AutoCompleteWindow::updateAC(int row)
{
    withTrail("AutoCompleteWindow.updateAC", [&] {
        const QListWidgetItem* item = list->item(row);
        if (!checkField() || !item)
            return;
        CanvasFieldGlobals::ACText = item->text().mid(std::max(CanvasFieldGlobals::ACLength - 1, 0));
        CanvasFieldGlobals::ACField->refreshField(false);
    });
}

void AutoCompleteWindow::onRowChanged(int row)
{
    // Row -1, which an emptied list can report, is ignored, as are moves between elements: those
    // act only when chosen.
    if (!CanvasFieldGlobals::ACElements && !CanvasFieldGlobals::settingAC && row >= 0)
        updateAC(row);
}

void AutoCompleteWindow::moveHighlight(int rows)
{
    const int target = list->currentRow() + rows;
    // The highlight does not wrap: a step past the first or last row leaves it in place and
    // returns the keyboard to the field.
    if (target >= 0 && target < list->count())
        list->setCurrentRow(target);
    else
        giveFocusBack();
}

// Handles one key, whether it came from the list or from the window. The order of the tests
// matters: Return and Tab come before the element keys, and these before the arrows, so a key that
// names an element never moves the highlight.
void AutoCompleteWindow::setIndex(const QString& key)
{
    withTrail("AutoCompleteWindow.setIndex", [&] {
        const int element = CanvasFieldGlobals::getElementIndex(key);
        if (!checkField())
            return;
        CanvasField& field = *CanvasFieldGlobals::ACField;
        const bool elements = CanvasFieldGlobals::ACElements;
        if (isKey(key, ReturnKey)) {
            if (elements)
                field.formatting().elements().chooseElement(list->currentRow());
            else
                field.enterAC();
        } else if (isKey(key, TabKey)) {
            // Tab leaves the element as it is and ends the choice, while for text it takes the
            // completion.
            if (elements)
                CanvasFieldGlobals::ACOff();
            else
                field.tabAC();
        } else if (elements && element >= 0) {
            if (elementChanges(field, element))
                field.setElement(element);
            if (App::instance().hasMainWindowHost())
                Methods::ShowStatusBar(true);
            CanvasFieldGlobals::ACOff();
        } else if (isKey(key, UpKey) || isKey(key, PageUpKey)) {
            // The page keys move by one row, just like the arrows.
            moveHighlight(-1);
        } else if (isKey(key, DownKey) || isKey(key, PageDownKey)) {
            moveHighlight(1);
        } else if (elements) {
            // Any other key ends an element choice, but for text it only returns the keyboard to
            // the field.
            CanvasFieldGlobals::ACOff();
        } else {
            giveFocusBack();
        }
    });
}

void AutoCompleteWindow::giveFocusBack()
{
    CanvasField* field = CanvasFieldGlobals::ACField;
    if (!field)
        return;
    // The window is activated first, since a widget receives keys only in the active window.
    field->window()->activateWindow();
    field->setFocus();
}

void AutoCompleteWindow::closePopup()
{
    // The shared pointer is cleared only if it names this popup, so closing one popup cannot drop
    // another. Deletion is deferred, so code still running in one of the popup's methods returns
    // to a live object.
    if (CanvasFieldGlobals::AutoCompleteWin == this)
        CanvasFieldGlobals::AutoCompleteWin = nullptr;
    CanvasFieldGlobals::ACOpen = false;
    hide();
    deleteLater();
}

void AutoCompleteWindow::followMouse(const QPoint& mouse)
{
    const QRect frame = geometry();
    // Only the height counts here, while outside also looks at left and right: a mouse beside the
    // popup at the same height sets noFocus and is outside too.
    noFocus = frame.top() < mouse.y() && mouse.y() < frame.top() + frame.height();
    const bool outside = mouse.y() <= frame.top() || mouse.y() >= frame.top() + frame.height() ||
                         mouse.x() <= frame.left() || mouse.x() >= frame.left() + frame.width();
    // Clearing scrollAction makes this happen once per use of the scroll bar.
    if (list->verticalScrollBar()->isVisible() && scrollAction && outside) {
        scrollAction = false;
        giveFocusBack();
    }
}

void AutoCompleteWindow::changeEvent(QEvent* event)
{
    // If the popup becomes active after all, it passes the keyboard on, except while noFocus is
    // set, as it is with the mouse over the list.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !noFocus)
        giveFocusBack();
    QWidget::changeEvent(event);
}

void AutoCompleteWindow::keyPressEvent(QKeyEvent* event)
{
    setIndex(FieldInput::editorKey(*event));
    event->accept();
}

namespace CanvasFieldGlobals {

void showACWin(int x, int y, int width, bool positionOnly)
{
    withTrail("CanvasFieldGlobals.showACWin", [&] {
        QWidget* mainWindow = ACField ? ACField->window() : nullptr;
        // A popup belonging to another main window cannot be reused. closePopup also clears
        // AutoCompleteWin, so the test below then creates a new one.
        if (AutoCompleteWin && AutoCompleteWin->parentWidget() != mainWindow)
            AutoCompleteWin->closePopup();
        const bool created = !AutoCompleteWin;
        if (created)
            AutoCompleteWin = new AutoCompleteWindow(mainWindow); // owned by the main window
        AutoCompleteWindow& popup = *AutoCompleteWin;
        const int widest = positionOnly ? 0 : popup.fill();
        const QPoint origin = mainWindow ? mainWindow->geometry().topLeft() : QPoint();
        // x and y count from the main window's corner, and a negative x becomes 0: with the window
        // at 100, 50, the position -5, 30 gives 100, 80.
        popup.setGeometry(QRect(origin + QPoint(std::max(x, 0), y), popup.size()));
        // Moving alone neither refills, resizes nor shows the popup, not even one just created.
        if (positionOnly)
            return;
        popup.fitTo(width, widest);
        // A popup wider than its field is not shown, and an open one is closed. As popupWidth
        // never goes below 150, narrower fields get no popup.
        const bool fits = ACField && popup.width() <= ACField->width();
        if ((created || !ACOpen) && fits)
            popup.show();
        else if (ACOpen && ACField && !fits)
            popup.closePopup();
    });
}

} // namespace CanvasFieldGlobals
