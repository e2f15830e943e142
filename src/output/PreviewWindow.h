#pragma once

#include "platform/FailureGuarded.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

class CanvasField;
class KillerToolBar;
class KTBStyle;
class Picture;
class PreviewScrollGeometry;
struct PrintRun;
class QComboBox;
class QLabel;
class QScrollBar;
class QTimer;
class StatusBarClass;
class picCanvas;

// The print preview: the job's page pictures, zoomed, scrolled where they are larger than the canvas.
// It is not modal; closing it asks the main window to show the print wizard again.
class PreviewWindow : public FailureGuarded<QWidget>
{
public:
    PreviewWindow();
    ~PreviewWindow() override;

    // The open preview, or a new one: a closed preview waits only to be destroyed.
    static PreviewWindow& instance();
    static bool exists();
    bool closedForGood() const { return mClosed; }

    static constexpr double minimumZoom = 0.25;
    static constexpr double maximumZoom = 3.0;
    static constexpr int designWidth = 780;
    static constexpr int designHeight = 525;

    std::shared_ptr<KTBStyle> toolbarStyle;
    // The run the preview shows; it renders its pages again from it.
    std::shared_ptr<PrintRun> run;
    // True while a new run places and sizes the window: those events render nothing yet.
    bool openingPreview = false;
    // True renders the view again though its page, view and zoom are those last rendered (a new page setup).
    bool forcePreview = false;
    // The view last rendered: its first page, its zoom (0 before the run's first render) and its pages.
    int lastCurrentPage = 0;
    double lastZoomRatio = 0;
    int lastPagesViewed = 0;
    double zoomRatio = 1.0;
    int currentPage = 1;
    int pagesViewed = 1;
    int pageCount = 1;
    // The zoom follows the window: the whole page, or its width.
    bool fitPage = true;
    bool fitWidth = false;
    // The zoom in whole percent, as the status bar shows it.
    int zoomValue = 0;
    // True while the window sets its own scroll bars: their changes then turn no page.
    bool noRenderPreview = false;

    KillerToolBar* PreviewToolbar = nullptr;
    QComboBox* ZoomMenu = nullptr;
    picCanvas* previewCanvas = nullptr;
    QScrollBar* vScrollbar = nullptr;
    QScrollBar* hScrollbar = nullptr;
    QLabel* StaticText1 = nullptr;
    CanvasField* GotoField = nullptr;
    StatusBarClass* statusBar = nullptr;

    // Takes the run to show: nothing of it is rendered yet.
    void showRun(std::shared_ptr<PrintRun> shown);
    // Places the window and sets it up for the job's first page, before its first render: one page,
    // fitted, the toolbar filled for the job's kind.
    void open();
    // Renders the page for the present zoom; nothing while the window is being built or already renders.
    void Update();
    // Clamps the zoom to 0.25 to 3.0 and renders; a value beyond a bound the zoom stands at does nothing.
    void setZoom(double zoom);
    // One step of 25 % in or out; from two pages, back to one fitted page.
    void magnify(bool zoomIn);
    void setScrollbars();
    void refreshPreview();
    // The deferred "ZoomPreview": the zoom box shows the zoom the last update left.
    void showZoom();

    static int percentOf(double zoom);
    // A picture the build drew for the preview ("zoomin.gif"); one that cannot be read is a nil-object
    // failure.
    static QImage previewArt(const QString& fileName);

    void PreviewToolbar_Action(const QString& name);
    void PreviewToolbar_HelpTagText(const QString& text);
    bool ZoomMenu_KeyDown(int key);
    void ZoomMenu_Change();
    bool previewCanvas_MouseDown(bool contextual);
    // The page keys turn the pages as the toolbar's buttons do; Up and Down do what a notch of the wheel
    // does; Left and Right scroll a page wider than the canvas, else turn the page. True when it took the
    // key.
    bool previewCanvas_KeyDown(int key);
    void vScrollbar_ValueChanged();
    void hScrollbar_ValueChanged();
    void GotoField_KeyDown(const QString& key);
    bool Event_MouseWheel(int deltaY);
    void Event_Resized();

protected:
    bool guardedEvent(QEvent* event) override;
    bool guardedEventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void createControls();
    void createToolbarControls();
    void updateStatusBar();
    void updateButtons();
    void resetScroll();
    void place();
    void openToolbar();
    void fillToolbar();
    void leaveTwoPages();
    void showOneFittedPage();
    void selectPageWidth();
    void pageSetup();
    void turnBack();
    void turnForward();
    void toggleFullScreen();
    // Without a page picture the canvas fills the room between the toolbar and the status bar.
    void followWindowSize();
    void placeVertical(const PreviewScrollGeometry& geometry);
    void placeHorizontal(const PreviewScrollGeometry& geometry);
    // True while the shown run is a ZeruDezeri graph.
    bool showsGraph() const;
    // The run shown; a preview without one fails.
    PrintRun& shownRun() const;
    // The shown run's first page picture, or its second; none before a run has made them.
    Picture* previewPic() const;
    Picture* previewPic2() const;
    double fitPageZoom() const;
    double fitWidthZoom() const;

    // The zoom box's seventh entry: the zoom follows the page's width.
    static inline const QString pageWidthEntry = QStringLiteral("Page Width");

    bool mUpdating = false;
    bool mClosed = false;
    int mWheelRest = 0;
    // The fit zooms follow the window once its size has rested this long.
    QTimer* mResizedTimer = nullptr;
};
