#pragma once

#include "platform/FailureGuarded.h"

#include <QWidget>

class QScrollBar;

// The print preview: one landscape page picture, zoomed, scrolled where it is larger than the canvas.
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

    double zoomRatio = 1.0;
    // The zoom follows the window: the whole page, or its width.
    bool fitPage = true;
    bool fitWidth = false;
    int currentPage = 1;
    int pagesViewed = 1;
    int pageCount = 1;

    QWidget* previewCanvas = nullptr;
    QScrollBar* verticalScrollbar = nullptr;
    QScrollBar* horizontalScrollbar = nullptr;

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
    // Where the page picture's top-left lies on the canvas.
    QPoint pictureOrigin() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class Canvas;

    void layoutControls();
    double fitPageZoom() const;
    double fitWidthZoom() const;

    bool mUpdating = false;
};
