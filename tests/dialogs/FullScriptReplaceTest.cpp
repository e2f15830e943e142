/*
 * Makes each replacing command twice on the same five steps, first step by step and then in the
 * full script, and asks that both runs leave the same texts and paragraph elements. The first run
 * supplies the expected result, so the rows are written anew before the second. In the full script
 * the field's line tables are copied straight after the command, before a forced wrap rebuilds
 * them for comparison. SetUp gives the spelling engine and the thesaurus the case's replacement;
 * the thesaurus and several Methods flags are static state that TearDown clears.
 */
#include "SpellCheckFixture.h"

#include "../editor/FullScriptFixture.h"

#include "app/MenuBar1.h"
#include "dialogs/find/FindWindow.h"
#include "dialogs/spelling/ThesWindow.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "support/StoredFormat.h"
#include "text/Thesaurus.h"

#include <QTest>

// The replacing commands of the find, spelling and thesaurus windows, made in the full script with the
// caret in one step or another, against the same command made step by step: a replacement may stand
// pages above the caret, and every wrapped line must still be where a fresh layout of the text puts it.
namespace {

// ReplaceAll and Replace go through the find window, ChangeAll and Change through the spelling
// window's two replace buttons, Thesaurus through a looked-up synonym.
enum class Command
{
    ReplaceAll,
    Replace,
    ChangeAll,
    Change,
    Thesaurus
};

// The result becomes part of a GoogleTest parameter name, so it must be unique and hold only
// letters, digits and underscores.
const char* nameOf(Command command)
{
    switch (command) {
    case Command::ReplaceAll:
        return "ReplaceAll";
    case Command::Replace:
        return "Replace";
    case Command::ChangeAll:
        return "ChangeAll";
    case Command::Change:
        return "Change";
    case Command::Thesaurus:
        return "Thesaurus";
    }
    return "";
}

// The mentions in writeSteps are tied to steps 1, 3 and 5 by number, so a change here has to be
// matched there.
constexpr int stepCount = 5;
// Ten letters, between the 4 of Cleo and the 14 of Gwendolyn-Rose, so one replacement shortens the
// lines and the other lengthens them.
const QString name = QStringLiteral("Marguerite");

// Every word is known but the name, whose one suggestion is the case's replacement.
class NameMisspelt : public SpellingEngine
{
public:
    explicit NameMisspelt(QString replacement) : mReplacement(std::move(replacement)) {}
    // The comparison ignores case, so the name in capitals or small letters is refused too.
    bool accepts(const QString& word) const override { return word.compare(name, Qt::CaseInsensitive) != 0; }
    QStringList suggestionsFor(const QString&, int) const override { return {mReplacement}; }

private:
    QString mReplacement;
};

// A step of about a page: a heading and paragraphs of action, the first ones speaking to the name.
std::pair<QString, QString> stepScript(int step, int mentions)
{
    QString text = QStringLiteral("INT. ROOM %1 - DAY").arg(step);
    QString style = FullScriptFixture::record(1, ElementTable::SceneHeading);
    for (int k = 1; k <= 16; ++k) {
        // The record is made before the return is appended, because it needs the return's own
        // position, counted from 1. The heading "INT. ROOM 1 - DAY" has 17 characters, so the
        // first paragraph's record stands at 18.
        style += FullScriptFixture::record(static_cast<int>(text.size()) + 1, ElementTable::Action);
        text += QChar(13);
        // The name opens its paragraph, so the first mention lies at the start of the line below
        // the heading, where the thesaurus command looks for it.
        if (k <= mentions)
            text += name + QStringLiteral(", come in. ");
        text += QStringLiteral("The rain keeps falling on the roof of the old house, and nobody in the room "
                               "moves or speaks for a long while.");
    }
    return {text, style};
}

// What the two runs must agree on. Formatting other than the paragraph element takes no part in
// the comparison.
struct Moment
{
    QStringList texts;
    QList<QList<int>> elements;
    bool operator==(const Moment&) const = default;
};

// GoogleTest calls this to print a failed comparison. Returns are shown as bars to keep a step on
// one line; elements are not printed, so two moments that differ only there look alike in the
// message.
void PrintTo(const Moment& moment, std::ostream* out)
{
    for (qsizetype k = 0; k < moment.texts.size(); ++k)
        *out << "\n  step " << k + 1 << ": "
             << QString(moment.texts[k]).replace(QChar(13), "|").toStdString();
}

// A copy of the field's layout. Entry k of lineOfRecord is the line of text position k + 1, as
// positions count from 1.
struct Lines
{
    QList<int> starts;
    QList<int> pages;
    int pageCount = 0;
    QList<int> lineOfRecord;
    bool operator==(const Lines&) const = default;
};

struct Case
{
    Command command;
    int caretStep;
    const char* replacement;
};

class FullScriptReplace : public SpellCheckFixture, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        SpellCheckFixture::SetUp();
        const QString replacement = QString::fromUtf8(GetParam().replacement);
        SpellingModule::installEngine(std::make_shared<NameMisspelt>(replacement));
        // The table has one entry, filed under the name in small letters. For Cleo its fields are
        // marguerite, noun, a flower, an empty one and cleo, parted by tabs and ended by a return.
        SpellingModule::installThesaurus(std::make_shared<ThesaurusTable>(ThesaurusTable::parse(
            (name.toLower() + QStringLiteral("\tnoun\ta flower\t\t") + replacement.toLower() + QChar(13))
                .toUtf8())));
        Methods::gotThesaurus = true;
        // Message boxes are answered at once with their first button, so a command that reports
        // its result does not wait for a user.
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            messages << box.TitleText->text();
            box.Button1->click();
        });
        window->show();
        window->activateWindow();
        // The simulated keys and the focus changes need an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        script = window->scriptPage().ScriptField;
    }

    void TearDown() override
    {
        // An open find window is ended before its instance is released. The exists checks matter
        // because a case opens only the windows its own command needs.
        if (Methods::FindOpen)
            FindWindow::instance().endWindow();
        if (ImplicitInstance<FindWindow>::exists())
            ImplicitInstance<FindWindow>::release();
        if (ImplicitInstance<ThesWindow>::exists())
            ImplicitInstance<ThesWindow>::release();
        SpellingModule::installThesaurus(nullptr);
        Methods::gotThesaurus = false;
        Methods::thesOpen = false;
        Methods::SearchField = nullptr;
        SpellCheckFixture::TearDown();
    }

    // Five steps on the script page, the first naming the name five times, the middle and the last once.
    void writeSteps()
    {
        {
            // The flag covers the building of the rows only; the block ends before the first row
            // is chosen.
            const FlagGuard building(Methods::ProcessingData, true);
            window->OutlineList->DeleteAllRows();
            for (int step = 1; step <= stepCount; ++step) {
                // Steps 2 and 4 get no mention, which leaves seven in all: five in step 1 and one
                // each in steps 3 and 5.
                const auto [text, style] = stepScript(step, step == 1 ? 5 : step == 3 || step == 5 ? 1 : 0);
                QStringList cells(12);
                cells[0] = QString::number(step) + QLatin1Char('.');
                cells[1] = QStringLiteral("Step %1").arg(step);
                cells[6] = text;
                cells[7] = style;
                cells[11] = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");
                window->OutlineList->AddRow(cells);
            }
            Methods::Steps = stepCount;
            window->OutlineList->lastSetIndex = -1;
        }
        window->OutlineList->setListIndex(0);
        showScriptPage();
        window->uMgr->Reset();
    }

    void showScriptPage()
    {
        window->TabsPanel->setCurrentIndex(OutlinePages::script);
        settle();
    }

    // Returns after the item's deferred work, so a caller can use the window it opens on its next
    // line. A failed assertion leaves this helper only, not the test that called it.
    void choose(const char* item)
    {
        QAction* action = App::instance().menuBar().findItem(QLatin1String(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
        settle();
        waitForDeferredAction();
    }

    static void click(QWidget* widget, QPoint at = {})
    {
        // A null point stands for the widget's centre, so the corner at 0, 0 cannot be asked for.
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
        settle();
    }

    static void clickRow(Listbox& list, int row)
    {
        QTreeWidgetItem* item = list.topLevelItem(row);
        ASSERT_NE(item, nullptr) << "no row " << row;
        // The row has to be scrolled into view first, since its rectangle is given in viewport
        // coordinates and the click lands there.
        list.scrollToItem(item);
        click(list.viewport(), list.visualItemRect(item).center());
    }

    // The caret in the step: moved down to it line by line in the full script, its row clicked in the
    // outline list step by step.
    void caretInStep(int step)
    {
        if (script->FullContentMode) {
            script->setFocus();
            QTest::keyClick(script, Qt::Key_Home, Qt::ControlModifier);
            // The limit of 1000 presses turns a caret that stops moving into a failed assertion
            // below instead of an endless loop.
            for (int line = 0; line < 1000 && script->getStepNumber(script->SelStart) < step; ++line)
                QTest::keyClick(script, Qt::Key_Down);
            settle();
            ASSERT_EQ(script->getStepNumber(script->SelStart), step);
        } else {
            // Steps count from 1 and rows from 0, so step 3 is row 2.
            clickRow(*window->OutlineList, step - 1);
            ASSERT_EQ(window->OutlineList->ListIndex(), step - 1);
        }
    }

    static void typeInto(CanvasField& field, const QString& text)
    {
        // End and then Shift+Home select what the field holds, so the typing replaces it. The find
        // window can still hold the texts of the first run.
        QTest::keyClick(&field, Qt::Key_End);
        QTest::keyClick(&field, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(&field, text);
        ASSERT_EQ(field.Text().toStdString(), text.toStdString());
    }

    void findWindowWith(const QString& replacement)
    {
        choose("EditFind");
        FindWindow& find = FindWindow::instance();
        typeInto(*find.FindField, name);
        typeInto(*find.ReplaceField, replacement);
        find.StartRadioButton->click();
    }

    SpellCheckWindow& spellingWindow()
    {
        script->setFocus();
        choose("ToolsSpelling");
        SpellCheckWindow& check = SpellCheckWindow::instance();
        // An empty suggestion means that no misspelt word is shown yet, and the check has to be
        // started before a replace button has anything to work on.
        if (check.suggestionField->Text().isEmpty())
            click(check.StartButton);
        return check;
    }

    // The writer's command; the thesaurus's word is looked up on the first line that names it, the caret
    // then taken to the case's step.
    void make(Command command, int caretStep, const QString& replacement)
    {
        switch (command) {
        case Command::ReplaceAll:
            // The caret is placed before the window opens, because moving it needs the focus in
            // the script or a click in the outline list.
            caretInStep(caretStep);
            findWindowWith(replacement);
            click(FindWindow::instance().ReplaceAllButton);
            break;
        case Command::Replace:
            caretInStep(caretStep);
            findWindowWith(replacement);
            // Replace works on the occurrence that Find has reached, so the two clicks cannot
            // change places.
            click(FindWindow::instance().FindButton);
            click(FindWindow::instance().ReplaceButton);
            break;
        case Command::ChangeAll:
            caretInStep(caretStep);
            click(spellingWindow().ReplaceAllButton);
            break;
        case Command::Change:
            caretInStep(caretStep);
            click(spellingWindow().ReplaceButton);
            break;
        case Command::Thesaurus: {
            // Ctrl+Home and one Down reach the first action line of step 1, which begins with the
            // name.
            click(script);
            QTest::keyClick(script, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(script, Qt::Key_Down);
            choose("ToolsThesaurus");
            ThesWindow& thes = ThesWindow::instance();
            ASSERT_EQ(thes.synonymList->ListCount(), 1);
            clickRow(*thes.synonymList, 0);
            ASSERT_EQ(thes.findField->Text().toStdString(), replacement.toLower().toStdString());
            // Step by step the caret stays put, since a click on another row would bring another
            // step onto the page and take the looked-up word away.
            if (script->FullContentMode)
                caretInStep(caretStep);
            click(thes.replaceButton);
            break;
        }
        }
    }

    // The steps' texts and their paragraphs' elements, as the script page stores them once it has saved
    // the shown step.
    Moment steps()
    {
        window->SaveData();
        Moment moment;
        for (int row = 0; row < window->OutlineList->ListCount(); ++row) {
            const QString text = window->OutlineList->Cell(row, 6);
            // setProps leaves its result in the window's styleProps, which the next row
            // overwrites, so the elements are gathered before moving on.
            window->setProps(text, window->OutlineList->Cell(row, 7));
            QList<int> elements;
            for (qsizetype p = 1; p < qsizetype(window->styleProps.size()); ++p)
                if (window->styleProps[p].isLineBreak)
                    elements << storedFormat(window->styleProps[p]).element;
            moment.texts << text;
            moment.elements << elements;
        }
        return moment;
    }

    Lines lines() const
    {
        Lines lines{script->nLines, script->PageAtLine, script->Pages, {}};
        for (int p = 1; p <= script->textLength(); ++p)
            lines.lineOfRecord << script->characterFields(p).linenum;
        return lines;
    }

    // The field's lines against those a wrap of the whole text from its first line gives.
    void expectFreshLayout()
    {
        // The copy must be taken before the wrap below rewrites the field's own lists.
        const Lines kept = lines();
        script->Pages = 0;
        script->updateWrap();
        // One call may wrap just a part of the text and leave the place to go on from in
        // updateWrapPos; 0 means that the wrap is complete.
        while (script->updateWrapPos > 0)
            script->updateWrap();
        const Lines fresh = lines();
        EXPECT_EQ(kept.starts, fresh.starts);
        EXPECT_EQ(kept.pages, fresh.pages);
        EXPECT_EQ(kept.pageCount, fresh.pageCount);
        // Stops at the first wrong position, as a single shifted line would otherwise fail for
        // each character after it.
        for (qsizetype k = 0; k < kept.lineOfRecord.size() && k < fresh.lineOfRecord.size(); ++k)
            ASSERT_EQ(kept.lineOfRecord[k], fresh.lineOfRecord[k]) << "the line of position " << k + 1;
    }

    CanvasField* script = nullptr;
};

TEST_P(FullScriptReplace, leavesTheLinesOfAFreshLayoutAndTheStepsOfStepByStep)
{
    const Case& c = GetParam();
    const QString replacement = QString::fromUtf8(c.replacement);

    writeSteps();
    const Moment before = steps();
    make(c.command, c.caretStep, replacement);
    const Moment stepByStep = steps();
    // Without this check two runs that both did nothing would compare equal and pass.
    ASSERT_NE(stepByStep, before) << "step by step the command replaced nothing";

    writeSteps();
    choose("ScriptViewFullScript");
    ASSERT_TRUE(script->FullContentMode);
    make(c.command, c.caretStep, replacement);
    // Case is ignored because the thesaurus puts the word in with small letters.
    ASSERT_TRUE(script->Text().contains(replacement, Qt::CaseInsensitive));
    // Has to come before the return to the step view, where the field no longer holds the whole
    // text.
    expectFreshLayout();
    choose("ScriptViewStepByStep");
    ASSERT_FALSE(script->FullContentMode);
    EXPECT_EQ(steps(), stepByStep);
}

// Five commands, three caret steps and two replacements make 30 cases. A caret in step 1, 3 or 5
// has none, five or six mentions in the steps above it.
std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (const Command command :
         {Command::ReplaceAll, Command::Replace, Command::ChangeAll, Command::Change, Command::Thesaurus})
        for (const int step : {1, 3, stepCount})
            for (const char* replacement : {"Gwendolyn-Rose", "Cleo"})
                cases.push_back({command, step, replacement});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Commands, FullScriptReplace, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // A name reads, for example, ReplaceAll_caretInStep3_longer. Two
                             // replacements on the same side of the name's length would give equal
                             // names, which GoogleTest rejects.
                             const bool longer = QString::fromUtf8(info.param.replacement).size() > name.size();
                             return std::string(nameOf(info.param.command)) + "_caretInStep" +
                                    std::to_string(info.param.caretStep) + "_" + (longer ? "longer" : "shorter");
                         });

} // namespace
