/*
 * Works the page on which every step has thirteen factor levels, kept as one colon-separated text
 * in a list cell. The slider changes one factor of the current step: moves are only shown, and the
 * release writes the cell and adds one undo action. Menu rows choose between the user's outline,
 * the reference outline and both, or reset levels across all steps. Graphs and key texts are made
 * from the same cells, with the moving slider's value put in. A last test covers the list of the
 * power view and its menu.
 */
#include "ShellFixture.h"

#include "app/MenuBar1.h"
#include "app/MethodsOutlineState.h"
#include "controls/CustomBevelButton.h"
#include "controls/CustomSlider.h"
#include "mainwindow/powerview/PowerViewMenu.h"
#include "output/LSLineGraph.h"
#include "output/ZeruDezeri.h"
#include "platform/Canvas.h"
#include "platform/FlagGuard.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"
#include "undo/UndoableListbox.h"

#include <QMenu>

#include <QRadioButton>
#include <QWheelEvent>

#include <random>

namespace {

// Column of the outline list that holds the levels. The reference list keeps them in a column with
// its own constant.
constexpr int levels = ZeruDezeri::userLevelsColumn;

TEST(ZeruDezeriLevels, BothFormsAndShortTextsReadAlike)
{
    // Factors count from 1. The field is returned as stored, while the level is its whole-number
    // part: "4.9" reads as 4, "x" as 0, and a missing field as an empty text and 0. A colon at the
    // end makes no difference.
    const struct
    {
        const char* text;
        int factor;
        int level;
        const char* field;
    } cases[] = {
        {"0:0:0:0:0:0:0:0:0:0:0:0:0", 13, 0, "0"},
        {"10:0:7:0:0:0:0:0:0:0:0:0:0:", 1, 10, "10"},
        {"10:0:7:0:0:0:0:0:0:0:0:0:0:", 3, 7, "7"},
        {"", 5, 0, ""},
        {"4:5", 2, 5, "5"},
        {"4:5", 3, 0, ""},
        {"4.9:x", 1, 4, "4.9"},
        {"4.9:x", 2, 0, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZeruDezeri::readLevel(QLatin1String(c.text), c.factor), c.level);
        EXPECT_EQ(ZeruDezeri::levelField(QLatin1String(c.text), c.factor), QLatin1String(c.field));
    }
    // Writing one field produces the form with a colon after each of the thirteen fields.
    EXPECT_EQ(ZeruDezeri::withLevel(ZeruDezeri::emptyLevels, 3, QStringLiteral("7")),
              QStringLiteral("0:0:7:0:0:0:0:0:0:0:0:0:0:"));
    // Fields that were missing are added empty, not as zeros.
    EXPECT_EQ(ZeruDezeri::withLevel(QString(), 1, QStringLiteral("4")), QStringLiteral("4:::::::::::::"));
    EXPECT_EQ(ZeruDezeri::factorColor(0), QColor(0, 0, 0));
    EXPECT_EQ(ZeruDezeri::factorColor(14), QColor(0, 0, 0));
}

TEST(ZeruDezeriLevels, EachFactorHasItsOwnColour)
{
    // Action, Comedy, Conflict, Fantasy, Gore, Mystery, Passion, Romance, Scare, Shock, Tearjerk, Tension,
    // Twist.
    const QColor colours[] = {{130, 192, 255}, {255, 90, 90}, {255, 154, 53},  {179, 218, 173},
                              {210, 152, 128}, {230, 0, 115}, {134, 234, 232}, {255, 176, 216},
                              {154, 153, 244}, {0, 230, 0},   {153, 153, 153}, {225, 191, 111},
                              {255, 255, 66}};
    // The table starts at 0 and factors at 1. The same number gives a factor's place in the stored
    // text, its button and its graph line, each of the latter two one lower.
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(ZeruDezeri::factorColor(n), colours[n - 1]) << "factor " << n;
    for (const int outside : {-1, 0, 14})
        EXPECT_EQ(ZeruDezeri::factorColor(outside), QColor(0, 0, 0)) << "factor " << outside;
}

// Opens the page for each test and offers helpers that act as a user would: choosing a factor,
// dragging the slider and picking a menu row.
class ZeruDezeriPage : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        window->zeruDezeriPanel().FactorButton_Open();
        // An empty title makes the graphs speak of an "Untitled Project". Title and refAvailable
        // are shared by the whole program, so they are set here and not taken from an earlier
        // test.
        Methods::ProjectTitle.clear();
        Methods::refAvailable = false;
    }

    void TearDown() override
    {
        Methods::refAvailable = false;
        ShellFixture::TearDown();
    }

    void setSteps(const QStringList& stepLevels, int current)
    {
        // The flag is held while code replaces the rows and sets the current step. Tests that read
        // the slider afterwards bring it up to date with choose, pick or updateSlider.
        const FlagGuard byCode(Methods::ProcessingData, true);
        window->OutlineList->DeleteAllRows();
        for (int row = 0; row < stepLevels.size(); ++row) {
            window->OutlineList->AddRow(QString::number(row + 1) + QLatin1Char('.'));
            window->OutlineList->setCell(row, levels, stepLevels[row]);
        }
        window->OutlineList->setListIndex(current);
    }

    void setReference(const QStringList& stepLevels)
    {
        window->ReferenceList->DeleteAllRows();
        for (int row = 0; row < stepLevels.size(); ++row) {
            window->ReferenceList->AddRow(QString::number(row + 1) + QLatin1Char('.'));
            window->ReferenceList->setCell(row, ZeruDezeri::referenceLevelsColumn, stepLevels[row]);
        }
        // An empty list has no row 0 to select, hence -1.
        window->ReferenceList->setListIndex(stepLevels.isEmpty() ? -1 : 0);
    }

    // The factor must be 1 to 13; 0 would wrap round in the unsigned subtraction to an index far
    // outside the buttons.
    void choose(int factor) { window->zeruDezeriPanel().factorButtons[size_t(factor) - 1]->setChecked(true); }

    // A press, moves through the values, and the release.
    void drag(std::initializer_list<int> values)
    {
        CustomSlider& slider = *window->zeruDezeriPanel().FactorSlider;
        // The release compares the slider with the value it had at the press. Without this line an
        // earlier drag's starting value would decide whether anything is stored.
        slider.InitialValue = slider.value();
        for (const int value : values)
            slider.setValue(value);
        // The signal is sent by hand because no real mouse is involved, and it is the step that
        // stores the value.
        Q_EMIT slider.MouseUp(0, 0, true);
    }

    void pick(int row)
    {
        window->zeruDezeriPanel().FactorButton->SelectedMenu = row;
        // Rows 2 to 4 are views and carry a check mark, which must be set before the action runs.
        // Rows 8 and 9 are the resets and leave the checked view as it is.
        if (row >= 2 && row <= 4) {
            window->zeruDezeriPanel().FactorButton->CheckedMenu = row;
            window->zeruDezeriPanel().FactorButton->setMenuValue(row);
        }
        window->zeruDezeriPanel().FactorButton_Action();
    }

    QStringList menuTexts() const
    {
        QStringList texts;
        // The oldest action comes first.
        for (const auto& action : window->uMgr->actions)
            texts << action->menuText;
        return texts;
    }

    QString stored(int row) const { return window->OutlineList->Cell(row, levels); }
};

TEST_F(ZeruDezeriPage, ADragStoresOnceAtReleaseAndUndoes)
{
    setSteps({ZeruDezeri::emptyLevels, QStringLiteral("0:3:0:0:0:0:0:0:0:0:0:0:0"), ZeruDezeri::emptyLevels},
             1);
    choose(2);
    EXPECT_EQ(window->zeruDezeriPanel().FactorSlider->value(), 3);
    CustomSlider& slider = *window->zeruDezeriPanel().FactorSlider;
    slider.InitialValue = 3;
    slider.setValue(5);
    slider.setValue(7);
    EXPECT_EQ(stored(1), QStringLiteral("0:3:0:0:0:0:0:0:0:0:0:0:0")) << "nothing written while dragging";
    // Between press and release the panel counts as being dragged, and the factor's key already
    // shows 7 while the cell still says 3.
    EXPECT_TRUE(window->zeruDezeriPanel().updatingSlider);
    EXPECT_EQ(window->zeruDezeriPanel().factorKeyText(2, 2), QStringLiteral("7"));
    Q_EMIT slider.MouseUp(0, 0, true);
    EXPECT_FALSE(window->zeruDezeriPanel().updatingSlider);
    // The write adds a closing colon that the old text lacked. Undo must bring back the old text
    // exactly, not just the same levels.
    EXPECT_EQ(stored(1), QStringLiteral("0:7:0:0:0:0:0:0:0:0:0:0:0:"));
    // Two moves and one release make a single action, named after the factor.
    EXPECT_EQ(menuTexts(), QStringList{QStringLiteral("Comedy Factor")});
    EXPECT_TRUE(Methods::ProjectModified);

    window->uMgr->Undo();
    EXPECT_EQ(stored(1), QStringLiteral("0:3:0:0:0:0:0:0:0:0:0:0:0"));
    EXPECT_EQ(window->zeruDezeriPanel().FactorSlider->value(), 3);
}

TEST_F(ZeruDezeriPage, ADragBackOrAWheelStoresNothingAndATrackClickStores)
{
    setSteps({QStringLiteral("2:0:0:0:0:0:0:0:0:0:0:0:0")}, 0);
    window->updateSlider();
    // The slider passes 3 and 4 but is released at its starting value 2, so there is no cell
    // write, no undo action and no modified project.
    drag({3, 4, 2});
    EXPECT_EQ(stored(0), QStringLiteral("2:0:0:0:0:0:0:0:0:0:0:0:0"));
    EXPECT_TRUE(menuTexts().isEmpty());
    EXPECT_FALSE(Methods::ProjectModified);

    // One notch of the wheel upwards must leave the slider at 2; a change by wheel would have no
    // release to store it.
    QWheelEvent wheel(QPointF(5, 5), window->zeruDezeriPanel().FactorSlider->mapToGlobal(QPointF(5, 5)),
                      QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window->zeruDezeriPanel().FactorSlider, &wheel);
    EXPECT_EQ(window->zeruDezeriPanel().FactorSlider->value(), 2);

    // A click on the track is one jump followed by a release, which is enough to store.
    drag({3});
    EXPECT_EQ(stored(0), QStringLiteral("3:0:0:0:0:0:0:0:0:0:0:0:0:"));
}

TEST_F(ZeruDezeriPage, ResetsWriteTheirFormsAsOneUndoEach)
{
    // The second step has just two fields, to show what a reset does to a short text.
    setSteps({QStringLiteral("3:5:1:0:0:0:0:0:0:0:0:0:0"), QStringLiteral("1:2")}, 0);
    choose(2);
    pick(8);
    EXPECT_EQ(stored(0), QStringLiteral("3:0:1:0:0:0:0:0:0:0:0:0:0:"));
    // The reset reaches steps other than the current one. The second field becomes 0 and the
    // eleven missing ones are added empty, so thirteen colons result.
    EXPECT_EQ(stored(1), QStringLiteral("1:0:") + QString(11, QLatin1Char(':')));
    pick(9);
    EXPECT_EQ(stored(0), ZeruDezeri::emptyLevels);
    EXPECT_EQ(menuTexts(),
              QStringList({QStringLiteral("Reset Comedy Factor"), QStringLiteral("Reset All Factors")}));
    // Each reset is a single action across all rows, so two undos bring back both texts, the short
    // one included.
    window->uMgr->Undo();
    window->uMgr->Undo();
    EXPECT_EQ(stored(0), QStringLiteral("3:5:1:0:0:0:0:0:0:0:0:0:0"));
    EXPECT_EQ(stored(1), QStringLiteral("1:2"));

    Methods::ProjectModified = false;
    pick(9);
    EXPECT_TRUE(Methods::ProjectModified) << "also when nothing changed";
}

TEST_F(ZeruDezeriPage, TheSliderIsDisabledExactlyWhileTheReferenceViewIsChecked)
{
    setSteps({QStringLiteral("6")}, 0);
    // The step has level 6, but the reference view shows the reference outline's level, and
    // without one that is 0.
    pick(3);
    EXPECT_FALSE(window->zeruDezeriPanel().FactorSlider->isEnabled());
    EXPECT_EQ(window->zeruDezeriPanel().FactorSlider->value(), 0) << "no reference outline";
    // A reset acts on the user's outline even while the reference is shown. Its effect appears
    // after the change to row 4, where the slider is enabled and reads 0 instead of 6.
    pick(8);
    EXPECT_FALSE(window->zeruDezeriPanel().FactorSlider->isEnabled());
    pick(4);
    EXPECT_TRUE(window->zeruDezeriPanel().FactorSlider->isEnabled());
    EXPECT_EQ(window->zeruDezeriPanel().FactorSlider->value(), 0) << "the reset stood";

    // An empty reference list under refAvailable reads as no reference at all.
    Methods::refAvailable = true;
    // Availability alone is not enough: with no rows the slider, the key and the graph title must
    // behave as if there were no reference.
    setReference({});
    pick(3);
    EXPECT_EQ(window->zeruDezeriPanel().FactorSlider->value(), 0);
    EXPECT_EQ(window->zeruDezeriPanel().factorKeyText(1, 0), QStringLiteral("0"));
    EXPECT_EQ(window->zeruDezeriPanel().panelGraph(true, 400, 300, 0)->GetTitle(),
              QStringLiteral("No Reference Data Available"));
    // The reference view is still checked, so updating the slider is enough: factor 1 reads 9 and
    // the key of factor 2 reads 4.
    setReference({QStringLiteral("9:4")});
    window->updateSlider();
    EXPECT_EQ(window->zeruDezeriPanel().FactorSlider->value(), 9);
    EXPECT_EQ(window->zeruDezeriPanel().factorKeyText(2, 0), QStringLiteral("4"));
}

TEST_F(ZeruDezeriPage, KeysShowTheStoredFieldOrZero)
{
    setSteps({QStringLiteral("0:3:10:0:0:0:0:0:0:0:0:0:7:"), QStringLiteral("4:5")}, 0);
    const auto keys = [&] {
        QStringList texts;
        for (int k = 1; k <= 13; ++k)
            texts << window->zeruDezeriPanel().factorKeyText(k, 0);
        return texts.join(QLatin1Char(' '));
    };
    EXPECT_EQ(keys(), QStringLiteral("0 3 10 0 0 0 0 0 0 0 0 0 7"));
    window->OutlineList->setListIndex(1);
    // The keys follow the current step at the time they are asked for. The eleven fields that
    // "4:5" lacks show as 0, although levelField would give an empty text.
    EXPECT_EQ(keys(), QStringLiteral("4 5 0 0 0 0 0 0 0 0 0 0 0"));
}

TEST_F(ZeruDezeriPage, ThePanelGraphDrawsOneLinePerFactorAndIsolatesTheChosenOne)
{
    // Fills up to thirteen fields after the two levels written out for each step.
    const QString zero = QStringLiteral(":0:0:0:0:0:0:0:0:0:0:0");
    setSteps({QStringLiteral("0:2") + zero, QStringLiteral("0:5") + zero, QStringLiteral("0:8") + zero}, 1);
    choose(2);
    // The first argument asks for the reference outline when true; then come width, height and the
    // number of steps on the axis.
    auto graph = window->zeruDezeriPanel().panelGraph(false, 400, 300, 3);
    ASSERT_EQ(graph->lines().size(), 13u);
    EXPECT_EQ(graph->GetTitle(), QStringLiteral("ZeruDezeri Graph for Untitled Project"));
    const auto& comedy = graph->lines()[1]->points();
    ASSERT_EQ(comedy.size(), 3u);
    EXPECT_EQ(comedy[2].x, 3);
    EXPECT_EQ(comedy[2].y, 8);
    // Step 2 is current and the factor chosen, but its point gets no node while the slider is at
    // rest.
    EXPECT_FALSE(comedy[1].showNode);
    EXPECT_EQ(graph->lines()[1]->GetColor(), ZeruDezeri::factorColor(2));

    window->zeruDezeriPanel().IsolateFactor = true;
    graph = window->zeruDezeriPanel().panelGraph(false, 400, 300, 3);
    EXPECT_EQ(graph->GetTitle(), QStringLiteral("Comedy Factor Graph for Untitled Project"));
    // Isolating keeps all thirteen lines and leaves twelve without points. Each line takes the
    // chosen factor's colour.
    for (size_t i = 0; i < 13; ++i) {
        EXPECT_EQ(graph->lines()[i]->points().empty(), i != 1);
        EXPECT_EQ(graph->lines()[i]->GetColor(), ZeruDezeri::factorColor(2));
    }
    window->zeruDezeriPanel().IsolateFactor = false;

    // While the slider moves, the current step's point takes its value and a node.
    window->zeruDezeriPanel().FactorSlider->InitialValue = 5;
    // No release follows, so the cell keeps 5 and the 9 in the graph can only come from the
    // slider.
    window->zeruDezeriPanel().FactorSlider->setValue(9);
    graph = window->zeruDezeriPanel().panelGraph(false, 400, 300, 3);
    EXPECT_EQ(graph->lines()[1]->points()[1].y, 9);
    EXPECT_TRUE(graph->lines()[1]->points()[1].showNode);
    EXPECT_FALSE(graph->lines()[0]->points()[1].showNode);

    setSteps({QStringLiteral("0:12")}, 0);
    // The drag above was not released, so its state is ended by hand; otherwise the slider's value
    // could replace the stored 12.
    window->zeruDezeriPanel().updatingSlider = false;
    graph = window->zeruDezeriPanel().panelGraph(false, 400, 300, 1);
    EXPECT_TRUE(graph->lines()[1]->points()[0].showNode) << "one step shows its chosen point";
    // The vertical axis has to reach the highest stored level, here 12.
    EXPECT_EQ(graph->frame().yMax, 12);
}

TEST_F(ZeruDezeriPage, TheSplitViewSharesOneStepRangeOverTwoHalves)
{
    // Twelve steps against twenty: both halves must use the longer range so that equal steps stand
    // above each other.
    QStringList user(12, ZeruDezeri::emptyLevels);
    QStringList reference(20, ZeruDezeri::emptyLevels);
    setSteps(user, 0);
    Methods::refAvailable = true;
    setReference(reference);
    // The height is odd on purpose for the rows checked below: 339 / 2 is 169 in whole numbers,
    // which is where the lower half starts.
    window->zeruDezeriPanel().FactorCanvas->resize(403, 339);
    pick(4);
    ASSERT_TRUE(window->zeruDezeriPanel().factorGraph());
    EXPECT_EQ(window->zeruDezeriPanel().factorGraph()->Height(), 339);
    const QImage image = window->zeruDezeriPanel().factorGraph()->image();
    // The lower half's 24-pixel title band runs from row 169 to row 192.
    const QColor band(100, 100, 100);
    // Rows on either side of the band must have another colour, so a half that is shifted or a
    // band of another height is noticed.
    EXPECT_NE(image.pixelColor(200, 167), band);
    EXPECT_EQ(image.pixelColor(200, 192), band);
    EXPECT_NE(image.pixelColor(200, 193), band);
    EXPECT_EQ(window->zeruDezeriPanel().panelGraph(false, 403, 169, 20)->frame().xMax, 20);
}

// A graph asked for while its page is hidden is drawn when the canvas is painted, from the steps and the
// canvas as they are then: what it shows is the graph drawn at once for them.
TEST_F(ZeruDezeriPage, AGraphOwedWhileHiddenIsTheCurrentOneWhenPainted)
{
    ZeruDezeriPanel& panel = window->zeruDezeriPanel();
    // The rest depends on the canvas being hidden, so this is made certain first.
    ASSERT_FALSE(panel.FactorCanvas->isVisible());
    setSteps({QStringLiteral("3:0:0"), QStringLiteral("9:0:0")}, 0);
    // This first request is made for two steps and the old size. Steps, current row and canvas
    // then change, and a picture kept from here would not match.
    panel.generateFactorGraph();
    setSteps({QStringLiteral("1:5:0"), QStringLiteral("7:2:0"), QStringLiteral("10:10:0")}, 2);
    panel.FactorCanvas->resize(420, 210);
    panel.generateFactorGraph();
    // Grabbing paints the canvas although it is hidden, and that painting draws the graph that is
    // owed.
    const QImage painted = panel.FactorCanvas->grab().toImage();
    const int w = panel.FactorCanvas->width();
    const int h = panel.FactorCanvas->height();
    const QImage atOnce = panel.panelGraph(false, w, h, 3)->DrawGraph(w, h)->image();
    // The grabbed picture may use another pixel format, and images of different formats do not
    // compare as equal.
    EXPECT_EQ(painted.convertToFormat(atOnce.format()), atOnce);
    EXPECT_EQ(panel.factorGraph()->image(), atOnce);
}

TEST_F(ZeruDezeriPage, RandomDragsAndResetsUndoToTheSameColumn)
{
    // The fixed seed gives the same sequence of actions on every run, so a failure can be
    // repeated.
    std::mt19937 random(38);
    QStringList start;
    // Short and full texts alternate, so undo has to restore the form of the text as well as its
    // levels.
    for (int row = 0; row < 5; ++row)
        start << (row % 2 ? QStringLiteral("1:2:3") : ZeruDezeri::emptyLevels);
    setSteps(start, 0);
    int actions = 0;
    for (int step = 0; step < 40; ++step) {
        window->OutlineList->setListIndex(int(random() % 5));
        choose(int(random() % 13) + 1);
        // About one action in four is a reset, and a reset is counted even when the levels were
        // zero already.
        if (random() % 4 == 0) {
            pick(random() % 2 ? 8 : 9);
            ++actions;
        } else {
            // The slider already shows the chosen step and factor here. It must be read before the
            // drag, because a drag that ends on the same value adds no action and must not be
            // counted.
            const int before = window->zeruDezeriPanel().FactorSlider->value();
            const int target = int(random() % 11);
            drag({target});
            actions += target != before;
        }
    }
    // As many undos as counted actions must lead back to the first texts; a miscount would leave
    // steps half restored.
    for (int i = 0; i < actions; ++i)
        window->uMgr->Undo();
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(stored(row), start[row]) << row;
}

} // namespace

namespace {

using PowerViewPage = ShellFixture;

TEST_F(PowerViewPage, TheStepsFillTheListAndTheMenuSwitchesItsView)
{
    {
        const FlagGuard byCode(Methods::ProcessingData, true);
        window->OutlineList->DeleteAllRows();
        for (int row = 0; row < 3; ++row) {
            window->OutlineList->AddRow(QString::number(row + 1) + QLatin1Char('.'));
            // Column 3 is the content, which the power view is expected to show as the first cell
            // of its rows.
            window->OutlineList->setCell(row, 3, QStringLiteral("Content ") + QString::number(row));
        }
        window->OutlineList->setListIndex(2);
    }
    Methods::PVUserView = true;
    window->powerViewPanel().loadPowerView();
    ListCanvas& list = *window->powerViewPanel().PVCanvas;
    // The row count is asserted because rows are indexed right after it.
    ASSERT_EQ(list.parentListCount, 3);
    EXPECT_EQ(list.rows[1].cells.value(0), QStringLiteral("Content 1"));
    EXPECT_EQ(list.ListIndex, 2);

    PowerViewMenu::createPVMenu(*window);
    QMenu* menu = App::instance().menuBar().findMenu(QStringLiteral("PowerViewMenu"));
    ASSERT_NE(menu, nullptr);
    // One step is opened before the view changes, to show that the change does not close it.
    list.expandRow(0, false);
    for (QAction* item : menu->actions())
        if (item->text() == QLatin1String("Notes View"))
            item->trigger();
    QCoreApplication::processEvents(); // menu commands run once the menu has closed
    // The command has run only after the events are processed; checked right after the trigger,
    // the view could still be the old one.
    EXPECT_EQ(list.viewIndex, 2);
    EXPECT_TRUE(list.rows[0].expanded) << "the open steps stay open";
    // Closing must take the menu out of the menu bar again, so that looking it up by name finds
    // nothing.
    PowerViewMenu::closePVMenu();
    EXPECT_EQ(App::instance().menuBar().findMenu(QStringLiteral("PowerViewMenu")), nullptr);
}

} // namespace
