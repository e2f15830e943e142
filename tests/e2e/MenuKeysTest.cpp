#include "WriterSession.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

// Escape closes a menu, however it was opened, and the next key reaches the field that had the keyboard.
WRITER_SCENARIO(MenuKeys, escapeFromAMenuGivesTheKeysBackToTheField)
{
    OutlineWindow& w = window();
    CanvasField& script = *w.scriptPage().ScriptField;
    MenuBar1& bar = App::instance().menuBar();
    QMenu& edit = *bar.findMenu(QStringLiteral("Edit"));
    // The desktop gives the keys and clicks to the main window, and the window to its open menu.
    QWindow& onScreen = *w.windowHandle();
    const struct
    {
        const char* how;
        std::function<void()> open;
    } cases[] = {
        {"a click on its title",
         [&] {
             const QPoint title = bar.mapTo(&w, bar.actionGeometry(edit.menuAction()).center());
             QTest::mouseClick(&onScreen, Qt::LeftButton, {}, title);
         }},
        {"Alt+E", [&] { QTest::keyClick(&onScreen, Qt::Key_E, Qt::AltModifier); }},
    };
    showPage(OutlinePages::script);
    clickToEnd(script);
    type(QStringLiteral("INT. HALL - DAY"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        clickToEnd(script);
        c.open();
        // What the desktop says about the shown menu reaches the program before the writer's next key.
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activePopupWidget(), &edit) << "the menu did not open";
        QTest::keyClick(&onScreen, Qt::Key_Escape);
        ASSERT_FALSE(edit.isVisible()) << "Escape left the menu open";
        // The title's own letter, which the bar would take to open the menu again.
        const qsizetype before = script.Text().size();
        QTest::keyClick(&onScreen, 'e');
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the key opened a menu";
        EXPECT_EQ(w.focusWidget(), &script);
        EXPECT_EQ(script.Text().size(), before + 1) << "the key went elsewhere";
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
    }
}
