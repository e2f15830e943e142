/*
 * Checks that PopupMenuButton reports a choice through a posted event, not from within the menu's
 * own handler. The menu is filled by the MouseDown handler, so press() has to come before an entry
 * can be looked up.
 */
#include "dialogs/structure/PopupMenuButton.h"

#include <QCoreApplication>
#include <QMenu>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(PopupMenuButton, theChosenEntryIsReportedOnceTheMenuHasClosed)
{
    PopupMenuButton button(QStringLiteral("Options"));
    QObject::connect(&button, &PopupMenuButton::MouseDown, [&button] {
        button.menu().addAction(QStringLiteral("Save Template"));
        button.menu().addSeparator();
        button.menu().addAction(QStringLiteral("Load Template"));
    });
    QSignalSpy actions(&button, &PopupMenuButton::Action);
    button.press();
    // The separator takes index 1, which puts Load Template at 2.
    button.menu().actions().at(2)->trigger();
    EXPECT_EQ(actions.count(), 0) << "the entry ran inside the menu's own handler";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(actions.count(), 1);
    EXPECT_EQ(button.MenuValue, 2);
    EXPECT_EQ(button.chosenText(), QStringLiteral("Load Template"));
    button.menu().close();
}
