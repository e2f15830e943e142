#include "WriterSession.h"

#include "editor/CanvasField.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoablePopupMenu.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

QStringList rows(const QComboBox& menu)
{
    QStringList texts;
    for (int row = 0; row < menu.count(); ++row)
        texts << menu.itemText(row);
    return texts;
}

void turnWheel(QWidget& over, int notchesDown)
{
    const QPointF at = QRectF(over.rect()).center();
    QWheelEvent event(at, over.mapToGlobal(at), QPoint(), QPoint(0, -120 * notchesDown), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&over, &event);
}

} // namespace

// On a machine without Arial or Courier: the first run's fonts, which their stand-ins draw, are what the
// font box shows, and it lists each family once by its name alone.
WRITER_SCENARIO(DesktopLook, theFontBoxListsEachFamilyOnceAndShowsTheFontAtTheCaret)
{
    OutlineWindow& w = window();
    const QStringList listed = rows(*w.FontMenu);
    for (const QString& name : {QStringLiteral("Arial"), QStringLiteral("Courier")})
        EXPECT_EQ(listed.count(name), 1) << name.toStdString();
    for (const QString& name : listed)
        EXPECT_FALSE(name.contains(QStringLiteral(" ["))) << name.toStdString();
    QStringList once = listed;
    EXPECT_EQ(once.removeDuplicates(), 0);

    showPage(OutlinePages::script);
    type(QStringLiteral("INT. HOUSE - DAY"));
    EXPECT_EQ(w.FontMenu->currentText(), QStringLiteral("Courier"));
    showPage(OutlinePages::outline);
    clickToEnd(*w.TitleField);
    EXPECT_EQ(w.FontMenu->currentText(), QStringLiteral("Arial"));
}

// A notch of the wheel over the script moves it by the desktop's lines per notch, as every scrolling
// text of the window does.
WRITER_SCENARIO(DesktopLook, aNotchOfTheWheelScrollsTheDesktopsLinesPerNotch)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::script);
    for (int line = 0; line < 60; ++line) {
        type(QStringLiteral("Line"));
        press(Qt::Key_Return);
    }
    settle();
    QScrollBar& bar = *w.ScriptField->myVerticalScrollbar;
    const int before = bar.value();
    ASSERT_GT(before, 2 * QApplication::wheelScrollLines());
    turnWheel(*w.ScriptField, -1);
    EXPECT_EQ(bar.value(), before - QApplication::wheelScrollLines());
}
