/*
 * Checks the whole spell-check pass with generated text instead of hand-picked cases. For each
 * seed it plants 18 unknown words in six steps, answers them with a random mix of buttons and
 * expects them in planting order. It then undoes the entire history and compares the titles and
 * contents with the originals. The seeds are fixed, so a failure can be repeated.
 */
#include "SpellCheckFixture.h"

#include <random>

namespace {

class SpellCheckProperty : public SpellCheckFixture
{
};

// Unknown words planted in titles and contents are each shown once, in reading order, whatever mix of
// Ignore, Ignore All, Replace and Learn answers them; undoing everything afterwards restores every cell.
TEST_F(SpellCheckProperty, everyPlantedWordIsShownOnceInOrderAndUndoRestoresTheCells)
{
    for (const unsigned seed : {1u, 7u, 42u}) {
        std::mt19937 random(seed);
        QStringList planted;
        const auto plant = [&] {
            const int n = int(planted.size());
            // Numbers the words in letters: n = 0 gives "zqaa", n = 17 gives "zqra". They stay
            // distinct up to 676 words.
            planted << QStringLiteral("zq") + QChar(u'a' + n % 26) + QChar(u'a' + n / 26);
            return planted.last();
        };
        QList<std::pair<QString, QString>> steps;
        for (int row = 0; row < 6; ++row) {
            // Separate statements fix the planting order as title, first, second, which is the
            // reading order expected below.
            const QString inTitle = plant();
            const QString first = plant();
            const QString second = plant();
            const QString title = QStringLiteral("cat ") + inTitle + QStringLiteral(" dog");
            const QString content = QStringLiteral("on ") + first + QStringLiteral(" mat, ") + second;
            steps.append({title, content});
        }
        makeSteps(steps);
        // The same words are planted for the next seed, so one ignored or learned earlier would be
        // skipped.
        SpellingModule::ignoredList.clear();
        SpellingModule::userWords.clear();
        messages.clear();
        open();
        press(spell->StartButton);
        for (const QString& word : planted) {
            ASSERT_EQ(Methods::SearchField->SelText, word) << "seed " << seed;
            switch (random() % 4) {
            case 0:
                press(spell->IgnoreButton);
                break;
            case 1:
                press(spell->IgnoreAllButton);
                break;
            case 2:
                press(spell->LearnButton);
                break;
            default:
                // The replacement is in the dictionary, so it is not itself reported.
                spell->suggestionField->setText(QStringLiteral("ran"), false);
                press(spell->ReplaceButton);
            }
        }
        EXPECT_EQ(messages, QStringList{"Spell Check Complete.|Spell Check Complete."}) << "seed " << seed;
        settle();

        while (window->uMgr->index >= 0)
            window->uMgr->Undo();
        window->SaveData();
        for (int row = 0; row < int(steps.size()); ++row) {
            EXPECT_EQ(window->OutlineList->Cell(row, 1), steps[row].first) << "seed " << seed;
            EXPECT_EQ(window->OutlineList->Cell(row, 3), steps[row].second) << "seed " << seed;
        }
    }
}

} // namespace
