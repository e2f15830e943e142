#include "platform/ClosedWindowKeys.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

bool activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == window.windowHandle(); });
}

bool holdsTheKeys(const QLineEdit& field)
{
    return QTest::qWaitFor([&field] { return field.text() == QLatin1String("xy"); });
}

// A question answered by a key, with the next keys typed behind it: the desktop sends them to the question,
// which has closed by the time the program reads them.
class TypedBehindAQuestion : public testing::Test
{
protected:
    void SetUp() override
    {
        ClosedWindowKeys::install();
        new QPushButton(QStringLiteral("&Open"), &mQuestion);
        ASSERT_TRUE(activate(mQuestion));
        QWindow* closed = mQuestion.windowHandle();
        mQuestion.hide();
        QTest::keyClick(closed, 'x');
        QTest::keyClick(closed, 'y');
    }

    QDialog mQuestion;
};

} // namespace

// A window manager may give the keyboard for a while to a window of ours that holds it itself, with no
// control to take a key, before the window the writer typed for comes up.
TEST_F(TypedBehindAQuestion, waitPastAWindowWithNoControlForTheNextWindowsControl)
{
    QWidget bare;
    ASSERT_TRUE(activate(bare));
    QWidget next;
    auto* field = new QLineEdit(&next);
    field->setFocus();
    ASSERT_TRUE(activate(next));
    EXPECT_TRUE(holdsTheKeys(*field)) << "the field holds \"" << field->text().toStdString() << '"';
}

// A window that has the keyboard itself while it lays itself out gives it to a control once it stands.
TEST_F(TypedBehindAQuestion, waitUntilTheWindowGivesItsKeyboardToAControl)
{
    QWidget window;
    window.setFocusPolicy(Qt::StrongFocus);
    auto* field = new QLineEdit(&window);
    window.setFocus();
    ASSERT_TRUE(activate(window));
    ASSERT_EQ(window.focusWidget(), &window);
    QCoreApplication::processEvents();
    field->setFocus();
    EXPECT_TRUE(holdsTheKeys(*field)) << "the field holds \"" << field->text().toStdString() << '"';
}
