/*
 * Connects the window's splitter to handlers that place it at the start, save and lay out around a
 * move, paint it and show its help tag. install() makes the connections, and from then on the
 * splitter's events drive the handlers, each running its work inside withTrail under a name of its
 * own. The handlers read positions and sizes afresh from the widgets and preferences. Whether
 * TitlePage is set decides how moving, painting and hovering behave.
 */
#include "mainwindow/shell/PanelSplitter.h"

#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/HelpTags.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "controls/PanelTabClass.h"
#include "platform/Canvas.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QCursor>
#include <QPainter>
#include <QStackedWidget>

#include <cstring>
#include <utility>

namespace {

PrefContainer& prefs()
{
    return App::instance().prefs();
}

// The splitter's shade, lighter at its left edge: it changes across the strip only, so one row is
// shaded and copied down. The painter's gradient over the whole tall strip hands its rows to worker
// threads, which a busy machine makes wait at every repaint of a live resize. Kept while the strip keeps
// its size: most of its repaints find it unchanged.
const QImage& splitterShade(const QSize& size)
{
    // One image is shared by every caller, and the returned reference shows new content once a
    // call asks for another size.
    static QImage shade;
    if (shade.size() == size)
        return shade;
    shade = QImage(size, QImage::Format_RGB32);
    // An empty size gives a null image, which has no row to paint or copy.
    if (shade.isNull())
        return shade;
    {
        // The inner block ends the painter before the rows are read and written directly.
        QPainter row(&shade);
        QLinearGradient gradient(QPoint(0, 0), QPoint(size.width() - 1, 0));
        gradient.setColorAt(0, QColor(236, 236, 236));
        gradient.setColorAt(1, QColor(214, 214, 214));
        row.fillRect(QRect(0, 0, size.width(), 1), gradient);
    }
    // RGB32 takes four bytes a pixel, so a strip 8 pixels wide copies 32 bytes a row. Row 0 is the
    // source, hence the loop starts at 1.
    const qsizetype rowBytes = static_cast<qsizetype>(size.width()) * 4;
    for (int y = 1; y < size.height(); ++y)
        std::memcpy(shade.scanLine(y), shade.constScanLine(0), rowBytes);
    return shade;
}

} // namespace

PanelSplitter::PanelSplitter(OutlineWindow& window) : QObject(&window), mWindow(window) {}

void PanelSplitter::install()
{
    WindowSplitter* splitter = mWindow.WindowSplitter1;
    splitter->placer = [this](QWidget* control, const QRect& rect) {
        mWindow.outlineControls().anchors().place(control, rect);
    };
    mWindow.outlineControls().bindOpen(splitter);
    // Each recorded name stands beside the connection it describes; a handler added here needs
    // both.
    mWindow.outlineControls().recordBinding(splitter, "InitialPosition");
    connect(splitter, &WindowSplitter::InitialPosition, this,
            &PanelSplitter::WindowSplitter1_InitialPosition);
    mWindow.outlineControls().recordBinding(splitter, "MouseDown");
    // A plain callback instead of a signal, because the splitter gets a bool back from it.
    splitter->MouseDownHandler = [this](int x, int y) { return WindowSplitter1_MouseDown(x, y); };
    mWindow.outlineControls().recordBinding(splitter, "SplitterMoved");
    connect(splitter, &WindowSplitter::SplitterMoved, this,
            FailureBoundary::slot([this] { WindowSplitter1_SplitterMoved(); }));
    mWindow.outlineControls().recordBinding(splitter, "Paint");
    connect(splitter, &WindowSplitter::Paint, this, [this](QPainter& g, bool) { WindowSplitter1_Paint(g); });
    mWindow.outlineControls().recordBinding(splitter, "MouseEnter");
    connect(splitter, &WindowSplitter::MouseEnter, this,
            FailureBoundary::slot(this, &PanelSplitter::WindowSplitter1_MouseEnter));
    mWindow.outlineControls().recordBinding(splitter, "MouseExit");
    connect(splitter, &WindowSplitter::MouseExit, this,
            FailureBoundary::slot(this, &PanelSplitter::WindowSplitter1_MouseExit));
}

void PanelSplitter::WindowSplitter1_Open()
{
    withTrail("OutlineWindow.Splitter.Open", [&] {
        mWindow.WindowSplitter1->AddControl(mWindow.TabsPanel, true);
        mWindow.WindowSplitter1->AddControl(mWindow.ListPanel, false);
    });
}

void PanelSplitter::WindowSplitter1_InitialPosition()
{
    withTrail("OutlineWindow.Splitter.InitialPosition", [&] {
        const int windowWidth = mWindow.width();
        // The preference counts from the window's right edge: a window 1200 wide with 300 stored
        // puts the splitter at 900.
        const int position = windowWidth - prefs().GetInteger(QStringLiteral("SplitterPos"));
        // Within 10 pixels of the right edge counts as docked, whatever the flag says: at 1200
        // wide, any position from 1190 up. A position below 200 that is not docked is not applied,
        // and the splitter stays where it is.
        const bool docked =
            position >= windowWidth - 10 || prefs().GetBoolean(QStringLiteral("SplitterDocked"));
        if (docked)
            mWindow.WindowSplitter1->Dock(false);
        else if (position >= 200)
            mWindow.WindowSplitter1->setPosition(position);
        // The flag is cleared as it is read, so page 10 is chosen for one request only.
        if (std::exchange(Methods::setTitlePageFromFile, false))
            mWindow.TabsPanel->setCurrentIndex(10);
        mWindow.stepFields().ACIcon->update();
    });
}

bool PanelSplitter::WindowSplitter1_MouseDown(int, int)
{
    return withTrail("OutlineWindow.Splitter.MouseDown", [&] {
        // Runs at every press on the splitter, whether or not a drag follows.
        mWindow.SaveData();
        return false;
    });
}

void PanelSplitter::WindowSplitter1_SplitterMoved()
{
    withTrail("OutlineWindow.Splitter.Moved", [&] {
        if (Methods::startingUp)
            return;
        // The splitter places the two panels alone; the controls on their pages follow only a layout.
        mWindow.layoutControls();
        // With the title page up, a move ends docked again, and the list columns and the toolbar's
        // tab are left alone.
        if (mWindow.titlePagePanel().TitlePage) {
            mWindow.WindowSplitter1->Dock(false);
            mWindow.scriptPage().updateZoom(false, false);
            mWindow.resizeFields();
            return;
        }
        // Column 1 takes the list's whole width, so this must follow layoutControls(), which
        // settles that width: a list 340 wide gets "340". The casts give the braced list the
        // single element type it needs.
        for (Listbox* list : {static_cast<Listbox*>(mWindow.OutlineList), mWindow.ReferenceList,
                              static_cast<Listbox*>(mWindow.STList)})
            OutlineWindow::setColumnWidth(*list, 1, QString::number(list->width()));
        OutlineWindow::setColumnWidth(*mWindow.scriptPage().sceneListPanel().SceneList, 2,
                                      QStringLiteral("*"));
        mWindow.scriptPage().updateZoom(false, false);
        mWindow.resizeFields();
        mWindow.commandSurface().panelToolbar->setTab(mWindow.TabsPanel->currentIndex());
    });
}

// A grey strip with a round grip in its middle; no grip while the title page holds it docked.
void PanelSplitter::WindowSplitter1_Paint(QPainter& g)
{
    withTrail("OutlineWindow.Splitter.Paint", [&] {
        const QRect strip = mWindow.WindowSplitter1->rect();
        g.drawImage(strip.topLeft(), splitterShade(strip.size()));
        if (mWindow.titlePagePanel().TitlePage)
            return;
        constexpr int grip = 5;
        // A strip 8 wide and 600 high has its centre at 4.5, 300, so the circle, 5 across, runs
        // from 2 to 7.
        const QPointF centre(strip.width() / 2.0 + 0.5, strip.height() / 2.0);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QColor(150, 150, 150));
        g.setBrush(QColor(250, 250, 250));
        g.drawEllipse(centre, grip / 2.0, grip / 2.0);
    });
}

void PanelSplitter::WindowSplitter1_MouseEnter()
{
    withTrail("OutlineWindow.Splitter.MouseEnter", [&] {
        // Stays empty when the splitter is docked under the title page, where neither hint
        // applies; ShowTag is still called with the empty text.
        QString text;
        if (!mWindow.WindowSplitter1->IsDocked())
            text = QStringLiteral("Double-Click to collapse or drag to resize");
        else if (!mWindow.titlePagePanel().TitlePage)
            text = QStringLiteral("Double-Click to reveal or drag to resize");
        // The tag is placed by the pointer's screen position, not one relative to the splitter.
        const QPoint at = QCursor::pos();
        HelpTags::ShowTag(mWindow, at.x(), at.y(), text);
    });
}

void PanelSplitter::WindowSplitter1_MouseExit()
{
    withTrail("OutlineWindow.Splitter.MouseExit", [&] { HelpTags::HideTag(); });
}
