#pragma once

#include "output/ZeruDezeri.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class Canvas;
class CustomBevelButton;
class CustomSlider;
class LSLineGraph;
struct ExportJob;
class OutlineWindow;
class Picture;
class QPainter;
class QRadioButton;
class picCanvas;

// The ZeruDezeri page: the thirteen factors' buttons and key swatches, the slider that sets the chosen
// factor's level on the current step, the options button and the graph of the steps' levels (and the
// reference outline's). One panel per main window, a child of it, made before the window's controls so
// that it makes its own among them; the window reaches it through OutlineWindow::zeruDezeriPanel().
class ZeruDezeriPanel : public QObject
{
    Q_OBJECT

public:
    explicit ZeruDezeriPanel(OutlineWindow& window);

    // The page's controls, made in the window's creation order: the slider, the buttons and the first
    // keys in the second creation step, the rest in the third.
    void createFactorControls();
    void createFactorGraph();
    // Connects the handlers of the page's controls.
    void install();

    // --- the page's controls: the thirteen factors in their order ---
    CustomSlider* FactorSlider = nullptr;
    std::vector<QRadioButton*> factorButtons;
    std::vector<picCanvas*> factorKeys;
    CustomBevelButton* FactorButton = nullptr;
    picCanvas* Canvas1 = nullptr;
    Canvas* FactorCanvas = nullptr;

    // --- the page's state ---
    bool IsolateFactor = false;
    // Set while the slider is dragged: the graph shows the dragged level on the current step.
    bool updatingSlider = false;
    // Set while updateSlider moves the slider, so the move is not taken for the user's.
    bool settingSlider = false;
    bool StepMarkerVisible = false;

    // The factor whose button is on (1 to 13), 0 for none.
    int chosenFactor() const;
    // Reference levels count only while reference outlines are available, listed and one is selected.
    bool hasReferenceData() const;
    QString currentLevels(bool reference) const;
    QColor getFactorColor(int n) const;
    std::unique_ptr<LSLineGraph> createGraph(int width, int height, const QString& xTitle,
                                             const QString& yTitle) const;
    // The text key swatch k shows: the stored level for all keys (n 0), the slider's for one key.
    QString factorKeyText(int k, int n) const;
    void setFactorKey(int n);
    // One graph of the panel, configured and filled but not drawn yet.
    std::unique_ptr<LSLineGraph> panelGraph(bool reference, int width, int height, int steps) const;
    void updateSlider();
    // Draws the graph anew where the canvas is on show; a canvas not on show has it drawn when it is
    // next painted or read.
    void generateFactorGraph();
    // The graph the canvas shows, drawn first when one is owed.
    Picture* factorGraph();
    void FactorSlider_ValueChanged();
    void FactorSlider_MouseUp();
    void FactorButton_Open();
    void FactorButton_Action();
    void Canvas1_Paint(QPainter& painter);
    // The factor graph of the steps, and of the reference outline when one is available, to the export's
    // chosen file.
    void exportZeruDezeri(ExportJob& run);

private:
    void createFactorKeys(int first, int last);
    void resetFactors(int factor, const QString& undoText);
    ZeruDezeri::LineRule panelLines(const QString& label, int factor, bool reference) const;
    void drawFactorGraph();

    OutlineWindow& mWindow;
    std::shared_ptr<Picture> mFactorGraph;
    // Set while the graph drawn last is older than the steps, the view or the canvas it was drawn for.
    bool mGraphOwed = false;
};
