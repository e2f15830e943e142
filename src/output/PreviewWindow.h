#pragma once

#include "platform/FailureGuarded.h"

#include <QWidget>

#include <memory>

class KillerToolBar;
class KTBStyle;
class PreviewScrollGeometry;
class QScrollBar;
class StatusBarClass;
class picCanvas;

// The print preview: the job's page pictures, zoomed, scrolled where they are larger than the canvas.
// It is not modal; closing it asks the main window to show the print wizard again.
class PreviewWindow : public FailureGuarded<QWidget>
{
public:
    PreviewWindow();
    ~PreviewWindow() override;

    static PreviewWindow& instance();
    static bool exists();

    static constexpr double minimumZoom = 0.25;
    static constexpr double maximumZoom = 3.0;
    static constexpr int designWidth = 780;
    static constexpr int designHeight = 525;

    std::shared_ptr<KTBStyle> toolbarStyle;
    double zoomRatio = 1.0;
    int currentPage = 1;
    int pagesViewed = 1;
    int pageCount = 1;
    // The zoom follows the window: the whole page, or its width.
    bool fitPage = true;
    bool fitWidth = false;
    // The zoom in whole percent, as the status bar shows it.
    int zoomValue = 0;

    KillerToolBar* PreviewToolbar = nullptr;
    picCanvas* previewCanvas = nullptr;
    QScrollBar* vScrollbar = nullptr;
    QScrollBar* hScrollbar = nullptr;
    StatusBarClass* statusBar = nullptr;

    // Sets the window up for the job's page, before its first render: one page, fitted.
    void open();
    // Renders the page for the present zoom; nothing while the window is being built or already renders.
    void Update();
    // Clamps the zoom to 0.25 to 3.0 and renders; a value beyond a bound the zoom stands at does nothing.
    void setZoom(double zoom);
    void fitToPage();
    void fitToWidth();
    // Print: the wizard prints once it is active again.
    void printAction();
    void setScrollbars();
    void refreshPreview();

    static int percentOf(double zoom);

    void vScrollbar_ValueChanged();
    void hScrollbar_ValueChanged();
    bool Event_MouseWheel(int deltaY);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void createControls();
    void updateStatusBar();
    void openToolbar();
    // Without a page picture the canvas fills the room between the toolbar and the status bar.
    void followWindowSize();
    void placeVertical(const PreviewScrollGeometry& geometry);
    void placeHorizontal(const PreviewScrollGeometry& geometry);
    static bool showsGraph();
    double fitPageZoom() const;
    double fitWidthZoom() const;

    bool mUpdating = false;
    int mWheelRest = 0;
};
