#include "WriterSession.h"

#include "support/WalkSeeds.h"

#include "controls/DragCanvas.h"
#include "controls/KillerToolBar.h"
#include "controls/StatusBarClass.h"
#include "dialogs/wizard/CharacterWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/StepRow.h"
#include "mainwindow/cards/StepCardsPanel.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "undo/UndoableListbox.h"

#include <QDropEvent>

#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <optional>

#include <random>

namespace {

// What the writer typed into one row: the step's title and summary, or the task's title and information.
struct Row
{
    QString title;
    QString text;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << '"' << row.title.toStdString() << "\" / \"" << row.text.toStdString() << '"';
}

QList<Row> rowsTitled(const QStringList& titles)
{
    QList<Row> rows;
    for (const QString& title : titles)
        rows << Row{title, QStringLiteral("Summary of %1.").arg(title)};
    return rows;
}

// The rows as the project keeps them: cells joined by TAB, check boxes as "TRUE" or "FALSE".
QStringList allCells(UndoableListbox& list)
{
    QStringList rows;
    for (int row = 0; row < list.ListCount(); ++row)
        rows << list.Row2String(row);
    return rows;
}

// A list whose page shows the selected row in two fields and stores them back into two of its cells; a
// list without fields shows the two cells in its row alone.
struct ListPage
{
    UndoableListbox* list;
    CanvasField* title;
    CanvasField* text;
    int titleColumn;
    int textColumn;
};

class ListRowsSession : public WriterSession
{
protected:
    ListPage steps() const
    {
        return {window().OutlineList, window().stepFields().TitleField, window().stepFields().SceneField,
                StepRow::Title, StepRow::Content};
    }

    ListPage tasks() const
    {
        return {window().STList, window().storyTaskPanel().STTitleField,
                window().storyTaskPanel().STInfoField, StepRow::TaskTitle, StepRow::TaskInfo};
    }

    // The steps of a new project, each given its title and summary on the outline page.
    void writeSteps(const QStringList& titles)
    {
        writeRows(steps(), titles, [this](int i) {
            if (i == 1)
                answerTipOfTheDay();
            hold(Qt::Key_K, Qt::ControlModifier);
        });
    }

    // The story tasks of a new project (which has one), each given its title and information.
    void writeTasks(const QStringList& titles)
    {
        showPage(OutlinePages::storyTasks);
        writeRows(tasks(), titles,
                  [this](int) { clickButton(*window().bottomToolbar, QStringLiteral("add")); });
    }

    // The first row as the project has it, each further one made by `addRow` (given its index); each
    // given its title and "Summary of" its title.
    void writeRows(const ListPage& page, const QStringList& titles, const std::function<void(int)>& addRow)
    {
        for (int i = 0; i < titles.size(); ++i) {
            if (i > 0)
                addRow(i);
            clickToEnd(*page.title);
            type(titles.at(i));
            press(Qt::Key_Tab);
            type(QStringLiteral("Summary of %1.").arg(titles.at(i)));
        }
        clickRow(*page.list, 0);
        ASSERT_EQ(rows(page), rowsTitled(titles));
    }

    // A character made in the profile wizard, under its first name alone.
    void makeCharacter(const QString& name)
    {
        answerModal(
            QStringLiteral("the character profile wizard"),
            [](QWidget& modal) { return qobject_cast<CharacterWindow*>(&modal) != nullptr; },
            [this, name](QWidget& modal) {
                auto& wizard = static_cast<CharacterWindow&>(modal);
                click(*wizard.NameField);
                type(name);
                click(*wizard.OKButton);
            });
        choose(QStringLiteral("ToolsCharacterProfileWizard"));
        settle();
        EXPECT_TRUE(modalsAnswered());
    }

    // Text dragged in from another control and dropped on the list.
    void dropText(Listbox& list, const QString& text)
    {
        settle();
        QMimeData data;
        data.setText(text);
        const QPoint at = list.viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(list.viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(list.viewport(), &drop);
        settle();
    }

    // Characters "Alpha" to "Echo" in the project and in the first step, each step character's first two
    // answers its name and "Summary of" its name.
    void writeCharacters()
    {
        const QStringList names = {"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
        for (const QString& name : names)
            makeCharacter(name);
        showPage(OutlinePages::characters);
        CharacterPanel& panel = window().characterPanel();
        for (const QString& name : names)
            dropText(*panel.StepCharacterList, name);
        ASSERT_EQ(panel.StepCharacterList->ListCount(), names.size());
        for (int row = 0; row < names.size(); ++row) {
            clickRow(*panel.StepCharacterList, row);
            ASSERT_EQ(panel.StepCharacterList->Cell(row, 0), names.at(row));
            clickToEnd(*panel.CharacterField1);
            type(names.at(row));
            clickToEnd(*panel.CharacterField2);
            type(QStringLiteral("Summary of %1.").arg(names.at(row)));
        }
        clickRow(*panel.StepCharacterList, 0);
    }

    static QList<Row> rows(const ListPage& page)
    {
        QList<Row> found;
        for (int row = 0; row < page.list->ListCount(); ++row)
            found << Row{page.list->Cell(row, page.titleColumn), page.list->Cell(row, page.textColumn)};
        return found;
    }

    // A list without a page (the project's characters) shows its selected row in the list alone.
    static Row shown(const ListPage& page)
    {
        if (!page.title)
            return rows(page).value(page.list->ListIndex());
        return {page.title->Text(), page.text->Text()};
    }

    // Of five rows "Alpha" to "Echo": the second dropped below the fourth, then the fourth onto the first,
    // each followed by clicks on every other row and back and on the row the dragged one left; then the
    // second drop undone and redone.
    void dropDownAndUp(const ListPage& page, const QString& menuText,
                       const std::function<QList<Row>(const QStringList&)>& rowsOf = rowsTitled)
    {
        struct Drop
        {
            int from;
            int to;
            QStringList order;
        };
        const Drop drops[] = {
            {1, 3, {"Alpha", "Charlie", "Delta", "Bravo", "Echo"}},
            {3, 0, {"Bravo", "Alpha", "Charlie", "Delta", "Echo"}},
        };
        for (const Drop& drop : drops) {
            SCOPED_TRACE(drop.order.join(' ').toStdString());
            dragRow(*page.list, drop.from, drop.to);
            EXPECT_EQ(itemText(QStringLiteral("EditUndo")), QStringLiteral("Undo ") + menuText);
            EXPECT_EQ(page.list->ListIndex(), drop.to);
            expectPageOnSelectedRow(page);
            expectStepLabels();
            visitEveryRow(page);
            clickRow(*page.list, drop.from);
            expectPageOnSelectedRow(page);
            EXPECT_EQ(rows(page), rowsOf(drop.order));
            expectStepLabels();
        }
        undoBackTo(page, QStringLiteral("Undo ") + menuText, rowsOf(drops[0].order));
        redoAllTo(page, rowsOf(drops[1].order));
    }

    // A row of `dragged` dropped one lower with the mouse, the pointer left over the list; words typed
    // where the drop left the keyboard, in a row of `typed`; a click on the list's first row; then
    // everything since the drop undone and redone. The click is recorded (as `changeText`, for a list
    // whose clicks record), and the words come and go in the row they were typed into.
    void typeAfterADrop(const ListPage& dragged, const ListPage& typed, const QString& changeText)
    {
        dragRow(*dragged.list, 0, 1);
        const int typedRow = typed.list->ListIndex();
        QList<Row> before = rows(typed);
        before[typedRow] = shown(typed);
        QWidget* keys = focused();
        ASSERT_TRUE(keys == typed.title || keys == typed.text) << "the keyboard is not on the page";
        type(QStringLiteral(" Added"));
        QList<Row> after = before;
        (keys == typed.title ? after[typedRow].title : after[typedRow].text) += QStringLiteral(" Added");
        clickRow(*dragged.list, 0);
        if (!changeText.isEmpty()) {
            EXPECT_EQ(itemText(QStringLiteral("EditUndo")), QString(QStringLiteral("Undo ") + changeText));
        }
        const int clickedRow = typed.list->ListIndex();
        expectRows(typed, after, clickedRow);
        QString undone;
        for (int i = 0; i < 5 && undone != QStringLiteral("Undo Typing"); ++i)
            undone = undo();
        EXPECT_EQ(undone, QStringLiteral("Undo Typing"));
        expectRows(typed, before, typedRow);
        for (int i = 0; i < 5 && itemEnabled(QStringLiteral("EditRedo")); ++i)
            redo();
        expectRows(typed, after, clickedRow);
    }

    // Of three rows the last deleted, then `touch` on the row the delete selected; undoing the delete by
    // its keys brings the row back, and redoing it deletes the row again.
    void redoTheDeleteOfTheLastRow(const ListPage& page, const std::function<void()>& touch)
    {
        clickRow(*page.list, 2);
        clickButton(*window().bottomToolbar, QStringLiteral("delete"));
        ASSERT_EQ(page.list->ListIndex(), 1);
        touch();
        const QStringList deleted = allCells(*page.list);
        for (int i = 0; i < 3 && page.list->ListCount() < 3; ++i)
            press(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(page.list->ListCount(), 3);
        for (int i = 0; i < 3 && itemEnabled(QStringLiteral("EditRedo")); ++i)
            press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(allCells(*page.list), deleted);
        expectPageOnSelectedRow(page);
    }

    // Undoes the selection changes since the entry, then the entry, and finds the rows as they were.
    void undoBackTo(const ListPage& page, const QString& entry, const QList<Row>& expected)
    {
        for (int i = 0; i < 20 && itemText(QStringLiteral("EditUndo")) != entry; ++i)
            EXPECT_TRUE(undo().startsWith(QStringLiteral("Undo Change")));
        EXPECT_EQ(undo(), entry);
        expectPageOnSelectedRow(page);
        EXPECT_EQ(rows(page), expected);
        expectStepLabels();
    }

    // Redoes everything undone, and finds the rows again with every row's own text.
    void redoAllTo(const ListPage& page, const QList<Row>& expected)
    {
        for (int i = 0; i < 20 && itemEnabled(QStringLiteral("EditRedo")); ++i)
            redo();
        expectPageOnSelectedRow(page);
        EXPECT_EQ(rows(page), expected);
        visitEveryRow(page);
        EXPECT_EQ(rows(page), expected);
        expectStepLabels();
    }

    // A seeded walk over the list: clicks on rows, moves up and down, adds, deletes, drops, renames and
    // words typed into the page, each checked against the rows the writer made so far. The pointer never
    // leaves the list on its own: a writer's hand goes from a drop straight to the keys.
    void walk(const ListPage& page, unsigned seed, int actions)
    {
        std::mt19937 random(seed);
        const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        KillerToolBar& console = *window().bottomToolbar;
        QList<Row> model = rows(page);
        int selected = page.list->ListIndex();
        int words = 0;
        QStringList done;
        for (int action = 0; action < actions && !::testing::Test::HasFatalFailure(); ++action) {
            const int count = static_cast<int>(model.size());
            const int kind = pick(8);
            SCOPED_TRACE(QStringLiteral("seed %1, action %2 of kind %3")
                             .arg(seed)
                             .arg(action)
                             .arg(kind)
                             .toStdString());
            if (kind == 0) {
                selected = pick(count);
                clickRow(*page.list, selected);
                done << QStringLiteral("click %1").arg(selected);
            } else if (kind == 1 && selected > 0) {
                clickButton(console, QStringLiteral("up"));
                model.swapItemsAt(selected, selected - 1);
                --selected;
                done << QStringLiteral("up");
            } else if (kind == 2 && selected < count - 1) {
                clickButton(console, QStringLiteral("down"));
                model.swapItemsAt(selected, selected + 1);
                ++selected;
                done << QStringLiteral("down");
            } else if (kind == 3) {
                clickButton(console, QStringLiteral("add"));
                model.insert(++selected, Row{});
                const QString title = QStringLiteral("Row%1").arg(++words);
                clickToEnd(*page.title);
                type(title);
                model[selected].title = title;
                done << QStringLiteral("add ") + title;
            } else if (kind == 4 && count > 2) {
                clickButton(console, QStringLiteral("delete"));
                model.removeAt(selected);
                selected = std::min(selected, count - 2);
                done << QStringLiteral("delete");
            } else if (kind == 5) {
                const int from = pick(count);
                const int to = pick(count);
                dragRow(*page.list, from, to);
                model.move(from, to);
                selected = to;
                done << QStringLiteral("drop %1 to %2").arg(from).arg(to);
            } else if (kind == 6 || kind == 7) {
                // A rename adds to the title; a summary's first word is capitalised by the field anyway.
                const bool rename = kind == 7;
                const QString word =
                    (rename ? QStringLiteral(" R") : QStringLiteral(" W")) + QString::number(++words);
                clickToEnd(rename ? *page.title : *page.text);
                type(word);
                (rename ? model[selected].title : model[selected].text) += word;
                done << (rename ? QStringLiteral("rename") : QStringLiteral("type")) + word;
            }
            SCOPED_TRACE(
                QStringLiteral("seed %1: %2").arg(seed).arg(done.join(QStringLiteral(", "))).toStdString());
            expectRows(page, model, selected);
        }
        // A last click stores the page into its row.
        clickRow(*page.list, selected == 0 ? 1 : 0);
        EXPECT_EQ(rows(page), model) << "seed " << seed;
    }

    // The step cards in their order, each as its title and summary.
    QList<Row> cardRows() const
    {
        QMap<int, Row> byStep;
        for (const auto& card : window().stepCardsPanel().CardCanvas->cards())
            if (!card->hTag)
                byStep.insert(card->index, Row{card->title, card->content});
        return byStep.values();
    }

    // The rows of the model as the cards show them: each title under its step's number.
    static QList<Row> asCards(const QList<Row>& model)
    {
        QList<Row> cards;
        for (int row = 0; row < model.size(); ++row)
            cards << Row{QStringLiteral("%1. %2").arg(row + 1).arg(model.at(row).title), model.at(row).text};
        return cards;
    }

    // A card dragged with the mouse from its middle to the middle of another's, and let go there. The
    // canvas decides where between the cards it lands: the answer is the place it dropped it, if any.
    std::optional<std::pair<int, int>> dragCard(int from, int over)
    {
        DragCanvas& canvas = *window().stepCardsPanel().CardCanvas;
        const int scrolled = canvas.myScrollbar ? canvas.myScrollbar->value() : 0;
        const auto middleOf = [&](int step) {
            for (const auto& card : canvas.cards())
                if (!card->hTag && card->index == step)
                    return QPoint(card->x + card->width / 2, card->y - scrolled + card->height / 2);
            return QPoint();
        };
        settle();
        const QPoint start = middleOf(from);
        const QPoint end = middleOf(over);
        QSignalSpy dropped(&canvas, &DragCanvas::dropCard);
        QTest::mousePress(&canvas, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = start + (end - start) * step / 4;
            QMouseEvent move(QEvent::MouseMove, at, canvas.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(&canvas, &move);
        }
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, end);
        settle();
        if (dropped.isEmpty())
            return std::nullopt;
        return std::pair(dropped.first().at(0).toInt(), dropped.first().at(1).toInt());
    }

    // A seeded walk over the step cards: cards dragged onto others, clicks on the steps and words typed
    // into the summary on the outline page, the cards and the steps checked against the model after
    // each.
    void walkCards(unsigned seed, int actions)
    {
        std::mt19937 random(seed);
        const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        const ListPage page = steps();
        showPage(OutlinePages::cards);
        QList<Row> model = rows(page);
        int words = 0;
        QStringList done;
        for (int action = 0; action < actions && !::testing::Test::HasFatalFailure(); ++action) {
            const int count = static_cast<int>(model.size());
            const int kind = pick(3);
            if (kind == 0) {
                const int from = pick(count);
                const int over = pick(count);
                if (const auto drop = dragCard(from, over)) {
                    const auto [dragged, insertAt] = *drop;
                    model.move(dragged, dragged < insertAt ? insertAt - 1 : insertAt);
                }
                done << QStringLiteral("card %1 over %2").arg(from).arg(over);
            } else if (kind == 1) {
                const int row = pick(count);
                clickRow(*page.list, row);
                done << QStringLiteral("click %1").arg(row);
            } else {
                const QString word = QStringLiteral(" W") + QString::number(++words);
                showPage(OutlinePages::outline);
                clickToEnd(*page.text);
                type(word);
                model[page.list->ListIndex()].text += word;
                showPage(OutlinePages::cards);
                done << QStringLiteral("type") + word;
            }
            SCOPED_TRACE(
                QStringLiteral("seed %1: %2").arg(seed).arg(done.join(QStringLiteral(", "))).toStdString());
            ASSERT_EQ(rows(page), model);
            EXPECT_EQ(cardRows(), asCards(model));
            expectStepLabels();
            expectStatusLabel();
        }
    }

    // The list holds the rows of the model, the selected one shown on the page.
    void expectRows(const ListPage& page, QList<Row> model, int selected)
    {
        ASSERT_EQ(page.list->ListCount(), model.size());
        ASSERT_EQ(page.list->ListIndex(), selected);
        EXPECT_EQ(page.list->lastSetIndex, selected);
        EXPECT_EQ(shown(page), model.at(selected));
        // The selected row's cells may not hold the typing yet: the page stores them when it is left.
        QList<Row> held = rows(page);
        held.removeAt(selected);
        model.removeAt(selected);
        EXPECT_EQ(held, model);
        if (page.list == window().OutlineList) {
            expectStepLabels();
            expectStatusLabel();
        }
    }

    // The page shows the selected row, and the list knows that it does.
    void expectPageOnSelectedRow(const ListPage& page)
    {
        const int selected = page.list->ListIndex();
        ASSERT_GE(selected, 0);
        EXPECT_EQ(page.list->lastSetIndex, selected);
        EXPECT_EQ(shown(page), rows(page).value(selected)) << "row " << selected;
    }

    void expectStepLabels()
    {
        const UndoableListbox& list = *window().OutlineList;
        for (int row = 0; row < list.ListCount(); ++row)
            EXPECT_EQ(list.Cell(row, StepRow::Label), QString::number(row + 1).append(u'.'));
    }

    // The status bar names the selected step by its number and the title the list holds for it.
    void expectStatusLabel()
    {
        const UndoableListbox& list = *window().OutlineList;
        const int selected = list.ListIndex();
        EXPECT_EQ(window().StatusBar->label(),
                  QStringLiteral("%1.  %2").arg(selected + 1).arg(list.Cell(selected, StepRow::Title)));
    }

    // Clicks on each row but the selected one and back, which store the page into each row it left.
    void visitEveryRow(const ListPage& page)
    {
        const int selected = page.list->ListIndex();
        for (int row = 0; row < page.list->ListCount(); ++row) {
            if (row == selected)
                continue;
            clickRow(*page.list, row);
            expectPageOnSelectedRow(page);
        }
        clickRow(*page.list, selected);
        expectPageOnSelectedRow(page);
    }

    // Undoes everything, which gives back the project as it was before, then redoes everything, which
    // gives back the project as it is now.
    void undoAndRedoAll(const QStringList& before)
    {
        const QStringList after = project();
        for (int i = 0; i < 2000 && itemEnabled(QStringLiteral("EditUndo")); ++i)
            undo();
        EXPECT_EQ(itemText(QStringLiteral("EditUndo")), QStringLiteral("Can't Undo"));
        EXPECT_EQ(project(), before);
        expectStatusLabelOnStepPages();
        for (int i = 0; i < 2000 && itemEnabled(QStringLiteral("EditRedo")); ++i)
            redo();
        EXPECT_EQ(itemText(QStringLiteral("EditRedo")), QStringLiteral("Can't Redo"));
        EXPECT_EQ(project(), after);
        expectStatusLabelOnStepPages();
    }

    void expectStatusLabelOnStepPages()
    {
        if (window().TabsPanel->currentIndex() == OutlinePages::outline)
            expectStatusLabel();
    }

    QStringList project() const
    {
        QStringList lines = allCells(*window().OutlineList);
        lines << allCells(*window().STList);
        return lines;
    }

    // The third of four rows deleted, words typed into the information of the row that takes its place,
    // everything undone and redone: the words are in that row still.
    void deleteThenType(const ListPage& page, const QStringList& before)
    {
        clickRow(*page.list, 2);
        clickButton(*window().bottomToolbar, QStringLiteral("delete"));
        EXPECT_EQ(page.list->ListIndex(), 2);
        expectPageOnSelectedRow(page);
        clickToEnd(*page.text);
        type(QStringLiteral(" Added."));
        clickRow(*page.list, 0);
        QList<Row> expected = rowsTitled({"Alpha", "Bravo", "Delta"});
        expected[2].text += QStringLiteral(" Added.");
        ASSERT_EQ(rows(page), expected);
        undoAndRedoAll(before);
        EXPECT_EQ(rows(page), expected);
    }
};

} // namespace

WRITER_SCENARIO_OF(ListRowsSession, ListRows, aDraggedStepKeepsItsTextAndEveryOtherStepItsOwn)
{
    writeSteps({"Alpha", "Bravo", "Charlie", "Delta", "Echo"});
    dropDownAndUp(steps(), QStringLiteral("Drag Step"));
}

WRITER_SCENARIO_OF(ListRowsSession, ListRows, aDraggedTaskKeepsItsTextAndEveryOtherTaskItsOwn)
{
    writeTasks({"Alpha", "Bravo", "Charlie", "Delta", "Echo"});
    dropDownAndUp(tasks(), QStringLiteral("Drag Task"));
}

// The step's characters, whose answers the page shows, and the project's, whose rows hold the name and
// the key the step's records use.
WRITER_SCENARIO_OF(ListRowsSession, ListRows, draggedCharactersKeepTheirAnswersAndNames)
{
    writeCharacters();
    CharacterPanel& panel = window().characterPanel();
    dropDownAndUp({panel.StepCharacterList, panel.CharacterField1, panel.CharacterField2, 1, 2},
                  QStringLiteral("Drag Character"));
    const QStringList answers = allCells(*panel.StepCharacterList);

    UndoableListbox& characters = *panel.CharacterList;
    QStringList named;
    for (int row = 0; row < characters.ListCount(); ++row)
        named << characters.Cell(row, 0);
    ASSERT_EQ(named, QStringList({"Alpha", "Bravo", "Charlie", "Delta", "Echo"}));
    QHash<QString, QString> keys;
    for (int row = 0; row < characters.ListCount(); ++row)
        keys.insert(characters.Cell(row, 0), characters.Cell(row, 2));
    dropDownAndUp({&characters, nullptr, nullptr, 0, 2}, QStringLiteral("Drag Character"),
                  [&keys](const QStringList& names) {
                      QList<Row> keyed;
                      for (const QString& name : names)
                          keyed << Row{name, keys.value(name)};
                      return keyed;
                  });
    EXPECT_EQ(allCells(*panel.StepCharacterList), answers);
}

WRITER_SCENARIO_OF(ListRowsSession, ListRows, theClickAfterADropIsRecordedAndTheWordsUndoneInTheirRow)
{
    writeSteps({"Alpha", "Bravo", "Charlie"});
    typeAfterADrop(steps(), steps(), QStringLiteral("Change Step"));
    writeTasks({"Alpha", "Bravo", "Charlie"});
    typeAfterADrop(tasks(), tasks(), QStringLiteral("Change Task"));
    writeCharacters();
    CharacterPanel& panel = window().characterPanel();
    const ListPage stepCharacters{panel.StepCharacterList, panel.CharacterField1, panel.CharacterField2, 1,
                                  2};
    typeAfterADrop(stepCharacters, stepCharacters, QStringLiteral("Change Character"));
    // The project's characters record no change of row: the words typed after their drop are a step
    // character's answer.
    typeAfterADrop({panel.CharacterList, nullptr, nullptr, 0, 2}, stepCharacters, {});
}

// The touch that follows the delete is a click on the selected row (for the tasks a tick of its box),
// which raises no change of row.
WRITER_SCENARIO_OF(ListRowsSession, ListRows, theDeleteOfTheLastRowIsRedoneAfterATouchOnTheRowItSelected)
{
    writeSteps({"Alpha", "Bravo", "Charlie"});
    redoTheDeleteOfTheLastRow(steps(), [this] { clickRow(*steps().list, 1); });
    writeTasks({"Alpha", "Bravo", "Charlie"});
    redoTheDeleteOfTheLastRow(tasks(), [this] { tickRow(*tasks().list, 1); });
}

// Move Step Down, then a click on the row the step left (its neighbour's now), and the same upwards.
WRITER_SCENARIO_OF(ListRowsSession, ListRows, aMovedStepLeavesTheRowItLeftToItsNeighbour)
{
    const ListPage page = steps();
    writeSteps({"Alpha", "Bravo", "Charlie"});
    clickButton(*window().bottomToolbar, QStringLiteral("down"));
    EXPECT_EQ(page.list->ListIndex(), 1);
    expectPageOnSelectedRow(page);
    clickRow(*page.list, 0);
    expectPageOnSelectedRow(page);
    clickRow(*page.list, 2);
    clickRow(*page.list, 0);
    EXPECT_EQ(rows(page), rowsTitled({"Bravo", "Alpha", "Charlie"}));
    clickRow(*page.list, 2);
    clickButton(*window().bottomToolbar, QStringLiteral("up"));
    EXPECT_EQ(page.list->ListIndex(), 1);
    clickRow(*page.list, 2);
    expectPageOnSelectedRow(page);
    clickRow(*page.list, 0);
    EXPECT_EQ(rows(page), rowsTitled({"Bravo", "Charlie", "Alpha"}));
    expectStepLabels();

    undoBackTo(page, QStringLiteral("Undo Move Step Up"), rowsTitled({"Bravo", "Alpha", "Charlie"}));
    redoAllTo(page, rowsTitled({"Bravo", "Charlie", "Alpha"}));
}

// Steps added until the list scrolls, each titled as it comes: the title column stays as wide as the list
// when its scroll bar shows, so the first row is still under the writer's click, which stores the last
// title typed.
WRITER_SCENARIO_OF(ListRowsSession, ListRows, theTitleColumnKeepsTheListsWidthOnceTheStepsScroll)
{
    const ListPage page = steps();
    QStringList titles = {"Alpha", "Bravo"};
    writeSteps(titles);
    clickRow(*page.list, 1);
    while (!page.list->verticalScrollBar()->isVisible() && titles.size() < 100) {
        hold(Qt::Key_K, Qt::ControlModifier);
        titles << QStringLiteral("Row%1").arg(titles.size() + 1);
        clickToEnd(*page.title);
        type(titles.last());
    }
    EXPECT_EQ(page.list->columnWidth(StepRow::Title), page.list->width());
    clickRow(*page.list, 0);
    QStringList held;
    for (const Row& row : rows(page))
        held << row.title;
    EXPECT_EQ(held, titles);
}

WRITER_SCENARIO_OF(ListRowsSession, ListRows, wordsTypedAfterADeleteComeBackInTheirStep)
{
    const QStringList before = project();
    writeSteps({"Alpha", "Bravo", "Charlie", "Delta"});
    deleteThenType(steps(), before);
}

WRITER_SCENARIO_OF(ListRowsSession, ListRows, wordsTypedAfterATaskDeleteComeBackInTheirTask)
{
    showPage(OutlinePages::storyTasks);
    const QStringList before = project();
    writeTasks({"Alpha", "Bravo", "Charlie", "Delta"});
    deleteThenType(tasks(), before);
}

// A new task's title starts in the remembered style, the task is moved up, and words are added to its
// title after the move has reloaded the page: redone, the title is one run in that style again.
WRITER_SCENARIO_OF(ListRowsSession, ListRows, aNewTasksTitleRenamedAfterAMoveIsRedoneInOneStyle)
{
    showPage(OutlinePages::storyTasks);
    const QStringList before = project();
    writeTasks({"Alpha"});
    clickButton(*window().bottomToolbar, QStringLiteral("add"));
    clickToEnd(*tasks().title);
    type(QStringLiteral("Bravo"));
    clickButton(*window().bottomToolbar, QStringLiteral("up"));
    clickToEnd(*tasks().title);
    type(QStringLiteral(" R1"));
    clickRow(*tasks().list, 1);
    undoAndRedoAll(before);
}

// Seeded walks over the steps and over the tasks, each then undone to the new project and redone whole.
WRITER_SCENARIO_OF(ListRowsSession, ListRows, aSeededWalkOverTheStepsKeepsEveryRowsText)
{
    const QStringList before = project();
    writeSteps({"Alpha", "Bravo", "Charlie", "Delta"});
    for (const unsigned seed : walkSeeds({7, 21})) {
        walk(steps(), seed, 80);
        undoAndRedoAll(before);
    }
}

WRITER_SCENARIO_OF(ListRowsSession, ListRows, aSeededWalkOverTheStepCardsKeepsEveryRowsText)
{
    const QStringList before = project();
    writeSteps({"Alpha", "Bravo", "Charlie", "Delta", "Echo"});
    for (const unsigned seed : walkSeeds({5, 17})) {
        walkCards(seed, 40);
        undoAndRedoAll(before);
    }
}

WRITER_SCENARIO_OF(ListRowsSession, ListRows, aSeededWalkOverTheTasksKeepsEveryRowsText)
{
    showPage(OutlinePages::storyTasks);
    const QStringList before = project();
    writeTasks({"Alpha", "Bravo", "Charlie", "Delta"});
    for (const unsigned seed : walkSeeds({11, 33})) {
        walk(tasks(), seed, 80);
        undoAndRedoAll(before);
    }
}
