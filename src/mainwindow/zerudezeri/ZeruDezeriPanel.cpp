/*
 * Lets the user set a level for each factor of the selected outline step with a slider, and draws
 * the levels of the steps as a line graph, with those of a reference list if wanted. Turning on a
 * factor button puts the slider at the stored level. Moving the slider redraws the factor's key
 * and the graph from its live value; the outline row is written, with undo, when the mouse is
 * released. settingSlider marks moves made by code and updatingSlider a drag in progress. A graph
 * asked for while the canvas is hidden is owed until it is needed.
 */
#include "mainwindow/zerudezeri/ZeruDezeriPanel.h"

#include "app/Methods.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/UtilityModule.h"
#include "controls/CustomBevelButton.h"
#include "controls/CustomSlider.h"
#include "controls/picCanvas.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportModule.h"
#include "output/LSLineGraph.h"
#include "output/ZeruDezeri.h"
#include "platform/Canvas.h"
#include "platform/ControlEvents.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"
#include "undo/UndoableListbox.h"

#include <QPainter>
#include <QRadioButton>

using NumberText::toInt32;

namespace {

// The options menu's rows and views.
constexpr int isolateRow = 0;
// These are positions in the array FactorButton_Open builds, counted from 0 with the separators:
// "Reset Factor" is 8 because three separators and five other rows come before it.
constexpr int userView = 2;
constexpr int referenceView = 3;
constexpr int splitView = 4;
constexpr int stepMarkerRow = 6;
constexpr int resetFactorRow = 8;
constexpr int resetAllRow = 9;

// Swallows the wheel, so the slider changes only under the mouse's press.
class WheelBlocker : public QObject
{
public:
    using QObject::QObject;

protected:
    // In Qt a filter that returns true ends the event there; other events return false and reach
    // the slider.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Wheel; }
};

} // namespace

ZeruDezeriPanel::ZeruDezeriPanel(OutlineWindow& window) : QObject(&window), mWindow(window) {}

// Gives the factor's number from 1, or 0 when no button is on. Factor n sits at index n - 1 of the
// buttons and keys, so 0 must not be used to reach into them.
int ZeruDezeriPanel::chosenFactor() const
{
    for (size_t i = 0; i < factorButtons.size(); ++i)
        if (factorButtons[i]->isChecked())
            return int(i) + 1;
    return 0;
}

bool ZeruDezeriPanel::hasReferenceData() const
{
    // A reference list with rows but none selected counts as no data, so the graph then says so
    // instead of drawing lines.
    return Methods::refAvailable && mWindow.ReferenceList->ListCount() > 0 &&
           mWindow.ReferenceList->ListIndex() >= 0;
}

// While a list is being refilled it can have no selected row: its levels then read as none.
QString ZeruDezeriPanel::currentLevels(bool reference) const
{
    const Listbox& list =
        reference ? static_cast<const Listbox&>(*mWindow.ReferenceList) : *mWindow.OutlineList;
    const int row = list.ListIndex();
    if (row < 0 || row >= list.ListCount())
        return {};
    return list.Cell(row, reference ? ZeruDezeri::referenceLevelsColumn : ZeruDezeri::userLevelsColumn);
}

QColor ZeruDezeriPanel::getFactorColor(int n) const
{
    return ZeruDezeri::factorColor(n);
}

std::unique_ptr<LSLineGraph> ZeruDezeriPanel::createGraph(int width, int height, const QString& xTitle,
                                                          const QString& yTitle) const
{
    // The size has no part in making the graph; it is given later, to DrawGraph.
    Q_UNUSED(width);
    Q_UNUSED(height);
    return ZeruDezeri::createGraph(xTitle, yTitle);
}

// k is the factor shown and n the one being moved, or 0 for a redraw of all keys. With n set, the
// user's level comes from the slider, as the outline cell keeps the old level until the mouse is
// released. The reference view reads the reference row whatever n is.
QString ZeruDezeriPanel::factorKeyText(int k, int n) const
{
    QString text;
    if (FactorButton->CheckedMenu == referenceView)
        text = hasReferenceData() ? ZeruDezeri::levelField(currentLevels(true), k) : QString();
    else
        text =
            n == 0 ? ZeruDezeri::levelField(currentLevels(false), k) : QString::number(FactorSlider->value());
    return text.isEmpty() ? QStringLiteral("0") : text;
}

void ZeruDezeriPanel::setFactorKey(int n)
{
    withTrail("OutlineWindow.setFactorKey", [&] {
        // n = 0 runs from 1 to factorCount, while n = 3 draws key 3 alone.
        const int first = n == 0 ? 1 : n;
        const int last = n == 0 ? ZeruDezeri::factorCount : n;
        const int w = factorKeys.front()->width();
        const int h = factorKeys.front()->height();
        for (int k = first; k <= last; ++k) {
            const QString text = factorKeyText(k, n);
            auto picture = std::make_shared<Picture>(std::max(w, 1), std::max(h, 1));
            Graphics& g = picture->graphics();
            g.ForeColor = getFactorColor(k);
            g.FillRect(0, 0, w, h);
            g.ForeColor = QColor(0, 0, 0);
            g.PenWidth = 1;
            g.DrawRect(0, 0, w, h);
            g.TextFont = Methods::ArialIndex >= 0 ? Methods::DisplayTextFont : QStringLiteral("System");
            g.TextSize = 9;
            g.DrawString(text, toInt32(w / 2.0 - g.StringWidth(text) / 2),
                         toInt32(h / 2.0 + g.TextAscent() / 2));
            picCanvas* key = factorKeys[size_t(k) - 1];
            key->setPic(std::move(picture));
            key->update();
        }
    });
}

void ZeruDezeriPanel::updateSlider()
{
    if (settingSlider)
        return;
    withTrail("OutlineWindow.updatingSlider", [&] {
        // Held up while setValue runs, so that FactorSlider_ValueChanged returns at once.
        // Otherwise a level read from a list would raise updatingSlider as a drag does, with no
        // mouse release to lower it.
        const FlagGuard setting(settingSlider, true);
        const int factor = chosenFactor();
        int level = 0;
        if (FactorButton->CheckedMenu == referenceView)
            level = hasReferenceData() ? ZeruDezeri::readLevel(currentLevels(true), factor) : 0;
        else
            level = ZeruDezeri::readLevel(currentLevels(false), factor);
        // A level from elsewhere beyond 0 to 10 puts the slider at the nearer end.
        FactorSlider->setValue(std::clamp(level, FactorSlider->minimum(), FactorSlider->maximum()));
    });
}

void ZeruDezeriPanel::FactorSlider_ValueChanged()
{
    if (settingSlider)
        return;
    const int factor = chosenFactor();
    if (factor > 0)
        factorButtons[size_t(factor) - 1]->setFocus();
    setFactorKey(factor);
    // Set before the graph is made: panelLines reads it to draw the slider's value in place of the
    // stored level.
    updatingSlider = true;
    generateFactorGraph();
    FactorSlider->setToolTip(QString::number(FactorSlider->value()));
}

void ZeruDezeriPanel::FactorSlider_MouseUp()
{
    withTrail("OutlineWindow.FactorSlider.MouseUp", [&] {
        updatingSlider = false;
        const int value = FactorSlider->value();
        if (value == FactorSlider->InitialValue)
            return;
        const int factor = chosenFactor();
        const int row = mWindow.OutlineList->ListIndex();
        if (factor == 0 || row < 0 || row >= mWindow.OutlineList->ListCount())
            return;
        // Called while the cell still has its old text; the setCell below makes the change. The
        // cell has the levels of all factors in one text, so withLevel gets the old text and
        // replaces one of them.
        mWindow.OutlineList->uModifyCell(row, ZeruDezeri::userLevelsColumn, ZeruDezeri::factorLabel(factor));
        const QString old = mWindow.OutlineList->Cell(row, ZeruDezeri::userLevelsColumn);
        mWindow.OutlineList->setCell(row, ZeruDezeri::userLevelsColumn,
                                     ZeruDezeri::withLevel(old, factor, QString::number(value)));
        Methods::ProjectModified = true;
        generateFactorGraph();
    });
}

void ZeruDezeriPanel::FactorButton_Open()
{
    const struct
    {
        const char* text;
        const char* alternate;
        int checkable;
    } menu[] = {{"Isolate Factor", "Show All Factors", 0},
                {"-", "", 0},
                {"User View", "", 1},
                {"Reference View", "", 1},
                {"Split View", "", 1},
                {"-", "", 0},
                {"Hide Step Marker", "Show Step Marker", 0},
                {"-", "", 0},
                {"Reset Factor", "", 0},
                {"Reset All Factors", "", 0}};
    FactorButton->resetMenu();
    for (const auto& row : menu)
        FactorButton->addMenu(QLatin1String(row.text), QLatin1String(row.alternate), row.checkable);
    // The button starts in the user view with the marker shown, which fits the first texts of the
    // menu: "Hide Step Marker" is offered while the marker is visible.
    FactorButton->setMenuValue(userView);
    FactorButton->CheckedMenu = userView;
    StepMarkerVisible = true;
}

void ZeruDezeriPanel::FactorButton_Action()
{
    withTrail("OutlineWindow.FactorButton.Action", [&] {
        const int factor = chosenFactor();
        switch (FactorButton->SelectedMenu) {
        case isolateRow:
            IsolateFactor = !IsolateFactor;
            // 2 picks the row's alternate text and 1 its first, so the menu names what the next
            // choice will do: "Show All Factors" while one is isolated.
            FactorButton->setMenuText(IsolateFactor ? 2 : 1);
            break;
        case stepMarkerRow:
            StepMarkerVisible = !StepMarkerVisible;
            FactorButton->setMenuText(StepMarkerVisible ? 1 : 2);
            break;
        case resetFactorRow:
            resetFactors(factor, ZeruDezeri::resetLabel(factor));
            break;
        case resetAllRow:
            resetFactors(0, QStringLiteral("Reset All Factors"));
            break;
        default:
            break;
        }
        updateSlider();
        if (FactorButton->SelectedMenu == referenceView)
            FactorSlider->setEnabled(false);
        // Tests CheckedMenu, not SelectedMenu: choosing another row, such as "Isolate Factor", in
        // the reference view must not make the slider usable there.
        if (FactorButton->CheckedMenu != referenceView && !FactorSlider->isEnabled())
            FactorSlider->setEnabled(true);
        setFactorKey(0);
        generateFactorGraph();
    });
}

// Factor 0 resets every factor, written in the form of a step without levels.
void ZeruDezeriPanel::resetFactors(int factor, const QString& undoText)
{
    // One call covers the whole column, made before the loop changes its first cell; the reset
    // goes through all rows of the outline, not just the selected one.
    mWindow.OutlineList->uModifyColumn(ZeruDezeri::userLevelsColumn, undoText);
    const int rows = mWindow.OutlineList->ListCount();
    for (int row = 0; row < rows; ++row) {
        const QString old = mWindow.OutlineList->Cell(row, ZeruDezeri::userLevelsColumn);
        mWindow.OutlineList->setCell(row, ZeruDezeri::userLevelsColumn,
                                     factor == 0 ? ZeruDezeri::emptyLevels
                                                 : ZeruDezeri::withLevel(old, factor, QStringLiteral("0")));
    }
    Methods::ProjectModified = true;
}

void ZeruDezeriPanel::Canvas1_Paint(QPainter& painter)
{
    const int w = std::max(Canvas1->width(), 1);
    const int h = std::max(Canvas1->height(), 1);
    auto picture = std::make_shared<Picture>(w, h);
    Graphics& g = picture->graphics();
    UtilityModule::DrawGradient(g, 0, h, QColor(80, 171, 233), QColor(0, 117, 215), QColor(15, 145, 224), 0,
                                0);
    g.ForeColor = QColor(0, 0, 0);
    g.DrawRect(0, 0, Canvas1->width(), Canvas1->height());
    const QString hint = QStringLiteral("Select a ZeruDezeri and drag the slider to set its Step Value");
    g.TextFont = Methods::DisplayTextFont;
    g.TextSize = Methods::DisplayTextSize;
    g.Bold = true;
    // A hint too wide for the canvas starts at 10: with width 300 and text 320 the centred start
    // would be 150 - 160 = -10.
    const int x = std::max(toInt32(w / 2.0 - g.StringWidth(hint) / 2), 10);
    const int y = toInt32(h / 2.0 + g.TextAscent() / 2 - 2);
    g.ForeColor = QColor(14, 48, 158);
    for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
        g.DrawString(hint, x + dx, y + dy);
    g.ForeColor = QColor(255, 255, 255);
    g.DrawString(hint, x, y);
    Canvas1->setPic(picture);
    painter.drawImage(0, 0, picture->image());
}

std::unique_ptr<LSLineGraph> ZeruDezeriPanel::panelGraph(bool reference, int width, int height,
                                                         int steps) const
{
    auto graph = createGraph(width, height, QStringLiteral("Steps"), QStringLiteral("Factor Level"));
    if (reference && !hasReferenceData()) {
        graph->setTitle(QStringLiteral("No Reference Data Available"));
        return graph;
    }
    const int factor = chosenFactor();
    const QString label = IsolateFactor ? ZeruDezeri::factorLabel(factor) : QStringLiteral("ZeruDezeri");
    const Listbox& list =
        reference ? static_cast<const Listbox&>(*mWindow.ReferenceList) : *mWindow.OutlineList;
    ZeruDezeri::addLines(*graph, list,
                         reference ? ZeruDezeri::referenceLevelsColumn : ZeruDezeri::userLevelsColumn,
                         panelLines(label, factor, reference));
    // steps is the caller's count and can be more than this list has, so that the two graphs of
    // the split view share one scale.
    graph->SetXRange(1, steps);
    graph->SetXMarks(steps);
    graph->setTitle(ZeruDezeri::graphTitle(label, reference ? mWindow.referencePanel().RefTitle
                                                            : ZeruDezeri::projectTitle()));
    graph->setStepLine(list.ListIndex(), StepMarkerVisible);
    return graph;
}

void ZeruDezeriPanel::generateFactorGraph()
{
    withTrail("OutlineWindow.generateFactorGraph", [&] {
        // A project read while the page is hidden would otherwise draw every step's graph for nobody.
        if (!FactorCanvas->isVisible()) {
            // Kept until factorGraph, which the paint handler calls, finds it and draws with the
            // values current by then, so many changes while hidden cost one drawing.
            mGraphOwed = true;
            return;
        }
        drawFactorGraph();
        FactorCanvas->update();
    });
}

// The pointer belongs to mFactorGraph and holds until the next drawFactorGraph replaces the
// picture. The paint handler tests it for null.
Picture* ZeruDezeriPanel::factorGraph()
{
    if (mGraphOwed)
        withTrail("OutlineWindow.generateFactorGraph", [&] { drawFactorGraph(); });
    return mFactorGraph.get();
}

void ZeruDezeriPanel::drawFactorGraph()
{
    mGraphOwed = false;
    const int w = FactorCanvas->width() > 0 ? FactorCanvas->width() : 1;
    const int h = FactorCanvas->height() > 0 ? FactorCanvas->height() : 1;
    const int userSteps = mWindow.OutlineList->ListCount();
    const int referenceSteps = hasReferenceData() ? mWindow.ReferenceList->ListCount() : 0;
    // A single graph covers the canvas with its opaque background: it is the picture itself.
    switch (FactorButton->CheckedMenu) {
    case userView:
        mFactorGraph = panelGraph(false, w, h, userSteps)->DrawGraph(w, h);
        break;
    case referenceView:
        mFactorGraph = panelGraph(true, w, h, referenceSteps)->DrawGraph(w, h);
        break;
    case splitView: {
        mFactorGraph = std::make_shared<Picture>(w, h);
        Graphics& target = mFactorGraph->graphics();
        const int half = std::max(h / 2, 1);
        // With 12 user and 20 reference steps both halves run from 1 to 20, so equal steps stand
        // under each other. Without reference data its count is 0 and the outline's own count is
        // used.
        const int steps = std::max(userSteps, referenceSteps);
        target.DrawPicture(*panelGraph(false, w, half, steps)->DrawGraph(w, half), 0, 0);
        target.DrawPicture(*panelGraph(true, w, half, steps)->DrawGraph(w, half), 0,
                           FactorCanvas->height() / 2);
        target.flush();
        break;
    }
    default:
        mFactorGraph = std::make_shared<Picture>(w, h);
        break;
    }
}

ZeruDezeri::LineRule ZeruDezeriPanel::panelLines(const QString& label, int factor, bool reference) const
{
    ZeruDezeri::LineRule rule;
    rule.label = label;
    for (int i = 1; i <= ZeruDezeri::factorCount; ++i) {
        // With factor 3 isolated the pairs are (3, 0), (3, 0), (3, 3), then (3, 0) to the end;
        // otherwise (1, 1), (2, 2) and so on. Both ways there are factorCount pairs.
        if (IsolateFactor)
            rule.lines.emplace_back(factor, i == factor ? i : 0);
        else
            rule.lines.emplace_back(i, i);
    }
    const Listbox& list =
        reference ? static_cast<const Listbox&>(*mWindow.ReferenceList) : *mWindow.OutlineList;
    const int rows = list.ListCount();
    const int selected = list.ListIndex();
    const bool dragging = updatingSlider && !reference;
    // Marks the chosen factor's point on the selected row during a drag. A list of one row gets a
    // mark too when no drag is on, since a single point has no line to show it.
    rule.node = [=, this](int i, int row) {
        return i == factor && ((rows == 1 && !updatingSlider) || (dragging && row == selected));
    };
    if (dragging) {
        const int value = FactorSlider->value();
        // Lets the graph follow the slider before the cell is written: with factor 2, row 5 and
        // the slider at 7, only (2, 5) gives 7 and the rest give nullopt. It is left unset without
        // a drag, and for the reference list.
        rule.level = [=](int i, int row) -> std::optional<int> {
            return i == factor && row == selected ? std::optional<int>(value) : std::nullopt;
        };
    }
    return rule;
}

void ZeruDezeriPanel::exportZeruDezeri(ExportJob& run)
{
    // Passes refAvailable, not hasReferenceData, so the flag handed on does not depend on a row
    // being selected in the reference list.
    ExportModule::exportZeruDezeri(run, {*mWindow.OutlineList, *mWindow.ReferenceList,
                                         mWindow.referencePanel().RefTitle, Methods::refAvailable});
}

void ZeruDezeriPanel::install()
{
    // A slider without focus gets no key presses, which would change the value with no mouse
    // release to store it.
    FactorSlider->setFocusPolicy(Qt::NoFocus);
    FactorSlider->installEventFilter(new WheelBlocker(FactorSlider));
    connect(&ControlEvents::of(FactorSlider), &ControlEvents::MouseEnter, this,
            [this] { FactorSlider->setToolTip(QString::number(FactorSlider->value())); });
    connect(FactorSlider, &CustomSlider::ValueChanged, this, &ZeruDezeriPanel::FactorSlider_ValueChanged);
    connect(FactorSlider, &CustomSlider::MouseUp, this, &ZeruDezeriPanel::FactorSlider_MouseUp);
    // A factor's Action runs when its button comes on, by a click, the Tab key or a reset.
    for (QRadioButton* button : factorButtons) {
        // toggled also fires for the button going off; ignoring that gives one refresh for a
        // change of factor.
        connect(button, &QRadioButton::toggled, this, FailureBoundary::slot([this](bool on) {
                    if (!on)
                        return;
                    updateSlider();
                    generateFactorGraph();
                }));
    }
    connect(Canvas1, &picCanvas::Paint, this, &ZeruDezeriPanel::Canvas1_Paint);
    connect(FactorButton, &CustomBevelButton::Open, this, &ZeruDezeriPanel::FactorButton_Open);
    connect(FactorButton, &CustomBevelButton::Action, this, &ZeruDezeriPanel::FactorButton_Action);
    connect(FactorCanvas, &Canvas::Open, this, &ZeruDezeriPanel::generateFactorGraph);
    connect(FactorCanvas, &Canvas::Paint, this, [this](QPainter& g) {
        if (Picture* graph = factorGraph())
            g.drawImage(0, 0, graph->image());
    });
}
