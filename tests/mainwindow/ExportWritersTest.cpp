/*
 * Runs the export writers through the window's own dispatcher and examines what they leave behind:
 * the files, the messages, the preferences and the busy flag. The fixture prepares one step and a
 * job holding the wizard's choices; post copies that job, starts the export and fires the deferred
 * timer by hand, so a test sees the finished result. Message boxes and file openings are caught
 * and kept as strings in one list. Written files are read back through helpers for plain text,
 * HTML, PDF, RTF and XML. Later tests compare random scripts with the job's own line table, and
 * the fonts and colours of two exports made in a row.
 */
#include "ShellFixture.h"

#include "../output/HtmlDocument.h"
#include "app/MsgWindow.h"
#include "support/PdfText.h"
#include "support/StoredFormat.h"

#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/ProfileRecord.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/CapitalsText.h"
#include "output/ExportModule.h"
#include "output/RtfColor.h"
#include "output/RtfFont.h"
#include "platform/Listbox.h"
#include "platform/RuntimeException.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedOutputDesktop.h"
#include "undo/UndoableListbox.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <memory>
#include <optional>

namespace {

const QChar CR(13);

// A paragraph's record in a step's script style: its element, nothing else set.
QString paragraphRecord(int position, int element)
{
    // paragraphRecord(10, 3) gives "10|", thirteen zeros, "3", then "100000.000.00" and the
    // closing sign. The element has a single digit's room, so only 0 to 9 fit.
    return QString::number(position) + QStringLiteral("|0000000000000") + QString::number(element) +
           QStringLiteral("100000.000.00\u00AC");
}

// The same record in a colour: nine digits, three each for red, green and blue.
QString colouredRecord(int position, int element, const QString& colour)
{
    // The colour replaces nine of the thirteen zeros in the plain record, with three zeros before
    // it and one after, so the element digit keeps its place. "200000000" is red 200, green 0,
    // blue 0.
    return QString::number(position) + QStringLiteral("|000") + colour + u'0' + QString::number(element) +
           QStringLiteral("110000.000.00\u00AC");
}

// A file that cannot be opened gives the same empty array as an empty file, so tests that care
// whether a file exists ask QFile::exists instead.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The assertion returns from this helper only, though the test is still marked as failed. The file
// is closed when the function ends, so the bytes are in place before the export starts.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The text a reader finds in the file: a PDF's pages through poppler, any other file as UTF-8.
QString readableText(const QString& path)
{
    if (!path.endsWith(QLatin1String(".pdf")))
        return QString::fromUtf8(contents(path));
    const PdfText pdf(path);
    QString text;
    // Pages are counted from 1 here. Their texts are joined with nothing in between.
    for (int page = 1; page <= pdf.pageCount(); ++page)
        text += pdf.pageText(page);
    return text;
}

// Three characters, a NUL between two carets, separating the fields of a step's arc cell in
// addAnna.
const QString answerEnd = QStringLiteral("^") + QChar(0) + u'^';

// Heading and explanation joined by a bar, the form in which the fixture's runner records a box.
const QString nothingToExport =
    QStringLiteral("Export Failed.|There is nothing to export for the chosen characters and steps.");

// The writers as the dispatcher runs them, over one step whose script is a heading, a cue and a speech.
class ExportWriters : public ShellFixture
{
protected:
    // The base set-up provides the window, so it runs first. Title, author and date are globals
    // and are given fixed values, because they appear word for word in the expected title lines.
    void SetUp() override
    {
        ShellFixture::SetUp();
        window->OutlineList->DeleteAllRows();
        window->characterPanel().CharacterList->DeleteAllRows();
        Methods::ProjectTitle = QStringLiteral("T");
        Methods::Author = QStringLiteral("A");
        Methods::CurrentDate = QStringLiteral("3/14/12");
        Listbox& steps = *window->OutlineList;
        steps.AddRow(QStringLiteral("1."));
        steps.setCell(0, 1, QStringLiteral("Arrival"));
        // Within this row, column 1 holds the title, 3 the outline text, 6 the script, 7 the
        // script's style, 8 the notes and 10 the arc answers. The tests overwrite these cells by
        // number.
        steps.setCell(0, 6,
                      QStringLiteral("int. room") + CR + QStringLiteral("john (CONT'D)") + CR +
                          QStringLiteral("Hi."));
        // Positions count characters from 1. The heading fills 1 to 9, so the carriage return
        // before the cue is character 10; the cue fills 11 to 23, so the return before the speech
        // is 24. The first record starts at 1, the later ones at the return before their
        // paragraph.
        steps.setCell(0, 7, paragraphRecord(1, 1) + paragraphRecord(10, 3) + paragraphRecord(24, 5));
        steps.setCell(0, 3, QStringLiteral("Door opens."));
        steps.setCell(0, 8, QStringLiteral("Keep it short."));
        window->STList->DeleteAllRows();
        job.spotlightLines.clear();
        job.exportSpotlightCharacter = QStringLiteral("ANNA");
        // One tick for each step row; {false} in a test leaves the step in the project but out of
        // the export.
        job.exportSteps = {true};
        // The box is hidden without a button being clicked, once its heading and explanation have
        // been kept.
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            const QString heading = box.TitleText->text();
            const QString explanation = box.ExplanationText->text();
            messages << heading + u'|' + explanation;
            box.ButtonPressed = 0;
            box.hide();
        });
        desktop->opening = [this](const QString& path) { messages << QStringLiteral("open ") + path; };
        // With this off, a finished export reports its location in a box. With it on, the file is
        // opened and the plain success message is not shown.
        prefs().PutBoolean(QStringLiteral("launchExport"), false);
    }

    // The runner refers to this fixture and must not outlive it, so it is removed before the base
    // class is torn down.
    void TearDown() override
    {
        job.spotlightLines.clear();
        MsgWindow::setModalRunner({});
        job.ExportFile = FolderItem();
        ShellFixture::TearDown();
    }

    QString target(const QString& name) const { return root + u'/' + name; }

    // A file the finished export opens joins the messages.
    const ScopedOutputDesktop desktop;

    // A task row has six columns, with the title in column 1 and the information in column 3. The
    // tick is appended together with the row, so the ticks stay in step with the list.
    void addTask(const QString& title, const QString& info)
    {
        window->STList->AddRow(QStringList{QString(), title, QString(), info, QString(), QString()});
        job.exportTaskTicks.append(true);
    }

    // Anna, ticked in the wizard, with a profile and an answer to the first arc question in the step.
    void addAnna()
    {
        QStringList texts{QStringLiteral("Anna")};
        // Fills the profile up to its full number of text fields with empty strings; two more
        // empty fields are then joined on behind them.
        texts.resize(ProfileRecord::textFieldCount);
        const QString profile =
            (texts + QStringList{QString(), QString()}).join(ProfileRecord::fieldSeparator());
        window->characterPanel().CharacterList->AddRow(
            QStringList{QStringLiteral("Anna"), profile, QStringLiteral("AAAAAAAAAA")});
        // The arc cell names Anna by this key as well as by name, and the dictionary leads from
        // the key to the name.
        Methods::charDict.setValue(QStringLiteral("AAAAAAAAAA"), QStringLiteral("Anna"));
        job.exportCharacterTicks = {true};
        // Seven fields: the name, the first answer, three empty ones, the key and a last empty
        // one.
        window->OutlineList->setCell(
            0, 10, QStringList{"Anna", "She wants out", "", "", "", "AAAAAAAAAA", ""}.join(answerEnd));
    }

    // The job the writer ran, as it left it.
    std::shared_ptr<ExportJob> post(const char* action, const char* kind, const QString& file,
                                    const QStringList& keys)
    {
        job.gathered.action = QLatin1String(kind);
        // Options start empty for each post, so a key such as "header" from one export cannot
        // reach the next through the job.
        job.gathered.options = {};
        job.gathered.options.setValue(QStringLiteral("color"), QColor(Qt::black));
        for (const QString& key : keys)
            job.gathered.options.setValue(key, true);
        job.ExportFile = FolderItem(target(file));
        // The writer gets a copy. What it changes there stays out of the fixture's job, so several
        // posts in one test start from the same choices, and the caller can inspect the copy
        // afterwards.
        auto posted = std::make_shared<ExportJob>(job);
        window->runExport(QLatin1String(action), posted);
        // Runs the deferred part at once. An exception thrown by the writer passes through here to
        // the test, and then nothing is returned.
        window->GlitchTimer_Action();
        return posted;
    }

    // Boxes and opened files in the order they happened. Tests that export in a loop clear it
    // before a round when they compare the whole list.
    QStringList messages;
    // The export wizard's choices every post hands over: the one step ticked, ANNA's spotlight.
    ExportJob job;
};

// The stored heading is in small letters and comes out as "INT. ROOM", and the cue "john (CONT'D)"
// is listed as plain JOHN. Running the export twice shows that nothing is carried over from the
// first run into the second.
TEST_F(ExportWriters, TheSchedulingFileListsTheSceneAndItsCast)
{
    post("ScriptSEX", "Script", QStringLiteral("Script.sex"), {"sex"});
    const QByteArray file = contents(target(QStringLiteral("Script.sex")));
    ASSERT_TRUE(file.startsWith("SSI*"));
    // The lengths are given because the data contains NULs, at which a plain C string would end.
    // Here that is four characters of numbers and tabs, nine of heading and the closing NUL, 14 in
    // all.
    EXPECT_TRUE(file.contains(QByteArray("1\t1\tINT. ROOM\0", 14)));
    EXPECT_TRUE(file.contains(QByteArray("\0\x02\0\x01\0\0JOHN\0\x23", 12)));
    EXPECT_TRUE(file.endsWith(QByteArray("\x7F\xFF\0\0\0\0", 6)));
    EXPECT_EQ(messages,
              QStringList{"File Export Successful.|Location: " + target(QStringLiteral("Script.sex"))})
        << "a scheduling file is never opened";
    EXPECT_FALSE(Methods::ProcessingData);

    post("ScriptSEX", "Script", QStringLiteral("Script.sex"), {"sex"});
    EXPECT_EQ(contents(target(QStringLiteral("Script.sex"))), file) << "a second run writes the same bytes";
}

// The step exists but is not ticked, so nothing is gathered: no file appears, and the busy flag is
// down again.
TEST_F(ExportWriters, AScriptWithoutStepsGivesNoSchedulingFile)
{
    job.exportSteps = {false};
    post("ScriptSEX", "Script", QStringLiteral("None.sex"), {"sex"});
    EXPECT_FALSE(QFile::exists(target(QStringLiteral("None.sex"))));
    EXPECT_EQ(messages, QStringList{nothingToExport});
    EXPECT_FALSE(Methods::ProcessingData);
}

TEST_F(ExportWriters, PlainTextScriptWithItsTitleLine)
{
    // With ScriptMode on, heading and cue are written in capitals although they are stored in
    // small letters; with it off, the stored spelling goes out. The title line belongs to the
    // "header" key, which the second post leaves out.
    prefs().PutBoolean(QStringLiteral("ScriptMode"), true);
    post("OutlineTXT", "Script", QStringLiteral("Script.txt"), {"text", "content", "header"});
    const QString text = QString::fromUtf8(contents(target(QStringLiteral("Script.txt"))));
    EXPECT_TRUE(text.startsWith(QStringLiteral("T Script by A \u00A9 3/14/12\n\n"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("INT. ROOM\nJOHN (CONT'D)\nHi."))) << text.toStdString();

    prefs().PutBoolean(QStringLiteral("ScriptMode"), false);
    post("OutlineTXT", "Script", QStringLiteral("Script.txt"), {"text", "content"});
    EXPECT_TRUE(QString::fromUtf8(contents(target(QStringLiteral("Script.txt"))))
                    .endsWith(QStringLiteral("int. room\njohn (CONT'D)\nHi.")));
}

// The number a laid-out line carries in its left margin (before its text) or its right margin (after).
int marginNumber(const QString& line, bool left)
{
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    // toInt gives 0 for a word that is no number, so a line without a margin number counts as 0.
    // "3 INT. ROOM 3 - DAY 3" gives 3 on both sides; the number inside the heading is not looked
    // at.
    return words.isEmpty() ? 0 : (left ? words.first() : words.last()).toInt();
}

TEST_F(ExportWriters, LaidOutSceneNumbersAreTheScriptViewsOwn)
{
    QString script;
    QString style;
    QList<int> headingBreaks;
    for (int k = 1; k <= 11; ++k) {
        // The script does not yet hold the return that comes before this heading, hence size plus
        // 1. "int. room 1 - day" fills 1 to 17, the return before "Walks." is 18 and that
        // paragraph ends at 24, so the second heading's record is at 25.
        headingBreaks << (k == 1 ? 1 : int(script.size()) + 1);
        style += paragraphRecord(headingBreaks.last(), 1);
        if (k > 1)
            script += CR;
        // One heading long enough to wrap, whose second line carries no number.
        script += k == 6 ? QStringLiteral("int. room %1 - the long hall behind the kitchen of the old "
                                          "house on the hill - night")
                               .arg(k)
                         : QStringLiteral("int. room %1 - day").arg(k);
        style += paragraphRecord(int(script.size()) + 1, 2);
        script += CR + QStringLiteral("Walks.");
    }
    window->OutlineList->setCell(0, 6, script);
    window->OutlineList->setCell(0, 7, style);
    CanvasField& view = *window->scriptPage().ScriptField;
    view.ScriptFormat = true;
    // The view gets the same text and style as the step's cells, so its numbers can serve as the
    // expected ones for the export.
    view.setTextAndStyle(script, style);
    view.setSceneNumbering(true, true);
    QList<int> shown;
    // The renderer is asked by a heading's position in the text, the same position its style
    // record carries.
    for (const int heading : std::as_const(headingBreaks))
        shown << view.renderer().getSceneNumber(heading);
    ASSERT_EQ(shown.value(10), 11) << "the view numbers every heading";
    // The sixth heading is the one that wraps. Its first line is at index 5, so the unnumbered
    // second line goes in at index 6 and the later numbers move down by one. This comes after the
    // check above, which relies on the old indexes.
    shown.insert(6, 0); // the wrapped heading's second line

    post("OutlineTXT", "Script", QStringLiteral("Numbers.txt"),
         {"text", "content", "layout", "scenenumbering"});
    QList<int> left;
    QList<int> right;
    for (const QString& line :
         QString::fromUtf8(contents(target(QStringLiteral("Numbers.txt")))).split(u'\n')) {
        // Only heading lines are left after this, the second line of the wrapped one included,
        // which makes twelve lines for eleven headings.
        if (line.trimmed().isEmpty() || line.contains(QLatin1String("Walks.")))
            continue;
        left << marginNumber(line, true);
        right << marginNumber(line, false);
    }
    EXPECT_EQ(left, shown);
    EXPECT_EQ(right, shown);
}

TEST_F(ExportWriters, ALongScriptSplitsIntoLinkedPages)
{
    QString script;
    QString style;
    for (int k = 0; k < 1500; ++k) {
        if (k > 0)
            script += CR;
        // Here the return is already in the script, so the size itself is its position; only the
        // first paragraph needs the 1. Paragraph 0 has 38 characters, the return makes 39, and the
        // second record is at 39.
        style += paragraphRecord(static_cast<int>(script.size()) + (k > 0 ? 0 : 1), 2);
        script += QStringLiteral("Walks across the room, slowly, line %1.").arg(k);
    }
    window->OutlineList->setCell(0, 6, script);
    window->OutlineList->setCell(0, 7, style);
    post("OutlineHTML", "Script", QStringLiteral("Script.html"), {"html", "content"});
    QStringList titles;
    // The first page keeps the chosen file name, and the following ones carry 2 and 3 before the
    // extension. A page that is missing gives empty contents, on which the parse check ends the
    // test.
    for (const char* page : {"Script.html", "Script2.html", "Script3.html"}) {
        SCOPED_TRACE(page);
        const HtmlDocument document(QString::fromUtf8(contents(target(QLatin1String(page)))));
        ASSERT_TRUE(document.parsed());
        titles += document.values("//title");
    }
    EXPECT_EQ(titles.value(0), QStringLiteral("T Script by A \u00A9 3/14/12"));
    EXPECT_EQ(titles.size(), 3);
}

TEST_F(ExportWriters, ABlankTitleAndAuthorHaveTheirStandInsInTheScriptsTitle)
{
    struct Case
    {
        QString title;
        QString author;
        QString line;
    };
    // A title of blanks alone counts as missing, just like an empty author, and both then get
    // their replacement words in the same title line.
    const Case cases[] = {
        {"T", "A", "T Script by A \u00A9 3/14/12"},
        {"   ", "", "Untitled Project Script by Project Author \u00A9 3/14/12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        Methods::ProjectTitle = c.title;
        Methods::Author = c.author;
        post("OutlineHTML", "Script", QStringLiteral("Title.html"), {"html", "content"});
        const HtmlDocument page(QString::fromUtf8(contents(target(QStringLiteral("Title.html")))));
        ASSERT_TRUE(page.parsed());
        EXPECT_EQ(page.values("//title"), QStringList{c.line});
    }
}

// Without a character there is no arc and no profile: no format writes a file, and an older one keeps
// its bytes.
TEST_F(ExportWriters, AnEmptyArcOrProfileReportWritesNothingAndSaysSo)
{
    for (const char* kind : {"Arc", "Profile"}) {
        for (const char* format : {"TXT", "RTF", "HTML", "PDF"}) {
            const QString action = QLatin1String(kind) + QLatin1String(format);
            SCOPED_TRACE(action.toStdString());
            messages.clear();
            // For example "ArcTXT.txt". The older file is written anew for each combination, so
            // its bytes show whether that one export touched it.
            const QString name = action + u'.' + QString::fromLatin1(format).toLower();
            writeFile(target(name), "older");
            // The temporary byte array lives until the call has returned, so the pointer stays
            // valid for as long as post uses it.
            post(action.toLatin1().constData(), kind, name, {QString::fromLatin1(format).toLower()});
            EXPECT_EQ(contents(target(name)), "older");
            EXPECT_EQ(messages, QStringList{nothingToExport});
            EXPECT_FALSE(Methods::ProcessingData);
        }
    }
}

// The arc's only step is titled "Arrival", and that must be the single entry in the PDF's outline.
// The validity check ends the test before the outline of an unreadable file is compared.
TEST_F(ExportWriters, TheArcPdfListsItsStepHeadings)
{
    addAnna();
    post("ArcPDF", "Arc", QStringLiteral("Arc.pdf"), {"pdf"});
    const PdfText pdf(target(QStringLiteral("Arc.pdf")));
    ASSERT_TRUE(pdf.isValid());
    QStringList titles;
    for (const PdfText::OutlineEntry& entry : pdf.outline())
        titles << entry.title;
    EXPECT_EQ(titles, QStringList{QStringLiteral("Arrival")}) << "the step heading is a bookmark";
    EXPECT_EQ(messages,
              QStringList{"File Export Successful.|Location: " + target(QStringLiteral("Arc.pdf"))});
}

TEST_F(ExportWriters, NoTargetSaysSoAndGathersNothing)
{
    job.gathered.action = QStringLiteral("Script");
    job.ExportFile = FolderItem();
    Methods::ProcessingData = false;
    // The export is started directly because post would give the job a target. The empty
    // FolderItem has to lead to the message without the busy flag staying up.
    window->runExport(QStringLiteral("OutlineTXT"), std::make_shared<ExportJob>(job));
    window->GlitchTimer_Action();
    EXPECT_EQ(messages,
              QStringList{"Export Failed.|Target file could not be created.  Please check it is not in use "
                          "by another program."});
    EXPECT_FALSE(Methods::ProcessingData);
}

// One export and what it must leave behind. kindKey is the preference the export writes, and the
// other kinds' preferences must stay as they were.
struct WriterCase
{
    const char* action;
    const char* kind;
    QStringList keys;
    const char* file;
    const char* kindKey;
    QByteArray signature; // how the file begins
    QString readable;     // what a reader finds in it: the gathered column or report
    int progressMaximum;  // the gatherer's passes over the counted text; -1 where the gatherer takes none
};

TEST_F(ExportWriters, EveryActionReachesItsWriterWithItsKindKeyAndGathererArguments)
{
    addAnna();
    addTask(QStringLiteral("Buy milk"), QStringLiteral("Today"));
    job.spotlightLines = {QStringLiteral("Step 1: Arrival"), QStringLiteral("\"Hello there.\"")};
    // "Door opens." 11, "Keep it short." 14, the script 25 and the task 13 characters, breaks not counted.
    const WriterCase cases[] = {
        {"OutlineTXT", "Outline", {"text", "content"}, "o.txt", "ExportOutline", "", "Door opens.", 22},
        {"OutlineRTF",
         "Notes",
         {"rtf", "content"},
         "o.rtf",
         "ExportOutline",
         "{\\rtf1",
         "Keep it short.",
         14},
        {"OutlineHTML", "Script", {"html", "content"}, "o.html", "ExportOutline", "<!DOCTYPE", "Hi.", 50},
        {"OutlinePDF", "Outline", {"pdf", "content"}, "o.pdf", "ExportOutline", "%PDF", "Door opens.", 22},
        {"SpotlightTXT", "Spotlight", {"text"}, "s.txt", "ExportSpotlight", "Dialogue", "Hello there.", -1},
        {"SpotlightRTF", "Spotlight", {"rtf"}, "s.rtf", "ExportSpotlight", "{\\rtf1", "Hello there.", -1},
        {"SpotlightHTML",
         "Spotlight",
         {"html"},
         "s.html",
         "ExportSpotlight",
         "<!DOCTYPE",
         "Hello there.",
         -1},
        {"SpotlightPDF", "Spotlight", {"pdf"}, "s.pdf", "ExportSpotlight", "%PDF", "Hello there.", -1},
        {"TasksTXT", "Tasks", {"text", "all"}, "t.txt", "ExportTasks", "", "Buy milk", 26},
        {"TasksRTF", "Tasks", {"rtf", "all"}, "t.rtf", "ExportTasks", "{\\rtf1", "Buy milk", 13},
        {"TasksHTML", "Tasks", {"html", "all"}, "t.html", "ExportTasks", "<!DOCTYPE", "Buy milk", 13},
        {"TasksPDF", "Tasks", {"pdf", "all"}, "t.pdf", "ExportTasks", "%PDF", "Buy milk", 13},
        {"ProfileTXT", "Profile", {"text", "basic"}, "p.txt", "ExportProfile", "", "Anna", -1},
        {"ProfileRTF", "Profile", {"rtf", "basic"}, "p.rtf", "ExportProfile", "{\\rtf1", "Anna", -1},
        {"ProfileHTML", "Profile", {"html", "basic"}, "p.html", "ExportProfile", "<!DOCTYPE", "Anna", -1},
        {"ProfilePDF", "Profile", {"pdf", "basic"}, "p.pdf", "ExportProfile", "%PDF", "Anna", -1},
        {"ArcTXT", "Arc", {"text"}, "a.txt", "ExportArc", "", "She wants out", -1},
        {"ArcRTF", "Arc", {"rtf"}, "a.rtf", "ExportArc", "{\\rtf1", "She wants out", -1},
        {"ArcHTML", "Arc", {"html"}, "a.html", "ExportArc", "<!DOCTYPE", "She wants out", -1},
        {"ArcPDF", "Arc", {"pdf"}, "a.pdf", "ExportArc", "%PDF", "She wants out", -1},
        {"ScriptFDX", "Script", {"fdx"}, "s.fdx", "ExportOutline", "<?xml", "Hi.", 50},
        {"ScriptSEX", "Script", {"sex"}, "s.sex", "ExportOutline", "SSI*", "INT. ROOM", 50},
    };
    const QStringList kindKeys = {"ExportOutline", "ExportSpotlight", "ExportTasks", "ExportProfile",
                                  "ExportArc"};
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.action);
        messages.clear();
        // The marker is put into all five preferences before each export, so a value other than
        // "untouched" can only come from this run.
        for (const QString& key : kindKeys)
            prefs().PutString(key, QStringLiteral("untouched"));
        const QString path = target(QLatin1String(c.file));
        post(c.action, c.kind, QLatin1String(c.file), c.keys);
        EXPECT_EQ(messages, QStringList{"File Export Successful.|Location: " + path});
        EXPECT_TRUE(contents(path).startsWith(c.signature));
        EXPECT_TRUE(readableText(path).contains(c.readable)) << readableText(path).toStdString();
        // Both sides are truth values: a preference must have changed exactly when it is the one
        // for this kind. This catches a missing write as well as one to the wrong key.
        for (const QString& key : kindKeys)
            EXPECT_EQ(prefs().GetString(key) != QLatin1String("untouched"), key == QLatin1String(c.kindKey))
                << key.toStdString();
        if (c.progressMaximum >= 0) {
            EXPECT_EQ(window->StatusBar->Maximum(), c.progressMaximum);
        }
        EXPECT_FALSE(Methods::ProcessingData);
    }
}

// The three flags say which parts the finished document must contain, not which were asked for.
struct RtfPartsCase
{
    const char* action;
    const char* kind;
    QStringList keys;
    bool header;
    bool footer;
    bool titlePage;
};

TEST_F(ExportWriters, RtfWritersPassTheirHeaderFooterAndTitlePageFlags)
{
    addAnna();
    prefs().PutString(QStringLiteral("OutlineHeader"), QStringLiteral("HEADTEXT"));
    prefs().PutString(QStringLiteral("OutlineFooter"), QStringLiteral("FOOTTEXT"));
    window->titlePagePanel().TPField->setText(QStringLiteral("TITLETEXT"), true);
    const QStringList all = {"rtf", "content", "header", "footer", "titlepage"};
    // The profile and the arc are given the header, footer and title page keys too, straight after
    // an outline that used all three, and must still come out without them. That shows whether the
    // kept texts leak into other reports.
    const RtfPartsCase cases[] = {
        {"OutlineRTF", "Outline", {"rtf", "content", "footer", "titlepage"}, false, true, true},
        {"OutlineRTF", "Outline", {"rtf", "content", "header"}, true, false, false},
        // The outline's header and footer stay in the module for the reports that follow.
        {"OutlineRTF", "Outline", all, true, true, true},
        {"ProfileRTF", "Profile", all + QStringList{"basic"}, false, false, false},
        {"ArcRTF", "Arc", all, false, false, false},
    };
    for (const RtfPartsCase& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.keys.join(u' ').toStdString());
        post(c.action, c.kind, QStringLiteral("Parts.rtf"), c.keys);
        const QString document = QString::fromLatin1(contents(target(QStringLiteral("Parts.rtf"))));
        // The group and its text are checked separately, so an empty header group fails the test
        // as surely as a header text left out.
        EXPECT_EQ(document.contains(QLatin1String("{\\header")), c.header);
        EXPECT_EQ(document.contains(QLatin1String("HEADTEXT")), c.header);
        EXPECT_EQ(document.contains(QLatin1String("{\\footer")), c.footer);
        EXPECT_EQ(document.contains(QLatin1String("FOOTTEXT")), c.footer);
        EXPECT_EQ(document.contains(QLatin1String("TITLETEXT")), c.titlePage);
    }
}

// Whatever the export wizard's choices, an outline, script or notes report the RTF writer writes the PDF
// writer writes too, and poppler reads it quietly, its title page first: over a blank step, over a step of
// a title alone, with the step numbers left out or put in.
TEST_F(ExportWriters, EveryReportTheRtfWriterWritesThePdfWriterWritesToo)
{
    window->titlePagePanel().TPField->setText(QStringLiteral("THE LAST FERRY"), true);
    Listbox& steps = *window->OutlineList;
    // The projects build on each other and must stay in this order: the first empties the title,
    // outline, script, style and notes cells, and the second then puts back the title alone.
    const std::pair<const char*, std::function<void()>> projects[] = {
        {"a blank step",
         [&steps] {
             for (const int column : {1, 3, 6, 7, 8})
                 steps.setCell(0, column, QString());
         }},
        {"a step of a title alone", [&steps] { steps.setCell(0, 1, QStringLiteral("Arrival")); }},
    };
    for (const auto& [project, fill] : projects) {
        fill();
        for (const char* kind : {"Outline", "Script", "Notes"}) {
            for (const char* shown : {"title", "content", "titlecontent"}) {
                for (const bool numbered : {false, true}) {
                    SCOPED_TRACE(std::string(project) + ", " + kind + " " + shown +
                                 (numbered ? " numbered" : ""));
                    QStringList keys{shown, "titlepage", "header", "footer", "bookmarks"};
                    if (numbered)
                        keys << QStringLiteral("numbering");
                    messages.clear();
                    post("OutlineRTF", kind, QStringLiteral("Report.rtf"), keys + QStringList{"rtf"});
                    post("OutlinePDF", kind, QStringLiteral("Report.pdf"), keys + QStringList{"pdf"});
                    ASSERT_EQ(messages.size(), 2);
                    // The RTF result decides what is expected. Where the RTF writer finds nothing
                    // to write, the PDF writer must give the same message, and there is no new PDF
                    // to look into.
                    if (!messages[0].startsWith(QLatin1String("File Export Successful."))) {
                        EXPECT_EQ(messages[1], messages[0]);
                        continue;
                    }
                    EXPECT_EQ(messages[1], QStringLiteral("File Export Successful.|Location: ") +
                                               target(QStringLiteral("Report.pdf")));
                    const PdfText pdf(target(QStringLiteral("Report.pdf")));
                    EXPECT_EQ(pdf.readerComplaints(), QStringList());
                    // The title page was asked for in all of these combinations, so its text has
                    // to be on page 1.
                    EXPECT_TRUE(pdf.pageText(1).contains(QLatin1String("THE LAST FERRY")));
                }
            }
        }
    }
}

TEST_F(ExportWriters, AnArcRtfThatCannotBeWrittenLeavesTheOlderFileAndTheBusyStateFree)
{
    addAnna();
    writeFile(target(QStringLiteral("Arc.rtf")), "older");
    {
        // The limit of zero makes the write fail, and it lasts only as long as this block, so the
        // older file is read and checked without it.
        const FileSizeLimit limit(0);
        post("ArcRTF", "Arc", QStringLiteral("Arc.rtf"), {"rtf"});
    }
    EXPECT_EQ(contents(target(QStringLiteral("Arc.rtf"))), "older");
    EXPECT_EQ(messages,
              QStringList{"Export Failed.|Target file could not be created.  Please check it is not in use "
                          "by another program.\n" +
                          FileSizeLimit::reason()})
        << "no success is reported for a file that was not written";
    EXPECT_FALSE(Methods::ProcessingData);
}

// A damaged project: the step title's style has a record far past the title it formats.
TEST_F(ExportWriters, AnArcRtfThatFailsGivesItsTrailAndLeavesTheOlderFile)
{
    addAnna();
    // The title "Arrival" has 7 characters, so a record at position 40 points well outside it.
    window->OutlineList->setCell(0, 2, paragraphRecord(40, 0));
    writeFile(target(QStringLiteral("Arc.rtf")), "older");
    QString trail;
    // The trail stays empty if nothing is thrown, and the check on its ending then fails. The
    // ending lists the places the failure passed through, the innermost first.
    try {
        post("ArcRTF", "Arc", QStringLiteral("Arc.rtf"), {"rtf"});
    } catch (const RuntimeException& failure) {
        trail = failure.Message;
    }
    EXPECT_TRUE(trail.endsWith(QStringLiteral("\rExport Failed: ExportModule.exportArcRTF"
                                              "\rOutlineWindow.G-Timer: ArcRTF")))
        << trail.toStdString();
    EXPECT_EQ(contents(target(QStringLiteral("Arc.rtf"))), "older");
    EXPECT_EQ(messages, QStringList()) << "a failure is not a success";
    EXPECT_FALSE(Methods::ProcessingData);
}

// olderFile says whether the target exists beforehand, which also decides the wording of the
// message. fullDisk makes the write itself fail.
struct BuildFailureCase
{
    const char* action;
    const char* file;
    bool fullDisk;
    bool olderFile;
    bool stepTicked;
    QString shown;
};

TEST_F(ExportWriters, APdfOrFinalDraftBuildThatFailsSaysWhy)
{
    addAnna();
    const QString openElsewhere =
        QStringLiteral("If the document is already open please close it and try again.");
    const QString tooLarge = u'\n' + FileSizeLimit::reason();
    // Over an existing file the heading is the error and the text suggests that the document may
    // be open elsewhere. Without one, the heading is "Export Failed." and the error becomes the
    // text. The last case has no write failure at all: without a ticked step there is nothing to
    // export.
    const BuildFailureCase cases[] = {
        {"ArcPDF", "Arc.pdf", true, true, true,
         "Error: PDF could not be created.|" + openElsewhere + tooLarge},
        {"ArcPDF", "Arc.pdf", true, false, true, "Export Failed.|PDF could not be created." + tooLarge},
        {"ScriptFDX", "Script.fdx", true, true, true,
         "Error: Final Draft File could not be created.|" + openElsewhere + tooLarge},
        {"ScriptFDX", "Script.fdx", true, false, true,
         "Export Failed.|Final Draft File could not be created." + tooLarge},
        {"ScriptFDX", "Script.fdx", false, false, false, nothingToExport},
    };
    for (const BuildFailureCase& c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.olderFile ? " over an older file" : "") +
                     (c.stepTicked ? "" : " with no step"));
        messages.clear();
        const QString path = target(QLatin1String(c.file));
        // The cases share two file names, so what the previous case left is removed before this
        // one sets up its own start.
        QFile::remove(path);
        if (c.olderFile)
            writeFile(path, "older");
        job.exportSteps = {c.stepTicked};
        const bool pdf = QLatin1String(c.action) == QLatin1String("ArcPDF");
        {
            // The optional lets the limit exist only in the cases that want it and ends it with
            // the block, before the checks read the files.
            std::optional<FileSizeLimit> limit;
            if (c.fullDisk)
                limit.emplace(0);
            post(c.action, pdf ? "Arc" : "Script", QLatin1String(c.file), {pdf ? "pdf" : "fdx"});
        }
        EXPECT_EQ(messages, QStringList{c.shown});
        // A failed build must not leave a partial file where there was none, nor remove the older
        // one where there was.
        EXPECT_EQ(QFile::exists(path), c.olderFile);
        if (c.olderFile) {
            EXPECT_EQ(contents(path), "older");
        }
        EXPECT_FALSE(Methods::ProcessingData);
    }
}

TEST_F(ExportWriters, TheTasksTitleLineKeepsItsBlanksAndFallsBackToToday)
{
    addTask(QStringLiteral("Buy milk"), QStringLiteral("Today"));
    struct Case
    {
        QString title;
        QString created;
        QString firstLine;
    };
    // The blanks around a title are kept: " Red Door " followed by " - " gives two blanks before
    // the dash. Without a creation date the current date from the set-up is used. A title of
    // blanks alone is replaced.
    const Case cases[] = {
        {" Red Door ", "1/2/11", " Red Door  - DiravAdaro 1/2/11"},
        {" Red Door", "", " Red Door - DiravAdaro 3/14/12"},
        {"   ", "", "Untitled Project - DiravAdaro 3/14/12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        Methods::ProjectTitle = c.title;
        Methods::CreationDate = c.created;
        post("TasksTXT", "Tasks", QStringLiteral("Tasks.txt"), {"text", "all", "header"});
        const QStringList lines =
            QString::fromUtf8(contents(target(QStringLiteral("Tasks.txt")))).split(u'\n');
        EXPECT_EQ(lines.value(0).toStdString(), c.firstLine.toStdString());
        EXPECT_EQ(lines.value(1), QString()) << "an empty line separates the title from the report";
    }
}

TEST_F(ExportWriters, APlainTextTheSystemEncodingCannotHoldSaysItWentOutAsUtf8)
{
    // The encoding is a global that outlives the test, so it is kept here and put back at the end.
    const QString kept = Methods::DefaultSystemEncoding;
    Methods::DefaultSystemEncoding = QStringLiteral("Mac Roman");
    prefs().PutBoolean(QStringLiteral("launchExport"), true);
    const QString cyrillic = QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442");
    const QString path = target(QStringLiteral("Outline.txt"));
    window->OutlineList->setCell(0, 3, cyrillic);
    post("OutlineTXT", "Outline", QStringLiteral("Outline.txt"), {"text", "content"});
    // Mac Roman has no Cyrillic letters, so the text goes out as UTF-8 behind the three-byte mark.
    // The box with the note comes first and the opening of the file second.
    EXPECT_EQ(contents(path), QByteArray("\xEF\xBB\xBF") + cyrillic.toUtf8());
    EXPECT_EQ(messages, (QStringList{"File Export Successful.|Location: " + path +
                                         "\n\nThe file was written as UTF-8: the system text encoding "
                                         "cannot hold all of its characters.",
                                     "open " + path}))
        << "the note shows even when the file is opened";

    messages.clear();
    window->OutlineList->setCell(0, 3, QStringLiteral("caf\u00e9"));
    post("OutlineTXT", "Outline", QStringLiteral("Outline.txt"), {"text", "content"});
    // Mac Roman has é as the single byte 8E, so no mark and no note are needed, and opening the
    // file is the only thing recorded.
    EXPECT_EQ(contents(path), QByteArray("caf\x8e"));
    EXPECT_EQ(messages, QStringList{"open " + path});
    Methods::DefaultSystemEncoding = kept;
}

// unicode is the value given to the PlainTextEncoding preference; with 1 the expected bytes begin
// with the UTF-8 mark, with 0 they do not.
struct SpotlightTextCase
{
    QStringList entries;
    QString listener;
    int unicode;
    QByteArray bytes;
};

TEST_F(ExportWriters, ThePlainTextSpotlightEndsWithItsLastEntry)
{
    const QStringList three = {"Step 2: Bridge", "\"Wait.\"", "VO: Go on."};
    // Entries are set apart by an empty line, and nothing follows the last one. A carriage return
    // inside an entry becomes a single newline. An empty listener leaves "Talking To" out of the
    // title. The mark is a literal of its own because the D of "Dialogue" is a hex digit and would
    // be read as part of the escape before it.
    const SpotlightTextCase cases[] = {
        {three, "", 0, "Dialogue Spotlight: ANNA\n\nStep 2: Bridge\n\n\"Wait.\"\n\nVO: Go on."},
        {three, "BOB", 0,
         "Dialogue Spotlight: ANNA Talking To BOB\n\nStep 2: Bridge\n\n\"Wait.\"\n\nVO: Go on."},
        {{"\"One.\""},
         "",
         1,
         "\xEF\xBB\xBF"
         "Dialogue Spotlight: ANNA\n\n\"One.\""},
        {{QStringLiteral("\"Two\rlines.\"")}, "", 0, "Dialogue Spotlight: ANNA\n\n\"Two\nlines.\""},
    };
    for (const SpotlightTextCase& c : cases) {
        SCOPED_TRACE(c.entries.join(u'/').toStdString());
        messages.clear();
        job.spotlightLines = c.entries;
        job.exportSpotlightListener = c.listener;
        prefs().PutInteger(QStringLiteral("PlainTextEncoding"), c.unicode);
        post("SpotlightTXT", "Spotlight", QStringLiteral("Talk.txt"), {"text"});
        EXPECT_TRUE(QFile::exists(target(QStringLiteral("Talk.txt"))));
        EXPECT_EQ(contents(target(QStringLiteral("Talk.txt"))), c.bytes);
        EXPECT_EQ(messages.size(), 1);
    }
}

TEST_F(ExportWriters, TheSpotlightPdfBookmarksEveryStepHeadingUnderItsHeader)
{
    // Only the two step headings may become bookmarks; the spoken line, the voice-over and the
    // notice about missing dialogue may not.
    job.spotlightLines = {"Step 1: Arrival", "\"Hello there.\"", "No dialogue available.",
                          "Step 3: The Bridge", "VO: Come in."};
    job.exportSpotlightListener = QStringLiteral("BOB");
    post("SpotlightPDF", "Spotlight", QStringLiteral("Talk.pdf"), {"pdf"});
    const PdfText pdf(target(QStringLiteral("Talk.pdf")));
    ASSERT_TRUE(pdf.isValid());
    QStringList titles;
    for (const PdfText::OutlineEntry& entry : pdf.outline())
        titles << entry.title;
    EXPECT_EQ(titles, (QStringList{"Step 1: Arrival", "Step 3: The Bridge"}));
    EXPECT_TRUE(pdf.pageLines(1).contains(QStringLiteral("Dialogue Spotlight: ANNA Talking To BOB")))
        << pdf.pageLines(1).join(u'|').toStdString();
    EXPECT_EQ(messages,
              QStringList{"File Export Successful.|Location: " + target(QStringLiteral("Talk.pdf"))});
}

TEST_F(ExportWriters, TheStyledSpotlightsCarryTheirHeadingAndVoiceOverColour)
{
    job.spotlightLines = {"Step 1: Arrival", "VO: Come in."};
    post("SpotlightRTF", "Spotlight", QStringLiteral("Talk.rtf"), {"rtf"});
    const QString rtf = QString::fromLatin1(contents(target(QStringLiteral("Talk.rtf"))));
    EXPECT_TRUE(rtf.contains(QLatin1String("{\\header"))) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains(QLatin1String("Dialogue Spotlight: ANNA")));
    // A colour table entry as RTF writes it, in decimal: the colour expected for the voice-over
    // line.
    EXPECT_TRUE(rtf.contains(QLatin1String("\\red62\\green6\\blue206")));

    post("SpotlightHTML", "Spotlight", QStringLiteral("Talk.html"), {"html"});
    const HtmlDocument page(QString::fromUtf8(contents(target(QStringLiteral("Talk.html")))));
    ASSERT_TRUE(page.parsed());
    EXPECT_EQ(page.values("//title"), QStringList{QStringLiteral("Dialogue Spotlight: ANNA")});
    EXPECT_TRUE(page.values("//body").join(QString()).contains(QLatin1String("VO: Come in.")));
}

// Story tasks of their heading and labels alone and an arc of its title alone (Anna answers in no step)
// hold nothing: no format writes a file, and an older one keeps its bytes. A task of information alone
// holds that.
TEST_F(ExportWriters, AReportOfItsHeadingsAloneWritesNothing)
{
    addAnna();
    // Takes away the answers addAnna put in, so Anna is still ticked but the arc has only its
    // title.
    window->OutlineList->setCell(0, 10, QString());
    // No title, and information made of blanks: the report would hold its group heading and labels
    // but nothing of the task itself.
    addTask(QString(), QStringLiteral("  "));
    for (const char* format : {"TXT", "RTF", "HTML", "PDF"}) {
        const QString key = QString::fromLatin1(format).toLower();
        for (const char* kind : {"Tasks", "Arc"}) {
            const QString action = QLatin1String(kind) + QLatin1String(format);
            SCOPED_TRACE(action.toStdString());
            messages.clear();
            const QString name = action + u'.' + key;
            writeFile(target(name), "older");
            post(action.toLatin1().constData(), kind, name, {key, "all", "group", "label", "header"});
            EXPECT_EQ(contents(target(name)), "older");
            EXPECT_EQ(messages, QStringList{nothingToExport});
        }
    }
    // The title stays empty; the information alone is now enough for all four formats to write a
    // file.
    window->STList->setCell(0, 3, QStringLiteral("Call Bob"));
    for (const char* format : {"TXT", "RTF", "HTML", "PDF"}) {
        SCOPED_TRACE(format);
        messages.clear();
        const QString key = QString::fromLatin1(format).toLower();
        const QString name = QStringLiteral("Told.") + key;
        post(("Tasks" + std::string(format)).c_str(), "Tasks", name, {key, "all", "group", "label"});
        EXPECT_EQ(messages, QStringList{"File Export Successful.|Location: " + target(name)});
        EXPECT_TRUE(readableText(target(name)).contains(QLatin1String("Call Bob")));
    }
}

TEST_F(ExportWriters, AnEmptySpotlightWritesNoFileAndSaysSo)
{
    for (const char* format : {"TXT", "RTF", "HTML", "PDF"}) {
        SCOPED_TRACE(format);
        messages.clear();
        // With a listener set, the report would have a full title line. That alone must not count
        // as content, since the set-up left the list of lines empty.
        job.exportSpotlightListener = QStringLiteral("BOB");
        const QString file = QStringLiteral("e.") + QString::fromLatin1(format).toLower();
        post(("Spotlight" + std::string(format)).c_str(), "Spotlight", file, {});
        EXPECT_FALSE(QFile::exists(target(file)));
        EXPECT_EQ(messages, QStringList{nothingToExport});
        EXPECT_FALSE(Methods::ProcessingData);
    }
}

// A script of random paragraphs in random elements, with its style records, as a step stores it.
struct RandomScript
{
    QString text;
    QString style;
    QStringList paragraphs;
    QList<int> elements;
};

RandomScript randomScript(QRandomGenerator& random)
{
    // Two of the words hold letters whose usual capitals are longer than the letter, ß as SS and ŉ
    // as two characters. They show whether the capitals keep the text's length, on which the
    // positions in the style depend.
    static const QStringList words = {"int.",   "room", "john",   "walks", "to",    "the",
                                      "straße", "door", "(beat)", "and",   "opens", "it",
                                      "slowly", "cut",  "Mary",   "V.O.",  "ŉ"};
    RandomScript script;
    const int count = random.bounded(1, 30);
    for (int p = 0; p < count; ++p) {
        // The upper bound is not included, so a paragraph has 1 to 29 words and is never empty;
        // the number of paragraphs has the same range.
        QStringList chosen;
        for (int w = random.bounded(1, 30); w > 0; --w)
            chosen << words.at(random.bounded(int(words.size())));
        const int element = random.bounded(8);
        // The position is that of the return added just below: a first paragraph of 9 characters
        // puts the second record at 10.
        script.style += paragraphRecord(p == 0 ? 1 : int(script.text.size()) + 1, element);
        if (p > 0)
            script.text += CR;
        script.text += chosen.join(u' ');
        script.paragraphs << chosen.join(u' ');
        script.elements << element;
    }
    return script;
}

// The elements written in capitals in script mode, among them the heading, 1, and the cue, 3.
// Action, 2, and dialogue, 5, keep their spelling.
bool inCapitals(int element)
{
    return element == 1 || element == 3 || element == 6 || element == 7;
}

TEST_F(ExportWriters, RandomScriptsReadBackLineForLine)
{
    prefs().PutBoolean(QStringLiteral("ScriptMode"), true);
    // A fixed seed gives the same twelve scripts on each run, so a failure can be repeated.
    QRandomGenerator random(59);
    const QString path = target(QStringLiteral("Random.txt"));
    for (int round = 0; round < 12; ++round) {
        const RandomScript script = randomScript(random);
        SCOPED_TRACE(script.text.toStdString());
        window->OutlineList->setCell(0, 6, script.text);
        window->OutlineList->setCell(0, 7, script.style);

        post("OutlineTXT", "Script", QStringLiteral("Random.txt"), {"text", "content"});
        // Without layout a paragraph is one line however long it is, so the lines match the
        // paragraphs one to one.
        QStringList expected;
        for (qsizetype p = 0; p < script.paragraphs.size(); ++p)
            expected << (inCapitals(script.elements.at(p))
                             ? CapitalsText::keepingLength(script.paragraphs.at(p))
                             : script.paragraphs.at(p));
        EXPECT_EQ(QString::fromUtf8(contents(path)).split(u'\n'), expected);

        // The layout run's job is kept, because its line starts, text and style records show where
        // the lines were broken.
        const std::shared_ptr<ExportJob> run =
            post("OutlineTXT", "Script", QStringLiteral("Random.txt"), {"text", "content", "layout"});
        QStringList wrapped;
        for (int i = 1; i <= run->lines; ++i) {
            // nLines holds starting positions counted from 1, and a line ends where the next
            // begins, so the entry after the last line is needed too. Starts of 1 and 11 give
            // mid(0, 10), which is characters 1 to 10. The returns are not part of a written line
            // and are taken out.
            const int start = run->nLines.at(i);
            QString line = run->gathered.text.mid(start - 1, run->nLines.at(i + 1) - start);
            line.remove(CR);
            const int element =
                storedFormat(run->gathered.props.at(ExportModule::getLastBreak(*run, start))).element;
            wrapped << (inCapitals(element) ? CapitalsText::keepingLength(line) : line);
        }
        QStringList written;
        for (const QString& line : QString::fromUtf8(contents(path)).split(u'\n')) {
            // The layout adds empty lines and indents that the job's text does not hold, so both
            // are taken off before comparing.
            if (line.isEmpty())
                continue;
            qsizetype indent = 0;
            while (indent < line.size() && line.at(indent) == u' ')
                ++indent;
            written << line.mid(indent);
        }
        EXPECT_EQ(written, wrapped);
    }
}

} // namespace

// What a reader finds of a document's fonts and text colours: the RTF tables read by the program's own
// table readers, the FDX attributes by xmllint, the PDF's fonts by poppler and its colours from the page
// poppler draws (the colour a glyph's inside is filled with, each channel read as on or off).
struct DocumentLook
{
    QStringList fonts;
    QList<ColorValue> colours;
};

DocumentLook rtfLook(const QString& path)
{
    const QString document = QString::fromLatin1(contents(path));
    RtfFont fonts;
    // Parsing starts at the table's own control word, so the text before it is not handed to the
    // reader. The view points into the local string, which lives to the end of the function.
    fonts.parse(QStringView(document).mid(document.indexOf(QLatin1String("\\fonttbl"))));
    RtfColor colours;
    colours.parse(QStringView(document).mid(document.indexOf(QLatin1String("\\colortbl"))));
    return {fonts.name, colours.c};
}

QStringList xmlAttributes(const QString& path, const QString& name)
{
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), QStringLiteral("//@") + name, path});
    xmllint.waitForFinished();
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
    QStringList values;
    // xmllint prints the matches as name="value", so the pattern takes the part between the
    // quotes.
    const QRegularExpression attribute(name + QStringLiteral("=\"([^\"]*)\""));
    for (const QRegularExpressionMatch& match : attribute.globalMatch(QString::fromUtf8(xmllint.readAll())))
        values << match.captured(1);
    return values;
}

// An FDX colour is "#" and three channels of four hex digits, each the channel's value times 255.
DocumentLook fdxLook(const QString& path)
{
    DocumentLook look{xmlAttributes(path, QStringLiteral("Font")), {}};
    for (const QString& colour : xmlAttributes(path, QStringLiteral("Color"))) {
        ColorValue value = 0;
        for (int channel = 0; channel < 3; ++channel)
            value = value << 8 | colour.mid(1 + 4 * channel, 4).toUInt(nullptr, 16) / 255;
        look.colours << value;
    }
    return look;
}

// A channel of a drawn pixel: 200 for full, 0 for none, 1 for the blend at a glyph's edge.
ColorValue inked(int channel)
{
    // 200 is the full channel value in both test colours. White paper, 255, also becomes 200, and
    // blends between 50 and 150 become 1, a value neither test colour has.
    return channel > 150 ? 200u : channel < 50 ? 0u : 1u;
}

DocumentLook pdfLook(const QString& path)
{
    const PdfText pdf(path);
    EXPECT_EQ(pdf.readerComplaints(), QStringList());
    DocumentLook look{pdf.fonts(), {}};
    const std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path.toStdString()));
    // poppler counts pages from 0, so this is the first one. The page is declared after the
    // document and is therefore released before it.
    const std::unique_ptr<poppler::page> page(document->create_page(0));
    poppler::page_renderer renderer;
    renderer.set_image_format(poppler::image::format_argb32);
    // PDF units are 72 to the inch, so 288 draws the page at four times its size, which gives the
    // glyphs insides of unblended pixels.
    const poppler::image image = renderer.render_page(page.get(), 288, 288);
    for (int y = 0; y < image.height(); ++y) {
        // Rows are found through bytes_per_row, as a row may be longer than its pixels. The format
        // chosen above makes a pixel one 32-bit value that QColor can take apart.
        const auto* row = reinterpret_cast<const quint32*>(image.const_data() + y * image.bytes_per_row());
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgb(row[x]);
            const ColorValue seen =
                inked(pixel.red()) << 16 | inked(pixel.green()) << 8 | inked(pixel.blue());
            // White paper reads as 0xC8C8C8 and is left out; any other colour is noted once.
            if (seen != 0xC8C8C8 && !look.colours.contains(seen))
                look.colours << seen;
        }
    }
    return look;
}

// Two exports in a row, each in its own font and colour: each document names its own and nothing of the
// other's, so no run starts from what the last one left.
TEST_F(ExportWriters, EachOfTwoExportsInARowHasItsOwnFontAndColourOnly)
{
    struct Look
    {
        QString font;
        QString face; // as a PDF names its embedded font
        QString digits;
        ColorValue colour;
    };
    // The digits and the colour say the same thing in two ways: 200 is C8 in hex, so "200000000"
    // is 0xC80000 and "000000200" is 0x0000C8.
    const Look looks[] = {{"Liberation Serif", "LiberationSerif", "200000000", 0xC80000},
                          {"DejaVu Sans", "DejaVuSans", "000000200", 0x0000C8}};
    struct Format
    {
        const char* action;
        const char* key;
        DocumentLook (*read)(const QString& path);
    };
    const Format formats[] = {
        {"OutlineRTF", "rtf", rtfLook}, {"ScriptFDX", "fdx", fdxLook}, {"OutlinePDF", "pdf", pdfLook}};
    CanvasField& script = *window->scriptPage().ScriptField;
    // The font is changed on the window's own script field, so it is kept here and put back after
    // the last format.
    const QString kept = script.TextFont;
    for (const Format& f : formats) {
        SCOPED_TRACE(f.action);
        // Both documents are written before either is read, the second straight after the first,
        // so anything the first run left over would show in the second.
        for (int k = 0; k < 2; ++k) {
            const Look& look = looks[k];
            script.TextFont = look.font;
            // The same three positions and elements as in the set-up, now with a colour; the
            // script text itself is unchanged.
            window->OutlineList->setCell(0, 7,
                                         colouredRecord(1, 1, look.digits) +
                                             colouredRecord(10, 3, look.digits) +
                                             colouredRecord(24, 5, look.digits));
            post(f.action, "Script", QStringLiteral("%1.%2").arg(k).arg(QLatin1String(f.key)),
                 {f.key, "content"});
        }
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            const Look& own = looks[k];
            const Look& other = looks[1 - k];
            const DocumentLook read =
                f.read(target(QStringLiteral("%1.%2").arg(k).arg(QLatin1String(f.key))));
            const QString fonts = read.fonts.join(u'|');
            // The PDF names its embedded font without blanks, while the other two formats carry
            // the name as it was set, so the reader in use decides which spelling to look for.
            const bool pdf = f.read == pdfLook;
            EXPECT_TRUE(fonts.contains(pdf ? own.face : own.font)) << fonts.toStdString();
            EXPECT_FALSE(fonts.contains(pdf ? other.face : other.font)) << fonts.toStdString();
            EXPECT_TRUE(read.colours.contains(own.colour));
            EXPECT_FALSE(read.colours.contains(other.colour));
        }
    }
    script.TextFont = kept;
}
