/*
 * Checks how the character wizard reacts to Escape, Return, the edit keys, the mouse wheel and
 * losing activation. What happens depends on the page in front, so tests change pages with
 * clickTab() and type a name before leaving the first one.
 */
#include "WizardFixture.h"

#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/VerticalScrollbar.h"
#include "platform/FlagGuard.h"

#include <QApplication>
#include <QWheelEvent>

namespace {

class CharacterWindowInput : public WizardFixture
{
protected:
    static void wheel(QWidget* target, int notches)
    {
        // Positive notches scroll down: 3 notches give an angle of -360. sendEvent() delivers at
        // once, so the event can live on the stack.
        const QPointF at(20, 20);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }
};

} // namespace

TEST_F(CharacterWindowInput, escapeCancelsAndReturnPressesThePagesDefaultButton)
{
    CharacterWindow* w = &open(-1);
    QTest::keyClick(w->GenderMenu, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(gone());
    settle();

    w = &open(-1);
    type(w->NameField, QStringLiteral("Anna"));
    clickTab(4);
    w->QuestionsListbox->setFocus();
    QTest::keyClick(w->QuestionsListbox, Qt::Key_Return);
    settle();
    // On this page Return acts as Next. The page opens on row 1, so one press leads to row 2.
    EXPECT_EQ(w->QuestionsListbox->ListIndex(), 2);

    clickTab(0);
    w->GenderMenu->setFocus();
    // On the first page Return means OK, so the profile is saved and the wizard closes.
    QTest::keyClick(w->GenderMenu, Qt::Key_Return);
    settle();
    EXPECT_TRUE(gone());
    EXPECT_EQ(added(), 1);
}

TEST_F(CharacterWindowInput, theWindowsOwnEditKeysUndoInTheFocusedField)
{
    CharacterWindow& w = open(-1);
    type(w.NameField, QStringLiteral("Anna"));
    clickTab(1);
    type(w.BioField, QStringLiteral("Born"));
    QTest::keyClick(w.BioField, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(w.BioField->Text().isEmpty());
    // The undo has emptied the field, so selecting all selects nothing; with "Abc" typed it
    // selects three characters.
    QTest::keyClick(w.BioField, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.BioField->SelLength, 0);
    type(w.BioField, QStringLiteral("Abc"));
    QTest::keyClick(w.BioField, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.BioField->SelLength, 3);
}

TEST_F(CharacterWindowInput, theWheelScrollsTheFieldUnderThePointerButNotOnBasics)
{
    CharacterWindow& w = open(-1);
    QString lines;
    for (int line = 0; line < 200; ++line)
        lines += QStringLiteral("Line %1").arg(line) + QChar(13);
    w.BioField->setText(lines, true);
    // The field is made the active one although its page is not in front. The wheel must still do
    // nothing while Basics is shown.
    CanvasFieldGlobals::ActiveCanvasField = w.BioField;
    const int top = w.BioScrollbar->value();
    wheel(w.BioField, 3);
    EXPECT_EQ(w.BioScrollbar->value(), top);

    type(w.NameField, QStringLiteral("Anna"));
    clickTab(1);
    // Set again, because the name was typed into another field in between.
    CanvasFieldGlobals::ActiveCanvasField = w.BioField;
    wheel(w.BioField, 3);
    // A notch moves by the system's number of wheel lines; with 3 lines per notch, three notches
    // move the bar by 9.
    EXPECT_EQ(w.BioScrollbar->value(), top + 3 * QApplication::wheelScrollLines());
}

TEST_F(CharacterWindowInput, deactivatingStoresTheAnswerUnlessCodeIsSelecting)
{
    CharacterWindow& w = open(-1);
    type(w.NameField, QStringLiteral("Anna"));
    clickTab(4);
    type(w.AnswerField, QStringLiteral("Paris"));
    {
        // The flag is set only inside this block. The first call must therefore leave the answer
        // cell empty, and only the second, after the block, stores "Paris" in row 1.
        const FlagGuard setting(w.Setting, true);
        w.Event_Deactivate();
    }
    EXPECT_TRUE(w.QuestionsListbox->Cell(1, 1).isEmpty());
    w.Event_Deactivate();
    EXPECT_EQ(w.QuestionsListbox->Cell(1, 1), QStringLiteral("Paris"));
}
