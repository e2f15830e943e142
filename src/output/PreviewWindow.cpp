#include "output/PreviewWindow.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "output/PrintModule.h"
#include "platform/DetachControls.h"
#include "platform/FlagGuard.h"
#include "platform/ImplicitInstance.h"
#include "platform/Picture.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int scrollbarSize = 16;

} // namespace

// Copies the page picture; the picture is made only when the zoom or the page changes.
class PreviewWindow::Canvas : public QWidget
{
public:
    Canvas(PreviewWindow& window) : QWidget(&window), mWindow(window) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Mid));
        if (PrintModule::previewPic)
            painter.drawImage(mWindow.pictureOrigin(), PrintModule::previewPic->image());
    }

private:
    PreviewWindow& mWindow;
};

PreviewWindow::PreviewWindow()
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlag(Qt::Window);
    previewCanvas = new Canvas(*this);
    previewCanvas->setObjectName(QStringLiteral("previewCanvas"));
    verticalScrollbar = new QScrollBar(Qt::Vertical, this);
    horizontalScrollbar = new QScrollBar(Qt::Horizontal, this);
    for (QScrollBar* bar : {verticalScrollbar, horizontalScrollbar})
        connect(bar, &QScrollBar::valueChanged, this, [this] { refreshPreview(); });
    resize(800, 600);
    layoutControls();
}

PreviewWindow::~PreviewWindow()
{
    detachControls(*this);
}

PreviewWindow& PreviewWindow::instance()
{
    return ImplicitInstance<PreviewWindow>::get();
}

bool PreviewWindow::exists()
{
    return ImplicitInstance<PreviewWindow>::exists();
}

void PreviewWindow::open()
{
    currentPage = pagesViewed = pageCount = 1;
    fitPage = true;
    fitWidth = false;
    zoomRatio = std::clamp(fitPageZoom(), minimumZoom, maximumZoom);
}

void PreviewWindow::Update()
{
    if (PrintModule::openingPreview || mUpdating)
        return;
    const FlagGuard updating(mUpdating, true);
    if (PrintModule::printAction == QLatin1String("ZeruDezeri"))
        PrintModule::updateGraph();
}

void PreviewWindow::setZoom(double zoom)
{
    const double clamped = std::clamp(zoom, minimumZoom, maximumZoom);
    if (clamped != zoom && clamped == zoomRatio)
        return;
    zoomRatio = clamped;
    Update();
}

void PreviewWindow::fitToPage()
{
    fitPage = true;
    fitWidth = false;
    setZoom(fitPageZoom());
}

void PreviewWindow::fitToWidth()
{
    fitPage = false;
    fitWidth = true;
    setZoom(fitWidthZoom());
}

// Without toolbar or status bar, the room for the page is the canvas.
double PreviewWindow::fitPageZoom() const
{
    return previewCanvas->height() / double(PrintModule::pageWidth + 40);
}

double PreviewWindow::fitWidthZoom() const
{
    return width() / double(PrintModule::pageHeight + 50);
}

void PreviewWindow::printAction()
{
    PrintModule::doPrint = true;
    close();
}

void PreviewWindow::setScrollbars()
{
    layoutControls();
    const QSize picture = PrintModule::previewPic ? PrintModule::previewPic->image().size() : QSize();
    const QSize canvas = previewCanvas->size();
    if (picture.height() > canvas.height()) {
        const int step = int(PrintModule::lineHeight * PrintModule::zoomRatio);
        verticalScrollbar->setRange(0, picture.height() - canvas.height());
        verticalScrollbar->setSingleStep(step);
        verticalScrollbar->setPageStep(step * 10);
    } else {
        verticalScrollbar->setRange(1, pageCount);
    }
    horizontalScrollbar->setRange(0, std::max(0, picture.width() - canvas.width()));
    horizontalScrollbar->setEnabled(picture.width() > canvas.width());
}

void PreviewWindow::refreshPreview()
{
    previewCanvas->update();
}

QPoint PreviewWindow::pictureOrigin() const
{
    if (!PrintModule::previewPic)
        return {};
    const QSize picture = PrintModule::previewPic->image().size();
    const QSize canvas = previewCanvas->size();
    const int x = picture.width() < canvas.width() ? (canvas.width() - picture.width()) / 2
                                                   : -horizontalScrollbar->value();
    const int y = picture.height() < canvas.height() ? (canvas.height() - picture.height()) / 2
                                                     : -verticalScrollbar->value();
    return {x, y};
}

void PreviewWindow::layoutControls()
{
    const int canvasWidth = std::max(0, width() - scrollbarSize);
    const int canvasHeight = std::max(0, height() - scrollbarSize);
    previewCanvas->setGeometry(0, 0, canvasWidth, canvasHeight);
    verticalScrollbar->setGeometry(canvasWidth, 0, scrollbarSize, canvasHeight);
    horizontalScrollbar->setGeometry(0, canvasHeight, canvasWidth, scrollbarSize);
}

void PreviewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls();
    if (PrintModule::openingPreview || PrintModule::pageWidth <= 0)
        return;
    if (fitPage)
        zoomRatio = std::clamp(fitPageZoom(), minimumZoom, maximumZoom);
    else if (fitWidth)
        zoomRatio = std::clamp(fitWidthZoom(), minimumZoom, maximumZoom);
    Update();
}

void PreviewWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (App::instance().hasMainWindowHost())
        App::instance().mainWindowHost().runGlitchTimer(QStringLiteral("PrintPreview"));
}
