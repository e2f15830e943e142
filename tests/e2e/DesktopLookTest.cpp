#include "WriterSession.h"

#include "controls/KTBButton.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoablePopupMenu.h"

#include <QApplication>
#include <QImage>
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

// Whether the right third of the ink inside the rectangle reaches the upper half of the ink's height: a
// caption's last letters do, an ellipsis (dots on the baseline) does not.
bool endsInLetters(const QImage& image, const QRect& area)
{
    // Disabled captions are grey (160) over the bar's light panel.
    const auto ink = [&](int x, int y) { return qGray(image.pixel(x, y)) < 190; };
    QRect inked;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink(x, y))
                inked |= QRect(x, y, 1, 1);
    if (inked.isEmpty())
        return false;
    for (int y = inked.top(); y <= inked.center().y(); ++y)
        for (int x = inked.right() - inked.width() / 3; x <= inked.right(); ++x)
            if (ink(x, y))
                return true;
    return false;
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
    const QStringList listed = rows(*w.commandSurface().FontMenu);
    for (const QString& name : {QStringLiteral("Arial"), QStringLiteral("Courier")})
        EXPECT_EQ(listed.count(name), 1) << name.toStdString();
    for (const QString& name : listed)
        EXPECT_FALSE(name.contains(QStringLiteral(" ["))) << name.toStdString();
    QStringList once = listed;
    EXPECT_EQ(once.removeDuplicates(), 0);

    showPage(OutlinePages::script);
    type(QStringLiteral("INT. HOUSE - DAY"));
    EXPECT_EQ(w.commandSurface().FontMenu->currentText(), QStringLiteral("Courier"));
    showPage(OutlinePages::outline);
    clickToEnd(*w.stepFields().TitleField);
    EXPECT_EQ(w.commandSurface().FontMenu->currentText(), QStringLiteral("Arial"));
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
    QScrollBar& bar = *w.scriptPage().ScriptField->viewport().myVerticalScrollbar();
    const int before = bar.value();
    ASSERT_GT(before, 2 * QApplication::wheelScrollLines());
    turnWheel(*w.scriptPage().ScriptField, -1);
    EXPECT_EQ(bar.value(), before - QApplication::wheelScrollLines());
}

// The Characters page's Add, Edit and Delete buttons show their whole captions in the room the bar
// measured for them.
WRITER_SCENARIO(DesktopLook, theCharacterButtonsShowTheirWholeCaptions)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::characters);
    settle();
    KillerToolBar& bar = *w.characterPanel().characterToolbar;
    const QImage shown = bar.grab().toImage();
    ASSERT_EQ(bar.ButtonsUsed.size(), 3U);
    constexpr int gap = 8;
    constexpr int dropDown = 12;
    for (const auto& button : bar.ButtonsUsed) {
        SCOPED_TRACE(button->Caption.toStdString());
        const QRect content(button->x + gap / 2, button->y + 2, button->Width - dropDown - gap,
                            button->Height - 4);
        EXPECT_LE(content.right(), bar.width()) << "the button lies inside the bar";
        EXPECT_TRUE(endsInLetters(shown, content)) << "the caption ends in an ellipsis";
    }
}
