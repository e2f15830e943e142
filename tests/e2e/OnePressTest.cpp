#include "WriterSession.h"

#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

// Lets the window's keyboard timer tick as often while the key is down.
void holdOver(OutlineWindow& w, int ticks)
{
    QSignalSpy tick(w.KeyboardTimer, &QTimer::timeout);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tick.size() >= ticks; })) << "the keyboard timer stopped";
}

} // namespace

// A shortcut acts once for a press however short or long, and once more for each of the desktop's
// repeats of the key held down; the window's keyboard timer ticking meanwhile adds nothing.
WRITER_SCENARIO(OnePress, aShortcutActsOnceForEachPressAndEachRepeat)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::outline);
    clickToEnd(*w.stepFields().TitleField);
    answerTipOfTheDay();
    const std::function<int()> steps = [&w] { return w.OutlineList->ListCount(); };
    const std::function<int()> page = [&w] { return w.TabsPanel->currentIndex(); };
    const struct
    {
        const char* press;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int ticksHeld;
        int repeats;
        const std::function<int()>& count;
    } cases[] = {
        {"Ctrl+K let go within a tick", Qt::Key_K, Qt::ControlModifier, 0, 0, steps},
        {"Ctrl+K held over three ticks", Qt::Key_K, Qt::ControlModifier, 3, 0, steps},
        {"Ctrl+K held over a tick, repeated twice", Qt::Key_K, Qt::ControlModifier, 1, 2, steps},
        {"Alt+Right let go within a tick", Qt::Key_Right, Qt::AltModifier, 0, 0, page},
        {"Alt+Right held over two ticks, repeated twice", Qt::Key_Right, Qt::AltModifier, 2, 2, page},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        ASSERT_TRUE(waitUntil([this, &w] { return w.isActiveWindow() && focused(); }))
            << "the window never had the keyboard back";
        const int before = c.count();
        QTest::keyPress(focused(), c.key, c.modifiers);
        holdOver(w, c.ticksHeld);
        for (int i = 0; i < c.repeats; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, c.key, c.modifiers, QString(), true);
            QCoreApplication::sendEvent(w.windowHandle(), &repeat);
            holdOver(w, 1);
        }
        QTest::keyRelease(focused() ? focused() : &w, c.key, c.modifiers);
        EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); }));
        settle();
        EXPECT_EQ(c.count(), before + 1 + c.repeats);
    }
}
