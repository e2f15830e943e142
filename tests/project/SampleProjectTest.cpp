/*
 * Opens the sample project and checks what reaches the window, then saves it under a new name and
 * opens that copy to see that nothing was lost. The first test compares a handful of titles, texts
 * and row counts with known values. The second takes a snapshot of the three lists and the
 * project's texts, and expects the same snapshot after the round trip.
 */
#include "ReaderFixture.h"

#include "app/MsgWindow.h"
#include "project/MethodsReader.h"
#include "project/ProjectLayer.h"
#include "support/TestEnvironment.h"
#include "undo/UndoableListbox.h"

namespace {

class SampleProject : public ReaderFixture
{
};

} // namespace

TEST_F(SampleProject, theFileTheBuildWritesOpensWithItsStory)
{
    ProjectLayer::install();
    QStringList messages;
    // The runner holds a reference to the local messages list, so it has to be replaced before
    // this test returns. Clicking the button answers a message, and the recorded title makes the
    // test fail further down.
    MsgWindow::setModalRunner([&](MsgWindow& box) {
        messages << box.TitleText->text();
        box.Button1->click();
    });
    const FolderItem sample(TestEnvironment::copyOf(QStringLiteral(STORYLOOM_SAMPLE_PROJECT)));
    Methods::OpenOutline(sample, QStringLiteral("Recent"));
    MsgWindow::setModalRunner({});
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window->Document, sample);
    EXPECT_EQ(Methods::ProjectTitle, QStringLiteral("The Last Ferry"));
    ASSERT_EQ(window->OutlineList->ListCount(), 5);
    EXPECT_EQ(window->OutlineList->Cell(0, 1), QStringLiteral("The Last Ferry"));
    EXPECT_TRUE(window->OutlineList->Cell(0, 3).startsWith(QStringLiteral("Mara, a ferry pilot")));
    EXPECT_EQ(window->OutlineList->Cell(4, 1), QStringLiteral("Light Again"));
    EXPECT_TRUE(window->OutlineList->Cell(2, 6).startsWith(QStringLiteral("INT. FERRY - WHEELHOUSE - DAY")));
    EXPECT_EQ(window->STList->ListCount(), 2);
    EXPECT_EQ(window->characterPanel().CharacterList->ListCount(), 2);
}

namespace {

class SampleRoundTrip : public OpeningFixture
{
protected:
    // Every cell and check box of the list, row by row.
    static QList<QStringList> cellsOf(const UndoableListbox& list)
    {
        QList<QStringList> rows;
        for (int row = 0; row < list.ListCount(); ++row) {
            QStringList cells;
            // The check state is joined to the cell text so that one comparison covers both: a
            // checked cell "Dawn" becomes "Dawn[x]", an unchecked one stays "Dawn".
            for (int column = 0; column < list.ColumnCount(); ++column)
                cells << list.Cell(row, column) +
                             (list.CellCheck(row, column) ? QStringLiteral("[x]") : QString());
            rows << cells;
        }
        return rows;
    }

    QList<QList<QStringList>> lists() const
    {
        return {cellsOf(*window->OutlineList), cellsOf(*window->STList),
                cellsOf(*window->characterPanel().CharacterList)};
    }

    static QStringList information()
    {
        return {Methods::ProjectTitle, Methods::Author,  Methods::Genre,
                Methods::Theme,        Methods::Logline, Methods::CreationDate};
    }
};

} // namespace

TEST_F(SampleRoundTrip, savingAndOpeningTheSampleGivesBackEveryField)
{
    const FolderItem sample(TestEnvironment::copyOf(QStringLiteral(STORYLOOM_SAMPLE_PROJECT)));
    Methods::OpenOutline(sample, QStringLiteral("Recent"));
    const QList<QList<QStringList>> opened = lists();
    const QStringList info = information();
    // Guards the comparisons at the end, which would also hold between two empty snapshots.
    ASSERT_EQ(opened.first().size(), 5);

    const FolderItem copy(TestEnvironment::makeFolder(QStringLiteral("sample-copy")) +
                          QStringLiteral("/Sample Again.slp"));
    // The document is switched before saving, so the plain save writes to the copy and not to the
    // sample.
    window->Document = copy;
    Methods::ProjectModified = true;
    window->upperLayers().projectFile().saveFile(false);
    ASSERT_FALSE(Methods::ProjectModified);
    // Going back to the sample first makes the document check below mean something: the document
    // was already set to the copy by hand, so it would match even if opening the copy did nothing.
    Methods::OpenOutline(sample, QStringLiteral("Recent"));
    Methods::OpenOutline(copy, QStringLiteral("Recent"));

    EXPECT_TRUE(told.isEmpty()) << told.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window->Document, copy);
    EXPECT_EQ(lists(), opened);
    EXPECT_EQ(information(), info);
}
