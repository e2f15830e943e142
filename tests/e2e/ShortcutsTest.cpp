#include "WriterSession.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

// The field a writer clicks into on the page, when the page has one.
CanvasField* pageField(OutlineWindow& w, int page)
{
    switch (page) {
    case OutlinePages::outline:
        return w.stepFields().TitleField;
    case OutlinePages::script:
        return w.scriptPage().ScriptField;
    case OutlinePages::notes:
        return w.stepFields().NotesField;
    case OutlinePages::storyTasks:
        return w.storyTaskPanel().STTitleField;
    case OutlinePages::titlePage:
        return w.titlePagePanel().TPField;
    default:
        return nullptr;
    }
}

} // namespace

// Every shortcut the menus show reaches its item on every page where the item is enabled, pressed as a
// writer presses it: a key event to the control with the focus. The command itself is dropped before it
// runs, so each key meets the same program.
WRITER_SCENARIO(Shortcuts, everyShownShortcutChoosesItsEnabledItemOnEveryPage)
{
    OutlineWindow& w = window();
    const QList<QAction*> items = App::instance().menuBar().findChildren<QAction*>();
    for (int page = OutlinePages::outline; page <= OutlinePages::titlePage; ++page) {
        // The title page has no tab of its own; the Options menu shows it.
        if (page == OutlinePages::titlePage)
            ASSERT_TRUE(choose(QStringLiteral("OptionsTitlePage")));
        else
            showPage(page);
        if (CanvasField* field = pageField(w, page))
            clickToEnd(*field);
        settle();
        QWidget* target = focused() ? focused() : &w;
        for (QAction* item : items) {
            if (item->shortcut().isEmpty() || !itemEnabled(item->objectName()))
                continue;
            const QKeyCombination key = item->shortcut()[0];
            QSignalSpy chosen(item, &QAction::triggered);
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
            QCoreApplication::removePostedEvents(nullptr, QEvent::MetaCall);
            EXPECT_EQ(chosen.count(), 1) << item->shortcut().toString().toStdString() << " ("
                                         << item->objectName().toStdString() << ") on page " << page;
        }
    }
}

// Every item of every menu, and every title of the bar, has an access key that no other item beside it
// has, on every page and whatever the items' captions read there.
WRITER_SCENARIO(Shortcuts, everyMenuItemHasAnAccessKeyOfItsOwn)
{
    const auto expectOwnKeys = [](const QList<QAction*>& items, const QString& where) {
        QString taken;
        for (const QAction* item : items) {
            if (!item->isVisible() || item->isSeparator() || item->text().isEmpty())
                continue;
            const QChar key = Mnemonics::accessKey(item->text());
            EXPECT_FALSE(key.isNull())
                << "no access key: \"" << item->text().toStdString() << "\" in " << where.toStdString();
            EXPECT_FALSE(!key.isNull() && taken.contains(key))
                << "access key taken twice: \"" << item->text().toStdString() << "\" in "
                << where.toStdString();
            taken += key;
        }
    };
    MenuBar1& bar = App::instance().menuBar();
    for (int page = OutlinePages::outline; page <= OutlinePages::titlePage; ++page) {
        if (page == OutlinePages::titlePage)
            ASSERT_TRUE(choose(QStringLiteral("OptionsTitlePage")));
        else
            showPage(page);
        settle();
        expectOwnKeys(bar.actions(), QStringLiteral("the menu bar on page %1").arg(page));
        for (QMenu* menu : bar.findChildren<QMenu*>()) {
            Q_EMIT menu->aboutToShow();
            expectOwnKeys(menu->actions(), QStringLiteral("%1 on page %2").arg(menu->objectName()).arg(page));
        }
    }
}
