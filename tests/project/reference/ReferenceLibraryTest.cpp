/*
 * Fills a library folder with small encoded outlines, runs the library list's fill over it and
 * checks the rows, their order, the outline that opens and the texts shown when nothing can open.
 * FillLibrary does this in one go, FillLibrarySteps as a series of calls that must run in order.
 * Later tests skip the folder: they put rows straight into the list and call its compare, change,
 * sort and paint handlers. The tests rely on the list's columns: 0 is the title, 3 the date shown,
 * 4 its seconds for sorting, 6 the file's save info and 7 the "Loaded" mark.
 */
#include "ReferenceFixture.h"

#include <QDir>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QImage>
#include <QPainter>

using ReferenceOutlines::FillLibrary;

class ReferenceLibraryTest : public ReferenceFixture
{
protected:
    // Files made from this differ in title alone unless a date is passed, so the order of the rows
    // after a fill comes from the titles.
    OutlineSketch titled(const QString& title, const QString& created = QStringLiteral("2024-01-01 10:00:00"))
    {
        OutlineSketch sketch;
        sketch.title = title;
        sketch.created = created;
        return sketch;
    }

    // Reads column 0 in the present row order, so one comparison checks which rows exist and how
    // they are sorted.
    QStringList titles() const
    {
        QStringList list;
        for (int row = 0; row < window->referencePanel().LibraryList->ListCount(); ++row)
            list << window->referencePanel().LibraryList->Cell(row, 0);
        return list;
    }
};

TEST_F(ReferenceLibraryTest, ListsValidOutlinesByTitleAndOpensTheFirst)
{
    // One step of the user's own, selected, gives the opened outline a step to follow.
    userSteps(1, 0);
    // The file names run against the titles: by name the rows would be Bandit, Alpha, Cobra, so
    // the expected Alpha, Bandit, Cobra must come from a sort by title. The capital ".SLR" has to
    // be accepted as well.
    write(QStringLiteral("c.slr"), titled(QStringLiteral("Cobra")));
    write(QStringLiteral("a.SLR"), titled(QStringLiteral("Bandit")));
    write(QStringLiteral("b.slr"), titled(QStringLiteral("Alpha")));
    // From here on come the files that must not get a row: one without the mark in its header, one
    // with a good outline under the wrong extension, and one of four bytes. QByteArrayLiteral
    // takes its size from the array, so the zero bytes are kept.
    OutlineSketch noMark = titled(QStringLiteral("Unmarked"));
    noMark.header = QStringLiteral("[3.0]");
    write(QStringLiteral("d.slr"), noMark);
    write(QStringLiteral("e.txt"), titled(QStringLiteral("Text")));
    write(QStringLiteral("f.slr"), QByteArrayLiteral("\x7f\0\0\0"));

    FillLibrary(*window);
    EXPECT_EQ(titles(),
              QStringList({QStringLiteral("Alpha"), QStringLiteral("Bandit"), QStringLiteral("Cobra")}));
    const Listbox& list = *window->referencePanel().LibraryList;
    EXPECT_EQ(list.Cell(0, 1), QStringLiteral("Thriller"));
    EXPECT_EQ(list.Cell(0, 2), QStringLiteral("Ann Author"));
    EXPECT_EQ(list.Cell(0, 5), QStringLiteral("User"));
    // The save info has to travel with its title when the rows are sorted: Alpha came from b.slr
    // and is now row 0.
    EXPECT_EQ(list.Cell(0, 6), FolderItem(library + QStringLiteral("/b.slr")).SaveInfo());
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(list.Cell(0, 7), QStringLiteral("Loaded"));
    EXPECT_TRUE(Methods::refAvailable);
    EXPECT_EQ(window->referencePanel().RefTitle, QStringLiteral("Alpha"));
}

// The outlines the program ships: each one's date shows whole in the "Created" column.
TEST_F(ReferenceLibraryTest, TheShippedOutlinesShowTheirDatesWhole)
{
    userSteps(1, 0);
    const QDir shipped(QStringLiteral(STORYLOOM_REFERENCE_LIBRARY));
    const QStringList files = shipped.entryList({QStringLiteral("*.slr")}, QDir::Files);
    // An empty list would let the loops below pass without having checked a single date.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files)
        ASSERT_TRUE(QFile::copy(shipped.filePath(file), library + QLatin1Char('/') + file));
    FillLibrary(*window);
    Listbox& list = *window->referencePanel().LibraryList;
    // Equal counts mean that no shipped outline was refused by the fill.
    ASSERT_EQ(list.ListCount(), files.size());
    const QFontMetricsF measure(list.font());
    for (int row = 0; row < list.ListCount(); ++row) {
        SCOPED_TRACE(list.Cell(row, 0).toStdString());
        // The text is measured in the list's own font and must leave 8 pixels of the column free:
        // a column 120 wide takes a date up to 112.
        EXPECT_LE(measure.horizontalAdvance(list.Cell(row, 3)), list.columnWidth(3) - 8)
            << list.Cell(row, 3).toStdString();
    }
}

TEST_F(ReferenceLibraryTest, TheStartUpFillTakesOneFolderItemPerStepThenSortsAndOpens)
{
    userSteps(1, 0);
    write(QStringLiteral("a.slr"), titled(QStringLiteral("Bravo")));
    write(QStringLiteral("b.txt"), titled(QStringLiteral("Text")));
    write(QStringLiteral("c.slr"), titled(QStringLiteral("Alpha")));
    const std::vector<std::function<void()>> steps = ReferenceOutlines::FillLibrarySteps(*window);
    // Three folder items take a step each, b.txt included although it adds no row, and the fourth
    // step sorts and opens.
    ASSERT_EQ(steps.size(), 4U);
    steps[0]();
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Bravo")});
    steps[1]();
    steps[2]();
    // Rows stand in folder order until the last step, so Bravo from a.slr is still ahead of Alpha
    // from c.slr, and no outline is open yet.
    EXPECT_EQ(titles(), QStringList({QStringLiteral("Bravo"), QStringLiteral("Alpha")}));
    EXPECT_FALSE(Methods::refAvailable);
    // Sorting has to come before opening: row 0 is Bravo before the sort and Alpha after it, and
    // the outline opened is Alpha.
    steps[3]();
    EXPECT_EQ(titles(), QStringList({QStringLiteral("Alpha"), QStringLiteral("Bravo")}));
    EXPECT_EQ(window->referencePanel().RefTitle, QStringLiteral("Alpha"));
}

TEST_F(ReferenceLibraryTest, OpensTheRememberedOutlineOrRowZeroWhenItIsGone)
{
    userSteps(1, 0);
    write(QStringLiteral("1.slr"), titled(QStringLiteral("Alpha")));
    write(QStringLiteral("2.slr"), titled(QStringLiteral("Bravo")));
    const QString third = write(QStringLiteral("3.slr"), titled(QStringLiteral("Charlie")));
    // The preference holds lastRefText of the save info, the same form the reader stores after a
    // load. Charlie sorts to row 2, so selecting it cannot be mistaken for the fallback to row 0.
    prefs().PutString(QStringLiteral("lastRef"), ReferenceOutlines::lastRefText(third));
    FillLibrary(*window);
    EXPECT_EQ(window->referencePanel().LibraryList->ListIndex(), 2);
    EXPECT_EQ(window->referencePanel().RefTitle, QStringLiteral("Charlie"));

    // Emptying the list drops the old selection of row 2, so the index checked below comes from
    // the second fill.
    window->referencePanel().LibraryList->DeleteAllRows();
    prefs().PutString(QStringLiteral("lastRef"), ReferenceOutlines::lastRefText(QStringLiteral("gone")));
    FillLibrary(*window);
    EXPECT_EQ(window->referencePanel().LibraryList->ListIndex(), 0);
    EXPECT_EQ(window->referencePanel().RefTitle, QStringLiteral("Alpha"));
}

TEST_F(ReferenceLibraryTest, AnEmptyOrMissingFolderSaysSoAndAReadersMessageStays)
{
    // Nothing has been written yet, so the fill meets an existing but empty folder.
    FillLibrary(*window);
    EXPECT_EQ(window->referencePanel().LibraryList->ListCount(), 0);
    EXPECT_FALSE(Methods::refAvailable);
    EXPECT_EQ(title(), ReferenceOutlines::noFiles);
    EXPECT_EQ(content(), ReferenceOutlines::checkExtension);

    // The title is cleared between fills so that the message checked next must have been written
    // anew.
    window->referencePanel().RefTitleField->setText(QString(), false);
    Methods::LibraryFolder = FolderItem(root + QStringLiteral("/nowhere"));
    FillLibrary(*window);
    EXPECT_EQ(title(), ReferenceOutlines::noFiles);

    // A listed file the reader refuses (a step count far past its steps) keeps the reader's message.
    Methods::LibraryFolder = FolderItem(library);
    window->referencePanel().RefTitleField->setText(QString(), false);
    // The listing accepts this file and gives it a row, but opening it fails. The title must then
    // be the reader's noValidFiles, not the noFiles of an empty folder.
    OutlineSketch overshoot;
    overshoot.stepCount = QStringLiteral("99999");
    write(QStringLiteral("o.slr"), overshoot);
    FillLibrary(*window);
    EXPECT_EQ(window->referencePanel().LibraryList->ListCount(), 1);
    EXPECT_FALSE(Methods::refAvailable);
    EXPECT_EQ(title(), ReferenceOutlines::noValidFiles);
}

TEST_F(ReferenceLibraryTest, DoubleClickOpensTheSelectedRowOutsideTheStartUpFill)
{
    userSteps(1, 0);
    write(QStringLiteral("1.slr"), titled(QStringLiteral("Alpha")));
    write(QStringLiteral("2.slr"), titled(QStringLiteral("Bravo")));
    FillLibrary(*window);
    // Selecting a row does not load it: Alpha stays the open outline until a double-click goes
    // through.
    window->referencePanel().LibraryList->setListIndex(1);
    {
        // While this flag is set the double-click leaves Alpha open, yet the project counts as
        // modified afterwards. The guard's scope ends before the later calls, which need the flag
        // off.
        const FlagGuard starting(Methods::JustOpenedRef, true);
        ReferenceOutlines::LibraryList_DoubleClick(*window);
    }
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_EQ(window->referencePanel().RefTitle, QStringLiteral("Alpha"));

    // Reset first, so that a true value after the next double-click could only come from that
    // call. With Controls off the handler must leave the project unmodified.
    Methods::ProjectModified = false;
    Methods::Controls = false;
    ReferenceOutlines::LibraryList_DoubleClick(*window);
    EXPECT_FALSE(Methods::ProjectModified);

    Methods::Controls = true;
    ReferenceOutlines::LibraryList_DoubleClick(*window);
    EXPECT_EQ(window->referencePanel().RefTitle, QStringLiteral("Bravo"));
    // The mark moves with the load: Bravo's row gains it and Alpha's row loses it.
    EXPECT_EQ(window->referencePanel().LibraryList->Cell(1, 7), QStringLiteral("Loaded"));
    EXPECT_EQ(window->referencePanel().LibraryList->Cell(0, 7), QString());
}

TEST_F(ReferenceLibraryTest, CreatedSortsNewestFirstAndALostSelectionReturnsToTheLoadedRow)
{
    Listbox& list = *window->referencePanel().LibraryList;
    // The date text in column 3 stays empty while column 4 carries the seconds, so a comparison
    // for column 3 can only be decided by column 4.
    const auto row = [](const QString& title, const QString& seconds, const QString& loaded) {
        return QStringList{title, {}, {}, {}, seconds, {}, {}, loaded};
    };
    list.AddRow(row(QStringLiteral("old"), QStringLiteral("100"), {}));
    list.AddRow(row(QStringLiteral("new"), QStringLiteral("300"), QStringLiteral("Loaded")));
    list.AddRow(row(QStringLiteral("none"), QString(), {}));
    int result = 0;
    // Row 1 holds 300 and row 0 holds 100, so the result is 1, and swapping the rows gives -1: the
    // larger number of seconds ranks higher.
    EXPECT_TRUE(ReferenceOutlines::LibraryList_CompareRows(*window, 1, 0, 3, result));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(ReferenceOutlines::LibraryList_CompareRows(*window, 0, 1, 3, result));
    EXPECT_EQ(result, -1);
    // With 100 on both sides the handler answers -1 in either order; it does not report a tie as
    // 0.
    list.setCell(2, 4, QStringLiteral("100"));
    EXPECT_TRUE(ReferenceOutlines::LibraryList_CompareRows(*window, 0, 2, 3, result));
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(ReferenceOutlines::LibraryList_CompareRows(*window, 2, 0, 3, result));
    EXPECT_EQ(result, -1);
    // For the title column the handler returns false and so claims no result of its own.
    EXPECT_FALSE(ReferenceOutlines::LibraryList_CompareRows(*window, 0, 1, 0, result));

    // With no row selected, the change handler looks for the "Loaded" mark, which is on row 1.
    list.setListIndex(-1);
    ReferenceOutlines::LibraryList_Change(*window);
    EXPECT_EQ(list.ListIndex(), 1);
    // Once no row carries the mark, the selection falls back to row 0.
    list.setCell(1, 7, QString());
    list.setListIndex(-1);
    ReferenceOutlines::LibraryList_Change(*window);
    EXPECT_EQ(list.ListIndex(), 0);
}

TEST_F(ReferenceLibraryTest, AHeadingClickSortsStablyCaseBlindInTheColumnsDirectionAndASecondReverses)
{
    Listbox& list = *window->referencePanel().LibraryList;
    const std::pair<const char*, const char*> rows[] = {
        {"beta", "200"}, {"alpha", "100"}, {"\u00C9bc", "300"}, {"Alpha", "100"}, {"\u00E9ba", "50"}};
    for (const auto& row : rows)
        list.AddRow(QStringList{QString::fromUtf8(row.first), {}, {}, {}, QLatin1String(row.second)});
    // Emitting the header's signal stands in for a mouse click. The list is sorted in place, so
    // each call starts from the order the previous one left.
    const auto clickThenTitles = [&](int column) {
        Q_EMIT list.header()->sectionClicked(column);
        return titles();
    };
    const QString capitalE = QStringLiteral("\u00C9bc");
    const QString smallE = QStringLiteral("\u00E9ba");
    // The first click on the date column puts the newest first: 300, 200, 100, 100, 50. Compared
    // as text, "50" would lead the list.
    EXPECT_EQ(clickThenTitles(3), QStringList({capitalE, QStringLiteral("beta"), QStringLiteral("alpha"),
                                               QStringLiteral("Alpha"), smallE}));
    // The second click turns the direction but not the ties: alpha still precedes Alpha, which
    // reversing the finished rows would have swapped.
    EXPECT_EQ(clickThenTitles(3), QStringList({smallE, QStringLiteral("alpha"), QStringLiteral("Alpha"),
                                               QStringLiteral("beta"), capitalE}));
    // Ignoring case, the third letter decides between the accented titles and "a" comes before
    // "c". By code point the capital would have come first.
    EXPECT_EQ(clickThenTitles(0), QStringList({QStringLiteral("alpha"), QStringLiteral("Alpha"),
                                               QStringLiteral("beta"), smallE, capitalE}));
    EXPECT_EQ(clickThenTitles(0), QStringList({capitalE, smallE, QStringLiteral("beta"),
                                               QStringLiteral("alpha"), QStringLiteral("Alpha")}));
}

TEST_F(ReferenceLibraryTest, RowsPaintStripesTheLoadedColourAndTheSelectionGradient)
{
    Listbox& list = *window->referencePanel().LibraryList;
    // Row 0 is plain, row 1 is loaded and row 2 gets the selection, so each background has a row
    // of its own.
    for (int r = 0; r < 3; ++r)
        list.AddRow(QStringList{
            QStringLiteral("row"), {}, {}, {}, {}, {}, {}, r == 1 ? QStringLiteral("Loaded") : QString()});
    list.setListIndex(2);
    const auto background = [&](int row) {
        QImage cell(40, 20, QImage::Format_RGB32);
        cell.fill(Qt::white);
        QPainter g(&cell);
        g.setClipRect(0, 0, 40, 20);
        EXPECT_TRUE(ReferenceOutlines::LibraryList_CellBackgroundPaint(*window, g, row, 0));
        // The painter has to finish before the image is returned, because the return value is made
        // before the local painter is destroyed.
        g.end();
        return cell;
    };
    EXPECT_EQ(background(0).pixelColor(20, 10), QColor(232, 235, 255));
    EXPECT_EQ(background(1).pixelColor(20, 10), QColor(253, 227, 192));
    const QImage selected = background(2);
    // The top pixel line has a colour of its own; the gradient's lighter blue starts on the line
    // below.
    EXPECT_EQ(selected.pixelColor(20, 0), QColor(15, 145, 224));
    EXPECT_EQ(selected.pixelColor(20, 1).blue() > 215, true);
    // Row 3 lies past the last of the three rows, and the handler must still paint it.
    EXPECT_EQ(background(3).pixelColor(20, 10), QColor(Qt::white));

    QImage text(10, 10, QImage::Format_RGB32);
    QPainter g(&text);
    // The handler returns false and draws no text itself; what it leaves behind is a white pen for
    // the selected row.
    EXPECT_FALSE(ReferenceOutlines::LibraryList_CellTextPaint(*window, g, 2, 0));
    EXPECT_EQ(g.pen().color(), QColor(255, 255, 255));
}
