#include "WriterSession.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Mnemonics.h"

#include <QApplication>
#include <QHash>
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

namespace {

// The keys two shown items of the menu answer to, each item named under the menu's path.
QStringList sharedKeys(const QMenu& menu, const QString& path)
{
    QStringList faults;
    QHash<QChar, QString> owners;
    for (const QAction* item : menu.actions()) {
        if (!item->isVisible() || item->isSeparator() || item->text().isEmpty())
            continue;
        const QChar key = Mnemonics::accessKey(item->text());
        if (key.isNull())
            faults << path + QStringLiteral(" > \"%1\" has no key").arg(item->text());
        else if (owners.contains(key))
            faults << path + QStringLiteral(" > \"%1\" and \"%2\" share %3")
                                 .arg(owners.value(key), item->text(), key);
        else
            owners.insert(key, item->text());
    }
    return faults;
}

bool popupIs(const QMenu& menu)
{
    return QTest::qWaitFor([&menu] { return QApplication::activePopupWidget() == &menu; });
}

} // namespace

// Every menu of the main window, its submenus too, opened with its own letter as the writer opens it:
// no two items shown together answer to one key. On each page, since some menus come with theirs.
WRITER_SCENARIO(MenuKeys, everyItemShownInAMenuAnswersToAKeyOfItsOwn)
{
    OutlineWindow& w = window();
    MenuBar1& bar = App::instance().menuBar();
    QWindow& onScreen = *w.windowHandle();
    QStringList walked;
    const std::function<void(QMenu&, const QString&)> walk = [&](QMenu& menu, const QString& path) {
        walked << path;
        for (const QString& fault : sharedKeys(menu, path))
            ADD_FAILURE() << fault.toStdString();
        for (QAction* item : menu.actions()) {
            QMenu* sub = item->menu();
            const QChar key = Mnemonics::accessKey(item->text());
            if (!sub || !item->isVisible() || !item->isEnabled() || key.isNull())
                continue;
            QTest::keyClick(&onScreen, key.toLatin1());
            const QString subPath = path + QStringLiteral(" > ") + Mnemonics::shownText(item->text());
            if (!popupIs(*sub)) {
                ADD_FAILURE() << subPath.toStdString() << " did not open by its key";
                continue;
            }
            walk(*sub, subPath);
            QTest::keyClick(&onScreen, Qt::Key_Escape);
            EXPECT_TRUE(popupIs(menu));
        }
    };
    for (const int page : {OutlinePages::outline, OutlinePages::script, OutlinePages::powerView}) {
        showPage(page);
        for (QAction* title : bar.actions()) {
            QMenu* menu = title->menu();
            const QChar key = Mnemonics::accessKey(title->text());
            if (!menu || !title->isVisible())
                continue;
            const QString path = QStringLiteral("page %1: ").arg(page) + Mnemonics::shownText(title->text());
            ASSERT_FALSE(key.isNull()) << path.toStdString() << " has no key";
            QTest::keyClick(&onScreen, key.toLatin1(), Qt::AltModifier);
            ASSERT_TRUE(popupIs(*menu)) << path.toStdString() << " did not open by Alt and its key";
            walk(*menu, path);
            QTest::keyClick(&onScreen, Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
        }
    }
    EXPECT_TRUE(walked.contains(QStringLiteral("page 1: Format > Script View")) &&
                walked.contains(QStringLiteral("page 7: PowerView")))
        << walked.join(u',').toStdString();
}
