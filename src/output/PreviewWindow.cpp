#include "output/PreviewWindow.h"

#include "app/App.h"
#include "app/HelpTags.h"
#include "app/MainWindowHost.h"
#include "app/PrefContainer.h"
#include "app/ReleaseLater.h"
#include "controls/KTBStyleFudge.h"
#include "controls/KillerToolBar.h"
#include "controls/StatusBarClass.h"
#include "controls/picCanvas.h"
#include "editor/CanvasField.h"
#include "editor/FieldEditCommands.h"
#include "output/PreviewCanvasPicture.h"
#include "output/PreviewScrollGeometry.h"
#include "output/PrintModule.h"
#include "platform/ClosedWindowKeys.h"
#include "platform/DetachControls.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/ImplicitInstance.h"
#include "platform/KeyboardHandOver.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"
#include "undo/DialogEditActions.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr int toolbarHeight = 36;
constexpr int statusBarHeight = 27;
constexpr int scrollbarThickness = 19;
constexpr int largestSide = 32000;
constexpr int wheelNotch = 120;
constexpr int restingMilliseconds = 200;

void setLiveBar(QScrollBar& bar)
{
    bar.setRange(0, 100);
    bar.setValue(0);
    bar.setSingleStep(1);
    bar.setPageStep(20);
    bar.setTracking(true);
    bar.setFocusPolicy(Qt::StrongFocus);
}

} // namespace

PreviewWindow::PreviewWindow()
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("Storyloom - Print Preview"));
    setWindowFlag(Qt::Window);
    // Closing the preview brings the wizard back: it never ends the program, even as the last window shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(designWidth, designHeight);
    setMaximumSize(largestSide, largestSide);
    createControls();
    // The main window's menu bar takes no keys here: the Edit shortcuts reach the page field through the
    // window's own.
    DialogEditActions::installEditing(*this);
    resize(designWidth, designHeight);
}

PreviewWindow::~PreviewWindow()
{
    detachControls(*this);
}

PreviewWindow& PreviewWindow::instance()
{
    return openInstance<PreviewWindow>();
}

bool PreviewWindow::exists()
{
    return ImplicitInstance<PreviewWindow>::exists() && !ImplicitInstance<PreviewWindow>::get().mClosed;
}

void PreviewWindow::createControls()
{
    PreviewToolbar = new KillerToolBar(this);
    PreviewToolbar->setGeometry(0, 0, designWidth, toolbarHeight);
    PreviewToolbar->setFocusPolicy(Qt::NoFocus);
    PreviewToolbar->installEventFilter(this);
    connect(PreviewToolbar, &KillerToolBar::Action, this,
            FailureBoundary::slot([this](const QString& name) { PreviewToolbar_Action(name); }));
    connect(PreviewToolbar, &KillerToolBar::HelpTagText, this,
            FailureBoundary::slot([this](const QString& text) { PreviewToolbar_HelpTagText(text); }));
    connect(PreviewToolbar, &KillerToolBar::MouseExit, this, FailureBoundary::slot([] {
                withTrail("PreviewToolbar.MouseExit", [] { HelpTags::HideTag(); });
            }));
    previewCanvas = new picCanvas(this);
    previewCanvas->setObjectName(QStringLiteral("previewCanvas"));
    previewCanvas->setGeometry(0, toolbarHeight, designWidth, designHeight - toolbarHeight - statusBarHeight);
    previewCanvas->setFocusPolicy(Qt::StrongFocus);
    previewCanvas->installEventFilter(this);
    // The design bounds lie partly outside the window: the first refresh places both bars.
    vScrollbar = new QScrollBar(Qt::Vertical, this);
    vScrollbar->setGeometry(812, 45, scrollbarThickness, 462);
    hScrollbar = new QScrollBar(Qt::Horizontal, this);
    hScrollbar->setGeometry(0, 563, designWidth, scrollbarThickness);
    for (QScrollBar* bar : {vScrollbar, hScrollbar})
        setLiveBar(*bar);
    connect(vScrollbar, &QScrollBar::valueChanged, this,
            FailureBoundary::slot(this, &PreviewWindow::vScrollbar_ValueChanged));
    connect(hScrollbar, &QScrollBar::valueChanged, this,
            FailureBoundary::slot(this, &PreviewWindow::hScrollbar_ValueChanged));
    statusBar = new StatusBarClass(this);
    statusBar->setGeometry(0, designHeight - statusBarHeight, designWidth, statusBarHeight);
    statusBar->maximum = 0;
    statusBar->messageOn = false;
    statusBar->changeColor = false;
    statusBar->ProgressActive = false;
    createToolbarControls();
    // The keyboard visits the controls in their design order, whatever order they were made in.
    QWidget* const order[] = {ZoomMenu, previewCanvas, vScrollbar, hScrollbar, GotoField};
    for (std::size_t at = 1; at < std::size(order); ++at)
        setTabOrder(order[at - 1], order[at]);
    mResizedTimer = new QTimer(this);
    mResizedTimer->setSingleShot(true);
    mResizedTimer->setInterval(restingMilliseconds);
    connect(mResizedTimer, &QTimer::timeout, this,
            FailureBoundary::slot(this, &PreviewWindow::Event_Resized));
}

// The zoom box, the label and the page field wait outside the window until the toolbar places them.
void PreviewWindow::createToolbarControls()
{
    ZoomMenu = new QComboBox(this);
    ZoomMenu->setObjectName(QStringLiteral("ZoomMenu"));
    ZoomMenu->setGeometry(391, 608, 80, 20);
    ZoomMenu->setEditable(true);
    ZoomMenu->setInsertPolicy(QComboBox::NoInsert);
    ZoomMenu->setCompleter(nullptr);
    ZoomMenu->addItems({QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"),
                        QStringLiteral("100%"), QStringLiteral("125%"), QStringLiteral("150%"),
                        pageWidthEntry});
    ZoomMenu->setToolTip(QStringLiteral("Zoom"));
    ZoomMenu->installEventFilter(this);
    ZoomMenu->lineEdit()->installEventFilter(this);
    connect(ZoomMenu, &QComboBox::activated, this, FailureBoundary::slot([this] { ZoomMenu_Change(); }));
    StaticText1 = new QLabel(QStringLiteral("Page"), this);
    StaticText1->setGeometry(-46, -32, 34, 20);
    StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    GotoField = new CanvasField(this);
    GotoField->setObjectName(QStringLiteral("GotoField"));
    GotoField->setGeometry(-47, 13, 35, 22);
    GotoField->Multiline = false;
    GotoField->input().DigitOnly = true;
    GotoField->options().Limit = 3;
    GotoField->TextFont = QStringLiteral("Arial");
    GotoField->TextSize = 0;
    GotoField->options().CenterVertical = true;
    GotoField->viewport().setPadding(10);
    FieldPageSettings& page = GotoField->pageSettings();
    page.borderTop = page.borderBottom = page.borderLeft = page.borderRight = true;
    GotoField->AllowSelection = true;
    GotoField->installEventFilter(this);
    FieldEditCommands::route(*GotoField);
    connect(GotoField, &CanvasField::KeyDown, this,
            FailureBoundary::slot([this](const QString& key) { GotoField_KeyDown(key); }));
}

void PreviewWindow::open()
{
    place();
    currentPage = pagesViewed = pageCount = 1;
    // The opening zoom is not bounded: a page much shorter than the canvas opens above 300 %.
    const int pageHeight = showsGraph() ? shownRun().pageWidth : shownRun().pageHeight;
    zoomRatio = previewCanvas->height() / double(pageHeight + 40);
    fitPage = true;
    fitWidth = false;
    openToolbar();
    if (App::instance().prefs().GetBoolean(QStringLiteral("maximized")))
        setWindowState(windowState() | Qt::WindowMaximized);
    PreviewToolbar->SelectButton(QStringLiteral("Single"), true, true);
    PreviewToolbar->SelectButton(QStringLiteral("FitPage"), true, true);
}

// Centred on the screen at the design size when the main window is kept maximized, else over it.
void PreviewWindow::place()
{
    if (App::instance().prefs().GetBoolean(QStringLiteral("maximized"))) {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        move(int(screen.width() / 2.0 - width() / 2.0), int(screen.height() / 2.0 - height() / 2.0));
        resize(designWidth, designHeight);
    } else {
        setGeometry(App::instance().mainWindowHost().window().geometry());
    }
    // A hidden window hears of its new size only when shown; the canvas that the zoom is fitted to follows
    // now.
    followWindowSize();
}

void PreviewWindow::showRun(std::shared_ptr<PrintRun> shown)
{
    run = std::move(shown);
    lastCurrentPage = lastPagesViewed = 0;
    lastZoomRatio = 0;
}

PrintRun& PreviewWindow::shownRun() const
{
    return requireObject(run.get(), "PreviewWindow.run");
}

Picture* PreviewWindow::previewPic() const
{
    return run ? run->previewPic.get() : nullptr;
}

Picture* PreviewWindow::previewPic2() const
{
    return run ? run->previewPic2.get() : nullptr;
}

void PreviewWindow::Update()
{
    if (openingPreview || mUpdating)
        return;
    const FlagGuard updating(mUpdating, true);
    withTrail("PreviewWindow.update", [&] {
        if (showsGraph()) {
            PrintModule::updateGraph(shownRun());
        } else {
            // Two pages always fit the canvas, whatever the bounds of a chosen zoom.
            if (pagesViewed == 2)
                zoomRatio = std::min(previewCanvas->height() / double(shownRun().pageHeight + 40),
                                     previewCanvas->width() / double(2 * shownRun().pageWidth + 50));
            PrintModule::updatePreview(shownRun());
            updateButtons();
        }
        updateStatusBar();
        PreviewToolbar->Update();
    });
}

void PreviewWindow::updateButtons()
{
    KillerToolBar& bar = *PreviewToolbar;
    const bool atFirst = currentPage == 1;
    bar.EnableButton(QStringLiteral("First"), !atFirst, false);
    bar.EnableButton(QStringLiteral("Previous"), !atFirst, false);
    bar.EnableButton(QStringLiteral("ZoomIn"), zoomRatio != maximumZoom, false);
    bar.EnableButton(QStringLiteral("ZoomOut"), zoomRatio != minimumZoom, false);
    const bool pageAfter = currentPage + pagesViewed - 1 < pageCount;
    bar.EnableButton(QStringLiteral("Last"), pageAfter, false);
    bar.EnableButton(QStringLiteral("Next"), pageAfter, false);
    bar.EnableButton(QStringLiteral("Double"), pageCount > 1, false);
}

// A typed "57%" is 0.57, which is a hair below 57 in binary: without the nudge it would show as 56.
int PreviewWindow::percentOf(double zoom)
{
    return int(zoom * 100 + 1e-9);
}

// The graph's status bar keeps what it showed; the zoom box follows a moment later, after this handler.
void PreviewWindow::updateStatusBar()
{
    zoomValue = percentOf(zoomRatio);
    if (!showsGraph()) {
        statusBar->resetSections(false);
        statusBar->setLabel(QStringLiteral("  Page %1 of %2").arg(currentPage).arg(pageCount), 0);
        statusBar->addSection(QString::number(zoomValue) + u'%', 1, 50, true, false, false, {}, false, {},
                              {});
        GotoField->setText(QString::number(currentPage), false);
    }
    if (App::instance().hasMainWindowHost())
        App::instance().mainWindowHost().runGlitchTimer(QStringLiteral("ZoomPreview"));
    previewCanvas->setFocus();
}

void PreviewWindow::showZoom()
{
    ZoomMenu->setEditText(QString::number(zoomValue) + u'%');
}

void PreviewWindow::setZoom(double zoom)
{
    withTrail("PreviewWindow.setZoom", [&] {
        const double clamped = std::clamp(zoom, minimumZoom, maximumZoom);
        if (clamped != zoom && clamped == zoomRatio)
            return;
        zoomRatio = clamped;
        PreviewToolbar->SelectButton(QStringLiteral("Single"), true, false);
        PreviewToolbar->SelectButton(QStringLiteral("Double"), false, false);
        if (!fitPage)
            PreviewToolbar->SelectButton(QStringLiteral("FitPage"), false, false);
        if (!fitWidth)
            PreviewToolbar->SelectButton(QStringLiteral("FitWidth"), false, false);
        Update();
    });
}

void PreviewWindow::magnify(bool zoomIn)
{
    withTrail("PreviewWindow.magnify", [&] {
        if (pagesViewed == 2) {
            showOneFittedPage();
            setZoom(previewCanvas->height() / double(shownRun().pageHeight + 40));
            return;
        }
        fitPage = fitWidth = false;
        setZoom(zoomRatio + (zoomIn ? 0.25 : -0.25));
    });
}

void PreviewWindow::leaveTwoPages()
{
    pagesViewed = 1;
    KillerToolBar& bar = *PreviewToolbar;
    bar.SelectButton(QStringLiteral("Single"), true, false);
    bar.SelectButton(QStringLiteral("Double"), false, false);
    bar.EnableButton(QStringLiteral("FitPage"), true, false);
    bar.EnableButton(QStringLiteral("FitWidth"), true, false);
}

void PreviewWindow::showOneFittedPage()
{
    leaveTwoPages();
    fitPage = true;
    fitWidth = false;
    PreviewToolbar->SelectButton(QStringLiteral("FitPage"), true, false);
    PreviewToolbar->SelectButton(QStringLiteral("FitWidth"), false, false);
}

// Only a page taller than the room scrolls within itself; a fitting page keeps its bar on its number.
void PreviewWindow::resetScroll()
{
    withTrail("PreviewWindow.resetScroll", [&] {
        const int available =
            height() - PreviewToolbar->height() - statusBar->height() - PreviewScrollGeometry::pageMargin;
        if (available >= requireObject(previewPic(), "PrintModule.previewPic").Height())
            return;
        const FlagGuard noRender(noRenderPreview, true);
        vScrollbar->setValue(vScrollbar->minimum());
    });
}

// The graph's page lies on its side: its width stands where the other reports' height does.
double PreviewWindow::fitPageZoom() const
{
    const int pageHeight = showsGraph() ? shownRun().pageWidth : shownRun().pageHeight;
    return (height() - PreviewToolbar->height() - statusBar->height()) / double(pageHeight + 40);
}

double PreviewWindow::fitWidthZoom() const
{
    const int pageWidth = showsGraph() ? shownRun().pageHeight : shownRun().pageWidth;
    return width() / double(pageWidth + 50);
}

bool PreviewWindow::showsGraph() const
{
    return run && run->gathered.action == QLatin1String("ZeruDezeri");
}

void PreviewWindow::setScrollbars()
{
    Picture& picture = requireObject(previewPic(), "PrintModule.previewPic");
    PreviewScrollGeometry::Input input;
    input.window = size();
    input.toolbarHeight = PreviewToolbar->height();
    input.statusHeight = statusBar->height();
    input.canvasTop = previewCanvas->y();
    input.vBarWidth = vScrollbar->width();
    input.hBarHeight = hScrollbar->height();
    input.picture = picture.image().size();
    input.currentPage = currentPage;
    input.pagesViewed = pagesViewed;
    input.pageCount = pageCount;
    input.lineHeight = shownRun().lineHeight;
    input.zoomRatio = shownRun().zoomRatio;
    input.widthZoomRatio = shownRun().widthZoomRatio;
    const PreviewScrollGeometry geometry(input);
    placeVertical(geometry);
    placeHorizontal(geometry);
}

// Setting the range moves a value past it, which the bar reports as a change: none of these turns a page.
void PreviewWindow::placeVertical(const PreviewScrollGeometry& geometry)
{
    const FlagGuard noRender(noRenderPreview, true);
    vScrollbar->setMinimum(PreviewScrollGeometry::barMinimum);
    if (!geometry.vShown) {
        previewCanvas->resize(geometry.canvasWidth, previewCanvas->height());
        vScrollbar->move(geometry.vLeft, vScrollbar->y());
        vScrollbar->setVisible(false);
        vScrollbar->setEnabled(false);
        return;
    }
    previewCanvas->resize(geometry.canvasWidth, previewCanvas->height());
    vScrollbar->setGeometry(geometry.vLeft, geometry.vTop, vScrollbar->width(), geometry.vHeight);
    vScrollbar->setVisible(true);
    vScrollbar->setEnabled(true);
    vScrollbar->setMaximum(geometry.vMaximum);
    vScrollbar->setSingleStep(geometry.vLineStep);
    vScrollbar->setPageStep(geometry.vPageStep);
    if (geometry.pageMode)
        vScrollbar->setValue(geometry.vValue);
}

void PreviewWindow::placeHorizontal(const PreviewScrollGeometry& geometry)
{
    hScrollbar->setMinimum(PreviewScrollGeometry::barMinimum);
    previewCanvas->resize(previewCanvas->width(), geometry.canvasHeight);
    if (!geometry.hShown) {
        hScrollbar->move(hScrollbar->x(), geometry.hTop);
        hScrollbar->setVisible(false);
        hScrollbar->setEnabled(false);
        return;
    }
    hScrollbar->setGeometry(geometry.hLeft, geometry.hTop, geometry.hWidth, hScrollbar->height());
    hScrollbar->setVisible(true);
    hScrollbar->setEnabled(true);
    hScrollbar->setMaximum(geometry.hMaximum);
    hScrollbar->setSingleStep(geometry.hLineStep);
    hScrollbar->setPageStep(geometry.hPageStep);
}

void PreviewWindow::refreshPreview()
{
    PreviewCanvasPicture::Input input;
    input.canvas = previewCanvas->size();
    input.firstPage = requireObject(previewPic(), "PrintModule.previewPic").image();
    if (pagesViewed == 2)
        input.secondPage = requireObject(previewPic2(), "PrintModule.previewPic2").image();
    input.vScrollShown = vScrollbar->isVisibleTo(this);
    input.vScrollValue = vScrollbar->value();
    input.hScrollShown = hScrollbar->isVisibleTo(this);
    input.hScrollValue = hScrollbar->value();
    previewCanvas->setPic(std::make_shared<Picture>(PreviewCanvasPicture::compose(input)));
    previewCanvas->drawPic();
}

void PreviewWindow::vScrollbar_ValueChanged()
{
    withTrail("PreviewWindow.vScrollbarValueChanged", [&] {
        if (noRenderPreview || !vScrollbar->isEnabled())
            return;
        const int pictureHeight = requireObject(previewPic(), "PrintModule.previewPic").Height();
        if (pagesViewed == 1 && previewCanvas->height() - PreviewScrollGeometry::pageMargin < pictureHeight) {
            refreshPreview();
            return;
        }
        const int page = vScrollbar->value();
        if (page < 1 || page > pageCount)
            return;
        // A step forward in the two-page view turns to the next pair.
        const bool nextPair = pagesViewed == 2 && page + 1 <= pageCount && page == currentPage + 1;
        currentPage = nextPair ? page + 1 : page;
        Update();
    });
}

void PreviewWindow::hScrollbar_ValueChanged()
{
    withTrail("PreviewWindow.hScrollbarValueChanged", [&] {
        if (hScrollbar->isEnabled())
            refreshPreview();
    });
}

// Over a fitting page any turn of the wheel turns one page (a turn without vertical part turns one back);
// over a taller page the wheel scrolls a line per notch.
bool PreviewWindow::Event_MouseWheel(int deltaY)
{
    withTrail("PreviewWindow.MouseWheel", [&] {
        const int available =
            height() - PreviewToolbar->height() - statusBar->height() - PreviewScrollGeometry::pageMargin;
        const int pictureHeight = requireObject(previewPic(), "PrintModule.previewPic").Height();
        const int step = vScrollbar->singleStep();
        if (pictureHeight < available)
            vScrollbar->setValue(vScrollbar->value() + (deltaY >= 1 ? step : -step));
        else
            vScrollbar->setValue(vScrollbar->value() + deltaY * step);
    });
    return true;
}

// Qt counts a notch as 120 and away from the reader as positive; a partial notch waits for the rest.
void PreviewWindow::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const int angle = event->angleDelta().y();
    if (angle == 0) {
        Event_MouseWheel(0);
        return;
    }
    mWheelRest += angle;
    const int notches = mWheelRest / wheelNotch;
    mWheelRest -= notches * wheelNotch;
    if (notches != 0)
        Event_MouseWheel(-notches);
}

void PreviewWindow::followWindowSize()
{
    PreviewToolbar->resize(width(), PreviewToolbar->height());
    statusBar->setGeometry(0, height() - statusBar->height(), width(), statusBar->height());
    if (previewPic()) {
        setScrollbars();
        return;
    }
    previewCanvas->resize(width(), height() - PreviewToolbar->height() - statusBar->height());
}

// While the size changes the one-page zoom stays; the fit modes follow once the size has rested.
void PreviewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    withTrail("PreviewWindow.Resizing", [&] {
        followWindowSize();
        if (openingPreview || !previewPic())
            return;
        PreviewToolbar->resizing = true;
        Update();
        mResizedTimer->start();
    });
}

void PreviewWindow::Event_Resized()
{
    withTrail("PreviewWindow.Resized", [&] {
        PreviewToolbar->resizing = false;
        if (fitWidth)
            selectPageWidth();
        else if (fitPage)
            setZoom(fitPageZoom());
        else
            Update();
    });
}

// The preview stands in for both while it is open. The wizard, which has the keyboard, stays until the
// preview can take it: gone first, it would leave the desktop only another program's window or the main
// window, hidden here, to give the keyboard to, and the platform moves a hidden window's focus to its next
// control when the window is activated.
void PreviewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    withTrail("PreviewWindow.Open", [&] {
        if (App::instance().hasMainWindowHost() && App::instance().mainWindowHost().exists())
            App::instance().mainWindowHost().window().hide();
        if (run && run->printWizard && KeyboardHandOver::letsGoAtOnce(*run->printWizard, *this, [] {}))
            run->printWizard->hide();
    });
}

// A closed preview is done with: the next one is built afresh, with a toolbar of its own. It is destroyed
// once its close event is over, never inside it.
void PreviewWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (std::exchange(mClosed, true))
        return;
    withTrail("PreviewWindow.Close", [&] {
        mResizedTimer->stop();
        if (!App::instance().hasMainWindowHost()) {
            releaseLater(this);
            return;
        }
        // The main window stands again before the preview goes, and the preview stays until the main
        // window can take the keyboard: with no window of ours left, the desktop would give the keyboard to
        // another program, and the wizard would find it there. The wizard comes back once the preview has
        // gone, so that it opens over the main window's field, not over the preview; the keys typed behind
        // the close are the wizard's.
        ClosedWindowKeys::holdForTheQueuedCommand();
        QMainWindow& main = App::instance().mainWindowHost().window();
        main.show();
        const auto backToTheWizard = [this] {
            App::instance().mainWindowHost().runGlitchTimer(QStringLiteral("PrintPreview"));
            releaseLater(this);
        };
        if (KeyboardHandOver::letsGoAtOnce(*this, main, backToTheWizard))
            backToTheWizard();
        else
            event->ignore();
    });
}
