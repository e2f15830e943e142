#include "WriterSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/tips/TipWindow.h"
#include "mainwindow/OutlinePages.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// A window that opens over the writer's typing starts with the keyboard where a stray key does no harm,
// and a message gives the keyboard back to the window it was shown over.

// The tip of the day that the first added step brings up takes the keyboard on Next: the space of a
// writer still typing shows the next tip and leaves the tips on.
WRITER_SCENARIO(KeyboardAfterDialogs, theTipOfTheDayOpensOnNext)
{
    showPage(OutlinePages::outline);
    answerModal(
        QStringLiteral("the tip of the day"), [](QWidget& modal) { return qobject_cast<TipWindow*>(&modal); },
        [](QWidget& modal) {
            auto& tips = static_cast<TipWindow&>(modal);
            tips.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&tips));
            EXPECT_EQ(QApplication::focusWidget(), tips.nextButton);
            const QString shown = tips.tipInfo->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            EXPECT_TRUE(tips.startupCheckbox->isChecked());
            EXPECT_NE(tips.tipInfo->text(), shown);
            QTest::mouseClick(tips.closePushButton, Qt::LeftButton);
        });
    hold(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); }));
    EXPECT_TRUE(App::instance().prefs().GetBoolean(QStringLiteral("Tips")));
}
