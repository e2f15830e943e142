/*
 * Checks that a Final Draft XML file turns into the right project, and that files from the
 * program's own writer read back unchanged. Small documents are nested from run(), paragraph(),
 * content() and fdx(), written to disk, then read either by read(), which calls the reader
 * directly, or by import(), which runs the whole deferred action. Results are looked up in the
 * outline cells, the preferences, the fields of the window and process-wide globals. The later
 * tests feed seeded random texts to the writer and compare what the importer makes of them.
 */
#include "../../mainwindow/ShellFixture.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CapitalsText.h"
#include "formats/import/FinalDraftImport.h"
#include "formats/import/ImportModule.h"
#include "formats/import/ImportState.h"
#include "formats/import/WindowImportTarget.h"
#include "output/ExportModule.h"
#include "output/FinalDraftModule.h"
#include "project/MethodsProjectRecords.h"
#include "project/MethodsSections.h"
#include "project/ProjectLayer.h"
#include "project/ProjectSaver.h"
#include "support/StoredFormat.h"
#include "undo/UndoableListbox.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include <random>

namespace {

// The style of a step title made from a heading: one record from position 1 with bold set in field
// 1, element 1 in field 14, the break flag in field 15 and the styled flag in field 16.
const QString titleStyle = QStringLiteral("1|10000000000001110000.000.00\u00AC");

// The body goes between the root tags as raw XML, so whatever a caller passes must already be well
// formed and escaped. The root carries DocumentType="Script", without which the reader refuses the
// file.
QByteArray fdx(const QString& body)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
                           "<FinalDraft DocumentType=\"Script\" Template=\"No\" Version=\"1\">") +
            body + QStringLiteral("</FinalDraft>"))
        .toUtf8();
}

QString content(const QString& paragraphs)
{
    return QStringLiteral("<Content>") + paragraphs + QStringLiteral("</Content>");
}

// Runs and attributes go in as raw XML, which lets a test pass other children such as
// SceneProperties or a bare Text tag. The three-argument arg() fills its places in one pass, so a
// percent sign inside the runs is not mistaken for a place marker.
QString paragraph(const QString& type, const QString& runs, const QString& attributes = QString())
{
    return QStringLiteral("<Paragraph Type=\"%1\"%2>%3</Paragraph>")
        .arg(type, attributes.isEmpty() ? QString() : QLatin1Char(' ') + attributes, runs);
}

// With no style the attribute is left out altogether instead of being written empty.
QString run(const QString& text, const QString& style = QString())
{
    return style.isEmpty() ? QStringLiteral("<Text>%1</Text>").arg(text)
                           : QStringLiteral("<Text Style=\"%1\">%2</Text>").arg(style, text);
}

// The 27 fields of the record that starts at the position, counted from 1 as the record layout does.
QChar field(const QString& style, int position, int number)
{
    // The search includes the not sign that closes the record before, so that position 7 does not
    // match the end of "17|". The first record has no such sign in front and is tested separately;
    // the +1 steps over the sign that was found.
    const QString start = QString::number(position) + QLatin1Char('|');
    const qsizetype at = style.startsWith(start) ? 0 : style.indexOf(QChar(0x00AC) + start) + 1;
    // For "7|1000..." the start is two characters long, so field 1 is the character right after
    // the bar and field 14 the thirteenth after that. A record has to begin at the position asked
    // for.
    return style.at(at + start.size() + number - 1);
}

// A main window with the project layer and the import bound as the program binds them; the file is
// chosen by setting the import state as the import dialog does.
class FinalDraftImportTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        // The bindings are made first, then the base set-up runs, and only after it do the lines
        // below use the window.
        ProjectLayer::install();
        ImportModule::install();
        ShellFixture::SetUp();
        // Answers a message box at once by pressing its first button, so no test waits for a user,
        // and keeps the text so that a test can compare it or check that no box came up.
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            messages << box.ExplanationText->text();
            box.Button1->click();
        });
        prefs().PutBoolean(QStringLiteral("ImportCharacters"), true);
        // Gives the project one title of its own, so a test can tell an import that replaced the
        // project from one that left it alone. The modified flag is cleared after this edit, since
        // the order decides what the test starts with.
        window->OutlineList->setCell(0, 1, QStringLiteral("The open project"));
        Methods::ProjectModified = false;
    }

    void TearDown() override
    {
        // The runner captured this fixture, so it has to go before the fixture is destroyed; a
        // later message box would otherwise call into a dead object.
        MsgWindow::setModalRunner({});
        ShellFixture::TearDown();
    }

    static PrefContainer& prefs() { return App::instance().prefs(); }

    // Each call overwrites the same file in the test's own folder. Its base name, Script, is what
    // the window title shows after an import. The QFile closes when it goes out of scope, so the
    // bytes are on disk before the caller opens the path.
    QString write(const QByteArray& bytes) const
    {
        const QString path = root + QStringLiteral("/Script.fdx");
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    // Fills the shared import state that the reader takes its input from. The outline flag sends
    // the text to the outline columns instead of the script columns; the split flag cuts the
    // script into steps at scene headings.
    void choose(const QString& path, bool outline, bool split)
    {
        ImportState& state = ImportState::shared();
        state.importFile = FolderItem(path);
        state.importFileType = QStringLiteral("FDX");
        state.importOutline = outline;
        state.splitImportData = split;
    }

    // The FDX reader alone, with the options the import run takes from the preferences.
    QString read(const QByteArray& bytes, bool outline = false, bool split = true, bool characters = true)
    {
        return readFile(write(bytes), outline, split, characters);
    }

    QString readFile(const QString& path, bool outline, bool split, bool characters)
    {
        choose(path, outline, split);
        ImportState& state = ImportState::shared();
        // The import state is shared by the whole process, so a flag left true by an earlier read
        // in the same test or run would be taken for this file's. All six are cleared before the
        // reader starts.
        state.titlePageReset = state.marginsReset = state.HFReset = false;
        state.MCReset = state.sceneNumbersReset = state.gotSceneNumbers = false;
        state.importCharacters = characters;
        // This text is appended to a speaker's name to form the character's record, so it must be
        // in place before a file with Character paragraphs is read.
        state.emptyCharData = Methods::getEmptyCharacterData();
        WindowImportTarget target(*window);
        return ImportModule::GetFinalDraftText(*window, target);
    }

    // The whole deferred action "Import", as the import dialog starts it.
    void import(const QString& path)
    {
        // Outline off and split on: the text lands in column 6 and every non-empty scene heading
        // may open a step. The action runs deferred, so results may be looked at only after the
        // wait below.
        choose(path, false, true);
        window->runGlitchTimer(QStringLiteral("Import"));
        waitForDeferredAction();
    }

    // Columns as the tests use them: 0 the step's number, 1 its title and 2 the title's style, 3
    // and 4 the outline text and style, 6 and 7 the script text and style.
    QString cell(int row, int column) const { return window->OutlineList->Cell(row, column); }
    int rows() const { return window->OutlineList->ListCount(); }

    // The lines of every step's script, in step order.
    QStringList scriptLines() const
    {
        // Splitting keeps empty parts, so "A\r\rB" gives three lines and an empty step still gives
        // one. That makes the number of lines comparable with the number of paragraphs in the
        // file.
        QStringList lines;
        for (int row = 0; row < rows(); ++row)
            lines << cell(row, 6).split(QChar(13));
        return lines;
    }

    QStringList messages;
    ExportJob job;
};

TEST_F(FinalDraftImportTest, refusesWhatIsNoScriptAndKeepsTheProject)
{
    Methods::restoreElements();
    // Gives Dialogue, element 5, a left margin that a refused file must not disturb. The
    // preference is set first and then carried into the script field, where the loop below reads
    // it back.
    prefs().PutString(QStringLiteral("DialogueLM"), QStringLiteral("2.75"));
    window->setElementDictionary(window->scriptPage().ScriptField);
    // A snapshot of the saved form of the whole project; comparing it after each refusal catches a
    // change in any part the saver writes, not just in the outline.
    const QStringList before = ProjectSaver(*window).bodySections();
    const QString valid = QString::fromUtf8(fdx(content(paragraph("Action", run("Hi")))));
    struct Refusal
    {
        QByteArray bytes;
        const char* message;
    };
    // Five ways to fail the same check: no XML at all, a file that breaks off, a root without a
    // DocumentType, a root of another name, and a DocumentType other than Script. Taking 20
    // characters off the valid file removes "</FinalDraft>" and seven more, so it ends in "</C"
    // and is well formed right up to the cut.
    const Refusal refusals[] = {
        {QByteArray("not XML at all"), "This is not a valid Final Draft document."},
        {valid.left(valid.size() - 20).toUtf8(), "This is not a valid Final Draft document."},
        {QByteArray("<FinalDraft/>"), "This is not a valid Final Draft document."},
        {QByteArray("<Script DocumentType=\"Script\"/>"), "This is not a valid Final Draft document."},
        {QByteArray("<FinalDraft DocumentType=\"Template\"><Content/></FinalDraft>"),
         "This is not a valid Final Draft document."},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.bytes.toStdString());
        messages.clear();
        import(write(refusal.bytes));
        EXPECT_EQ(messages, QStringList{QLatin1String(refusal.message)});
        EXPECT_EQ(ProjectSaver(*window).bodySections(), before);
        // The element formats live in the script field as well as in the preferences, so the saved
        // sections alone would not show that they were touched.
        EXPECT_EQ(window->scriptPage().ScriptField->getElementLM(5), QStringLiteral("2.75"));
        // A refusal has to release the processing flag too, or the program would go on believing
        // that an import is running.
        EXPECT_FALSE(Methods::ProcessingData);
    }
    // A file that is not there gets a message of its own, apart from the one for a file that is no
    // script.
    messages.clear();
    import(root + QStringLiteral("/missing.fdx"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("There is no data to import.")});
    EXPECT_EQ(ProjectSaver(*window).bodySections(), before);
}

TEST_F(FinalDraftImportTest, aBareScriptEmptiesTheProjectAndResetsItsSettings)
{
    // Puts a setting, a preference and a title page in place that differ from what an empty script
    // leaves. Even with NewProjectSceneNumbering on, a file that says nothing of scene numbers
    // turns the left ones off.
    window->scriptPage().ScriptField->sceneNumberLeft = true;
    prefs().PutBoolean(QStringLiteral("NewProjectSceneNumbering"), true);
    window->titlePagePanel().TPField->setTextAndStyle(QStringLiteral("My title"), QString());
    EXPECT_EQ(read(fdx(QString())), QStringLiteral("<SUCCESS>"));
    // A script without Content makes no step at all, not one empty step, and it still counts as a
    // success.
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(window->scriptPage().ScriptField->sceneNumberLeft);
    EXPECT_FALSE(window->titlePagePanel().TPField->Text().contains(QStringLiteral("My title")));
    EXPECT_FALSE(window->StatusBar->ProgressActive);
}

TEST_F(FinalDraftImportTest, writesTheStyleRecordsOfParagraphsAndRuns)
{
    const QString action = QStringLiteral("Alignment=\"Left\" SpaceBefore=\"12\" Spacing=\"1\"");
    struct StyleCase
    {
        QString paragraphs;
        QString text;
        QString style;
    };
    // Counting from 1, field 1 is bold, 2 italic, 13 the alignment, 14 the element, 15 the break
    // flag, 16 the styled flag, 18 the lines before, 19 the line spacing, and 20 to 27 the two
    // margins. A return gets a record that carries the format of the paragraph after it: "Hello"
    // fills 1 to 5, so the second paragraph's break is at 6 and its bold run at 7. Plain text
    // after the return needs no record of its own, and neighbouring runs of one style, such as B
    // and C, share one.
    const StyleCase cases[] = {
        {paragraph("Action", run("Hello"), action), "Hello", "1|00000000000002100100.000.00\u00AC"},
        {paragraph("Action", run("Hello"), action) + paragraph("Action", run("World", "Bold"), action),
         "Hello\rWorld",
         "1|00000000000002100100.000.00\u00AC6|00000000000002100100.000.00\u00AC"
         "7|10000000000002010100.000.00\u00AC"},
        {paragraph("Action", run("A", "Bold") + run("B") + run("C")), "ABC",
         "1|10000000000002110100.000.00\u00AC2|00000000000002000100.000.00\u00AC"},
        {paragraph("Scene Heading", run("INT. HOUSE - DAY")) + paragraph("Action", run("Rain.")),
         "INT. HOUSE - DAY\rRain.",
         "1|00000000000001100100.000.00\u00AC17|00000000000002100100.000.00\u00AC"},
        {paragraph("Action", QStringLiteral("<Text/>")) + paragraph("Action", run("Hi")), "\rHi",
         "1|00000000000002100100.000.00\u00AC"},
        {paragraph("Action", run("big ", "AllCaps") + run("x", "Bold")), "BIG x",
         "1|00000000000002100100.000.00\u00AC5|10000000000002010100.000.00\u00AC"},
        // One format, the same bold run first and last: the first record is also the step's break.
        {paragraph("Action", run("A", "Bold"), action) + paragraph("Action", run("B", "Italic"), action) +
             paragraph("Action", run("C", "Bold"), action),
         "A\rB\rC",
         "1|10000000000002110100.000.00\u00AC2|00000000000002100100.000.00\u00AC"
         "3|01000000000002010100.000.00\u00AC4|00000000000002100100.000.00\u00AC"
         "5|10000000000002010100.000.00\u00AC"},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.paragraphs.toStdString());
        ASSERT_EQ(read(fdx(content(c.paragraphs))), QStringLiteral("<SUCCESS>"));
        // There is no more than one heading in a case and it comes first, so the whole text stays
        // in one step and positions count through all of its paragraphs.
        ASSERT_EQ(rows(), 1);
        EXPECT_EQ(cell(0, 6), c.text);
        EXPECT_EQ(cell(0, 7), c.style);
    }
}

TEST_F(FinalDraftImportTest, capitalsThatLengthenKeepTheLaterRecordsInPlace)
{
    // "straße " has seven characters, but its full capitals, "STRASSE ", have eight. If the
    // importer lengthened the text, the bold x would move from 8 to 9 while its record stayed
    // behind. The same runs go through the script, the header and the title page, since all three
    // apply capitals.
    const QString runs = QStringLiteral("<Text Style=\"AllCaps\">straße </Text>") + run("x", "Bold");
    const QString header = QStringLiteral("<HeaderAndFooter><Header><Paragraph>%1</Paragraph></Header>"
                                          "</HeaderAndFooter>")
                               .arg(runs);
    const QString title =
        QStringLiteral("<TitlePage><Content><Paragraph>%1</Paragraph></Content></TitlePage>").arg(runs);
    ASSERT_EQ(read(fdx(content(paragraph("Action", runs)) + header + title)), QStringLiteral("<SUCCESS>"));
    const QString scriptStyle = cell(0, 7);
    const QString headerStyle = prefs().GetString(QStringLiteral("ScriptHProps"));
    EXPECT_EQ(cell(0, 6).size(), 8);
    // Field 1 of the record at position 8 is the bold flag of the x, and the total of 8 characters
    // above shows that x is still the last one.
    EXPECT_EQ(field(scriptStyle, 8, 1), QLatin1Char('1'));
    EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptHeader")).size(), 8);
    EXPECT_EQ(field(headerStyle, 8, 1), QLatin1Char('1'));
    EXPECT_EQ(window->titlePagePanel().TPField->Text().size(), 8);
    EXPECT_TRUE(window->titlePagePanel().TPField->Text().startsWith(QStringLiteral("STRA")));
}

TEST_F(FinalDraftImportTest, cutsStepsBeforeSceneHeadings)
{
    // The transition comes before any heading and so makes a first step without a title. The
    // second heading is split over two runs that must be joined for the title, and the third has a
    // SceneProperties title that wins over its own text.
    const QString script =
        paragraph("Transition", run("FADE IN:")) +
        paragraph("Scene Heading", run("INT. ") + run("car - night")) + paragraph("Action", run("Rain.")) +
        paragraph("Scene Heading",
                  QStringLiteral("<SceneProperties Title=\"The chase\"/>") + run("EXT. ROAD - DAY")) +
        paragraph("Action", run("Dust."));
    ASSERT_EQ(read(fdx(content(script))), QStringLiteral("<SUCCESS>"));
    ASSERT_EQ(rows(), 3);
    const QStringList labels{cell(0, 0), cell(1, 0), cell(2, 0)};
    EXPECT_EQ(labels, (QStringList{"1.", "2.", "3."}));
    EXPECT_EQ(cell(0, 1), QString());
    EXPECT_EQ(cell(0, 2), QString());
    EXPECT_EQ(cell(0, 6), QStringLiteral("FADE IN:"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("INT. CAR - NIGHT"));
    EXPECT_EQ(cell(1, 2), titleStyle);
    // The title is put into capitals but the script keeps the letters of the file, so "car -
    // night" is still in small letters here.
    EXPECT_EQ(cell(1, 6), QStringLiteral("INT. car - night\rRain."));
    EXPECT_EQ(cell(2, 1), QStringLiteral("The chase"));
    for (const int column : {3, 4, 5, 8, 9, 10, 11})
        EXPECT_EQ(cell(1, column), QString()) << column;

    // With the outline flag on, the same text and style go to columns 3 and 4, and the script
    // columns stay empty.
    ASSERT_EQ(read(fdx(content(script)), true), QStringLiteral("<SUCCESS>"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("INT. car - night\rRain."));
    EXPECT_FALSE(cell(1, 4).isEmpty());
    EXPECT_EQ(cell(1, 6), QString());
    EXPECT_EQ(cell(1, 7), QString());

    // Without splitting everything lands in one step, whose title is taken from the first heading
    // even though a transition stands before it.
    ASSERT_EQ(read(fdx(content(script)), false, false), QStringLiteral("<SUCCESS>"));
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(0, 1), QStringLiteral("INT. CAR - NIGHT"));
    EXPECT_TRUE(cell(0, 6).startsWith(QStringLiteral("FADE IN:\rINT. car - night")));
}

// Each script of a file that holds two is read on its own, in the file's order, with the title page's
// paragraphs between them left to the title page: an empty heading that ends the first stays its line.
TEST_F(FinalDraftImportTest, readsEachOfTwoScriptsInTurn)
{
    // An empty Scene Heading closes the first script, which is where a reader that joined the two
    // scripts, or dropped trailing empty paragraphs, would lose a line.
    const QString first = paragraph("Scene Heading", run("INT. A")) + paragraph("Action", run("one")) +
                          paragraph("Scene Heading", run(QString()));
    const QString titlePage = QStringLiteral("<TitlePage>") + content(paragraph("Action", run("TITLE"))) +
                              QStringLiteral("</TitlePage>");
    // The words before the first paragraph are bare text inside Content, outside a Paragraph, and
    // must not turn up in the script; neither must "TITLE" from the title page.
    const QString second = QStringLiteral("\n stray words\n") + paragraph("Action", run("two")) +
                           paragraph("Scene Heading", run("INT. B")) + paragraph("Action", run("three"));
    ASSERT_EQ(read(fdx(content(first) + titlePage + content(second))), QStringLiteral("<SUCCESS>"));
    ASSERT_EQ(rows(), 3);
    EXPECT_EQ(scriptLines(), QStringList({"INT. A", "one", "", "two", "INT. B", "three"}));
}

// The Paragraph elements of a written file's script, its title page and header left aside.
qsizetype scriptParagraphs(const QString& path)
{
    // Takes the text from the first opening Content tag to the first closing one, so it relies on
    // the script coming before the title page in the file. Closing tags begin with "</" and are
    // not counted. A file that cannot be opened gives -1, which no expected count equals.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    const qsizetype start = bytes.indexOf("<Content>");
    return bytes.mid(start, bytes.indexOf("</Content>") - start).count("<Paragraph");
}

// Empty paragraphs come in as empty lines and go out again, each as a Paragraph of its own, and the written
// file comes in again with every one of them.
TEST_F(FinalDraftImportTest, keepsEveryParagraphThroughImportAndExport)
{
    struct Case
    {
        const char* name;
        QString paragraphs;
        int count;
        // The element of the last paragraph as imported.
        char lastElement;
    };
    // Two scenes of two paragraphs are the building blocks; a case's count is their paragraphs
    // plus the empty ones. The third case, for example, has 2 + 1 + 2 + 1 + 1 = 7. Empty
    // paragraphs appear both with an empty run and with no run at all.
    const QString scene =
        paragraph("Scene Heading", run("INT. HOUSE - DAY")) + paragraph("Action", run("She waits."));
    const QString road =
        paragraph("Scene Heading", run("EXT. ROAD - NIGHT")) + paragraph("Action", run("Rain."));
    const Case cases[] = {
        {"a final empty heading", scene + road + paragraph("Scene Heading", run(QString())), 5, '1'},
        {"a final empty general line", scene + paragraph("General", run(QString())), 3, '0'},
        {"empty lines between and after",
         scene + paragraph("Action", QString()) + road + paragraph("Action", run(QString())) +
             paragraph("General", QString()),
         7, '0'},
        // The second step's text opens with a return: its empty first paragraph shares the format of the
        // one after it.
        {"an empty heading opening the second of three scenes",
         scene + paragraph("Scene Heading", run(QString())) + paragraph("Action", run("Dust.")) + road, 6,
         '2'},
    };
    prefs().PutBoolean(QStringLiteral("launchExport"), false);
    const QString written = root + QStringLiteral("/Written.fdx");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        import(write(fdx(content(c.paragraphs))));
        ASSERT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
        EXPECT_EQ(scriptLines().size(), c.count) << scriptLines().join(u'|').toStdString();
        // The last line has to be found through its break when it is empty, since it has no
        // character that could carry a record. lastIndexOf counts from 0 and records from 1, hence
        // the +1; field 14 of that record is the element.
        const QString last = cell(rows() - 1, 6);
        const QString lastStyle = cell(rows() - 1, 7);
        EXPECT_EQ(field(lastStyle, static_cast<int>(last.lastIndexOf(QChar(13))) + 1, 14),
                  QLatin1Char(c.lastElement));

        // Sends the imported steps back out through the same deferred export action that the
        // program runs. This job is a local one, shared with the export, and hides the fixture's
        // job. There must be one entry in exportSteps for each step, here all of them chosen.
        auto job = std::make_shared<ExportJob>();
        job->gathered.action = QStringLiteral("Script");
        job->gathered.options.setValue(QStringLiteral("fdx"), true);
        job->ExportFile = FolderItem(written);
        job->exportSteps = QList<bool>(rows(), true);
        window->runExport(QStringLiteral("ScriptFDX"), job);
        waitForDeferredAction();
        // Counts what the writer put into the file before it is imported again, so a paragraph
        // lost in writing can be told from one lost in the second reading.
        EXPECT_EQ(scriptParagraphs(written), c.count);
        import(written);
        EXPECT_EQ(scriptLines().size(), c.count) << scriptLines().join(u'|').toStdString();
    }
}

TEST_F(FinalDraftImportTest, layoutBetweenParagraphsChangesNothingButTheProgress)
{
    const QString compact = paragraph("Scene Heading", run("INT. A - DAY")) +
                            paragraph("Action", run("One.")) +
                            paragraph("Scene Heading", run("INT. B - DAY"));
    // The same three paragraphs with line ends, indents and a comment between them, as an editor
    // might lay them out.
    const QString laidOut = QStringLiteral("\n  ") + paragraph("Scene Heading", run("INT. A - DAY")) +
                            QStringLiteral("\n  <!-- note -->\n  ") + paragraph("Action", run("One.")) +
                            QStringLiteral("\n  ") + paragraph("Scene Heading", run("INT. B - DAY")) +
                            QStringLiteral("\n");
    ASSERT_EQ(read(fdx(content(compact))), QStringLiteral("<SUCCESS>"));
    // Collects title, text and style of each step from the first read, because the second read
    // replaces the outline.
    QStringList expected;
    for (int row = 0; row < rows(); ++row)
        expected << cell(row, 1) << cell(row, 6) << cell(row, 7);
    ASSERT_EQ(read(fdx(content(laidOut))), QStringLiteral("<SUCCESS>"));
    QStringList found;
    for (int row = 0; row < rows(); ++row)
        found << cell(row, 1) << cell(row, 6) << cell(row, 7);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(rows(), 2);

    const QString indented = QStringLiteral("\n  ") + paragraph("Action", run("A")) + QStringLiteral("\n  ") +
                             paragraph("Action", run("B")) + QStringLiteral("\n  ") +
                             paragraph("Action", run("C")) + QStringLiteral("\n");
    ASSERT_EQ(read(fdx(content(indented))), QStringLiteral("<SUCCESS>"));
    // Progress counts the child nodes of Content, not only its paragraphs: three paragraphs plus
    // the four stretches of white space before, between and after them make 7.
    EXPECT_EQ(window->StatusBar->Maximum(), 7);
    EXPECT_FALSE(window->StatusBar->ProgressActive);
}

TEST_F(FinalDraftImportTest, readsParagraphSpacingFromTheFile)
{
    // SpaceBefore is in points, and 12 points make one line: 24 gives 2, 36 is held at 2, and a
    // negative value becomes 0. Line spacing is stored as a code, 0 for single, 1 for one and a
    // half, and 2 for double or more.
    const std::pair<const char*, QChar> spaces[] = {
        {"0", '0'}, {"12", '1'}, {"24", '2'}, {"36", '2'}, {"-12", '0'}};
    const std::pair<const char*, QChar> spacings[] = {{"1", '0'}, {"1.5", '1'}, {"2", '2'}, {"3", '2'}};
    // Each paragraph is a single bold x, because a bold run differs from the plain break before it
    // and so must have a record of its own to look up.
    QString paragraphs;
    for (const auto& [points, lines] : spaces)
        paragraphs += paragraph("Action", run("x", "Bold"), QStringLiteral("SpaceBefore=\"%1\"").arg(points));
    for (const auto& [spacing, code] : spacings)
        paragraphs += paragraph("Action", run("x", "Bold"), QStringLiteral("Spacing=\"%1\"").arg(spacing));
    ASSERT_EQ(read(fdx(content(paragraphs))), QStringLiteral("<SUCCESS>"));
    const QString style = cell(0, 7);
    // Every paragraph takes two positions, the x and the return after it, so the records sit at 1,
    // 3, 5 and so on. The count runs on from the first loop into the second, in the order in which
    // the paragraphs were put together.
    int position = 1;
    for (const auto& [points, lines] : spaces) {
        EXPECT_EQ(field(style, position, 18), lines) << points;
        position += 2;
    }
    for (const auto& [spacing, code] : spacings) {
        EXPECT_EQ(field(style, position, 19), code) << spacing;
        position += 2;
    }
}

TEST_F(FinalDraftImportTest, takesTheElementFormatsOfTheFile)
{
    const QString settings = QStringLiteral(
        "<ElementSettings Type=\"Dialogue\"><ParagraphSpec Alignment=\"Center\" SpaceBefore=\"24\" "
        "Spacing=\"3\" "
        "LeftIndent=\"2.00\" RightIndent=\"6.00\"/><ParagraphSpec LeftIndent=\"2.75\"/></ElementSettings>"
        "<ElementSettings Type=\"Action\"><ParagraphSpec RightIndent=\"7.50\" "
        "Spacing=\"2\"/></ElementSettings>");
    const QString script = content(paragraph("Action", run("Wide."), QStringLiteral("RightIndent=\"7.50\"")) +
                                   paragraph("Action", run("Narrow."), QStringLiteral("LeftIndent=\"1.5\"")));
    ASSERT_EQ(read(fdx(script + settings)), QStringLiteral("<SUCCESS>"));
    // The last ParagraphSpec of an element counts as a whole. The first one's centring, 24 points
    // and triple spacing are gone, and the right margin is not the 2.50 that its RightIndent of
    // 6.00 would give. Only the left margin of 2.75 comes from the file.
    EXPECT_EQ(prefs().GetString(QStringLiteral("DialogueAlignment")), QStringLiteral("0"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("DialogueSB")), QStringLiteral("0"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("DialogueLS")), QStringLiteral("0"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("DialogueLM")), QStringLiteral("2.75"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("DialogueRM")), QStringLiteral("2.25"));
    // RightIndent is measured from the left edge of the paper, so the margin is the page width
    // less the indent: 8.50 - 7.50 = 1.00.
    EXPECT_EQ(prefs().GetString(QStringLiteral("ActionRM")), QStringLiteral("1.00"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("ActionLS")), QStringLiteral("2"));
    EXPECT_EQ(window->scriptPage().ScriptField->getElementRM(2), QStringLiteral("1.00"));
    // The indent equal to the element's reads as the element's own margin; "1.5" fits the record as "1.50".
    EXPECT_EQ(cell(0, 7).mid(2, 27).right(8), QStringLiteral("0.000.00"));
    EXPECT_EQ(cell(0, 7).section(QChar(0x00AC), 1, 1).right(8), QStringLiteral("1.500.00"));

    // The page width is taken from the paper set in the field: A4 is 595 points or about 8.26
    // inches wide, and 8.26 - 7.50 leaves 0.76.
    window->scriptPage().ScriptField->viewport().setPageSize(QStringLiteral("A4"));
    ASSERT_EQ(read(fdx(settings)), QStringLiteral("<SUCCESS>"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("ActionRM")), QStringLiteral("0.76"));
}

TEST_F(FinalDraftImportTest, comparesAParagraphMarginWithItsElementsAsText)
{
    Methods::restoreElements();
    struct MarginCase
    {
        QString margin;
        int element;
        bool left;
        QString expected;
    };
    // 0.00 in a record means the element's own margin. An empty margin gives it, and so does one
    // spelled exactly like the element's: 3.50 matches for element 3, while 3.5 does not and is
    // passed on as written. Values below a quarter inch are raised to 0.25, also for a number such
    // as 9 that matches no element margin.
    const MarginCase cases[] = {
        {"", 3, true, "0.00"},      {"", 9, false, "0.00"},    {"3.50", 3, true, "0.00"},
        {"3.5", 3, true, "3.5"},    {"0.10", 2, true, "0.25"}, {"1.13", 2, false, "0.00"},
        {"1.13", 9, false, "1.13"}, {"0.10", 9, true, "0.25"},
    };
    for (const MarginCase& c : cases)
        EXPECT_EQ(FinalDraftImport::getElementMargin(c.margin, c.element, c.left), c.expected)
            << c.margin.toStdString() << " " << c.element;
}

TEST_F(FinalDraftImportTest, addsEachSpeakerOnce)
{
    // JOHN comes three ways: with an extension, alone, and with the extension in a second run. All
    // of them are one speaker once the brackets are cut off. The last two cues consist of nothing
    // but brackets, so both come down to an empty name, which is added once.
    const QString cues = paragraph("Character", run("JOHN (V.O.)")) + paragraph("Dialogue", run("Hi.")) +
                         paragraph("Character", run("JOHN")) +
                         paragraph("Character", run("JOHN") + run(" (V.O.)")) +
                         paragraph("Character", run("MARY JANE")) + paragraph("Character", run("(V.O.)")) +
                         paragraph("Character", run("(O.S.)"));
    ASSERT_EQ(read(fdx(content(cues))), QStringLiteral("<SUCCESS>"));
    UndoableListbox& characters = *window->characterPanel().CharacterList;
    ASSERT_EQ(characters.ListCount(), 3);
    EXPECT_EQ(characters.Cell(0, 0), QStringLiteral("John"));
    EXPECT_EQ(characters.Cell(1, 0), QStringLiteral("Mary Jane"));
    EXPECT_EQ(characters.Cell(2, 0), QString());
    // Column 1 holds the record, the name followed by the empty character data, and column 2 the
    // key under which charDict finds the name.
    EXPECT_EQ(characters.Cell(1, 1), QStringLiteral("Mary Jane") + Methods::getEmptyCharacterData());
    EXPECT_EQ(Methods::charDict.Value(characters.Cell(1, 2)), QStringLiteral("Mary Jane"));

    // With characters switched off the list is emptied all the same, so no speaker from the read
    // before is left behind.
    ASSERT_EQ(read(fdx(content(cues)), false, true, false), QStringLiteral("<SUCCESS>"));
    EXPECT_EQ(characters.ListCount(), 0);
}

TEST_F(FinalDraftImportTest, takesHeaderFooterAndPageMargins)
{
    // The header holds three pieces, text, a page number label and text. They have one format, so
    // they must come out as a single text with a single record. The starting page is left open for
    // the loop at the end.
    const QString header = QStringLiteral(
        "<HeaderAndFooter HeaderVisible=\"Yes\" FooterVisible=\"No\" StartingPage=\"%1\"><Header>"
        "<Paragraph Alignment=\"Right\" LeftIndent=\"1.00\" RightIndent=\"7.50\"><Text>Page </Text>"
        "<DynamicLabel Type=\"Page #\"/><Text>.</Text></Paragraph></Header></HeaderAndFooter>"
        "<PageLayout TopMargin=\"72\" BottomMargin=\"63\"/>");
    ASSERT_EQ(read(fdx(header.arg(5))), QStringLiteral("<SUCCESS>"));
    CanvasField& script = *window->scriptPage().ScriptField;
    EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptHeader")), QStringLiteral("Page <Page>."));
    // Right alignment is 2 in field 13, and both margins are 1.00, the right one worked out as
    // 8.50 - 7.50.
    EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptHProps")),
              QStringLiteral("1|00000000000020100001.001.00\u00AC"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptFooter")), QString());
    const FieldPageSettings& page = script.pageSettings();
    EXPECT_TRUE(page.ShowHeader);
    EXPECT_FALSE(page.ShowFooter);
    EXPECT_EQ(page.HAlignment, 2);
    // Page margins come in points and are kept twice: as inches with two decimals in the
    // preferences and as points in the field. 63 / 72 is 0.875, stored as 0.88, yet the field
    // still has 63. The file names no left margin, and 0.75 inches makes 54 points.
    EXPECT_EQ(prefs().GetString(QStringLiteral("TM")), QStringLiteral("1.00"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("BM")), QStringLiteral("0.88"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("LM")), QStringLiteral("0.75"));
    EXPECT_EQ(script.TopMargin, 72);
    EXPECT_EQ(script.BottomMargin, 63);
    EXPECT_EQ(script.LeftMargin, 54);
    // A starting page below 1 is stored as 1.
    const std::pair<int, const char*> pages[] = {{5, "5"}, {0, "1"}, {-1, "1"}};
    for (const auto& [starting, stored] : pages) {
        ASSERT_EQ(read(fdx(header.arg(starting))), QStringLiteral("<SUCCESS>"));
        EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptHFirstPage")), QLatin1String(stored)) << starting;
    }
}

TEST_F(FinalDraftImportTest, extendsTheAutoCompleteLists)
{
    // EXT is on the list already and "int" is INT once in capitals, so only EST is new. The Mary
    // entry has line feeds and an indent around it, and a Location stands where only Character
    // entries belong.
    const QString smartType = QStringLiteral(
        "<SmartType><SceneIntros Separator=\".\"><SceneIntro>EXT</SceneIntro><SceneIntro>int</SceneIntro>"
        "<SceneIntro>EST</SceneIntro></SceneIntros><TimesOfDay Separator=\"%1\"><TimeOfDay>DAWN</TimeOfDay>"
        "</TimesOfDay><Characters><Character>\n  Mary\n</Character><Location>NOWHERE</Location></Characters>"
        "</SmartType>");
    // The separator in the file is trimmed and given one space on either side, so "-" and " -"
    // both end up as " - ".
    const std::pair<const char*, const char*> separators[] = {{"-", " - "}, {"/", " / "}, {" -", " - "}};
    for (const auto& [written, taken] : separators) {
        ASSERT_EQ(read(fdx(smartType.arg(QLatin1String(written)))), QStringLiteral("<SUCCESS>"));
        EXPECT_EQ(CanvasFieldGlobals::ACIntros, (QStringList{"INT", "EXT", "I/E", "EST"}));
        EXPECT_EQ(CanvasFieldGlobals::ACIntroSeparator, QStringLiteral(". "));
        EXPECT_EQ(CanvasFieldGlobals::ACTimeSeparator, QLatin1String(taken));
        EXPECT_EQ(CanvasFieldGlobals::ACTimes.last(), QStringLiteral("DAWN"));
        // Line feeds are taken out but the two leading spaces stay. The list holds one entry in
        // each pass, which shows that a read starts it afresh instead of adding to the last one.
        EXPECT_EQ(CanvasFieldGlobals::ACCharacters, QStringList{QStringLiteral("  MARY")});
        EXPECT_TRUE(CanvasFieldGlobals::ACLocations.isEmpty());
    }
}

TEST_F(FinalDraftImportTest, takesMoresContinuedsAndSceneNumbers)
{
    prefs().PutBoolean(QStringLiteral("ResetPageBreaks"), true);
    // The place marker takes the scene breaks in the first read and nothing in the second. The
    // flags are spelled both Yes and True, and the dialogue label has spaces at its ends that must
    // survive.
    const QString settings = QStringLiteral(
        "<MoresAndContinueds><DialogueBreaks BottomOfPage=\"Yes\" TopOfNext=\"No\" DialogueBottom=\" (more) "
        "\" "
        "DialogueTop=\"\"/>%1</MoresAndContinueds>"
        "<SceneNumberOptions LeftLocation=\"1.00\" RightLocation=\"7.38\" ShowNumbersOnLeft=\"Yes\" "
        "ShowNumbersOnRight=\"True\"/>");
    const QString scenes =
        QStringLiteral("<SceneBreaks SceneBottomOfPage=\"No\" SceneTopOfNext=\"Yes\" "
                       "ContinuedNumber=\"No\" SceneBottom=\"(CONT)\" SceneTop=\"CONT:\"/>");
    // The heading carries a Number, which is what lets the scene number options take effect.
    const QString numbered =
        content(paragraph("Scene Heading", run("INT. A - DAY"), QStringLiteral("Number=\"1\"")));
    ASSERT_EQ(read(fdx(numbered + settings.arg(scenes))), QStringLiteral("<SUCCESS>"));
    CanvasField& script = *window->scriptPage().ScriptField;
    EXPECT_TRUE(script.SmartBreaks);
    const FieldPageSettings& page = script.pageSettings();
    EXPECT_TRUE(page.showDBottom);
    EXPECT_FALSE(page.showDTop);
    EXPECT_EQ(page.DBottomLabel, QStringLiteral(" (more) "));
    EXPECT_EQ(prefs().GetString(QStringLiteral("STopLabel")), QStringLiteral("CONT:"));
    EXPECT_FALSE(page.numberContinueds);
    EXPECT_TRUE(script.sceneNumberLeft);
    EXPECT_TRUE(script.sceneNumberRight);
    // Locations are inches from the left edge and the margins are points: 1.00 is 72, and the
    // right one is (8.50 - 7.38) * 72 = 80.64.
    EXPECT_FLOAT_EQ(page.sceneNumberLM, 72.0F);
    EXPECT_FLOAT_EQ(page.sceneNumberRM, 80.64F);

    // Dialogue breaks alone are reset after the walk; numbers no heading carried stay off.
    const QString unnumbered = content(paragraph("Scene Heading", run("INT. A - DAY")));
    ASSERT_EQ(read(fdx(unnumbered + settings.arg(QString()))), QStringLiteral("<SUCCESS>"));
    // The page settings were taken by reference, so this shows the second read: the file's "
    // (more) " has given way to the default label.
    EXPECT_EQ(page.DBottomLabel, QStringLiteral("(MORE)"));
    EXPECT_FALSE(script.sceneNumberLeft);
    EXPECT_FALSE(script.sceneNumberRight);
}

TEST_F(FinalDraftImportTest, loadsTheTitlePage)
{
    const QString title = QStringLiteral(
        "<TitlePage><Content><Paragraph Alignment=\"Center\" LeftIndent=\"1.50\" RightIndent=\"7.50\" "
        "SpaceBefore=\"0\" Spacing=\"1\"><Text Style=\"Bold+Underline\">MY STORY</Text></Paragraph>"
        "<Paragraph Alignment=\"Center\" LeftIndent=\"1.50\" RightIndent=\"7.50\" SpaceBefore=\"0\" "
        "Spacing=\"1\"><Text>by</Text><Text> me</Text></Paragraph></Content></TitlePage>");
    ASSERT_EQ(read(fdx(title)), QStringLiteral("<SUCCESS>"));
    CanvasField& page = *window->titlePagePanel().TPField;
    // Runs of one paragraph join without anything between them, so "by" and " me" keep just the
    // space written in the second run. Paragraphs are parted by a return.
    EXPECT_EQ(page.Text(), QStringLiteral("MY STORY\rby me"));
    EXPECT_EQ(page.LeftMargin, 54);
    EXPECT_EQ(page.SelStart, 1);
    // The flag reports that title page text was taken from the file. The read below has a title
    // page whose only paragraph is empty, and it leaves the flag false.
    EXPECT_TRUE(ImportState::shared().titlePageReset);

    ASSERT_EQ(
        read(fdx(QStringLiteral("<TitlePage><Content><Paragraph><Text/></Paragraph></Content></TitlePage>"))),
        QStringLiteral("<SUCCESS>"));
    EXPECT_FALSE(ImportState::shared().titlePageReset);
}

// The element of each line of a styled text as the program's reader of style strings takes it: from the
// record of the line's first character, the break before it for every line but the first.
QList<int> lineElements(const QString& text, const QString& style)
{
    GatheredText reader;
    reader.setProps(text, style);
    QList<int> elements;
    // Positions in props count from 1 and characters in the text from 0, so props[k] belongs to
    // text.at(k - 1). A text that opens with a return yields one entry for its first two lines, as
    // they share that record.
    for (int k = 1; k <= text.size(); ++k) {
        if (k == 1 || text.at(k - 1) == QChar(13))
            elements << storedFormat(reader.props[k]).element;
    }
    return elements;
}

TEST_F(FinalDraftImportTest, readsBothSpeakersOfADualDialogueInTurn)
{
    import(QStringLiteral(STORYLOOM_TEST_DATA "/fdx-dual-dialogue.fdx"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(rows(), 1);
    const QString text = cell(0, 6);
    EXPECT_EQ(text, QStringLiteral("ANNA\r(softly)\rNow.\rBOB\rNever."));
    // The numbers are Character 3, Parenthetical 4 and Dialogue 5, so the second speaker's lines
    // follow the first's and keep their own elements.
    EXPECT_EQ(lineElements(text, cell(0, 7)), QList<int>({3, 4, 5, 3, 5}));
    GatheredText reader;
    reader.setProps(text, cell(0, 7));
    // The +1 turns the index found in the text into a position in props. Bold on the second
    // speaker's line only shows that styles stay with their own words when the two columns are put
    // one after the other.
    EXPECT_TRUE(reader.props[static_cast<int>(text.indexOf(QStringLiteral("Never"))) + 1].bold);
    EXPECT_FALSE(reader.props[static_cast<int>(text.indexOf(QStringLiteral("Now"))) + 1].bold);
    const UndoableListbox& characters = *window->characterPanel().CharacterList;
    ASSERT_EQ(characters.ListCount(), 2);
    EXPECT_EQ(characters.Cell(0, 0), QStringLiteral("Anna"));
    EXPECT_EQ(characters.Cell(1, 0), QStringLiteral("Bob"));
}

TEST_F(FinalDraftImportTest, aLineFeedBetweenWordsPartsThemAsTheElementAllows)
{
    ASSERT_EQ(readFile(QStringLiteral(STORYLOOM_TEST_DATA "/fdx-line-feeds.fdx"), false, true, true),
              QStringLiteral("<SUCCESS>"));
    ASSERT_EQ(rows(), 1);
    // A heading has to stay one line, so its parts are joined by spaces, both in the title and in
    // the script.
    EXPECT_EQ(cell(0, 1), QStringLiteral("INT. HOUSE DAY"));
    const QString text = cell(0, 6);
    EXPECT_EQ(text.split(QChar(13)),
              QStringList({"INT. HOUSE DAY", "long beat.", "Longer than is funny.", "Rain.", "Slow.",
                           "Slower.", "ANNA (V.O.)", "(beat", "again)", "Hello",
                           QStringLiteral("\u3053\u3093\u306b\u3061\u306f"), "CUT TO:", "ANGLE ON DOOR",
                           "one", "two"}));
    // One number for each of the 15 lines above: a line made by a break inside a paragraph carries
    // the element of that paragraph, such as the two halves of the parenthetical, both 4.
    EXPECT_EQ(lineElements(text, cell(0, 7)), QList<int>({1, 2, 2, 2, 2, 2, 3, 4, 4, 5, 5, 6, 7, 0, 0}));
    GatheredText reader;
    reader.setProps(text, cell(0, 7));
    EXPECT_TRUE(reader.props[static_cast<int>(text.indexOf(QStringLiteral("Slower"))) + 1].italic);
    EXPECT_FALSE(reader.props[static_cast<int>(text.indexOf(QStringLiteral("Slow."))) + 1].italic);
    EXPECT_EQ(window->titlePagePanel().TPField->Text(), QStringLiteral("MY STORY\rDraft\rinformation"));
}

TEST_F(FinalDraftImportTest, blankTitlePageParagraphsAreEmptyLinesWithOrWithoutAnEmptyRun)
{
    ASSERT_EQ(readFile(QStringLiteral(STORYLOOM_TEST_DATA "/fdx-blank-title-lines.fdx"), false, true, true),
              QStringLiteral("<SUCCESS>"));
    CanvasField& page = *window->titlePagePanel().TPField;
    EXPECT_EQ(page.Text(), QStringLiteral("\r\r\rMY STORY"));
    // Three returns come first, so position 4 is the first letter of the title, and its record has
    // to carry the title's own alignment and not that of a blank line.
    EXPECT_EQ(storedFormat(page.wholeRecord(4)).alignment, 1);
}

TEST_F(FinalDraftImportTest, importsAScriptThroughTheImportAction)
{
    import(write(fdx(
        content(paragraph("Scene Heading", run("INT. HOUSE - DAY")) + paragraph("Action", run("Rain."))))));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(0, 1), QStringLiteral("INT. HOUSE - DAY"));
    EXPECT_EQ(cell(0, 6), QStringLiteral("INT. HOUSE - DAY\rRain."));
    // The name comes from the file Script.fdx that write() makes; "[*]" is the place where Qt
    // shows the mark of a modified window.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Storyloom - Script[*]"));
    EXPECT_FALSE(Methods::ProcessingData);
    EXPECT_FALSE(window->StatusBar->ProgressActive);
}

} // namespace

namespace {

// Paragraph format as the generator draws it, in the units of the stored record: codes of one
// digit and margins in inches as text.
struct ParagraphSpec
{
    int element = 0;
    int alignment = 0;
    int spaceBefore = 0;
    int lineSpacing = 0;
    // Margins must be exactly four characters long, because the record has no separators between
    // its fields. 0.00 leaves the margin to the element.
    QString LM = QStringLiteral("0.00");
    QString RM = QStringLiteral("0.00");
};

struct RunSpec
{
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    ColorValue colour = 0;

    // Answers for field 16 of the record, which is set as soon as a run differs from plain black
    // text in any way; strikeout and colour count as well as the first three.
    bool styled() const { return bold || italic || underline || strikeout || colour != 0; }
};

// One record of the program's style strings, the way a project file stores it.
QString styleRecord(int position, const ParagraphSpec& paragraph, const RunSpec& run, bool isBreak)
{
    // Puts the 27 fields together in their fixed order: three flags, the nine fields of the
    // colour, seven single characters from the alignment to the line spacing, and two margins of
    // four. Every number must therefore stay below 10, or the fields after it would shift.
    const auto digit = [](bool flag) { return flag ? QLatin1Char('1') : QLatin1Char('0'); };
    return QString::number(position) + QLatin1Char('|') + digit(run.bold) + digit(run.italic) +
           digit(run.underline) + CanvasFieldGlobals::getColorValue(run.colour) +
           QString::number(paragraph.alignment) + QString::number(paragraph.element) + digit(isBreak) +
           digit(run.styled()) + digit(run.strikeout) + QString::number(paragraph.spaceBefore) +
           QString::number(paragraph.lineSpacing) + paragraph.LM + paragraph.RM + QChar(0x00AC);
}

struct StyledText
{
    QString text;
    QString style;
    // The text as the script shows it: Scene Heading, Character, Transition and Shot in capitals.
    QString shown;
};

// Makes texts together with the style strings that belong to them. All choices come from one
// seeded engine, so the seed named in a failure is enough to make the same text again. Adding or
// moving a draw changes everything drawn after it.
class ScriptGenerator
{
public:
    explicit ScriptGenerator(unsigned seed) : random(seed) {}

    // Gives 0 to n - 1; n must be at least 1.
    int below(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
    bool coin() { return below(2) == 1; }
    // Repeating a value in the list raises its chance: with black three times among six colours,
    // half the runs have no colour. The list must not be empty.
    template <typename T> T pick(std::initializer_list<T> values)
    {
        return values.begin()[below(int(values.size()))];
    }

    QString words()
    {
        // Mixed capitals, an apostrophe and a lone hyphen are there on purpose, as each is treated
        // specially somewhere in headings, names or XML. The number passed to below() further down
        // must match the nine entries.
        static const char* vocabulary[] = {"rain", "Anna", "door", "NIGHT", "o'clock",
                                           "runs", "car",  "-",    "x"};
        QString text;
        // One to four words, so a run is never empty; blank lines are made only by text(), which
        // leaves the runs out.
        const int count = 1 + below(4);
        for (int i = 0; i < count; ++i)
            text += (i ? QStringLiteral(" ") : QString()) + QLatin1String(vocabulary[below(9)]);
        return text;
    }

    // Never white: the importer reads white runs as black.
    RunSpec run()
    {
        // Half the runs end in a space, which must come through even where the next run or the end
        // of the paragraph follows.
        RunSpec run{words() + (coin() ? QStringLiteral(" ") : QString())};
        run.bold = below(3) == 0;
        run.italic = below(4) == 0;
        run.underline = below(4) == 0;
        run.strikeout = below(6) == 0;
        run.colour = pick<ColorValue>({0, 0, 0, 0xFF0000, 0x008000, 0x0000FF});
        return run;
    }

    // A left Transition is the element's own alignment to the writer: it leaves the transition right.
    ParagraphSpec paragraph(bool script)
    {
        ParagraphSpec paragraph;
        // Script paragraphs take elements 0 to 7. Title page paragraphs are always element 0 and
        // keep the margins of 0.00.
        paragraph.element = script ? below(8) : 0;
        paragraph.alignment = paragraph.element == 6 ? 1 + below(3) : below(4);
        paragraph.spaceBefore = below(3);
        paragraph.lineSpacing = below(3);
        if (script) {
            paragraph.LM = pick({"0.00", "0.00", "1.50"});
            paragraph.RM = pick({"0.00", "0.00", "1.50"});
        }
        return paragraph;
    }

    // With blankOneIn, about one paragraph in that many is an empty line.
    StyledText text(int paragraphs, bool script, int blankOneIn = 0)
    {
        StyledText out;
        for (int p = 0; p < paragraphs; ++p) {
            const ParagraphSpec format = paragraph(script);
            // The return belongs to the paragraph it opens, so the format is drawn first and the
            // break gets a record with it. After the return is added, the length of the text is
            // the return's position counted from 1: after "rain" it is 5.
            if (p > 0) {
                out.text += QChar(13);
                out.shown += QChar(13);
                out.style += styleRecord(static_cast<int>(out.text.size()), format, RunSpec{}, true);
            }
            // With blankOneIn at 0 nothing is drawn here. A blank paragraph still has its return
            // and break record, except a blank first one, which leaves no trace until the next
            // paragraph's return takes position 1.
            const bool blank = blankOneIn > 0 && below(blankOneIn) == 0;
            const int runs = blank ? 0 : 1 + below(3);
            for (int r = 0; r < runs; ++r) {
                const RunSpec next = run();
                // The text is not added yet, so the run starts at the length + 1. The very first
                // record of the text also serves as the first paragraph's break, which is why the
                // flag is set only while the text is empty.
                out.style +=
                    styleRecord(static_cast<int>(out.text.size()) + 1, format, next, out.text.isEmpty());
                out.text += next.text;
                // Scene Heading 1, Character 3, Transition 6 and Shot 7 are shown in capitals.
                // They must keep their length, since the style positions are the same for both
                // versions of the text.
                const bool capitals = script && QList<int>{1, 3, 6, 7}.contains(format.element);
                out.shown += capitals ? CapitalsText::keepingLength(next.text) : next.text;
            }
        }
        return out;
    }

    std::mt19937 random;
};

// Per character the style the program's own reader of style strings decodes: the character style of
// every character and the paragraph format on each paragraph's first record.
QStringList decoded(const StyledText& styled)
{
    // Style strings are compared in decoded form because two of them can differ in how they cut
    // the records and still mean the same, for example when neighbouring runs happen to have one
    // style. A plain first character of an Action paragraph reads "1:0000 0 e2 a0" and so on.
    GatheredText reader;
    reader.setProps(styled.text, styled.style);
    QStringList out;
    for (int k = 1; k <= styled.text.size(); ++k) {
        const charProps& record = reader.props[k];
        const bool paragraphStart = k == 1 || styled.text.at(k - 1) == QChar(13);
        out << QStringLiteral("%1:%2%3%4%5 %6")
                   .arg(k)
                   .arg(record.bold)
                   .arg(record.italic)
                   .arg(record.underline)
                   .arg(record.strikeout)
                   .arg(record.textcolor);
        if (paragraphStart) {
            // The format is added where a paragraph begins: at the first character and at each
            // return, which carries the format of the line after it.
            const CharFormats::Entry& format = storedFormat(record);
            out.last() += QStringLiteral(" e%1 a%2 sb%3 ls%4 %5 %6")
                              .arg(format.element)
                              .arg(format.alignment)
                              .arg(format.spacebefore)
                              .arg(format.linespacing)
                              .arg(format.LM, format.RM);
        }
    }
    return out;
}

TEST_F(FinalDraftImportTest, readsBackRandomScriptsOfTheProgramsOwnWriter)
{
    CanvasField& script = *window->scriptPage().ScriptField;
    for (unsigned seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        ScriptGenerator generate(seed);
        const StyledText original = generate.text(1 + generate.below(14), true);
        const StyledText titlePage = generate.text(1 + generate.below(4), false);
        // The job is given no title page text, so the writer has to find it in the field. The same
        // field is filled again by the import.
        window->titlePagePanel().TPField->setTextAndStyle(titlePage.text, titlePage.style);
        QStringList titleStyles;
        // Noted per character before the file is written, since the import replaces the contents
        // of the field.
        for (int k = 1; k <= titlePage.text.size(); ++k)
            titleStyles << QString::number(window->titlePagePanel().TPField->characterFields(k).bold) +
                               QString::number(
                                   window->titlePagePanel().TPField->characterFields(k).textcolor);

        job.gathered.clear();
        job.gathered.options = {};
        job.gathered.options.setValue(QStringLiteral("color"), QColor(Qt::black));
        for (const char* option : {"header", "footer", "titlepage"})
            job.gathered.options.setValue(QLatin1String(option), true);
        job.gathered.setProps(original.text, original.style);
        job.gathered.headerText = QStringLiteral("Page <Page>.");
        job.gathered.headerStyle = QStringLiteral("1|00000000000021100000.000.00\u00AC");
        job.gathered.footerText = generate.words();
        job.gathered.footerStyle = QStringLiteral("1|10000000000001110000.000.00\u00AC");
        job.exportFont = QStringLiteral("Courier");
        job.exportSize = 12;
        job.exportSceneNumbers = true;
        job.exportSceneNumberLeft = generate.coin();
        job.exportSceneNumberRight = generate.coin();
        job.ExportFile = FolderItem(root + QStringLiteral("/Written.fdx"));

        // Whatever is in this map is written to the preferences as text and must come back letter
        // for letter. The margins pass through points on the way: 0.88 inches is 63.36 points, and
        // the file's 63 must read as 0.88 again.
        QMap<QString, QString> settings;
        settings[QStringLiteral("TM")] = generate.pick({"0.50", "0.75", "1.00", "0.88"});
        settings[QStringLiteral("BM")] = generate.pick({"0.50", "0.75", "1.00", "0.88"});
        for (const char* flag :
             {"DialogueBottom", "DialogueTop", "SceneBottom", "SceneTop", "SceneContinueds"})
            settings[QLatin1String(flag)] = generate.coin() ? QStringLiteral("1") : QStringLiteral("0");
        for (const char* label : {"DBottomLabel", "DTopLabel", "SBottomLabel", "STopLabel"})
            settings[QLatin1String(label)] = generate.pick({"(MORE)", "(cont'd)", "CONTINUED:", "(more) "});
        settings[QStringLiteral("SmartBreaks")] = QStringLiteral("1");
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            prefs().PutString(it.key(), it.value());
        // These two are kept out of the map because they are checked as points in the page
        // settings: 1.00 inch is 72 and 0.75 is 54.
        prefs().PutString(QStringLiteral("sceneNumberLM"), QStringLiteral("1.00"));
        prefs().PutString(QStringLiteral("sceneNumberRM"), QStringLiteral("0.75"));
        prefs().PutBoolean(QStringLiteral("ScriptHOnFirstPage"), generate.coin());
        prefs().PutInteger(QStringLiteral("ScriptHFirstPage"), 1 + generate.below(9));
        // Starts from the standard lists, then adds an intro and a character, so the file has
        // something to carry beyond what the importer knows by itself.
        CanvasFieldGlobals::resetAC();
        const QString name = generate.pick({"ANNA", "MR. SMITH", "BOB"});
        CanvasFieldGlobals::ACCharacters = {name};
        CanvasFieldGlobals::ACIntros << QStringLiteral("EST");
        CanvasFieldGlobals::ACTimeSeparator = generate.pick({" - ", " / "});
        // Copies of the globals and preferences taken before the import, which overwrites the
        // originals.
        const QStringList intros = CanvasFieldGlobals::ACIntros;
        const QString timeSeparator = CanvasFieldGlobals::ACTimeSeparator;
        const QString firstPage = prefs().GetString(QStringLiteral("ScriptHFirstPage"));
        const bool headerOnFirst = prefs().GetBoolean(QStringLiteral("ScriptHOnFirstPage"));
        const bool left = job.exportSceneNumberLeft;
        const bool right = job.exportSceneNumberRight;
        ASSERT_TRUE(FinalDraftModule::buildFDX(job));

        // Read without splitting, so the whole script comes back as one text in one step, with the
        // same positions as the original.
        ASSERT_EQ(readFile(job.ExportFile.AbsolutePath(), false, false, true), QStringLiteral("<SUCCESS>"));
        ASSERT_EQ(rows(), 1);
        const StyledText imported{cell(0, 6), cell(0, 7), cell(0, 6)};
        // Compared with the capitals version: the importer keeps letters as it finds them, so the
        // capitals come from the writer.
        EXPECT_EQ(imported.text, original.shown);
        EXPECT_EQ(decoded(imported), decoded(original));

        EXPECT_EQ(window->titlePagePanel().TPField->Text(), titlePage.text);
        QStringList titleStylesBack;
        for (int k = 1; k <= window->titlePagePanel().TPField->Text().size(); ++k)
            titleStylesBack << QString::number(window->titlePagePanel().TPField->characterFields(k).bold) +
                                   QString::number(
                                       window->titlePagePanel().TPField->characterFields(k).textcolor);
        EXPECT_EQ(titleStylesBack, titleStyles);

        EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptHeader")), QStringLiteral("Page <Page>."));
        EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptFooter")), job.gathered.footerText);
        EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptHFirstPage")), firstPage);
        EXPECT_EQ(prefs().GetBoolean(QStringLiteral("ScriptHOnFirstPage")), headerOnFirst);
        const FieldPageSettings& page = script.pageSettings();
        EXPECT_TRUE(page.ShowHeader);
        EXPECT_TRUE(page.ShowFooter);
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            EXPECT_EQ(prefs().GetString(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(CanvasFieldGlobals::ACCharacters, QStringList{name});
        EXPECT_EQ(CanvasFieldGlobals::ACIntros, intros);
        EXPECT_EQ(CanvasFieldGlobals::ACTimeSeparator, timeSeparator);
        // Scene numbers survive only if some heading carried one. The decoded text has " e1 "
        // wherever a Scene Heading starts; a script without any must leave both sides off,
        // whatever the job asked for.
        const bool anyHeading = decoded(original).join(QLatin1Char(' ')).contains(QStringLiteral(" e1 "));
        EXPECT_EQ(script.sceneNumberLeft, anyHeading && left);
        EXPECT_EQ(script.sceneNumberRight, anyHeading && right);
        EXPECT_FLOAT_EQ(page.sceneNumberLM, 72.0F);
        EXPECT_FLOAT_EQ(page.sceneNumberRM, 54.0F);
    }
    job.gathered.clear();
    job.gathered.options = {};
    job.exportSceneNumbers = false;
}

TEST_F(FinalDraftImportTest, randomTitlePagesAndScriptsWithBlankLinesComeBackLineForLine)
{
    job.gathered.options = {};
    job.gathered.options.setValue(QStringLiteral("color"), QColor(Qt::black));
    job.gathered.options.setValue(QStringLiteral("titlepage"), true);
    job.exportFont = QStringLiteral("Courier");
    job.exportSize = 12;
    job.exportSceneNumbers = false;
    job.ExportFile = FolderItem(root + QStringLiteral("/Written.fdx"));
    const QString written = job.ExportFile.AbsolutePath();
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        ScriptGenerator generate(seed);
        // Two paragraphs at least, so that neither text is empty even when both are blank.
        const StyledText titlePage = generate.text(2 + generate.below(7), false, 3);
        const StyledText script = generate.text(2 + generate.below(9), true, 3);
        window->titlePagePanel().TPField->setTextAndStyle(titlePage.text, titlePage.style);
        job.gathered.clear();
        job.gathered.setProps(script.text, script.style);
        ASSERT_TRUE(FinalDraftModule::buildFDX(job));
        // Lets an outside parser confirm that the file is well formed XML. execute() returns the
        // exit code, or a negative number if the program cannot be started, so xmllint has to be
        // installed for this test to pass.
        EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), written}), 0);

        ASSERT_EQ(readFile(written, false, false, false), QStringLiteral("<SUCCESS>"));
        ASSERT_EQ(rows(), 1);
        // Both texts are split at the returns, so a failure names the line that differs. Only the
        // lines are compared here, not their styles.
        EXPECT_EQ(cell(0, 6).split(QChar(13)), script.shown.split(QChar(13)));
        EXPECT_EQ(window->titlePagePanel().TPField->Text().split(QChar(13)), titlePage.text.split(QChar(13)));
    }
    job.gathered.clear();
    job.gathered.options = {};
}

} // namespace
