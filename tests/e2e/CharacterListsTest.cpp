#include "WriterSession.h"
#include "support/WalkSeeds.h"

#include "controls/KillerToolBar.h"
#include "dialogs/wizard/CharacterWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "undo/UndoableListbox.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <QSet>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// A step character as the writer reads it: the name the list shows and the first answer.
struct StepCharacter
{
    QString name;
    QString answer;
    bool operator==(const StepCharacter&) const = default;
};

void PrintTo(const StepCharacter& row, std::ostream* out)
{
    *out << '"' << row.name.toStdString() << "\" / \"" << row.answer.toStdString() << '"';
}

class CharacterListsSession : public WriterSession
{
protected:
    CharacterPanel& panel() const { return window().characterPanel(); }

    // A scene of the first step in which each name speaks once; Add Script Characters then makes them the
    // project's characters, and the characters page comes to the front.
    void castFromScript(const QStringList& cues)
    {
        showPage(OutlinePages::script);
        type(QStringLiteral("INT. HALL - DAY"));
        press(Qt::Key_Return);
        type(QStringLiteral("Rain."));
        for (const QString& cue : cues) {
            press(Qt::Key_Tab);
            type(cue);
            press(Qt::Key_Return);
            type(QStringLiteral("Here."));
            press(Qt::Key_Return);
        }
        answerMessage(QStringLiteral("Add Characters Results"));
        ASSERT_TRUE(choose(QStringLiteral("ToolsAddCharactersFromScript")));
        settle();
        ASSERT_TRUE(modalsAnswered());
        ASSERT_EQ(window().TabsPanel->currentIndex(), OutlinePages::characters);
        ASSERT_EQ(projectNames().size(), cues.size());
    }

    // One of the menus of the buttons under the project list, and the item the writer picks from it.
    void chooseFromButton(const QString& button, const QString& item)
    {
        clickButton(*panel().characterToolbar, button);
        ASSERT_TRUE(choosePopUpItem({item}));
        settle();
    }

    // Every project character put into the current step, in the project list's order.
    void castIntoStep()
    {
        const QStringList names = projectNames();
        for (int row = 0; row < names.size(); ++row) {
            clickRow(*panel().CharacterList, row);
            chooseFromButton(QStringLiteral("addChar"), names.at(row) + QStringLiteral(" to Current Step"));
        }
        ASSERT_EQ(stepCharacters().size(), names.size());
    }

    // The profile wizard, opened from a button's menu, saved with the name typed over the one it shows.
    void saveProfileAs(const QString& button, const QString& item, const QString& name)
    {
        answerModal(
            QStringLiteral("the character profile wizard"),
            [](QWidget& modal) { return qobject_cast<CharacterWindow*>(&modal) != nullptr; },
            [this, name](QWidget& modal) {
                auto& wizard = static_cast<CharacterWindow&>(modal);
                clickToEnd(*wizard.NameField);
                for (qsizetype i = wizard.NameField->Text().size(); i > 0; --i)
                    press(Qt::Key_Backspace);
                type(name);
                click(*wizard.OKButton);
            });
        chooseFromButton(button, item);
        settle();
        EXPECT_TRUE(modalsAnswered());
    }

    // A character dragged from one list by its row and dropped on the other list, which takes the name
    // the drag carries.
    void dragOnto(Listbox& from, int row, Listbox& onto)
    {
        clickRow(from, row);
        QMimeData data;
        data.setText(from.Cell(row, 0));
        const QPoint at = onto.viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(onto.viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(onto.viewport(), &drop);
        settle();
    }

    void answerFirstQuestion(const QString& text)
    {
        clickToEnd(*panel().CharacterField1);
        type(text);
    }

    QStringList projectNames() const
    {
        const UndoableListbox& list = *panel().CharacterList;
        QStringList names;
        for (int row = 0; row < list.ListCount(); ++row)
            names << list.Cell(row, 0);
        return names;
    }

    QList<StepCharacter> stepCharacters() const
    {
        const UndoableListbox& list = *panel().StepCharacterList;
        QList<StepCharacter> rows;
        for (int row = 0; row < list.ListCount(); ++row)
            rows << StepCharacter{list.Cell(row, 0), list.Cell(row, 1)};
        return rows;
    }

    // The selected step character as the page shows it: its name and the first answer's field.
    StepCharacter shownCharacter() const
    {
        const UndoableListbox& list = *panel().StepCharacterList;
        return {list.Cell(list.ListIndex(), 0), panel().CharacterField1->Text()};
    }

    // Undoes everything, then redoes everything; no failure on the way, and the lists as they were.
    void undoAndRedoAll()
    {
        const QStringList names = projectNames();
        const QList<StepCharacter> inStep = stepCharacters();
        for (int i = 0; i < 200 && itemEnabled(QStringLiteral("EditUndo")); ++i)
            undo();
        EXPECT_EQ(itemText(QStringLiteral("EditUndo")), QStringLiteral("Can't Undo"));
        EXPECT_TRUE(projectNames().isEmpty());
        for (int i = 0; i < 200 && itemEnabled(QStringLiteral("EditRedo")); ++i)
            redo();
        EXPECT_EQ(projectNames(), names);
        EXPECT_EQ(stepCharacters(), inStep);
        EXPECT_TRUE(takeEscapedFailures().isEmpty());
    }

    void saveAndQuit(const QString& project)
    {
        saveAs(project);
        choose(QStringLiteral("FileQuit"));
        EXPECT_TRUE(waitUntil([this] { return !window().isVisible(); }))
            << "File > Quit left the window open";
        EXPECT_TRUE(playNextStage());
    }

    // The first step's characters once the program has started again and opened the saved project.
    QList<StepCharacter> reopenedStep()
    {
        showPage(OutlinePages::characters);
        clickRow(*window().OutlineList, 0);
        return stepCharacters();
    }
};

} // namespace

// Delete > "Ann From Step" selects Bob, who keeps his own answer on the page, in his row, after Undo
// brings Ann back, and in the saved project.
WRITER_SCENARIO_OF(CharacterListsSession, CharacterLists,
                   aCharacterDeletedFromTheStepLeavesTheNextOneHisAnswers)
{
    const QList<StepCharacter> both = {{QStringLiteral("Ann"), QStringLiteral("Ann wants the key.")},
                                       {QStringLiteral("Bob"), QStringLiteral("Bob learns the truth.")}};
    if (stage() == 2) {
        EXPECT_EQ(reopenedStep(), both);
        return;
    }
    castFromScript({QStringLiteral("ANN"), QStringLiteral("BOB")});
    castIntoStep();
    UndoableListbox& step = *panel().StepCharacterList;
    for (int row = 0; row < both.size(); ++row) {
        clickRow(step, row);
        answerFirstQuestion(both.at(row).answer);
    }
    clickRow(step, 0);
    ASSERT_EQ(stepCharacters(), both);

    chooseFromButton(QStringLiteral("deleteChar"), QStringLiteral("Ann From Step"));
    EXPECT_EQ(stepCharacters(), both.mid(1));
    EXPECT_EQ(shownCharacter(), both.at(1));
    EXPECT_EQ(undo(), QStringLiteral("Undo Delete Character From Step"));
    EXPECT_EQ(stepCharacters(), both);
    EXPECT_EQ(shownCharacter(), both.at(0));
    clickRow(step, 1);
    EXPECT_EQ(shownCharacter(), both.at(1));
    saveAndQuit(documents() + QStringLiteral("/Two answers.slp"));
}

// Sort Characters is no entry of the history: an Undo or a Redo after it acts on the character it was
// made on, in the project list and in the step, and undo all and redo all go through it.
WRITER_SCENARIO_OF(CharacterListsSession, CharacterLists, anUndoAfterASortActsOnTheCharacterItWasMadeOn)
{
    const QStringList cast = {QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Carl")};
    const auto names = [](const QList<StepCharacter>& rows) {
        QStringList found;
        for (const StepCharacter& row : rows)
            found << row.name;
        return found;
    };
    if (stage() == 2) {
        EXPECT_EQ(names(reopenedStep()), QStringList({"Zed", "Ben", "Carl"}));
        return;
    }
    castFromScript({QStringLiteral("ANNA"), QStringLiteral("BEN"), QStringLiteral("CARL")});
    castIntoStep();
    const auto sort = [this] {
        ASSERT_TRUE(choose(QStringLiteral("SortCharactersAlphabetically")));
        settle();
    };

    saveProfileAs(QStringLiteral("addChar"), QStringLiteral("New Character to Project"),
                  QStringLiteral("Aaron"));
    sort();
    EXPECT_EQ(projectNames(), QStringList({"Aaron", "Anna", "Ben", "Carl"}));
    EXPECT_EQ(undo(), QStringLiteral("Undo Add Character to Project"));
    EXPECT_EQ(projectNames(), cast);
    EXPECT_EQ(names(stepCharacters()), cast);

    clickRow(*panel().CharacterList, 0);
    saveProfileAs(QStringLiteral("editChar"), QStringLiteral("Anna's Profile"), QStringLiteral("Zed"));
    sort();
    EXPECT_EQ(projectNames(), QStringList({"Ben", "Carl", "Zed"}));
    EXPECT_EQ(undo(), QStringLiteral("Undo Modify Character"));
    EXPECT_EQ(projectNames(), QStringList({"Ben", "Carl", "Anna"}));
    EXPECT_EQ(names(stepCharacters()), cast);
    // A sort between an undo and its redo: the redo renames Anna again, wherever she stands now.
    sort();
    EXPECT_EQ(projectNames(), cast);
    EXPECT_EQ(redo(), QStringLiteral("Redo Modify Character"));
    EXPECT_EQ(projectNames(), QStringList({"Zed", "Ben", "Carl"}));

    undoAndRedoAll();
    saveAndQuit(documents() + QStringLiteral("/Sorted.slp"));
}

namespace {

// The two lists as the writer made them: the project's characters in their order, each by its key, and
// the first step's characters in theirs, each with the first answer typed for it; and the rows selected.
struct Cast
{
    QStringList keys;
    QStringList names;
    int selected = -1;
    QStringList stepKeys;
    QStringList answers;
    int stepSelected = -1;

    QString nameOf(const QString& key) const { return names.value(keys.indexOf(key)); }
};

// A seeded walk over the characters page of a new project: clicks on either list's rows, drops inside
// each list and from one onto the other, new characters, deletes from the project and from the step,
// renames, sorts and answers typed, each checked against the rows the writer made so far; then undo all
// gives back the new project and redo all the project the walk made.
class CharacterWalkSession : public CharacterListsSession
{
protected:
    void walk(unsigned seed, int actions)
    {
        std::mt19937 random(seed);
        pick = [&random](int n) {
            return n > 0 ? static_cast<int>(random() % static_cast<unsigned>(n)) : -1;
        };
        QStringList done;
        for (int action = 0; action < actions && !::testing::Test::HasFatalFailure(); ++action) {
            const int kind = kinds[pick(static_cast<int>(std::size(kinds)))];
            done << QString::number(kind);
            SCOPED_TRACE(QStringLiteral("seed %1, actions %2").arg(seed).arg(done.join(u' ')).toStdString());
            act(kind);
            expectCast();
        }
    }

    // The actions by their kind, each as often as the writer does it: the answers and the clicks that
    // move between them most, so that the step holds a few characters with answers of their own.
    static constexpr int kinds[] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 5, 6, 7, 8, 9, 10, 10, 10, 10};

    void act(int kind)
    {
        UndoableListbox& project = *panel().CharacterList;
        UndoableListbox& step = *panel().StepCharacterList;
        const int count = static_cast<int>(cast.keys.size());
        const int inStep = static_cast<int>(cast.stepKeys.size());
        if (kind == 0 && count > 0) {
            cast.selected = pick(count);
            clickRow(project, cast.selected);
        } else if (kind == 1 && inStep > 0) {
            cast.stepSelected = pick(inStep);
            clickRow(step, cast.stepSelected);
        } else if (kind == 2 && count > 0) {
            dragWithin(project, cast.keys, cast.names, cast.selected);
        } else if (kind == 3 && inStep > 0) {
            dragWithin(step, cast.stepKeys, cast.answers, cast.stepSelected);
        } else if (kind == 4) {
            newCharacter();
        } else if (kind == 5 && count > 0) {
            dropIntoStep(pick(count));
        } else if (kind == 6 && count > 0) {
            deleteFromProject(pick(count));
        } else if (kind == 7 && inStep > 0) {
            deleteFromStep(pick(inStep), pick(2) == 0);
        } else if (kind == 8 && count > 0) {
            rename(pick(count));
        } else if (kind == 9) {
            sortCast(pick(2) == 0);
        } else if (kind == 10 && cast.stepSelected >= 0) {
            QString& answer = cast.answers[cast.stepSelected];
            const QString word =
                (answer.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("W%1").arg(++words);
            answerFirstQuestion(word);
            answer += word;
        }
    }

    // A row of the list dragged to another place in it, where it is selected; the two columns of the
    // walk's rows move with it.
    void dragWithin(Listbox& list, QStringList& keys, QStringList& texts, int& selected)
    {
        const int from = pick(static_cast<int>(keys.size()));
        const int to = pick(static_cast<int>(keys.size()));
        dragRow(list, from, to);
        keys.move(from, to);
        texts.move(from, to);
        selected = to;
    }

    // A name no character has had yet: a capital and two small letters.
    QString freshName()
    {
        QString name;
        do {
            name = QString(QChar(u'A' + pick(26))) + QChar(u'a' + pick(26)) + QChar(u'a' + pick(26));
        } while (used.contains(name.toLower()));
        used << name.toLower();
        return name;
    }

    void newCharacter()
    {
        const QString name = freshName();
        saveProfileAs(QStringLiteral("addChar"), QStringLiteral("New Character to Project"), name);
        const UndoableListbox& project = *panel().CharacterList;
        cast.names << name;
        cast.keys << project.Cell(project.ListCount() - 1, 2);
        cast.selected = static_cast<int>(cast.keys.size()) - 1;
    }

    static QString possessive(const QString& name)
    {
        return name + (name.endsWith(u's') ? QStringLiteral("'") : QStringLiteral("'s"));
    }

    void rename(int row)
    {
        clickRow(*panel().CharacterList, row);
        const QString name = freshName();
        saveProfileAs(QStringLiteral("editChar"), possessive(cast.names.at(row)) + QStringLiteral(" Profile"),
                      name);
        cast.names[row] = name;
        cast.selected = row;
    }

    // A project row dragged onto the step list: the character joins the step, selected, unless it is
    // there already.
    void dropIntoStep(int row)
    {
        dragOnto(*panel().CharacterList, row, *panel().StepCharacterList);
        cast.selected = row;
        if (cast.stepKeys.contains(cast.keys.at(row)))
            return;
        cast.stepKeys << cast.keys.at(row);
        cast.answers << QString();
        cast.stepSelected = static_cast<int>(cast.stepKeys.size()) - 1;
    }

    void deleteFromProject(int row)
    {
        clickRow(*panel().CharacterList, row);
        chooseFromButton(QStringLiteral("deleteChar"), cast.names.at(row) + QStringLiteral(" From Project"));
        const QString key = cast.keys.takeAt(row);
        cast.names.removeAt(row);
        cast.selected = std::min(row, static_cast<int>(cast.keys.size()) - 1);
        if (const int place = static_cast<int>(cast.stepKeys.indexOf(key)); place >= 0) {
            // The step keeps its selected character; the departed one's place goes to its neighbour.
            cast.stepKeys.removeAt(place);
            cast.answers.removeAt(place);
            if (place < cast.stepSelected)
                --cast.stepSelected;
            cast.stepSelected = std::min(cast.stepSelected, static_cast<int>(cast.stepKeys.size()) - 1);
        }
    }

    // From the Delete button's menu, or by dragging the row onto the project list.
    void deleteFromStep(int row, bool byMenu)
    {
        if (byMenu) {
            clickRow(*panel().StepCharacterList, row);
            chooseFromButton(QStringLiteral("deleteChar"),
                             cast.nameOf(cast.stepKeys.at(row)) + QStringLiteral(" From Step"));
        } else {
            dragOnto(*panel().StepCharacterList, row, *panel().CharacterList);
        }
        cast.stepKeys.removeAt(row);
        cast.answers.removeAt(row);
        cast.stepSelected = std::min(row, static_cast<int>(cast.stepKeys.size()) - 1);
    }

    // Alphabetically, or by speech count, which a script without speeches leaves in its order.
    void sortCast(bool alphabetically)
    {
        ASSERT_TRUE(choose(alphabetically ? QStringLiteral("SortCharactersAlphabetically")
                                          : QStringLiteral("SortCharactersSpeechCount")));
        settle();
        if (!alphabetically)
            return;
        const QString selectedKey = cast.keys.value(cast.selected);
        QList<int> order(cast.keys.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [this](int a, int b) { return cast.names.at(a).toLower() < cast.names.at(b).toLower(); });
        QStringList keys, names;
        for (const int row : order) {
            keys << cast.keys.at(row);
            names << cast.names.at(row);
        }
        cast.keys = keys;
        cast.names = names;
        cast.selected = static_cast<int>(cast.keys.indexOf(selectedKey));
    }

    // Both lists hold the walk's rows and selections, and the page shows the selected step character's
    // answer; the row itself may not hold the typing yet, as the page stores it when it is left.
    void expectCast()
    {
        const UndoableListbox& project = *panel().CharacterList;
        const UndoableListbox& step = *panel().StepCharacterList;
        QStringList keys, names;
        for (int row = 0; row < project.ListCount(); ++row) {
            names << project.Cell(row, 0);
            keys << project.Cell(row, 2);
        }
        ASSERT_EQ(names, cast.names);
        ASSERT_EQ(keys, cast.keys);
        EXPECT_EQ(project.ListIndex(), cast.selected);
        QStringList stepKeys, stepNames, expectedNames, answers;
        for (int row = 0; row < step.ListCount(); ++row) {
            stepKeys << step.Cell(row, 5);
            stepNames << step.Cell(row, 0);
            expectedNames << cast.nameOf(cast.stepKeys.at(row));
            answers << (row == cast.stepSelected ? panel().CharacterField1->Text() : step.Cell(row, 1));
        }
        ASSERT_EQ(stepKeys, cast.stepKeys);
        EXPECT_EQ(stepNames, expectedNames);
        ASSERT_EQ(step.ListIndex(), cast.stepSelected);
        EXPECT_EQ(answers, cast.answers);
        if (cast.stepSelected < 0) {
            EXPECT_TRUE(panel().CharacterField1->ReadOnly);
        }
    }

    // Every cell of the steps and of the project's characters.
    QStringList project() const
    {
        QStringList lines;
        for (UndoableListbox* list : {window().OutlineList, panel().CharacterList})
            for (int row = 0; row < list->ListCount(); ++row)
                lines << list->Row2String(row);
        return lines;
    }

    Cast cast;
    std::function<int(int)> pick;
    QSet<QString> used;
    int words = 0;
};

} // namespace

WRITER_SCENARIO_OF(CharacterWalkSession, CharacterLists, aSeededWalkOverBothListsKeepsEveryCharactersRow)
{
    showPage(OutlinePages::characters);
    const QStringList before = project();
    QStringList walked;
    for (const unsigned seed : walkSeeds({5, 17})) {
        walked << QString::number(seed);
        walk(seed, 100);
    }
    SCOPED_TRACE(
        QStringLiteral("undo and redo all after the walks of seeds %1").arg(walked.join(u' ')).toStdString());
    // A press on the step in the outline's list stores the page, the answer typed last with it.
    clickRow(*window().OutlineList, 0);
    const QStringList after = project();
    for (int i = 0; i < 2000 && itemEnabled(QStringLiteral("EditUndo")); ++i)
        undo();
    EXPECT_EQ(project(), before);
    for (int i = 0; i < 2000 && itemEnabled(QStringLiteral("EditRedo")); ++i)
        redo();
    // The page the redo left shown stores itself as the list's row is pressed, as before the undo.
    clickRow(*window().OutlineList, 0);
    EXPECT_EQ(project(), after);
    EXPECT_TRUE(takeEscapedFailures().isEmpty());
}
