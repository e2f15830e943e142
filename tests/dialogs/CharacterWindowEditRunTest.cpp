/*
 * Makes random edits in the character wizard while a Model records what each input should hold,
 * then compares the record stored by OK with the one ProfileRecord::build makes from the Model.
 * The saved row is opened again to show that loading and collecting return the same text. A second
 * test loads a record altered by hand, with an unknown key and a null character in it. Three fixed
 * seeds make the runs repeatable.
 */
#include "WizardFixture.h"

#include <random>

namespace {

using CharacterWindowEditRun = WizardFixture;

const QStringList tokens = {QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Cy"),
                            QStringLiteral("Dee"), QStringLiteral("Ed")};

// What the user typed, kept by position as the record stores it.
struct Model
{
    // Positions 0 to 18 of the record: 0 is the name, 3 the gender and 16 to 18 the three long
    // texts.
    QStringList texts = QStringList(19);
    // One slot per question, indexed by the row in QuestionsListbox.
    QStringList answers = QStringList(85);
    QStringList relationships;
};

} // namespace

TEST_F(CharacterWindowEditRun, randomEditsEndInTheRecordBuiltFromTheInputs)
{
    const QStringList keys = {QStringLiteral("BBBBBBBBBB"), QStringLiteral("CCCCCCCCCC"),
                              QStringLiteral("DDDDDDDDDD")};
    for (int other = 0; other < keys.size(); ++other)
        addCharacter(QStringLiteral("Other %1").arg(other), keys[other]);
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // Gives 0 to count - 1. The engine's sequence is fixed by the standard while those of the
        // library's distributions are not, so a plain remainder gives the same picks with every
        // library.
        const auto pick = [&](int count) { return int(random() % unsigned(count)); };
        Model model;
        // The gender is stored as the menu index in text form, and a new profile starts on entry 0
        // even if the menu is never touched.
        model.texts[3] = QStringLiteral("0");
        model.relationships = QStringList(keys.size());
        CharacterWindow& w = open(-1);
        const auto typeInto = [&](CanvasField* field, QString& kept, bool digits) {
            QString text = digits ? QString::number(pick(10)) : tokens[pick(tokens.size())];
            // Later words get a blank in front, so that they do not run into the text already
            // there. Digit fields would not take one.
            if (!digits && !field->Text().isEmpty())
                text.prepend(QLatin1Char(' '));
            type(field, text);
            // The Model takes over what the field really holds after typing, so limits or changes
            // the field makes are already included.
            kept = field->Text();
        };
        // A name is needed before anything else, because OK refuses a profile without one and the
        // run could not finish.
        typeInto(w.NameField, model.texts[0], false);
        for (int step = 0; step < 40; ++step) {
            const int page = w.WizardPanel->currentIndex();
            switch (pick(4)) {
            case 0: // another page
                clickTab(pick(6));
                break;
            case 1: // a move within the page
                if (page == 0) {
                    w.GenderMenu->setCurrentIndex(pick(2));
                    model.texts[3] = QString::number(w.GenderMenu->currentIndex());
                } else if (page == 4) {
                    // The row is noted before the move, so that one time in three the list can
                    // jump back to it and its answer gets loaded again.
                    const int row = w.QuestionsListbox->ListIndex();
                    pick(2) ? w.NextButton_Action() : w.BackButton_Action();
                    if (pick(3) == 0)
                        w.QuestionsListbox->selectRow(row);
                } else if (page == 5) {
                    pick(2) ? w.RelNextButton_Action() : w.RelBackButton_Action();
                }
                break;
            // Draws 2 and 3 both end here, so about half of the steps type something.
            default: // typing
                if (page == 0) {
                    const std::vector<CanvasField*> fields = w.basicsFields();
                    const int at = pick(int(fields.size()));
                    // Position 3 is the gender, which is a menu and not among these fields. Index
                    // 2 therefore stays 2, but index 3 becomes 4.
                    const int field = at < 3 ? at : at + 1;
                    const bool digits = fields[at]->input().DigitOnly;
                    // A digit field that has reached its limit is skipped, as it has no room for
                    // another digit.
                    if (!digits || fields[at]->Text().size() < fields[at]->options().Limit)
                        typeInto(fields[at], model.texts[field], digits);
                } else if (page <= 3) {
                    CanvasField* long_[] = {w.BioField, w.ArcField, w.NotesField};
                    // Page 1 is the biography at position 16, page 2 the arc at 17 and page 3 the
                    // notes at 18.
                    typeInto(long_[page - 1], model.texts[15 + page], false);
                } else if (page == 4) {
                    typeInto(w.AnswerField, model.answers[w.QuestionsListbox->ListIndex()], false);
                } else {
                    typeInto(w.RelationshipField, model.relationships[w.RelationshipListbox->ListIndex()],
                             false);
                }
            }
        }
        w.OKButton->click();
        settle();
        ASSERT_TRUE(gone());

        ProfileRecord::Profile expected;
        expected.texts = model.texts;
        expected.answers = model.answers;
        for (int other = 0; other < keys.size(); ++other)
            expected.relationships.push_back({keys[other], model.relationships[other]});
        // A new character is expected in the last row, behind the three others.
        const int row = window->characterPanel().CharacterList->ListCount() - 1;
        const QString stored = window->characterPanel().CharacterList->Cell(row, 1);
        EXPECT_EQ(stored, ProfileRecord::build(expected));
        settle();

        CharacterWindow& again = open(row);
        // getData() collects the record from the freshly loaded controls, so a value lost or
        // changed while loading shows up here.
        EXPECT_EQ(again.getData(), stored);
        again.endWindow();
        settle();
        // The next seed must again find just the three other characters, since its Model has one
        // relationship for each of them.
        window->characterPanel().CharacterList->RemoveRow(row);
    }
}

TEST_F(CharacterWindowEditRun, loadingTakesWhatTheProjectStillHas)
{
    const QString E = ProfileRecord::entryTerminator();
    const QString K = ProfileRecord::keySeparator();
    addCharacter(QStringLiteral("Anna"), QStringLiteral("AAAAAAAAAA"));
    addCharacter(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"));
    QStringList fields = ProfileRecord::fields(window->characterPanel().CharacterList->Cell(0, 1));
    // The terminator follows each answer, so 78 stored answers split into 79 parts. The wizard
    // writes 85, which gives the 86 expected below.
    EXPECT_EQ(ProfileRecord::answers(fields[19]).size(), 79);
    fields[3] = QStringLiteral("1");
    // The first relationship has a key that no character here owns; the second is Bob's, with a
    // null character inside its text.
    fields[20] = QStringLiteral("GONEGONEGO") + K + QStringLiteral("old friend") + E +
                 QStringLiteral("BBBBBBBBBB") + K + QStringLiteral("Brother") + QChar(0) +
                 QStringLiteral("x") + E;
    window->characterPanel().CharacterList->setCell(0, 1, fields.join(ProfileRecord::fieldSeparator()));

    CharacterWindow& w = open(0);
    EXPECT_EQ(w.GenderMenu->currentText(), QStringLiteral("Female"));
    // The question is worded with the character's name, and gender 1 makes it "she".
    EXPECT_EQ(w.QuestionsListbox->Cell(7, 0),
              QStringLiteral("Was Anna ever seriously ill when she was a child?"));
    // Anna is not listed as her own relation, so Bob is in row 0. The null character survives
    // loading and is dropped only when the record is built.
    EXPECT_EQ(w.RelationshipListbox->Cell(0, 2), QStringLiteral("Brother") + QChar(0) + QStringLiteral("x"));
    const QStringList saved = ProfileRecord::fields(w.getData());
    EXPECT_EQ(ProfileRecord::answers(saved[19]).size(), 86);
    // The relationship with the unknown key is gone, and "Brother", null, "x" has become
    // "Brotherx".
    EXPECT_EQ(saved[20], QStringLiteral("BBBBBBBBBB") + K + QStringLiteral("Brotherx") + E);
}
