#include "LongFullScriptSession.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/commands/CommandSurface.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The lines a screen shows: from its top to its last line, the one at its foot that may be cut off.
struct Screen
{
    int top = 0;
    int last = 0;
};

} // namespace

// A long script in the full script's page layout, paged through with Page Down to its end and back with
// Page Up to its start, at two zooms. Each screen down begins at the line below the last one the screen
// before showed whole; each screen up shows whole the line above the top of the one before, as high as the
// pages' gaps let it, so that the way back takes no more presses than the way down.
WRITER_SCENARIO_OF(LongFullScriptSession, PageKeys, pageThroughTheScriptShowingEveryLine)
{
    CanvasField& script = showLongFullScript();
    const auto page = [&](Qt::Key key) {
        press(key);
        settle();
        return Screen{script.firstline, script.lastline};
    };
    for (const char* zoom : {"100%", "75%"}) {
        SCOPED_TRACE(zoom);
        QLineEdit& zoomBox = *window().commandSurface().ZoomMenu->lineEdit();
        click(zoomBox);
        zoomBox.selectAll();
        type(QString::fromLatin1(zoom));
        press(Qt::Key_Return);
        settle();
        click(script);
        press(Qt::Key_Home, Qt::ControlModifier);
        settle();

        Screen at{script.firstline, script.lastline};
        ASSERT_EQ(at.top, 1);
        int downPresses = 0;
        while (at.last < script.lines && downPresses < script.lines) {
            const Screen before = at;
            at = page(Qt::Key_PageDown);
            ++downPresses;
            SCOPED_TRACE(QStringLiteral("down from line %1").arg(before.top).toStdString());
            EXPECT_LE(at.top, before.last + 1) << "a line below the screen was never shown";
            // Only the last screenful may show again lines that the screen before showed whole.
            if (at.last < script.lines) {
                EXPECT_GE(at.top, before.last) << "lines shown again";
            }
            ASSERT_GT(at.top, before.top) << "Page Down did not move";
        }
        ASSERT_GT(downPresses, 10) << "too short a script to page through";

        int upPresses = 0;
        while (at.top > 1) {
            const Screen before = at;
            at = page(Qt::Key_PageUp);
            ++upPresses;
            SCOPED_TRACE(QStringLiteral("up from line %1").arg(before.top).toStdString());
            EXPECT_GE(at.last, before.top - 1) << "a line above the screen was never shown";
            ASSERT_LT(at.top, before.top) << "Page Up did not move";
        }
        EXPECT_LE(upPresses, downPresses);
    }
}
