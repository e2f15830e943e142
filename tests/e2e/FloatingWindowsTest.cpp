#include "ShownWindow.h"
#include "WriterSession.h"

#include "dialogs/find/FindWindow.h"
#include "dialogs/spelling/SpellCheckWindow.h"
#include "dialogs/spelling/ThesWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

// Find & Replace, Spelling and the Thesaurus are floating windows of the main window: the desktop keeps a
// window above its transient parent, so a click into the script leaves each of them in front of it.
WRITER_SCENARIO(FloatingWindows, floatOverTheMainWindowWhileTheWriterWorksInIt)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::script);
    CanvasField& script = *w.scriptPage().ScriptField;
    type(QStringLiteral("The barn door creaks."));

    const struct
    {
        const char* item;
        std::function<QWidget*()> shown;
    } windows[] = {
        {"EditFind", shownWindow<FindWindow>},
        {"ToolsSpelling", shownWindow<SpellCheckWindow>},
        {"ToolsThesaurus", shownWindow<ThesWindow>},
    };
    for (const auto& floating : windows) {
        SCOPED_TRACE(floating.item);
        ASSERT_TRUE(choose(QLatin1String(floating.item)));
        ASSERT_TRUE(waitUntil([&] { return floating.shown() != nullptr; })) << "the window never showed";
        QWidget& tool = *floating.shown();
        ASSERT_NE(tool.windowHandle(), nullptr);
        EXPECT_EQ(tool.windowHandle()->transientParent(), w.windowHandle());
        clickToEnd(script);
        EXPECT_TRUE(tool.isVisible());
        tool.close();
        settle();
    }
}

// A spell check under way on the Thesaurus page, then a word mended by hand in the script: Tools >
// Spelling brings the window back on its Spell Check page, where the check starts again.
WRITER_SCENARIO(FloatingWindows, spellingComesBackOnTheSpellCheckPage)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::script);
    CanvasField& script = *w.scriptPage().ScriptField;
    type(QStringLiteral("The barn dor creaks."));
    ASSERT_TRUE(choose(QStringLiteral("ToolsSpelling")));
    ASSERT_TRUE(waitUntil([] { return shownWindow<SpellCheckWindow>() != nullptr; }));
    auto& spelling = static_cast<SpellCheckWindow&>(*shownWindow<SpellCheckWindow>());
    QTabWidget& pages = *spelling.spellPanel;
    click(*pages.tabBar(), pages.tabBar()->tabRect(2).center());
    ASSERT_EQ(pages.currentIndex(), 2);

    clickToEnd(script);
    type(QStringLiteral(" Snow."));
    ASSERT_TRUE(choose(QStringLiteral("ToolsSpelling")));
    settle();
    EXPECT_EQ(shownWindow<SpellCheckWindow>(), &spelling);
    EXPECT_EQ(pages.currentIndex(), 0);
    spelling.close();
    settle();
}
