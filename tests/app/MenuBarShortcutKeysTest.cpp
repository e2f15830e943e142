#include "app/MenuBar1.h"

#include <QAction>
#include <QKeyEvent>

#include <gtest/gtest.h>

// The keys that fire the bar's items follow the items' shortcuts through enabling passes that change
// what the items show, a shortcut taken off an item and one given to an item that had none.
TEST(MenuBarShortcutKeys, followTheItemsShortcutsAcrossEnablingPasses)
{
    MenuBar1 bar;
    int passes = 0;
    bar.addEnabler(&bar, [&] {
        ++passes;
        MenuBar1::setItemEnabled(bar.findItem(QStringLiteral("FileSave")), passes % 2 == 0);
        bar.findItem(QStringLiteral("FileImport"))->setText(QStringLiteral("Import %1").arg(passes));
    });
    const auto fires = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        const int before = passes;
        QKeyEvent pressed(QEvent::ShortcutOverride, key, modifiers);
        QCoreApplication::sendEvent(&bar, &pressed);
        return passes > before;
    };
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(fires(Qt::Key_S, Qt::ControlModifier)) << "after pass " << passes;
    EXPECT_FALSE(fires(Qt::Key_F4, Qt::NoModifier));

    bar.findItem(QStringLiteral("FileSave"))->setShortcut(QKeySequence());
    EXPECT_FALSE(fires(Qt::Key_S, Qt::ControlModifier)) << "a shortcut taken off its item";
    bar.findItem(QStringLiteral("FileImport"))->setShortcut(QKeySequence(Qt::Key_F4));
    EXPECT_TRUE(fires(Qt::Key_F4, Qt::NoModifier)) << "a shortcut given to an item that had none";
}
