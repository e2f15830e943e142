#include "AnotherProgramAtTheChooserSession.h"

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

void AnotherProgramAtTheChooserSession::giveTheKeyboardAway()
{
    if (underAWindowManager())
        EXPECT_TRUE(mOther.activate());
    else
        mBareOther.emplace();
}

void AnotherProgramAtTheChooserSession::answerByReturn(QWidget& window, QAbstractButton& closer)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The writer answers what has come up with the keyboard: the desktop's move of the keyboard to it
    // may come after its first paint.
    EXPECT_TRUE(waitUntil([&window] { return window.isActiveWindow(); }))
        << '"' << window.windowTitle().toStdString() << "\" never had the keyboard";
    mKeyboard.chord({KeySymbol::Return});
    mKeyboard.flush();
    EXPECT_TRUE(waitUntil([&window] { return !window.isVisible(); }))
        << "the writer's Return went elsewhere and left \"" << window.windowTitle().toStdString()
        << "\" open";
    if (window.isVisible())
        QTest::mouseClick(&closer, Qt::LeftButton);
}
