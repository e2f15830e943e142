#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/HelpTags.h"
#include "app/Methods.h"
#include "app/MethodsHelp.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "controls/DragCanvas.h"
#include "controls/ListCanvas.h"
#include "controls/PanelTabClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "platform/Canvas.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QCursor>
#include <QPainter>
#include <QResizeEvent>
#include <QStackedWidget>

#include <cmath>
#include <cstring>

namespace {

PrefContainer& prefs()
{
    return App::instance().prefs();
}

constexpr int libraryPage = 6;
constexpr int powerViewPage = 7;
constexpr int relaidPages[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10};

// The splitter's shade, lighter at its left edge: it changes across the strip only, so one row is
// shaded and copied down. The painter's gradient over the whole tall strip hands its rows to worker
// threads, which a busy machine makes wait at every repaint of a live resize. Kept while the strip keeps
// its size: most of its repaints find it unchanged.
const QImage& splitterShade(const QSize& size)
{
    static QImage shade;
    if (shade.size() == size)
        return shade;
    shade = QImage(size, QImage::Format_RGB32);
    if (shade.isNull())
        return shade;
    {
        QPainter row(&shade);
        QLinearGradient gradient(QPoint(0, 0), QPoint(size.width() - 1, 0));
        gradient.setColorAt(0, QColor(236, 236, 236));
        gradient.setColorAt(1, QColor(214, 214, 214));
        row.fillRect(QRect(0, 0, size.width(), 1), gradient);
    }
    const qsizetype rowBytes = static_cast<qsizetype>(size.width()) * 4;
    for (int y = 1; y < size.height(); ++y)
        std::memcpy(shade.scanLine(y), shade.constScanLine(0), rowBytes);
    return shade;
}

} // namespace

void OutlineWindow::resizeEvent(QResizeEvent* event)
{
    UndoWindow::resizeEvent(event);
    if (!mControlsSet)
        return;
    Event_Resizing();
    mResizedTimer->setMode(WindowTimer::Mode::Single);
}

void OutlineWindow::Event_Resizing()
{
    mCharacterPanel->setCharFields();
    resizeFields();
    setFocus();
    setListBoxes();
    scriptPage().updateZoom(false, false);
    if (Methods::HelpOpen)
        Methods::showHelp(Methods::zuzodIvudText);
}

void OutlineWindow::Event_Resized()
{
    if (!prefs().GetBoolean(QStringLiteral("maximized")))
        storeWindowSettings();
    if (WindowSplitter1->Position() < 1 || dockSplitterLeft)
        WindowSplitter1->setPosition(1);
    dockSplitterLeft = false;
    mCharacterPanel->setCharFields();
    resizeFields();
    setFieldFocus();
    setListBoxes();
    scriptPage().updateZoom(false, false);
    if (Methods::HelpOpen)
        Methods::showHelp(Methods::zuzodIvudText);
    checkControls();
}

// Only the page on show is laid out again now (a field's layout wraps its whole text); the others wait
// until they are shown.
void OutlineWindow::resizeFields()
{
    const int shown = TabsPanel->currentIndex();
    relayPage(shown);
    resizeDict.emplace();
    for (int page : relaidPages)
        resizeDict->insert(page, page == shown);
}

void OutlineWindow::relayPage(int page)
{
    const auto fields = [](std::initializer_list<CanvasField*> list) {
        for (CanvasField* field : list)
            field->Resize();
    };
    switch (page) {
    case 0:
        fields({mStepFields->TitleField, mStepFields->SceneField});
        break;
    case 1:
        fields({scriptPage().ScriptField});
        break;
    case 2:
        fields({mStepFields->NotesField});
        break;
    case 3:
        for (CanvasField* field : mCharacterPanel->answerFields())
            field->Resize();
        characterPanel().setCharCanvas();
        break;
    case 4:
        generateFactorGraph();
        break;
    case 5:
        fields({mReferencePanel->RefTitleField, mReferencePanel->RefSceneField});
        break;
    case 7:
        mPowerViewPanel->PVCanvas->resize();
        break;
    case 8:
        mStepCardsPanel->CardCanvas->resize();
        break;
    case 9:
        fields({mStoryTaskPanel->STTitleField, mStoryTaskPanel->STInfoField});
        break;
    case 10:
        fields({mTitlePagePanel->TPField});
        break;
    default:
        break;
    }
}

void OutlineWindow::checkResize()
{
    const int shown = TabsPanel->currentIndex();
    if (!resizeDict || shown == libraryPage || !resizeDict->contains(shown) || resizeDict->value(shown))
        return;
    relayPage(shown);
    // PowerView is laid out at each showing until a resize finds it on show.
    resizeDict->insert(shown, shown != powerViewPage);
}

// Each list brings its selected row near the bottom of its rows and widens its title column.
void OutlineWindow::setListBoxes()
{
    const double rowHeight = OutlineList->rowheight;
    const std::pair<Listbox*, int> lists[] = {{OutlineList, 2},
                                              {ReferenceList, 2},
                                              {scriptPage().sceneListPanel().SceneList, 2},
                                              {mReferencePanel->LibraryList, 3},
                                              {STList, 3},
                                              {PVListbox, 3}};
    for (const auto& [list, k] : lists) {
        if (!list || list->ListCount() == 0)
            continue;
        if (rowHeight > 0) {
            const double top = std::trunc((list->ListIndex() + k) - list->height() / rowHeight);
            list->setScrollPosition(std::clamp(static_cast<int>(top), 0, list->ListCount() - 1));
        }
        if (list == scriptPage().sceneListPanel().SceneList)
            setColumnWidth(*scriptPage().sceneListPanel().SceneList, 2, QStringLiteral("*"));
        else if (list == OutlineList || list == ReferenceList || list == STList)
            list->setColumnWidth(1, list->width());
    }
}

// The panel repair is for Windows alone.
void OutlineWindow::checkControls() {}

// ---------------------------------------------------------------------------------------------------
// The splitter

void OutlineWindow::bindSplitter()
{
    WindowSplitter* splitter = WindowSplitter1;
    splitter->placer = [this](QWidget* control, const QRect& rect) {
        mControls->anchors().place(control, rect);
    };
    mControls->bindOpen(splitter);
    mControls->recordBinding(splitter, "InitialPosition");
    connect(splitter, &WindowSplitter::InitialPosition, this,
            &OutlineWindow::WindowSplitter1_InitialPosition);
    mControls->recordBinding(splitter, "MouseDown");
    splitter->MouseDownHandler = [this](int x, int y) { return WindowSplitter1_MouseDown(x, y); };
    mControls->recordBinding(splitter, "SplitterMoved");
    connect(splitter, &WindowSplitter::SplitterMoved, this,
            FailureBoundary::slot([this] { WindowSplitter1_SplitterMoved(); }));
    mControls->recordBinding(splitter, "Paint");
    connect(splitter, &WindowSplitter::Paint, this, [this](QPainter& g, bool) { WindowSplitter1_Paint(g); });
    mControls->recordBinding(splitter, "MouseEnter");
    connect(splitter, &WindowSplitter::MouseEnter, this,
            FailureBoundary::slot(this, &OutlineWindow::WindowSplitter1_MouseEnter));
    mControls->recordBinding(splitter, "MouseExit");
    connect(splitter, &WindowSplitter::MouseExit, this,
            FailureBoundary::slot(this, &OutlineWindow::WindowSplitter1_MouseExit));
}

void OutlineWindow::WindowSplitter1_Open()
{
    withTrail("OutlineWindow.Splitter.Open", [&] {
        WindowSplitter1->AddControl(TabsPanel, true);
        WindowSplitter1->AddControl(ListPanel, false);
    });
}

void OutlineWindow::WindowSplitter1_InitialPosition()
{
    withTrail("OutlineWindow.Splitter.InitialPosition", [&] {
        const int windowWidth = width();
        const int position = windowWidth - prefs().GetInteger(QStringLiteral("SplitterPos"));
        const bool docked =
            position >= windowWidth - 10 || prefs().GetBoolean(QStringLiteral("SplitterDocked"));
        if (docked)
            WindowSplitter1->Dock(false);
        else if (position >= 200)
            WindowSplitter1->setPosition(position);
        if (std::exchange(Methods::setTitlePageFromFile, false))
            TabsPanel->setCurrentIndex(10);
        mStepFields->ACIcon->update();
    });
}

bool OutlineWindow::WindowSplitter1_MouseDown(int, int)
{
    return withTrail("OutlineWindow.Splitter.MouseDown", [&] {
        SaveData();
        return false;
    });
}

void OutlineWindow::WindowSplitter1_SplitterMoved()
{
    withTrail("OutlineWindow.Splitter.Moved", [&] {
        if (Methods::startingUp)
            return;
        // The splitter places the two panels alone; the controls on their pages follow only a layout.
        layoutControls();
        if (mTitlePagePanel->TitlePage) {
            WindowSplitter1->Dock(false);
            scriptPage().updateZoom(false, false);
            resizeFields();
            return;
        }
        for (Listbox* list :
             {static_cast<Listbox*>(OutlineList), ReferenceList, static_cast<Listbox*>(STList)})
            list->setColumnWidth(1, list->width());
        setColumnWidth(*scriptPage().sceneListPanel().SceneList, 2, QStringLiteral("*"));
        scriptPage().updateZoom(false, false);
        resizeFields();
        mCommandSurface->panelToolbar->setTab(TabsPanel->currentIndex());
    });
}

// A grey strip with a round grip in its middle; no grip while the title page holds it docked.
void OutlineWindow::WindowSplitter1_Paint(QPainter& g)
{
    withTrail("OutlineWindow.Splitter.Paint", [&] {
        const QRect strip = WindowSplitter1->rect();
        g.drawImage(strip.topLeft(), splitterShade(strip.size()));
        if (mTitlePagePanel->TitlePage)
            return;
        constexpr int grip = 5;
        const QPointF centre(strip.width() / 2.0 + 0.5, strip.height() / 2.0);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QColor(150, 150, 150));
        g.setBrush(QColor(250, 250, 250));
        g.drawEllipse(centre, grip / 2.0, grip / 2.0);
    });
}

void OutlineWindow::WindowSplitter1_MouseEnter()
{
    withTrail("OutlineWindow.Splitter.MouseEnter", [&] {
        QString text;
        if (!WindowSplitter1->IsDocked())
            text = QStringLiteral("Double-Click to collapse or drag to resize");
        else if (!mTitlePagePanel->TitlePage)
            text = QStringLiteral("Double-Click to reveal or drag to resize");
        const QPoint at = QCursor::pos();
        HelpTags::ShowTag(*this, at.x(), at.y(), text);
    });
}

void OutlineWindow::WindowSplitter1_MouseExit()
{
    withTrail("OutlineWindow.Splitter.MouseExit", [&] { HelpTags::HideTag(); });
}
