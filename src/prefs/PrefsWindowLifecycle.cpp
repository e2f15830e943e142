/*
 * Carries the dialog from opening to its end and ties the page list, the stacked pages and the
 * selection timer together. Opening fills the menus, loads the stored values and may jump to a
 * page the main window asked for. A change in the list shows the page of the same row, and the
 * script options page starts the timer that selects a margin field's value. Every close runs
 * through endWindow, which does its work once.
 */
#include "prefs/PrefsWindow.h"

#include "app/MethodsWindows.h"
#include "app/ReleaseLater.h"
#include "app/UtilityModule.h"
#include "dialogs/common/DialogEnd.h"
#include "dialogs/common/DialogKeys.h"
#include "dialogs/elements/MarginField.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/Listbox.h"
#include "platform/WindowTimer.h"
#include "prefs/FileDialogChoosers.h"
#include "undo/DialogEditActions.h"

#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace {

// Page numbers serve both as list rows and as panel indexes, so reordering pages means changing
// these two and the 7 in Event_Open.
constexpr int scriptOptionsPage = 4;
constexpr int fileLocationsPage = 2;

// Holding the factory in a local static creates it at first use, so it can be set at any time,
// even during static initialization.
std::function<std::unique_ptr<PrefsChoosers>()>& chooserFactory()
{
    static std::function<std::unique_ptr<PrefsChoosers>()> factory;
    return factory;
}

} // namespace

std::unique_ptr<PrefsChoosers> PrefsWindow::defaultChoosers()
{
    // An empty std::function tests false, which is how setting an empty factory brings back the
    // file dialogs.
    if (const auto& factory = chooserFactory())
        return factory();
    return std::make_unique<FileDialogChoosers>();
}

PrefsWindow& PrefsWindow::instance()
{
    return openInstance<PrefsWindow>();
}

bool PrefsWindow::isOpen()
{
    // An ended window may still exist for a while; mClosed makes it count as not open.
    return ImplicitInstance<PrefsWindow>::exists() && !ImplicitInstance<PrefsWindow>::get().mClosed;
}

void PrefsWindow::setChooserFactory(std::function<std::unique_ptr<PrefsChoosers>()> factory)
{
    chooserFactory() = std::move(factory);
}

// The menus are filled before setPrefs runs, because filling clears them and would wipe a row
// chosen earlier.
void PrefsWindow::Event_Open()
{
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
    buildMarginArray();
    buildEncodingMenu();
    setFonts();
    setPrefs();
    // Taken by reference, so that clearing it below empties the main window's own request and the
    // next opening does not jump again. A text that matches neither name gives -1 and is left in
    // place.
    QString& deferred = OutlineWindow::instance().deferredActions().GlitchAction;
    const int deferredRow = deferred == QLatin1String("SceneNumbering")      ? scriptOptionsPage
                            : deferred == QLatin1String("ScriptModeOptions") ? 7
                                                                             : -1;
    if (deferredRow >= 0) {
        PrefsListbox->setListIndex(deferredRow);
        deferred.clear();
    }
}

void PrefsWindow::endWindow()
{
    // The flag is set before the work starts, so a further close raised while the window is ending
    // returns here.
    if (std::exchange(mClosed, true))
        return;
    selectionTimer->setMode(WindowTimer::Mode::Off);
    DialogEnd::finish(*this, [] { Methods::showFloating(); });
}

// The close box and every other close end the window through the one path.
void PrefsWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    endWindow();
}

// Return or Enter that no control took presses OK; Escape presses Cancel.
void PrefsWindow::keyPressEvent(QKeyEvent* event)
{
    if (!DialogKeys::pressDefaultButton(*event, *OKButton, *CancelButton))
        UndoWindow::keyPressEvent(event);
}

bool PrefsWindow::guardedEventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto& press = static_cast<const QKeyEvent&>(*event);
        // Qt reports Shift+Tab as Key_Backtab, so both directions are passed on as character 9.
        // The key itself still reaches its control.
        if (press.key() == Qt::Key_Tab || press.key() == Qt::Key_Backtab)
            Event_KeyDown(QString(QChar(9)));
        if (watched == PrefsListbox && press.modifiers() == Qt::NoModifier)
            return walkPageList(press.key());
    }
    return false;
}

// A page chosen by the arrows in the page list leaves the keyboard there, so that the arrows go on through
// every page, where a page chosen otherwise hands it to its first field.
bool PrefsWindow::walkPageList(int key)
{
    // The empty list must be turned away here, as std::clamp needs an upper bound no lower than 0.
    if ((key != Qt::Key_Up && key != Qt::Key_Down) || PrefsListbox->ListCount() == 0)
        return false;
    const int step = key == Qt::Key_Down ? 1 : -1;
    // Must be set while the index changes, because the change handlers read it to decide whether
    // to move the focus.
    const FlagGuard walking(mWalkingPageList, true);
    // Stops at the ends without wrapping: with eight rows, Down on row 7 stays at 7 and Up on row
    // 0 stays at 0.
    PrefsListbox->setListIndex(std::clamp(lastIndex + step, 0, PrefsListbox->ListCount() - 1));
    return true;
}

bool PrefsWindow::Event_KeyDown(const QString& key)
{
    // Tab may move to the other margin field, so the timer is started again to select the value
    // there.
    if (key == QString(QChar(9)) && PrefsPanel->currentIndex() == scriptOptionsPage)
        selectionTimer->setMode(WindowTimer::Mode::Multiple);
    return false;
}

void PrefsWindow::AddMenuHandlers()
{
    DialogEditActions::install(*this);
}

void PrefsWindow::PrefsListbox_Change()
{
    if (PrefsListbox->ListCount() == 0)
        return;
    const int row = PrefsListbox->ListIndex();
    if (row < 0) {
        // A click below the last row leaves the list without a selection: the shown page stays chosen.
        PrefsListbox->setListIndex(lastIndex);
        return;
    }
    PrefsPanel->setCurrentIndex(row);
    lastIndex = row;
    if (PrefsPanel->currentIndex() == fileLocationsPage && !mWalkingPageList)
        SaveDirectoryField->setFocus();
}

void PrefsWindow::PrefsPanel_Change()
{
    if (PrefsPanel->currentIndex() != scriptOptionsPage)
        return;
    selectionTimer->setMode(WindowTimer::Mode::Multiple);
    // A press left over from before would make the first tick stop the timer without selecting
    // anything.
    MouseDown = false;
    // Set even while the arrows walk the list and the focus stays there; the timer then goes on
    // ticking until the field has the focus.
    marginField = LMField;
    if (!mWalkingPageList)
        LMField->setFocus();
}

bool PrefsWindow::PrefsListbox_CellBackgroundPaint(QPainter& g, int row, int)
{
    if (row < PrefsListbox->ListCount() && PrefsListbox->ListIndex() == row) {
        // The band is painted into an image one pixel taller than the row, then drawn in one go.
        QImage band(PrefsListbox->viewport()->width(), rowHeight + 1, QImage::Format_RGB32);
        band.fill(Qt::white);
        {
            Graphics graphics(band);
            UtilityModule::DrawGradient(graphics, 0, rowHeight, QColor(80, 171, 233), QColor(0, 117, 215),
                                        QColor(15, 145, 224), -1, 0);
        }
        g.drawImage(0, 0, band);
    }
    return true;
}

bool PrefsWindow::PrefsListbox_CellTextPaint(QPainter& g, int row, int)
{
    if (row < PrefsListbox->ListCount() && PrefsListbox->ListIndex() == row)
        g.setPen(QColor(255, 255, 255));
    return false;
}

// Ticks until one of two things happens: a mouse press is noted, which uses up the flag and leaves
// the caret alone, or the focused margin field has its value selected.
void PrefsWindow::selectionTimer_Action()
{
    if (MouseDown) {
        MouseDown = false;
        selectionTimer->setMode(WindowTimer::Mode::Off);
        return;
    }
    // The field's own focus handling formats its text, which would drop a selection made before it.
    if (marginField && marginField->hasFocus() && MarginField::selectValue(marginField))
        selectionTimer->setMode(WindowTimer::Mode::Off);
}
