#include "WriterSession.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Mnemonics.h"
#include "undo/UndoableListbox.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>

namespace {

// A writer working on the sample project, in the program as it is installed with what the build ships.
class SampleSession : public WriterSession
{
protected:
    bool usesBuiltResources() const override { return true; }
    void openSample()
    {
        choose(QStringLiteral("HelpSampleProject"));
        settle();
        ASSERT_EQ(windowTitle(), QStringLiteral("Storyloom - Sample Project.slp"));
    }

    // The PowerView menu's items carry their captions only.
    void choosePowerView(const QString& caption)
    {
        QMenu* menu = nullptr;
        for (QAction* title : App::instance().menuBar().actions())
            if (title->menu() && title->menu()->objectName() == QLatin1String("PowerViewMenu"))
                menu = title->menu();
        ASSERT_NE(menu, nullptr) << "no PowerView menu in the menu bar";
        Q_EMIT menu->aboutToShow();
        for (QAction* item : menu->actions())
            if (Mnemonics::shownText(item->text()) == caption) {
                ASSERT_TRUE(item->isEnabled()) << caption.toStdString();
                item->trigger();
                settle();
                return;
            }
        ADD_FAILURE() << "the PowerView menu has no item " << caption.toStdString();
    }
};

#define SAMPLE_SCENARIO(suite, name) WRITER_SCENARIO_OF(SampleSession, suite, name)

int lightness(const QImage& image, QPoint at)
{
    return QColor(image.pixel(at)).lightness();
}

} // namespace

SAMPLE_SCENARIO(Commands, pasteAsScriptPutsTheClipboardIntoTheScriptAsScreenplay)
{
    openSample();
    showPage(OutlinePages::script);
    CanvasField& script = *window().scriptPage().ScriptField;
    const QString before = script.Text();
    clickToEnd(script);
    QApplication::clipboard()->setText(QStringLiteral("water"));
    ASSERT_TRUE(choose(QStringLiteral("EditPasteAsScript")));
    settle();
    EXPECT_EQ(script.Text(), QString(before + QStringLiteral("\rwater")));
    EXPECT_EQ(itemText(QStringLiteral("EditUndo")), QStringLiteral("Undo Paste"));
}

// The library's reference outlines carry a structure of three sections: each section's Start cell is
// filled with its colour and each step's row of the PowerView list with its section's colour, light
// enough for the black text on it to be read.
SAMPLE_SCENARIO(Commands, aReferenceOutlinesStructureIsDrawnInItsSectionsColours)
{
    openSample();
    showPage(OutlinePages::powerView);
    choosePowerView(QStringLiteral("Reference Outline"));
    OutlineWindow& w = window();
    UndoableListbox& sections = *w.PVListbox;
    ASSERT_EQ(sections.ListCount(), 3);
    const QImage list = sections.viewport()->grab().toImage();
    const QImage steps = w.powerViewPanel().PVCanvas->grab().toImage();
    const QColor colours[] = {{255, 198, 140}, {189, 225, 255}, {230, 202, 255}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const QRect start = sections.visualItemRect(sections.topLevelItem(row));
        const int startX = sections.header()->sectionPosition(1) + 2;
        EXPECT_EQ(QColor(list.pixel(startX, start.center().y())), colours[row]);
    }
    // The right end of the first step's row lies beyond its text.
    EXPECT_GT(lightness(steps, QPoint(steps.width() - 4, 6)), 160);
}

// The sample's first task is open and its second done: a click in a box ticks the one and unticks the
// other, each an undoable change of its own.
SAMPLE_SCENARIO(Commands, aClickInATasksBoxTicksItAndUnticksADoneOne)
{
    openSample();
    showPage(OutlinePages::storyTasks);
    UndoableListbox& tasks = *window().STList;
    ASSERT_EQ(tasks.ListCount(), 2);
    ASSERT_FALSE(tasks.CellCheck(0, 0));
    ASSERT_TRUE(tasks.CellCheck(1, 0));
    tickRow(tasks, 0);
    EXPECT_TRUE(tasks.CellCheck(0, 0));
    EXPECT_EQ(itemText(QStringLiteral("EditUndo")), QStringLiteral("Undo Check Story Task"));
    tickRow(tasks, 1);
    EXPECT_FALSE(tasks.CellCheck(1, 0));
    EXPECT_EQ(itemText(QStringLiteral("EditUndo")), QStringLiteral("Undo Uncheck Story Task"));
    undo();
    EXPECT_TRUE(tasks.CellCheck(1, 0));
}

// A new project's cover page keeps its placeholders; the sample's has its title and author typed in.
SAMPLE_SCENARIO(Commands, theSamplesTitlePageShowsItsTitleAndAuthor)
{
    openSample();
    ASSERT_TRUE(choose(QStringLiteral("OptionsTitlePage")));
    settle();
    OutlineWindow& w = window();
    EXPECT_EQ(w.TabsPanel->currentIndex(), OutlinePages::titlePage);
    const QStringList lines = w.titlePagePanel().TPField->Text().split(QLatin1Char('\r'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.mid(0, 3), QStringList({QStringLiteral("The Last Ferry"), QStringLiteral("by"),
                                            QStringLiteral("Storyloom")}));
    EXPECT_TRUE(lines.contains(QStringLiteral("DRAFT #")));
}

// The console's step colour button drops its menu down; its first entry colours the selected step.
SAMPLE_SCENARIO(Commands, theStepColourButtonsMenuHighlightsTheStep)
{
    openSample();
    OutlineWindow& w = window();
    clickButton(*w.bottomToolbar, QStringLiteral("forward"));
    ASSERT_EQ(w.OutlineList->ListIndex(), 1);
    ASSERT_TRUE(w.OutlineList->Cell(1, 5).isEmpty());
    clickButton(*w.bottomToolbar, QStringLiteral("highlight"));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no menu dropped down";
    ASSERT_EQ(menu->actions().value(0)->text(), QStringLiteral("Set Highlight"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().value(0)).center());
    settle();
    EXPECT_EQ(w.OutlineList->Cell(1, 5), QStringLiteral("253227192"));
    EXPECT_EQ(itemText(QStringLiteral("EditUndo")), QStringLiteral("Undo Step Highlight"));
}

// First, Last and Delete Step on the console act on the step list.
SAMPLE_SCENARIO(Commands, theConsoleGoesToTheLastStepAndDeletesTheSelectedOne)
{
    openSample();
    OutlineWindow& w = window();
    clickButton(*w.bottomToolbar, QStringLiteral("forward"));
    clickButton(*w.bottomToolbar, QStringLiteral("end"));
    EXPECT_EQ(w.OutlineList->ListIndex(), 4);
    clickButton(*w.bottomToolbar, QStringLiteral("home"));
    EXPECT_EQ(w.OutlineList->ListIndex(), 0);
    clickButton(*w.bottomToolbar, QStringLiteral("delete"));
    EXPECT_EQ(w.OutlineList->ListCount(), 4);
    EXPECT_EQ(w.OutlineList->Cell(0, 1), QStringLiteral("A Passenger Too Many"));
    EXPECT_EQ(itemText(QStringLiteral("EditUndo")), QStringLiteral("Undo Delete Step"));
}

// Every other menu's opening runs the menu bar's enabling pass; the PowerView menu's items stay usable.
SAMPLE_SCENARIO(Commands, thePowerViewMenuWorksAfterAnotherMenuOpened)
{
    openSample();
    showPage(OutlinePages::powerView);
    ASSERT_TRUE(itemEnabled(QStringLiteral("EditCopyStep")));
    choosePowerView(QStringLiteral("Reference Outline"));
    EXPECT_EQ(window().PVListbox->ListCount(), 3);
    choosePowerView(QStringLiteral("User Outline"));
    EXPECT_EQ(window().PVListbox->ListCount(), 0);
}
