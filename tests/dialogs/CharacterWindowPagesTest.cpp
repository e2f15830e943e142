#include "WizardFixture.h"

#include "controls/KeyboardState.h"

#include <QApplication>
#include <QPushButton>

namespace {

class CharacterWindowPages : public WizardFixture
{
protected:
    QRect rowRect(Listbox& list, int row) const { return list.visualRect(list.model()->index(row, 0)); }

    QColor pixel(Listbox& list, int row) const
    {
        const QImage shot = list.viewport()->grab().toImage();
        const QRect cell = rowRect(list, row);
        return shot.pixelColor(list.viewport()->width() - 3, cell.bottom());
    }
};

} // namespace

TEST_F(CharacterWindowPages, aPageChangeNeedsANameFirst)
{
    CharacterWindow& w = open(-1);
    clickTab(1);
    EXPECT_EQ(boxes,
              QStringList{QStringLiteral(
                  "Invalid Character Profile./Please enter a name for your character before you continue.")});
    EXPECT_EQ(w.WizardPanel->currentIndex(), 0);
    EXPECT_TRUE(w.TabCanvas->Tabs[0]->Selected);
    EXPECT_FALSE(w.TabCanvas->Tabs[1]->Selected);
    EXPECT_EQ(QApplication::focusWidget(), w.NameField);

    boxes.clear();
    type(w.NameField, QStringLiteral("Tom"));
    clickTab(2);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(w.WizardPanel->currentIndex(), 2);
    EXPECT_EQ(w.InfoCanvas->Text(),
              QStringLiteral(
                  "Modify details about how you expect Tom to develop throughout the story.  What will he "
                  "learn?  What will he achieve?  How will he change?"));
    EXPECT_EQ(QApplication::focusWidget(), w.ArcField);
}

TEST_F(CharacterWindowPages, aTakenNameInAnyCaseIsSelectedButTheOwnRowIsSkipped)
{
    addCharacter(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"));
    CharacterWindow* w = &open(-1);
    type(w->NameField, QStringLiteral("bob"));
    clickTab(3);
    EXPECT_EQ(boxes,
              QStringList{QStringLiteral("Character already exists./Please choose a different name.")});
    EXPECT_EQ(w->WizardPanel->currentIndex(), 0);
    EXPECT_EQ(w->NameField->SelLength, 3);
    EXPECT_EQ(window->WizardIndex, -1);
    w->endWindow();
    settle();

    boxes.clear();
    w = &open(0);
    clickTab(1);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(w->WizardPanel->currentIndex(), 1);
}

TEST_F(CharacterWindowPages, theInterviewStepsOverHeadingsAndStoresTrimmedAnswers)
{
    CharacterWindow& w = open(-1);
    type(w.NameField, QStringLiteral("Anna"));
    w.GenderMenu->setCurrentIndex(1);
    clickTab(4);
    WizardListbox& list = *w.QuestionsListbox;
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(w.InfoCanvas->Text(), QStringLiteral("Where did Anna grow up?"));
    EXPECT_FALSE(w.BackButton->isEnabled());
    EXPECT_TRUE(w.NextButton->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.AnswerField);

    type(w.AnswerField, QStringLiteral("  Rome  "));
    EXPECT_TRUE(list.Cell(1, 1).isEmpty());
    w.NextButton->click();
    settle();
    EXPECT_EQ(list.Cell(1, 1), QStringLiteral("Rome"));
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_FALSE(w.uMgr->HasUndo());
    EXPECT_EQ(pixel(list, 1), QColor(232, 235, 255));
    EXPECT_EQ(pixel(list, 0), QColor(173, 173, 173));
    // The heading's text is white; the selected question's gradient starts under its edge line.
    const QImage shot = list.viewport()->grab().toImage();
    const QRect heading = rowRect(list, 0);
    bool whiteText = false;
    for (int x = 0; x < shot.width() && !whiteText; ++x)
        for (int y = heading.top(); y <= heading.bottom() && !whiteText; ++y)
            whiteText = shot.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(whiteText);
    const QRect selected = rowRect(list, 2);
    EXPECT_EQ(shot.pixelColor(shot.width() - 3, selected.top()), QColor(15, 145, 224));
    EXPECT_EQ(list.Cell(7, 0), QStringLiteral("Was Anna ever seriously ill when she was a child?"));

    list.selectRow(17);
    w.NextButton_Action();
    EXPECT_EQ(list.ListIndex(), 19);
    w.BackButton_Action();
    EXPECT_EQ(list.ListIndex(), 17);

    // A heading never stays selected: the answer being typed is stored and shown again, trimmed.
    type(w.AnswerField, QStringLiteral(" late bloomer "));
    list.selectRow(18);
    EXPECT_EQ(list.ListIndex(), 17);
    EXPECT_EQ(list.Cell(17, 1), QStringLiteral("Late bloomer"));
    EXPECT_EQ(w.AnswerField->Text(), QStringLiteral("Late bloomer"));

    list.selectRow(84);
    EXPECT_FALSE(w.NextButton->isEnabled());
    EXPECT_TRUE(w.BackButton->isEnabled());

    type(w.AnswerField, QStringLiteral("Family"));
    clickTab(0);
    EXPECT_EQ(list.Cell(84, 1), QStringLiteral("Family"));
}

TEST_F(CharacterWindowPages, aRepaintOfTheGuidanceKeepsWhatIsBeingTyped)
{
    CharacterWindow& w = open(-1);
    type(w.NameField, QStringLiteral("Anna"));
    clickTab(4);
    type(w.AnswerField, QStringLiteral("Typing"));
    w.InfoCanvas->repaint();
    settle();
    EXPECT_EQ(w.AnswerField->Text(), QStringLiteral("Typing"));
    EXPECT_TRUE(w.QuestionsListbox->Cell(1, 1).isEmpty());
    EXPECT_EQ(w.InfoCanvas->Text(), QStringLiteral("Where did Anna grow up?"));
}

TEST_F(CharacterWindowPages, relationshipsListTheOtherCharactersByKey)
{
    addCharacter(QStringLiteral("Anna"), QStringLiteral("AAAAAAAAAA"));
    addCharacter(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"));
    addCharacter(QStringLiteral("Anna"), QStringLiteral("CCCCCCCCCC"));
    CharacterWindow* first = &open(0);
    ASSERT_EQ(first->RelationshipListbox->ListCount(), 2);
    EXPECT_EQ(first->RelationshipListbox->Cell(0, 1), QStringLiteral("BBBBBBBBBB"));
    EXPECT_EQ(first->RelationshipListbox->Cell(1, 1), QStringLiteral("CCCCCCCCCC"));
    first->endWindow();
    settle();

    // The namesake would make the name taken, so the page walk goes without it.
    window->characterPanel().CharacterList->setCell(2, 0, QStringLiteral("Cid"));
    CharacterWindow& w = open(0);
    WizardListbox& list = *w.RelationshipListbox;
    clickTab(5);
    EXPECT_FALSE(w.RelationshipField->ReadOnly);
    EXPECT_FALSE(w.RelBackButton->isEnabled());
    EXPECT_TRUE(w.RelNextButton->isEnabled());
    EXPECT_TRUE(w.InfoCanvas->Text().startsWith(QLatin1String("Write about Anna's relationship with Bob,")));
    type(w.RelationshipField, QStringLiteral("Brother"));
    w.RelNextButton->click();
    settle();
    EXPECT_EQ(list.Cell(0, 2), QStringLiteral("Brother"));
    EXPECT_TRUE(w.RelationshipField->Text().isEmpty());
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(pixel(list, 0), QColor(253, 227, 192));

    w.OKButton->click();
    settle();
    const auto stored = ProfileRecord::relationships(ProfileRecord::fields(
        window->characterPanel().CharacterList->Cell(0, 1))[ProfileRecord::relationshipsField - 1]);
    EXPECT_EQ(stored.front(),
              (ProfileRecord::Relationship{QStringLiteral("BBBBBBBBBB"), QStringLiteral("Brother")}));
}

TEST_F(CharacterWindowPages, withoutOtherCharactersTheRelationshipFieldIsReadOnly)
{
    addCharacter(QStringLiteral("Anna"), QStringLiteral("AAAAAAAAAA"));
    addCharacter(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"));
    CharacterWindow* w = &open(0);
    EXPECT_FALSE(w->RelBackButton->isEnabled() || w->RelNextButton->isEnabled());
    w->endWindow();
    settle();

    window->characterPanel().CharacterList->RemoveRow(1);
    w = &open(0);
    clickTab(5);
    EXPECT_TRUE(w->RelationshipField->ReadOnly);
    EXPECT_FALSE(w->RelBackButton->isEnabled() || w->RelNextButton->isEnabled());
    EXPECT_EQ(w->InfoCanvas->Text(),
              QStringLiteral("Add Characters to your Project and define their relationship with Anna."));
}

TEST_F(CharacterWindowPages, returnAndTabWalkTheBasicsFields)
{
    CharacterWindow& w = open(-1);
    w.NameField->setFocus();
    QTest::keyClick(w.NameField, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.LastNameField);
    w.AgeField->setFocus();
    QTest::keyClick(w.AgeField, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), w.AgeField);
    QTest::keyClick(w.AgeField, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.GenderMenu);
    w.GenderMenu->setCurrentIndex(1);
    EXPECT_EQ(QApplication::focusWidget(), w.MaritalField);
    QTest::keyClick(w.MaritalField, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), w.ChildrenField);

    const std::vector<QWidget*> tabOrder = {w.NameField,    w.LastNameField, w.AgeField,
                                            w.GenderMenu,   w.MaritalField,  w.ChildrenField,
                                            w.SiblingField, w.ReligionField, w.EducationField};
    w.NameField->setFocus();
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), tabOrder[i]) << i;
    }

    w.DescriptionField->setFocus();
    QTest::keyClick(w.DescriptionField, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.NameField);
    w.DescriptionField->setFocus();
    QTest::keyClick(w.DescriptionField, Qt::Key_Tab);
    EXPECT_NE(qobject_cast<QPushButton*>(QApplication::focusWidget()), nullptr) << "Tab stays on the page";
    w.DescriptionField->setFocus();
    KeyboardState::instance().setModifiers(Qt::ShiftModifier);
    QTest::keyClick(w.DescriptionField, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.AmbitionField);
}

// A profile edited on every page comes back whole: OK stores it field by field, and a new wizard on the
// stored record builds the same record again.
TEST_F(CharacterWindowPages, aProfileEditedOnEveryPageRoundTrips)
{
    addCharacter(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"));
    addCharacter(QStringLiteral("Cid"), QStringLiteral("CCCCCCCCCC"));
    CharacterWindow* w = &open(-1);
    type(w->NameField, QStringLiteral("Anna"));
    type(w->LastNameField, QStringLiteral("Smith"));
    type(w->AgeField, QStringLiteral("42"));
    w->GenderMenu->setCurrentIndex(1);
    type(w->OriginField, QStringLiteral("Oslo"));
    clickTab(1);
    type(w->BioField, QStringLiteral("Born | raised ^ here"));
    clickTab(4);
    type(w->AnswerField, QStringLiteral("North"));
    w->NextButton->click();
    settle();
    type(w->AnswerField, QStringLiteral("Two"));
    clickTab(5);
    w->RelNextButton->click();
    settle();
    type(w->RelationshipField, QStringLiteral("Met at 10:30"));
    w->OKButton->click();
    settle();

    ProfileRecord::Profile expected;
    expected.texts << QStringLiteral("Anna") << QStringLiteral("Smith") << QStringLiteral("42")
                   << QStringLiteral("1");
    for (int field = 5; field <= 19; ++field)
        expected.texts << QString();
    expected.texts[10] = QStringLiteral("Oslo");
    expected.texts[16] = QStringLiteral("Born | raised ^ here");
    for (int line = 0; line < 85; ++line)
        expected.answers << QString();
    expected.answers[1] = QStringLiteral("North");
    expected.answers[2] = QStringLiteral("Two");
    expected.relationships = {{QStringLiteral("BBBBBBBBBB"), QString()},
                              {QStringLiteral("CCCCCCCCCC"), QStringLiteral("Met at 10:30")}};
    ASSERT_EQ(window->characterPanel().CharacterList->ListCount(), 3);
    const QString stored = window->characterPanel().CharacterList->Cell(2, 1);
    EXPECT_EQ(stored, ProfileRecord::build(expected));

    w = &open(2);
    EXPECT_EQ(w->getData(), stored);
    EXPECT_EQ(w->QuestionsListbox->Cell(7, 0),
              QStringLiteral("Was Anna ever seriously ill when she was a child?"));
}
