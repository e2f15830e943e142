/*
 * Drives the script field by clicks and key presses and reads the result back from its text and
 * selection. Caret moves and selections go one key at a time, checking the field's state before
 * each press, and the loops stop after 400 presses so that a stuck caret fails a check instead of
 * hanging the run.
 */
#include "FirstLineSession.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"

#include <QComboBox>
#include <QCoreApplication>

using ProjectView::Paragraph;
using ProjectView::paragraphs;

void FirstLineSession::toFirstLine(const FirstLinePlace& place)
{
    chooseView(place.fullScript);
    if (place.fullScript) {
        // place.step counts from 0 but toStartOfStep from 1, so step 2 of a place is passed as 3.
        toStartOfStep(place.step + 1);
    } else {
        clickStep(place.step);
        caretToTop();
    }
}

int FirstLineSession::paragraphAtCaret() const
{
    const CanvasField& field = scriptField();
    // SelStart is 1-based, so this counts the breaks before the caret: in "AB\rCD" with SelStart
    // 4, left(3) holds one break, giving index 1.
    return static_cast<int>(field.Text().left(field.SelStart - 1).count(QLatin1Char('\r')));
}

void FirstLineSession::selectTheParagraphsWords()
{
    const CanvasField& field = scriptField();
    const auto beforeBreak = [&field] {
        // The 1-based position of the character the next Shift+Right would take in.
        const int end = field.SelStart + field.SelLength;
        return end <= field.textLength() && field.charAt(end) != QLatin1Char('\r');
    };
    for (int k = 0; k < 400 && beforeBreak(); ++k)
        press(Qt::Key_Right, Qt::ShiftModifier);
}

Paragraph FirstLineSession::copyTheFirst(int element)
{
    const CanvasField& field = scriptField();
    const QList<Paragraph> all = paragraphs(field);
    qsizetype at = paragraphAtCaret() + 1;
    while (at < all.size() && (all[at].element != element || all[at].text.isEmpty()))
        ++at;
    EXPECT_LT(at, all.size()) << "no paragraph of element " << element;
    if (at >= all.size())
        return {};
    // Down moves by displayed line, so a wrapped paragraph can take several presses.
    for (int line = 0; line < 400 && paragraphAtCaret() < at; ++line)
        press(Qt::Key_Down);
    press(Qt::Key_Home);
    EXPECT_EQ(paragraphAtCaret(), at) << "the caret is not at the copied paragraph";
    for (int k = 0; k < 400 && field.SelLength < all[at].text.size(); ++k)
        press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(field.SelText, all[at].text);
    EXPECT_TRUE(choose(QStringLiteral("EditCopy")));
    return all[at];
}

QStringList FirstLineSession::storedContent()
{
    click(*window().ElementMenu);
    press(Qt::Key_Escape);
    QCoreApplication::processEvents();
    activate(window());
    settle();
    return ProjectView::content(window());
}

std::string linesThatDiffer(const QStringList& expected, const QStringList& seen)
{
    std::string out;
    // Runs to the longer list; value(k) past the end of the shorter one gives an empty string.
    for (qsizetype k = 0; k < std::max(expected.size(), seen.size()); ++k)
        if (expected.value(k) != seen.value(k))
            out += "\n  expected " + expected.value(k).toStdString() + "\n  seen     " +
                   seen.value(k).toStdString();
    return out;
}
