#include "ScriptRedrawSession.h"

#include "editor/CanvasField.h"
#include "editor/FieldTimer.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/Ruler.h"
#include "editor/typingTimer.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/commands/CommandSurface.h"
#include "mainwindow/script/ScriptPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include <functional>
#include <initializer_list>
#include <utility>

namespace {

// A writer whose window is narrower than the page, scrolled to the page's right edge.
class HorizontalScrollSession : public ScriptRedrawSession
{
protected:
    HorizontalScrollBar& bar() { return *window().scriptPage().ScripthScrollbar; }

    // How far the page, with its shadow and the border on either side, reaches past the field.
    int pageReach()
    {
        return field().renderer().textpic->Width() + 2 * field().options().BorderOffset + 3 - field().width();
    }

    // The bar's right arrow, pressed until the page's right edge is in view.
    void scrollToThePagesRightEdge()
    {
        for (int k = 0; k < 40 && bar().value() < bar().maximum(); ++k)
            click(bar(), QPoint(bar().width() - 4, bar().height() / 2));
        ASSERT_EQ(bar().value(), bar().maximum()) << "the bar's arrow did not scroll to its end";
    }

    // A key and the writer's pause after it, the typing timer's deferred drawing included.
    void keyAndPause(const std::function<void()>& key)
    {
        key();
        ASSERT_TRUE(waitUntil([&] { return field().myTypingTimer->resting(); }));
        settle();
    }

    void zoomTo(const QString& zoom)
    {
        QLineEdit& zoomBox = *window().commandSurface().ZoomMenu->lineEdit();
        click(zoomBox);
        zoomBox.selectAll();
        type(zoom);
        press(Qt::Key_Return);
        settle();
        click(field());
        press(Qt::Key_End, Qt::ControlModifier);
        settle();
    }

    // From the page's right edge, letters and a Return, each with its pause, leave the bar's range the
    // page's reach and draw the bar no more (the caret may still scroll it); the field shows what it
    // draws from nothing.
    void expectKeysLeaveTheBar(const char* where)
    {
        SCOPED_TRACE(where);
        ASSERT_GT(pageReach(), 0) << "the field is as wide as the page";
        ASSERT_EQ(bar().maximum(), pageReach());
        scrollToThePagesRightEdge();
        const int pageStep = bar().pageStep();
        QSignalSpy ranges(&bar(), &QScrollBar::rangeChanged);
        for (const auto& [what, key] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
                 {"a letter", [this] { type(QStringLiteral("a")); }},
                 {"a Return", [this] { press(Qt::Key_Return); }},
                 {"a letter after the Return", [this] { type(QStringLiteral("b")); }}}) {
            SCOPED_TRACE(what);
            keyAndPause(key);
            EXPECT_EQ(ranges.count(), 0) << "the bar's range changed";
            EXPECT_EQ(bar().maximum(), pageReach());
            EXPECT_EQ(bar().pageStep(), pageStep);
            expectShownAsDrawnAnew("after the key and its pause");
            ranges.clear();
        }
    }
};

} // namespace

// Step by step and in the full script, at two zooms, with the ruler shown and hidden: the keys a writer
// types keep the horizontal bar's range and place, and the field's picture is the one it draws anew.
WRITER_SCENARIO_OF(HorizontalScrollSession, HorizontalScrollRange, keysKeepTheRangeOfAPageWiderThanTheField)
{
    showPage(OutlinePages::script);
    type(QStringLiteral("INT. HALL - DAY"));
    press(Qt::Key_Return);
    type(QStringLiteral("Rain on the window."));
    settle();
    Ruler& ruler = *window().scriptPage().ScriptRuler;
    ASSERT_GT(ruler.height(), 0) << "the ruler is hidden at start";
    for (const bool fullScript : {false, true}) {
        if (fullScript)
            ASSERT_NO_FATAL_FAILURE(showTheFullScript());
        SCOPED_TRACE(fullScript ? "full script" : "step by step");
        click(field());
        press(Qt::Key_End, Qt::ControlModifier);
        expectKeysLeaveTheBar("at 100%");
        zoomTo(QStringLiteral("125%"));
        expectKeysLeaveTheBar("at 125%");
        ASSERT_TRUE(choose(QStringLiteral("FormatShowRuler")));
        settle();
        ASSERT_EQ(ruler.height(), 0);
        expectKeysLeaveTheBar("the ruler hidden");
        ASSERT_TRUE(choose(QStringLiteral("FormatShowRuler")));
        settle();
        ASSERT_GT(ruler.height(), 0);
        expectKeysLeaveTheBar("the ruler shown again");
        zoomTo(QStringLiteral("100%"));
    }
}
