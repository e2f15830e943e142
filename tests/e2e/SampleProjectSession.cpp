/*
 * Drives the program through its menus, mouse and keys, so that scenarios can start from the
 * sample project and work on its script. A scenario opens the sample first; the caret helpers then
 * build on one another, from the top of the script to a step's start and from there to the end of
 * the step before. A failed ASSERT ends just the helper it stands in, and the calling helper goes
 * on.
 */
#include "SampleProjectSession.h"

#include "dialogs/find/FindWindow.h"
#include "dialogs/spelling/SpellCheckWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/EventYield.h"
#include "undo/UndoableListbox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QPushButton>

void SampleProjectSession::openSample(int page)
{
    EventYield::setEnabled(true);
    choose(QStringLiteral("HelpSampleProject"));
    settle();
    showPage(page);
}

void SampleProjectSession::pasteALongAction(const QString& words)
{
    // Whole copies only: a phrase of 40 characters is repeated 90 times, 3600 in all. The words
    // must not be empty, as their size is the divisor, and beyond 3600 characters nothing would be
    // left to paste.
    QApplication::clipboard()->setText(words.repeated(3600 / words.size()));
    ASSERT_TRUE(choose(QStringLiteral("EditPaste")));
    settle();
}

void SampleProjectSession::chooseElement(int element)
{
    QComboBox& box = *window().ElementMenu;
    click(box);
    const QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr) << "the element list did not open";
    // Home makes the count start at the first row whatever element was current, so element 3 is
    // three presses of Down.
    press(Qt::Key_Home);
    for (int row = 0; row < element; ++row)
        press(Qt::Key_Down);
    press(Qt::Key_Return);
    settle();
    ASSERT_EQ(box.currentIndex(), element);
    // On a desktop the window stays in front as the list closes. The offscreen platform gives the shown list
    // the activation as well, and when that lands after the list has closed, the closed list is the active
    // window and the keyboard is nowhere: that news is let in here and the window put back in front, as
    // the desktop keeps it. A keyboard the program itself loses stays lost.
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() == list)
        activate(window());
}

void SampleProjectSession::saveAndReopenInTheFullScript(const QString& name)
{
    const QString path = QDir(documents()).filePath(name);
    saveAs(path);
    openFile(path);
    showPage(OutlinePages::script);
    settle();
    if (!scriptField().FullContentMode)
        chooseView(true);
}

CanvasField& SampleProjectSession::scriptField() const
{
    return *window().scriptPage().ScriptField;
}

void SampleProjectSession::caretToTop()
{
    click(scriptField(), QPoint(scriptField().width() / 2, 10));
    press(Qt::Key_Home, Qt::ControlModifier);
}

// Steps count from 1 here. The walk goes down line by line and gives up after 200, which the
// closing assertion then reports.
void SampleProjectSession::toStartOfStep(int step)
{
    CanvasField& field = scriptField();
    caretToTop();
    for (int line = 0; line < 200 && field.getStepNumber(field.SelStart) < step; ++line)
        press(Qt::Key_Down);
    press(Qt::Key_Home);
    ASSERT_EQ(field.getStepNumber(field.SelStart), step);
}

// Rows count from 0 and steps from 1: for row 1 in the full script the caret goes to the start of
// step 3, then one character left, to the end of step 2. The last row has no step after it, so
// there, as in step by step, the field's own end serves.
void SampleProjectSession::toEndOfStep(int row, bool fullScript)
{
    showPage(OutlinePages::outline);
    clickRow(*window().OutlineList, row);
    showPage(OutlinePages::script);
    chooseView(fullScript);
    CanvasField& field = scriptField();
    if (fullScript && row + 1 < window().OutlineList->ListCount()) {
        toStartOfStep(row + 2);
        press(Qt::Key_Left);
        ASSERT_EQ(field.getStepNumber(field.SelStart), row + 1);
    } else {
        click(field);
        press(Qt::Key_End, Qt::ControlModifier);
    }
}

void SampleProjectSession::chooseView(bool fullScript)
{
    choose(fullScript ? QStringLiteral("ScriptViewFullScript") : QStringLiteral("ScriptViewStepByStep"));
    settle();
    ASSERT_EQ(scriptField().FullContentMode, fullScript);
}

void SampleProjectSession::typeOver(CanvasField& field, const QString& text)
{
    click(field);
    // From the end, Ctrl+Shift+Home selects the whole text, so the typing replaces it.
    press(Qt::Key_End, Qt::ControlModifier);
    press(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    type(text);
}

// The search text goes to whatever has the keyboard once the window is active. EXPECT is used
// because ASSERT cannot return from a function with a result. The window stays open for the
// caller.
FindWindow& SampleProjectSession::replaceAll(const QString& found, const QString& replacement)
{
    EXPECT_TRUE(choose(QStringLiteral("EditFind")));
    FindWindow& find = FindWindow::instance();
    EXPECT_TRUE(waitUntil([&find] { return find.isActiveWindow(); }));
    type(found);
    click(*find.ReplaceField);
    type(replacement);
    // Arranged before the click that brings the message up.
    answerMessage(QStringLiteral("Replace All Complete."));
    click(*find.ReplaceAllButton);
    settle();
    EXPECT_TRUE(modalsAnswered());
    return find;
}

SpellCheckWindow& SampleProjectSession::openSpelling()
{
    EXPECT_TRUE(choose(QStringLiteral("ToolsSpelling")));
    EXPECT_TRUE(waitUntil([] { return SpellCheckWindow::isOpen(); })) << "Spelling never came up";
    return SpellCheckWindow::instance();
}

void SampleProjectSession::pressInSpelling(QPushButton& button)
{
    click(button);
    settle();
}
