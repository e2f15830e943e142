#include "WriterSession.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Methods.h"
#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/powerview/SmartSearch.h"
#include "platform/Mnemonics.h"

#include <QMenu>
#include <QStackedWidget>

namespace {

// The PowerView menu's results item as the writer finds it once the menu opened.
QAction& resultsItem()
{
    QMenu* menu = App::instance().menuBar().findChild<QMenu*>(QStringLiteral("PowerViewMenu"));
    EXPECT_NE(menu, nullptr) << "no PowerView menu";
    Q_EMIT menu->aboutToShow();
    return *menu->actions().at(18);
}

void chooseResultsItem()
{
    resultsItem().trigger();
    QCoreApplication::sendPostedEvents();
}

} // namespace

// After a SmartSearch that found steps, Hide SmartSearch Results takes the markers away and Show
// SmartSearch Results brings the same results back.
WRITER_SCENARIO(PowerViewResults, showingTheResultsAgainShowsTheFoundSteps)
{
    OutlineWindow& w = window();
    clickToEnd(*w.stepFields().TitleField);
    type(QStringLiteral("Harbour lights"));
    SmartSearch::smartSearch(w, QStringLiteral("Harbour"), false, false, QStringLiteral("Outline"), true,
                             QStringLiteral("Menu"));
    settle();
    ASSERT_EQ(w.TabsPanel->currentIndex(), OutlinePages::powerView);
    ListCanvas& canvas = *w.powerViewPanel().PVCanvas;
    ASSERT_TRUE(canvas.showRowPics);
    const std::vector<int> found = canvas.searchResults;
    ASSERT_FALSE(found.empty());

    ASSERT_EQ(Mnemonics::shownText(resultsItem().text()), QStringLiteral("Hide SmartSearch Results"));
    chooseResultsItem();
    settle();
    EXPECT_FALSE(canvas.showRowPics);

    ASSERT_EQ(Mnemonics::shownText(resultsItem().text()), QStringLiteral("Show SmartSearch Results"));
    ASSERT_TRUE(resultsItem().isEnabled());
    chooseResultsItem();
    settle();
    EXPECT_TRUE(canvas.showRowPics);
    EXPECT_EQ(canvas.searchResults, found);
    EXPECT_EQ(canvas.searchWord, QStringLiteral("Harbour"));
}
