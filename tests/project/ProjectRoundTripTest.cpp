/*
 * Fills the main window with random projects, writes each to disk through ProjectSaver and
 * ProjectCodec, opens that file with Methods::OpenOutline and compares the window with what it
 * held before. The expected values have to be read after makeProject and before the open, which
 * replaces the lists. The file does not carry every text unchanged, so held makes the same small
 * changes to the expected rows. One seeded generator feeds the texts and the varying settings, so
 * each run sees the same projects.
 */
#include "ReaderFixture.h"

#include "controls/DragCanvas.h"
#include "editor/CanvasField.h"
#include "platform/FlagGuard.h"
#include "project/MethodsReader.h"
#include "project/ProjectCodec.h"
#include "project/ProjectSaver.h"
#include "undo/UndoableListbox.h"

#include <QFile>

#include <random>

namespace {

// Texts that the file's text forms must carry: returns, NULs, Tabs, the separator's halves and
// characters outside the BMP.
const QStringList pieces = {
    QStringLiteral("word"), QStringLiteral(" "),          QStringLiteral("\r"),
    QString(QChar(0)),      QStringLiteral("\t"),         QStringLiteral("<<"),
    QStringLiteral(">>"),   QStringLiteral("\U0001F3AC"), QStringLiteral("\u00E9t\u00E9"),
    QStringLiteral("|"),    QStringLiteral("\u00AC")};

class ProjectRoundTrip : public OpeningFixture
{
protected:
    QString text(int most)
    {
        QString made;
        // The remainder runs from 0 to most, so text(6) joins between no pieces and six, repeats
        // allowed. An empty cell is therefore one of the cases.
        const int count = static_cast<int>(random() % (most + 1));
        for (int i = 0; i < count; ++i)
            made += pieces[random() % pieces.size()];
        return made;
    }

    // The cells of a list as the file carries them: a Tab inside a cell is a space, and a cell ending in
    // "<<" before one beginning with ">>" gains a space, so that no two of them form the separator.
    static QList<QStringList> held(const QList<QStringList>& rows)
    {
        QList<QStringList> result = rows;
        // Declared outside both loops, so the last cell of a row is also checked against the first
        // cell of the next. "a<<" before ">>b" becomes "a<< ". The pointer stays valid because no
        // list in result is resized.
        QString* previous = nullptr;
        for (QStringList& row : result) {
            for (QString& cell : row) {
                // Tabs go first: a cell of "<<" and a Tab then ends in a space and needs no second
                // one.
                cell.replace(QChar(9), QChar(32));
                if (previous && previous->endsWith(QLatin1String("<<")) &&
                    cell.startsWith(QLatin1String(">>")))
                    *previous += QChar(32);
                previous = &cell;
            }
        }
        return result;
    }

    // With checkFirst, column 0 is taken from the check box, because makeProject leaves the text
    // of that cell empty in the task list.
    static QList<QStringList> rowsOf(const UndoableListbox& list, bool checkFirst)
    {
        QList<QStringList> rows;
        for (int row = 0; row < list.ListCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < list.ColumnCount(); ++column)
                cells << (checkFirst && column == 0
                              ? QString::fromLatin1(list.CellCheck(row, 0) ? "TRUE" : "FALSE")
                              : list.Cell(row, column));
            rows << cells;
        }
        return rows;
    }

    // A random project in the window; returns the rows it expects back.
    void makeProject()
    {
        OutlineWindow& w = *window;
        const FlagGuard building(Methods::ProcessingData, true);
        w.OutlineList->DeleteAllRows();
        // One to six steps, never none, so that the remainder by steps that picks the selected row
        // below is defined.
        const int steps = 1 + static_cast<int>(random() % 6);
        for (int step = 1; step <= steps; ++step) {
            QStringList cells(12);
            cells[0] = QString::number(step) + QLatin1Char('.');
            for (int column = 1; column < 11; ++column)
                cells[column] = text(6);
            // Replaces the random text the loop put in this column: the style has to belong to the
            // title in column 1.
            cells[2] = Methods::createStyle(cells[1]);
            cells[11] = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");
            w.OutlineList->AddRow(cells);
        }
        w.STList->DeleteAllRows();
        const int tasks = 1 + static_cast<int>(random() % 4);
        for (int task = 0; task < tasks; ++task) {
            QStringList cells(6);
            for (int column = 1; column < 6; ++column)
                cells[column] = text(5);
            w.STList->AddRow(cells);
            // The check state can be set only once the row exists. The list was emptied first, so
            // the new row's index is task.
            w.STList->setCellCheck(task, 0, random() % 2);
        }
        w.characterPanel().CharacterList->DeleteAllRows();
        // The bound is drawn again on every pass. A fourth row would need a draw above 3, which a
        // remainder by 4 cannot give, so the list ends with zero to three rows.
        for (int character = 0; character < static_cast<int>(random() % 4); ++character)
            w.characterPanel().CharacterList->AddRow(
                {QStringLiteral("NAME %1").arg(character), text(5), QStringLiteral("KEY%1").arg(character)});
        w.OutlineList->setListIndex(static_cast<int>(random() % steps));
        w.STList->setListIndex(static_cast<int>(random() % tasks));
        Methods::ProjectTitle = text(4);
        Methods::Author = text(4);
        w.stepCardsPanel().CardCanvas->cardsAcross = 1 + static_cast<int>(random() % 10);
        w.stepCardsPanel().CardCanvas->showPVColor = random() % 2;
        w.scriptPage().ScriptField->sceneNumberLeft = random() % 2;
        w.scriptPage().ScriptField->ScriptFormat = random() % 2;
        prefs().PutColor(QStringLiteral("HighlightColor"),
                         QColor(static_cast<int>(random() % 256), static_cast<int>(random() % 256), 7));
        w.ActiveField = 1;
        w.TabsPanel->setCurrentIndex(0);
    }

    FolderItem save()
    {
        // The same path serves every project, so Truncate has to clear the previous one. The local
        // QFile closes when the function returns, which puts the bytes on disk before the caller
        // opens the file.
        const QString path = root + QStringLiteral("/RoundTrip.slp");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(ProjectCodec::encode(ProjectSaver(*window).bodySections(),
                                        ProjectCodec::Version::running(), ProjectCodec::password()));
        return FolderItem(path);
    }

    // With a fixed seed, a failing project number fails again on the next run. Adding or removing
    // a draw anywhere changes all the projects after it.
    std::mt19937 random{20261217};
};

} // namespace

TEST_F(ProjectRoundTrip, aSavedProjectOpensWithItsRowsSettingsAndCarets)
{
    for (int project = 0; project < 25; ++project) {
        SCOPED_TRACE(project);
        makeProject();
        OutlineWindow& w = *window;
        const int step = w.OutlineList->ListIndex();
        // makeProject fills only the lists, so the selected step's title is put into the field
        // here to give the caret a text to stand in.
        w.stepFields().TitleField->setTextAndStyle(w.OutlineList->Cell(step, 1),
                                                   w.OutlineList->Cell(step, 2));
        // Carets count from 1: an empty title gives 1 + 0 = 1, and one of length 4 gives 1 to 5,
        // the last being behind the text.
        w.stepFields().TitleField->SelStart =
            1 + static_cast<int>(random() % (w.stepFields().TitleField->textLength() + 1));
        const int caret = w.stepFields().TitleField->SelStart;
        const QList<QStringList> steps = held(rowsOf(*w.OutlineList, false));
        const QList<QStringList> tasks = held(rowsOf(*w.STList, true));
        const QList<QStringList> characters = held(rowsOf(*w.characterPanel().CharacterList, false));
        const QString title = QString(Methods::ProjectTitle).replace(QChar(9), QChar(32));
        const int task = w.STList->ListIndex();
        const int across = w.stepCardsPanel().CardCanvas->cardsAcross;
        const bool pvColor = w.stepCardsPanel().CardCanvas->showPVColor;
        const bool sceneNumbers = w.scriptPage().ScriptField->sceneNumberLeft;
        const bool scriptFormat = w.scriptPage().ScriptField->ScriptFormat;
        const QColor highlight = prefs().GetColor(QStringLiteral("HighlightColor"));
        const FolderItem file = save();

        Methods::OpenOutline(file, QStringLiteral("Menu"));
        EXPECT_EQ(rowsOf(*w.OutlineList, false), steps);
        EXPECT_EQ(rowsOf(*w.STList, true), tasks);
        EXPECT_EQ(rowsOf(*w.characterPanel().CharacterList, false), characters);
        EXPECT_EQ(Methods::ProjectTitle, title);
        EXPECT_EQ(w.OutlineList->ListIndex(), step);
        EXPECT_EQ(w.STList->ListIndex(), task);
        EXPECT_EQ(w.stepCardsPanel().CardCanvas->cardsAcross, across);
        EXPECT_EQ(w.stepCardsPanel().CardCanvas->showPVColor, pvColor);
        EXPECT_EQ(w.scriptPage().ScriptField->sceneNumberLeft, sceneNumbers);
        EXPECT_EQ(w.scriptPage().ScriptField->ScriptFormat, scriptFormat);
        EXPECT_EQ(prefs().GetColor(QStringLiteral("HighlightColor")), highlight);
        EXPECT_EQ(w.stepFields().TitleField->SelStart, caret);
        EXPECT_EQ(w.Document, file);
        EXPECT_FALSE(Methods::ProjectModified);
    }
}
