/*
 * Runs the outline export against a real window and a library folder on disk, and checks the three
 * things it changes: the file, the library list and the message shown. SetUp leaves one filled
 * step and an export job with the outline option on. exportTo then runs the export, after which
 * the tests decode the file or open it through the library row it produced. Failed exports must
 * leave the older file, the stored options and the list as they were.
 */
#include "ReferenceFixture.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "output/ExportModule.h"
#include "support/FileSizeLimit.h"

#include <QRandomGenerator>
#include <QtEndian>

namespace {

class ReferenceExport : public ReferenceFixture
{
protected:
    void SetUp() override
    {
        ReferenceFixture::SetUp();
        // Starts from a single numbered step; the cells set below go into its row 0.
        userSteps(1, 0);
        window->OutlineList->setCell(0, 1, QStringLiteral("Arrival"));
        window->OutlineList->setCell(0, 3, QStringLiteral("Ann lands."));
        // Column 6 goes to a script cell. It is filled here so that an export of the outline alone
        // can be shown to leave it out.
        window->OutlineList->setCell(0, 6, QStringLiteral("INT. AIRPORT"));
        job.gathered.options = {};
        job.gathered.options.setValue(QStringLiteral("outline"), true);
        // The blanks at both ends show whether the title is trimmed on its way into the file and
        // the library; the tests expect it unchanged.
        Methods::ProjectTitle = QStringLiteral(" Act One ");
    }

    void TearDown() override
    {
        // The title is a global and would otherwise carry over into the next test.
        Methods::ProjectTitle.clear();
        ReferenceFixture::TearDown();
    }

    // Runs the export as the deferred action does, into the named file of the folder.
    void exportTo(const QString& folder, const QString& name)
    {
        // Each export gets a new job that takes over just the options, so nothing from an earlier
        // run remains in it.
        ExportJob run;
        run.gathered.options = job.gathered.options;
        run.ExportFile = FolderItem(folder + QLatin1Char('/') + name);
        window->upperLayers().projectFile().exportReference(run);
    }

    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QString textOf(const QString& path) const
    {
        return ReferenceCodec::decodeAll(bytesOf(path), ReferenceCodec::password()).text;
    }

    // The options the wizard chose for the outline.
    ExportJob job;
};

TEST_F(ReferenceExport, OneStepWritesTheHeaderItsCellsAndThePartSeparator)
{
    exportTo(library, QStringLiteral("One.slr"));
    const QByteArray bytes = bytesOf(library + QStringLiteral("/One.slr"));
    ASSERT_GE(bytes.size(), 4);
    // The length equals all the bytes after it, so the export writes the text as one piece.
    EXPECT_EQ(qFromBigEndian<qint32>(bytes.constData()), bytes.size() - 4);

    const QString text = textOf(library + QStringLiteral("/One.slr"));
    // Each of the 21 header fields and 8 step cells is closed by a separator: 21 + 8 = 29. The
    // part separator follows the last one directly, with no structure text after it.
    EXPECT_EQ(text.count(ReferenceCodec::fieldSeparator), 29);
    EXPECT_TRUE(text.endsWith(ReferenceCodec::fieldSeparator + ReferenceCodec::partSeparator));
    const QStringList fields = text.split(ReferenceCodec::fieldSeparator);
    // An index counts from 0 here, one less than the codec's field numbers. mid returns a shorter
    // list if fields are missing, so the comparison fails instead of reading past the end.
    EXPECT_EQ(fields.mid(1, 1), QStringList{QStringLiteral(" Act One ")});
    EXPECT_EQ(fields.mid(5, 2), (QStringList{QStringLiteral("User"), QStringLiteral("1")}));
    EXPECT_EQ(fields.at(15), QStringLiteral("0"));
    EXPECT_EQ(fields.at(16).size(), 6);
    // Outline only: the content cells hold text, the script cells and the levels stay empty.
    EXPECT_EQ(fields.mid(21, 8),
              (QStringList{QStringLiteral("1."), QStringLiteral("Arrival"), QString(),
                           QStringLiteral("Ann lands."), QString(), QString(), QString(), QString()}));
}

TEST_F(ReferenceExport, TheFirstOutlineOfAnEmptyLibraryIsAddedAndAnnounced)
{
    exportTo(library, QStringLiteral("One.slr"));
    ASSERT_EQ(window->referencePanel().LibraryList->ListCount(), 1);
    EXPECT_EQ(window->referencePanel().LibraryList->Cell(0, 0), QStringLiteral(" Act One "));
    EXPECT_EQ(window->referencePanel().LibraryList->Cell(0, 5), QStringLiteral("User"));
    EXPECT_TRUE(Methods::refAvailable);
    // The new row is not opened by itself; the panel asks the user to pick it.
    EXPECT_EQ(title(), QStringLiteral("No Reference File Loaded."));
    EXPECT_EQ(content(), QStringLiteral("Click on a file in your library to view it."));
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "File Export Successful. / The file has been added to your Reference Library.")});
    // The busy flag must be down again after the export.
    EXPECT_FALSE(Methods::ProcessingData);
}

TEST_F(ReferenceExport, ExportingAgainReloadsTheOutlineOnViewWithoutASecondRow)
{
    exportTo(library, QStringLiteral("One.slr"));
    // Cell 6 of a library row holds the save info by which the outline is opened.
    open(QStringLiteral("Listbox"), window->referencePanel().LibraryList->Cell(0, 6));
    ASSERT_EQ(window->ReferenceList->Cell(0, 1), QStringLiteral("Arrival"));
    window->OutlineList->setCell(0, 1, QStringLiteral("Departure"));
    // Drops the message of the first export, so the check below sees the second one alone.
    boxes.clear();
    exportTo(library, QStringLiteral("One.slr"));
    EXPECT_EQ(window->referencePanel().LibraryList->ListCount(), 1);
    // The outline on view shows the new title without being opened again.
    EXPECT_EQ(window->ReferenceList->Cell(0, 1), QStringLiteral("Departure"));
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "File Export Successful. / The file has been modified in your Reference Library.")});
}

TEST_F(ReferenceExport, AFileOutsideTheLibraryIsReportedByItsLocation)
{
    const QString elsewhere = root + QStringLiteral("/Elsewhere");
    QDir().mkpath(elsewhere);
    exportTo(elsewhere, QStringLiteral("Ideas.slr"));
    // The outline gets a library row even though its file lies outside the library folder; the
    // message gives the location instead of naming the library.
    EXPECT_EQ(window->referencePanel().LibraryList->ListCount(), 1);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("File Export Successful. / Location: ") + elsewhere +
                                 QStringLiteral("/Ideas.slr")});
}

TEST_F(ReferenceExport, WithoutATargetNothingIsWrittenOrStored)
{
    PrefContainer& prefs = App::instance().prefs();
    prefs.PutString(QStringLiteral("ExportOutline"), QStringLiteral("stored"));
    // ExportFile is left unset, which makes the export fail before it has anything to write to.
    ExportJob run;
    run.gathered.options = job.gathered.options;
    window->upperLayers().projectFile().exportReference(run);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("File Export Failed. / Target File could not be created.")});
    // The chosen options are stored only when the export succeeds, so the earlier value must still
    // be there.
    EXPECT_EQ(prefs.GetString(QStringLiteral("ExportOutline")), QStringLiteral("stored"));
    EXPECT_EQ(window->referencePanel().LibraryList->ListCount(), 0);
}

TEST_F(ReferenceExport, AFailedWriteKeepsTheOlderFileAndTheLibrary)
{
    PrefContainer& prefs = App::instance().prefs();
    prefs.PutString(QStringLiteral("ExportOutline"), QStringLiteral("stored"));
    // Puts an older file at the target before the limit applies, so there is something to lose.
    write(QStringLiteral("One.slr"), QByteArray("older"));
    {
        // The limit lives for this block alone; the checks after it run without it.
        const FileSizeLimit limit(8);
        exportTo(library, QStringLiteral("One.slr"));
    }
    // The old bytes must be complete, which a target emptied at the start of the failed write
    // would not give.
    EXPECT_EQ(bytesOf(library + QStringLiteral("/One.slr")), QByteArray("older"));
    EXPECT_EQ(prefs.GetString(QStringLiteral("ExportOutline")), QStringLiteral("stored"));
    EXPECT_EQ(window->referencePanel().LibraryList->ListCount(), 0);
    EXPECT_FALSE(Methods::ProcessingData);
    // The system's reason follows the usual failure text on a line of its own.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("File Export Failed. / Target File could not be created.\n") +
                                 FileSizeLimit::reason()});
}

TEST_F(ReferenceExport, RandomOutlinesComeBackWholeThroughTheReader)
{
    QRandomGenerator random(6104);
    const QStringList pieces{QStringLiteral("ferry"),  QStringLiteral("é"),    QStringLiteral("жизнь"),
                             QStringLiteral("\u2022"), QStringLiteral("1|0¬"), QStringLiteral(" ")};
    // Joins 0 to 5 pieces, so empty cells occur as well as non-Latin text and characters that
    // might be taken for delimiters.
    const auto text = [&] {
        QString made;
        for (int n = random.bounded(6); n > 0; --n)
            made += pieces.at(random.bounded(pieces.size()));
        return made;
    };
    // Adds the two options that bring the remaining columns into the file; the outline option
    // alone would leave their cells empty.
    for (const char* key : {"outlinescript", "zerudezeri"})
        job.gathered.options.setValue(QLatin1String(key), true);
    // The place in this array is the cell in the file, the number is the column of the user's
    // list: cell 5 comes from column 6, cell 7 from column 11.
    const int columns[] = {0, 1, 2, 3, 4, 6, 7, 11};
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        userSteps(1 + random.bounded(6), 0);
        UndoableListbox& steps = *window->OutlineList;
        // Column 0 keeps the step number that userSteps wrote; the other columns get random text.
        for (int row = 0; row < steps.ListCount(); ++row)
            for (const int column : columns)
                steps.setCell(row, column, column == 0 ? steps.Cell(row, 0) : text());
        // Each round writes the same file, so row 0 remains the row to open.
        exportTo(library, QStringLiteral("Round.slr"));
        open(QStringLiteral("Listbox"), window->referencePanel().LibraryList->Cell(0, 6));
        ASSERT_EQ(window->ReferenceList->ListCount(), steps.ListCount());
        for (int row = 0; row < steps.ListCount(); ++row)
            for (int cell = 0; cell < 8; ++cell)
                EXPECT_EQ(window->ReferenceList->Cell(row, cell), steps.Cell(row, columns[cell]))
                    << row << cell;
    }
}

} // namespace
