#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "app/MethodsFolders.h"
#include "app/MethodsMessages.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "app/ShellServices.h"
#include "controls/KillerToolBar.h"
#include "editor/AutoCompleteWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/ProjectFileHost.h"
#include "mainwindow/SpellingHost.h"
#include "mainwindow/SymbolPaletteLink.h"
#include "platform/FailureGuarded.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/WheelSteps.h"
#include "text/SpellingLoader.h"
#include "text/SpellingModule.h"
#include "undo/UndoablePopupMenu.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>

namespace {

PrefContainer& prefs()
{
    return App::instance().prefs();
}

} // namespace

bool OutlineWindow::CancelClose(bool appQuitting)
{
    return withTrail("OutlineWindow.CancelClose", [&] {
        if (Methods::ProjectModified) {
            if (!saveFirst(QStringLiteral("Do you want to save changes to this document before closing?"))) {
                focusMainField();
                return true;
            }
            Methods::ProjectModified = false;
        }
        dropHeldAutoSave();
        upperLayers().projectFile().closeProject();
        Methods::closeWindows();
        stopTimers();
        if (!appQuitting)
            ShellServices::endProgram(0);
        return false;
    });
}

void OutlineWindow::focusMainField()
{
    switch (TabsPanel->currentIndex()) {
    case 0:
        mStepFields->TitleField->setFocus();
        break;
    case 1:
        scriptPage().ScriptField->setFocus();
        break;
    case 2:
        mStepFields->NotesField->setFocus();
        break;
    case 5:
        mReferencePanel->RefTitleField->setFocus();
        break;
    case 9:
        mStoryTaskPanel->STTitleField->setFocus();
        break;
    case 10:
        mTitlePagePanel->TPField->setFocus();
        break;
    default:
        break;
    }
}

// No yield here: a timer action must not run on a window that is closing.
void OutlineWindow::stopTimers()
{
    withTrail("OutlineWindow.stopTimers", [&] {
        for (QWidget* control : controls())
            if (auto* field = qobject_cast<CanvasField*>(control); field && field->myTimer)
                field->myTimer->setMode(0);
        for (WindowTimer* timer : {KeyboardTimer, AutoSaveTimer, scriptPage().sceneListPanel().SceneListTimer,
                                   mDeferredActions->GlitchTimer, scriptPage().sluglineTimer})
            timer->setMode(WindowTimer::Mode::Off);
        mResizedTimer->setMode(WindowTimer::Mode::Off);
    });
}

void OutlineWindow::Close()
{
    withTrail("OutlineWindow.Close", [&] {
        if (!prefs().GetBoolean(QStringLiteral("maximized")))
            storeWindowSettings();
        // On the title page the splitter stands docked for the page alone: what counts is where it stood.
        const bool docked =
            mTitlePagePanel->TitlePage ? mPanelSplitter->splitterDocked : WindowSplitter1->IsDocked();
        const int left = mTitlePagePanel->TitlePage && !mPanelSplitter->splitterDocked
                             ? WindowSplitter1->undockedPosition()
                             : WindowSplitter1->x();
        prefs().PutString(QStringLiteral("SplitterPos"), QString::number(width() - left));
        prefs().PutBoolean(QStringLiteral("SplitterDocked"), docked);
        // A load still running is let finish; a partial list never overwrites the user's words.
        spellThread->finish();
        if (mProjectFind->userDictionaryLoaded)
            SpellingModule::saveUser();
        prefs().PutString(QStringLiteral("Version"), QStringLiteral(STORYLOOM_VERSION));
        try {
            Methods::ensurePreferenceFolder();
            prefs().Write();
        } catch (const RuntimeException& failure) {
            if (App::instance().shuttingDown())
                App::instance().writeErrorReport(QStringLiteral("Preferences Not Saved."), failure.Message);
            else
                Methods::showMsgBox(QStringLiteral("Preferences Not Saved."),
                                    QStringLiteral("Preferences Not Saved."), failure.Message, 1,
                                    QStringLiteral("&OK"), this, false);
        }
    });
}

void OutlineWindow::storeWindowSettings()
{
    const QRect bounds = geometry();
    prefs().PutString(QStringLiteral("winSettings"), QStringLiteral("%1:%2:%3:%4")
                                                         .arg(bounds.top())
                                                         .arg(bounds.left())
                                                         .arg(bounds.width())
                                                         .arg(bounds.height()));
}

void OutlineWindow::changeEvent(QEvent* event)
{
    UndoWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Event_Activate();
        else
            Event_Deactivate();
        return;
    }
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const Qt::WindowStates now = windowState();
    if (now.testFlag(Qt::WindowMinimized) && !before.testFlag(Qt::WindowMinimized))
        Event_Minimize();
    else if (now.testFlag(Qt::WindowMaximized) && !before.testFlag(Qt::WindowMaximized) &&
             !before.testFlag(Qt::WindowMinimized))
        Event_Maximize();
    else if (before.testFlag(Qt::WindowMinimized) || before.testFlag(Qt::WindowMaximized))
        Event_Restore();
}

void OutlineWindow::Event_Minimize()
{
    if (CanvasFieldGlobals::ACOpen && CanvasFieldGlobals::AutoCompleteWin)
        CanvasFieldGlobals::AutoCompleteWin->hide();
    if (Methods::FindOpen) {
        upperLayers().find().hide();
        Methods::noWindowUpdate = true;
    }
    if (Methods::SpellOpen) {
        SpellingHost& spelling = upperLayers().spelling();
        spelling.hideSpellCheckWindow();
        if (spelling.spellCheckStarted()) {
            Methods::noWindowUpdate = true;
            spelling.resumeSpellCheck();
        }
    }
    if (Methods::thesOpen)
        upperLayers().spelling().hideThesWindow();
    if (Methods::symbolOpen) {
        SymbolPaletteLink::Hide();
        Methods::noWindowUpdate = true;
    }
    if (Methods::helpTagOpen)
        upperLayers().find().closeHelpTag();
}

void OutlineWindow::Event_Restore()
{
    withTrail("OutlineWindow.Restore", [&] {
        if (CanvasFieldGlobals::ACOpen && CanvasFieldGlobals::AutoCompleteWin)
            if (CanvasField* field = CanvasFieldGlobals::ACField; field && !field->TextSelected &&
                                                                  field->firstline <= field->currentline &&
                                                                  field->currentline <= field->lastline)
                CanvasFieldGlobals::AutoCompleteWin->show();
        if (Methods::FindOpen)
            upperLayers().find().show();
        if (Methods::SpellOpen)
            upperLayers().spelling().showSpellCheckWindow();
        if (Methods::thesOpen)
            upperLayers().spelling().showThesWindow();
        if (Methods::symbolOpen)
            SymbolPaletteLink::Show();
        // The state after the change: a window restored from the minimised state to maximised stays so.
        prefs().PutBoolean(QStringLiteral("maximized"), windowState().testFlag(Qt::WindowMaximized));
        if (std::exchange(askAutoSave, false))
            runGlitchTimer(QStringLiteral("askAutoSave"));
    });
}

void OutlineWindow::Event_Maximize()
{
    if (WindowSplitter1->Position() <= 5)
        mPanelSplitter->dockSplitterLeft = true;
    prefs().PutBoolean(QStringLiteral("maximized"), true);
}

void OutlineWindow::Event_Activate()
{
    OutlineWindowActive = true;
    for (KillerToolBar* toolbar : {mCommandSurface->topToolbar, bottomToolbar})
        toolbar->LostFocus(false);
    checkControls();
    upperLayers().projectFile().windowActivated();
}

void OutlineWindow::Event_Deactivate()
{
    OutlineWindowActive = false;
    for (KillerToolBar* toolbar : {mCommandSurface->topToolbar, bottomToolbar})
        toolbar->LostFocus(true);
}

void OutlineWindow::enterEvent(QEnterEvent* event)
{
    UndoWindow::enterEvent(event);
    Event_MouseEnter();
}

void OutlineWindow::Event_MouseEnter()
{
    mCommandSurface->checkClipBoard();
}

void OutlineWindow::Event_Changed()
{
    withTrail("OutlineWindow.Changed", [&] {
        auto* top = mCommandSurface->topToolbar;
        if (!top)
            return;
        const std::pair<const char*, bool> buttons[] = {{"undo", uMgr->HasUndo()}, {"redo", uMgr->HasRedo()}};
        for (const auto& [name, available] : buttons)
            if (top->ButtonEnabled(QLatin1String(name)) != available)
                top->EnableButton(QLatin1String(name), available, true);
    });
}

void OutlineWindow::keyPressEvent(QKeyEvent* event)
{
    if (!Event_KeyDown(event->text()))
        UndoWindow::keyPressEvent(event);
}

// Tab on the ZeruDezeri page chooses the next factor; the key goes on either way.
bool OutlineWindow::Event_KeyDown(const QString& key)
{
    if (key != QString(QChar(9)) || TabsPanel->currentIndex() != 4)
        return false;
    const auto on =
        std::find_if(mZeruDezeriPanel->factorButtons.begin(), mZeruDezeriPanel->factorButtons.end(),
                     [](const QRadioButton* button) { return button->isChecked(); });
    if (on != mZeruDezeriPanel->factorButtons.end())
        mZeruDezeriPanel
            ->factorButtons[(on - mZeruDezeriPanel->factorButtons.begin() + 1) %
                            mZeruDezeriPanel->factorButtons.size()]
            ->setChecked(true);
    return false;
}

namespace {

// Takes every wheel turn over the window before the control under the pointer sees it, so nothing scrolls
// twice: the window decides what scrolls.
class WheelTaker : public FailureGuarded<QObject>
{
public:
    explicit WheelTaker(OutlineWindow& window) : FailureGuarded(&window), mWindow(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != &mWindow)
            return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint lines = mSteps.take(*wheel);
        mWindow.Event_MouseWheel(int(wheel->position().x()), int(wheel->position().y()), lines.x(),
                                 lines.y());
        return true;
    }

private:
    OutlineWindow& mWindow;
    WheelSteps mSteps;
};

} // namespace

void OutlineWindow::takeWheel()
{
    new WheelTaker(*this);
}

bool OutlineWindow::Event_MouseWheel(int, int, int deltaX, int deltaY)
{
    return withTrail("OutlineWindow.MouseWheel", [&] {
        if (CanvasField* field = CanvasFieldGlobals::ActiveCanvasField) {
            if (field->viewport().myVerticalScrollbar() && deltaY != 0)
                field->verticalScroll(deltaY);
            if (field->viewport().myHorizontalScrollbar() && deltaX != 0)
                field->viewport().horizontalScroll(deltaX);
        } else if (TabsPanel->currentIndex() == 7 && mPowerViewPanel->PVCanvas->myScrollbar) {
            mPowerViewPanel->PVCanvas->myScrollbar->setValue(mPowerViewPanel->PVCanvas->myScrollbar->value() +
                                                             deltaY);
        } else if (TabsPanel->currentIndex() == 8) {
            mStepCardsPanel->CardCanvas->verticalScroll(deltaY);
        }
        return true;
    });
}

namespace {
constexpr int bandWidth = 414;
constexpr int bandHeight = 30;

// The grey of a row of the format band: light at the top, shading to grey by the split row and
// flattening out below it.
int formatBandGrey(int row)
{
    constexpr int split = bandHeight / 10 * 4;
    if (row < split) {
        const double t = double(row) / split;
        return static_cast<int>(252 * (1 - t) + 239 * t);
    }
    const double t = double(split) / row;
    return static_cast<int>(252 * (1 - t) + 224 * t);
}

void fillBandRow(QImage& band, int row, int from, int to, QRgb colour)
{
    auto* pixels = reinterpret_cast<QRgb*>(band.scanLine(row));
    std::fill(pixels + from, pixels + to, colour);
}

} // namespace

// The band behind the four format menus: a grey gradient, its top line darker, holes where the menus
// stand. Drawn without a yield, inside the paint, so written row by row: the painter's lines took more
// than the rest of a resize step's repaint.
QImage OutlineWindow::formatMenuBand() const
{
    QImage band(bandWidth, bandHeight, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < bandHeight; ++row) {
        const int grey = formatBandGrey(row);
        fillBandRow(band, row, 0, bandWidth, qRgb(grey, grey, grey));
    }
    fillBandRow(band, 0, 0, std::min(width() + 1, bandWidth), qRgb(160, 160, 160));
    for (const QWidget* menu : std::initializer_list<const QWidget*>{
             mCommandSurface->ZoomMenu, mCommandSurface->FontMenu, mCommandSurface->SizeMenu, ElementMenu}) {
        const QRect hole = QRect(menu->x(), 5, menu->width(), menu->height() + 2) & band.rect();
        for (int row = hole.top(); row <= hole.bottom(); ++row)
            fillBandRow(band, row, hole.left(), hole.right() + 1, 0);
    }
    return band;
}

void OutlineWindow::paintEvent(QPaintEvent* event)
{
    UndoWindow::paintEvent(event);
    // A status bar tick repaints only its own strip; building the band for it would be thrown away.
    const QRect band(contentArea()->mapTo(this, QPoint(0, 29)), QSize(bandWidth, bandHeight));
    if (!event->region().intersects(band))
        return;
    QPainter g(this);
    g.drawImage(band.topLeft(), formatMenuBand());
}
