#include "../../mainwindow/ShellFixture.h"
#include "PdfFixture.h"

#include "app/MethodsOutlineState.h"
#include "app/MsgWindow.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "editor/StylePlaces.h"
#include "formats/import/ImportModule.h"
#include "formats/import/ImportParser.h"
#include "formats/import/ImportState.h"
#include "output/ExportModule.h"
#include "project/MethodsReader.h"
#include "project/ProjectCodec.h"
#include "project/ProjectLayer.h"
#include "project/ProjectSaver.h"
#include "support/StoredFormat.h"
#include "support/TestEnvironment.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <random>

namespace {

// A main window with the project layer and the import bound to it as the program binds them; the
// import's messages are read and closed, and the file is chosen by setting the import state as the
// dialog does.
class ImportRunTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ProjectLayer::install();
        ImportModule::install();
        ShellFixture::SetUp();
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            messages << box.TitleText->text() + QStringLiteral(" / ") + box.ExplanationText->text();
            box.Button1->click();
        });
        prefs().PutBoolean(QStringLiteral("ImportCharacters"), true);
        UndoableListbox& steps = *window->OutlineList;
        steps.setCell(0, 1, QStringLiteral("The open project"));
        Methods::ProjectModified = false;
    }

    void TearDown() override
    {
        MsgWindow::setModalRunner({});
        ShellFixture::TearDown();
    }

    QString file(const QString& name, const QByteArray& bytes) const
    {
        const QString path = root + QLatin1Char('/') + name;
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    void import(const QString& path, const char* type, bool outline = false, bool split = true,
                const char* encoding = "UTF-8")
    {
        ImportState& state = ImportState::shared();
        state.importFile = FolderItem(path);
        state.importFileType = QLatin1String(type);
        state.importEncoding = QLatin1String(encoding);
        state.importOutline = outline;
        state.splitImportData = split;
        window->runGlitchTimer(QStringLiteral("Import"));
        waitForDeferredAction();
    }

    // The open project exported as a PDF through the window's own action, with the export options given.
    QString exportPdf(const char* action, std::initializer_list<const char*> options, const QString& name)
    {
        prefs().PutBoolean(QStringLiteral("launchExport"), false);
        auto job = std::make_shared<ExportJob>();
        job->gathered.action = QLatin1String(action);
        job->gathered.options = {};
        for (const char* option : options)
            job->gathered.options.setValue(QLatin1String(option), true);
        const QString path = root + u'/' + name + QStringLiteral(".pdf");
        job->ExportFile = FolderItem(path);
        job->exportSteps = QList<bool>(window->OutlineList->ListCount(), true);
        window->runExport(QStringLiteral("OutlinePDF"), job);
        waitForDeferredAction();

        EXPECT_TRUE(QFile::exists(path)) << messages.join(QLatin1Char('\n')).toStdString();
        messages.clear();
        return path;
    }
    // The outline holds a numbered step for each title, with its text in the column given.
    void writeSteps(const QStringList& titles, int column, const QStringList& texts)
    {
        UndoableListbox& steps = *window->OutlineList;
        steps.DeleteAllRows();
        for (int row = 0; row < titles.size(); ++row) {
            steps.AddRow(QString::number(row + 1) + u'.');
            steps.setCell(row, 1, titles.at(row));
            steps.setCell(row, column, texts.at(row));
        }
    }

    QStringList messages;
};

// The open project as a refusal must leave it: every step's cells, the window title, the modified flag.
struct ProjectState
{
    QStringList steps;
    QString title;
    bool modified = false;

    static ProjectState of(const OutlineWindow& window)
    {
        ProjectState state{{}, window.windowTitle(), Methods::ProjectModified};
        const UndoableListbox& list = *window.OutlineList;
        for (int row = 0; row < list.ListCount(); ++row)
            for (int column = 0; column < list.ColumnCount(); ++column)
                state.steps << list.Cell(row, column);
        return state;
    }
    bool operator==(const ProjectState&) const = default;
};

// Action paragraphs of 999 letters, so that the count passes the limit at the end of paragraph 20,001,
// at 20,000,999 characters, long before the file ends.
QByteArray finalDraftOverTheLimit()
{
    const QByteArray paragraph =
        "<Paragraph Type=\"Action\"><Text>" + QByteArray(999, 'x') + "</Text></Paragraph>";
    return "<FinalDraft DocumentType=\"Script\"><Content>" + paragraph.repeated(20'100) +
           "</Content></FinalDraft>";
}

TEST_F(ImportRunTest, refusesWhatCannotBeImportedAndKeepsTheOpenProject)
{
    struct Refusal
    {
        QString path;
        const char* type;
        const char* encoding;
        const char* message;
        bool split = true;
    };
    const QString pdfLines = QStringLiteral("INT. HOUSE - DAY");
    const QList<QList<PdfFixture::Line>> page{{{pdfLines, 108, 700}}};
    ASSERT_TRUE(
        PdfFixture::write(root + QStringLiteral("/locked.pdf"), page, PdfFixture::Protection::UserPassword));
    ASSERT_TRUE(
        PdfFixture::write(root + QStringLiteral("/nocopy.pdf"), page, PdfFixture::Protection::NoCopying));
    // Holes of zero bytes, as many as a UTF-8 file needs to hold more than the limit whatever its bytes.
    const QString sparse = file(QStringLiteral("sparse.txt"), QByteArray());
    ASSERT_TRUE(QFile::resize(sparse, 60'000'010));
    const QByteArray scriptStart = "<FinalDraft DocumentType=\"Script\">";
    const QByteArray laughs =
        "<!DOCTYPE FinalDraft [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;"
        "&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;"
        "&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>";
    const char* noData = "File Import Failed / There is no data to import.";
    const char* notFinalDraft = "File Import Failed / This is not a valid Final Draft document.";
    const Refusal refusals[] = {
        {file(QStringLiteral("binary.txt"), QByteArray("INT. HOUSE\0DAY", 14)), "TXT", "UTF-8",
         "File Import Failed / Storyloom cannot import binary files, only plain text files."},
        {file(QStringLiteral("empty.txt"), QByteArray()), "TXT", "UTF-8", noData},
        // Page numbers, scene numbers, marks and blank lines: nothing that makes a step, split or not.
        {file(QStringLiteral("numbers.txt"), QByteArray("12.\n")), "TXT", "UTF-8", noData, false},
        {file(QStringLiteral("furniture.txt"),
              QByteArray("  \n12.\r\n(MORE)\nJOHN (CONT'D)\n\n(CONTINUED)\n")),
         "TXT", "Mac Roman", noData},
        {root + QStringLiteral("/missing.txt"), "TXT", "UTF-8", noData},
        {file(QStringLiteral("long.txt"), QByteArray(20'000'001, 'x')), "TXT", "Mac Roman",
         "File Import Failed / This file holds more text than Storyloom can open (20,000,001 characters; the "
         "most is 20,000,000)."},
        {file(QStringLiteral("counted.txt"), "\xEF\xBB\xBF" + QByteArray(20'000'001, 'x')), "TXT", "UTF-8",
         "File Import Failed / This file holds more text than Storyloom can open (20,000,001 characters; the "
         "most is 20,000,000)."},
        {sparse, "TXT", "UTF-8",
         "File Import Failed / This file holds more text than Storyloom can open (at least 20,000,002 "
         "characters; the most is 20,000,000)."},
        {root + QStringLiteral("/locked.pdf"), "PDF", "UTF-8",
         "PDF Import Failed / A password is required to open this document."},
        {root + QStringLiteral("/nocopy.pdf"), "PDF", "UTF-8",
         "PDF Import Failed / Extracting content from this document is not allowed."},
        {file(QStringLiteral("damaged.pdf"), QByteArray("%PDX-1.4 nothing of a PDF here")), "PDF", "UTF-8",
         "PDF Import Failed / This file is damaged or is not a PDF document."},
        {file(QStringLiteral("empty.rtf"), QByteArray("{\\rtf1\\ansi {\\fonttbl{\\f0 Courier;}}\\par }")),
         "RTF", "UTF-8", noData},
        {file(QStringLiteral("plain.rtf"), QByteArray("INT. HOUSE - DAY")), "RTF", "UTF-8", noData},
        // Read a piece at a time, so the count it stops at depends on where the pieces end.
        {file(QStringLiteral("long.rtf"), "{\\rtf1\\ansi " + QByteArray(21'500'000, 'x') + "\\par}"), "RTF",
         "UTF-8", "File Import Failed / This file holds more text than Storyloom can open (at least "},
        {file(QStringLiteral("script.fdx"), QByteArray("<FinalDraft/>")), "FDX", "UTF-8", notFinalDraft},
        {file(QStringLiteral("laughs.fdx"),
              laughs + scriptStart +
                  "<Content><Paragraph><Text>&e;</Text></Paragraph></Content></FinalDraft>"),
         "FDX", "UTF-8", notFinalDraft},
        {file(QStringLiteral("blank.fdx"),
              scriptStart + "<Content><Paragraph Type=\"Action\"><Text/></Paragraph><Paragraph/>"
                            "<Paragraph Type=\"Transition\"><Text>\n\t</Text></Paragraph></Content>"
                            "<TitlePage><Content><Paragraph><Text> </Text></Paragraph></Content>"
                            "</TitlePage></FinalDraft>"),
         "FDX", "UTF-8", noData},
        {file(QStringLiteral("nested.fdx"),
              scriptStart + "<Content><Paragraph><Text><a><b><c><d/></c></b></a></Text></Paragraph>"
                            "<Stray><Paragraph><Text>not laid out</Text></Paragraph></Stray></Content>"
                            "</FinalDraft>"),
         "FDX", "UTF-8", noData},
        {file(QStringLiteral("long.fdx"), finalDraftOverTheLimit()), "FDX", "UTF-8",
         "File Import Failed / This file holds more text than Storyloom can open (at least 20,000,999 "
         "characters; the most is 20,000,000)."},
    };
    Methods::OpenOutline(FolderItem(TestEnvironment::copyOf(QStringLiteral(STORYLOOM_SAMPLE_PROJECT))),
                         QStringLiteral("Recent"));
    const ProjectState before = ProjectState::of(*window);
    ASSERT_GT(before.steps.size(), window->OutlineList->ColumnCount());
    ASSERT_FALSE(before.modified);
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.path.toStdString());
        messages.clear();
        import(refusal.path, refusal.type, false, refusal.split, refusal.encoding);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.front().startsWith(QLatin1String(refusal.message)))
            << messages.front().toStdString();
        EXPECT_TRUE(ProjectState::of(*window) == before);
        EXPECT_FALSE(Methods::ProcessingData);
    }
}

// A Final Draft file of a title page over no script text, with blank paragraphs or none, is a new
// project of that title page and one empty step.
TEST_F(ImportRunTest, takesTheTitlePageOfAFileWithoutScriptText)
{
    const QByteArray titlePage =
        "<TitlePage><Content><Paragraph><Text>THE LAST FERRY</Text></Paragraph></Content></TitlePage>";
    for (const QByteArray& content :
         {QByteArray("<Content><Paragraph Type=\"Action\"><Text/></Paragraph></Content>"), QByteArray()}) {
        SCOPED_TRACE(content.toStdString());
        messages.clear();
        import(file(QStringLiteral("Cover.fdx"),
                    "<FinalDraft DocumentType=\"Script\">" + content + titlePage + "</FinalDraft>"),
               "FDX");
        EXPECT_EQ(messages, QStringList());
        EXPECT_EQ(window->titlePagePanel().TPField->Text(), QStringLiteral("THE LAST FERRY"));
        ASSERT_EQ(window->OutlineList->ListCount(), 1);
        EXPECT_EQ(window->OutlineList->Cell(0, 6), QString());
    }
}

TEST_F(ImportRunTest, buildsANewScriptFromALinuxTextFile)
{
    const QString path = file(QStringLiteral("Pilot.rev.txt"),
                              QByteArray("\xEF\xBB\xBFINT. HOUSE - DAY\n\nJohn enters.\n\n          JOHN\n"
                                         "          Hello.\n\nEXT. GARDEN - NIGHT\n\nBirds sing.\n"));
    import(path, "TXT");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    UndoableListbox& steps = *window->OutlineList;
    ASSERT_EQ(steps.ListCount(), 2);
    EXPECT_EQ(steps.Cell(0, 1), QStringLiteral("INT. HOUSE - DAY"));
    EXPECT_EQ(steps.Cell(1, 1), QStringLiteral("EXT. GARDEN - NIGHT"));
    EXPECT_TRUE(steps.Cell(0, 6).startsWith(QStringLiteral("INT. HOUSE - DAY\rJohn enters.\rJOHN\rHello.")));
    EXPECT_EQ(Methods::Steps, 2);
    EXPECT_EQ(Methods::CurrentStep, 1);
    EXPECT_EQ(steps.ListIndex(), 0);
    ASSERT_EQ(window->characterPanel().CharacterList->ListCount(), 1);
    EXPECT_EQ(window->characterPanel().CharacterList->Cell(0, 0), QStringLiteral("John"));
    const QString key = window->characterPanel().CharacterList->Cell(0, 2);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{10}$")).match(key).hasMatch()) << key.toStdString();
    EXPECT_EQ(Methods::charDict.Value(key), QStringLiteral("John"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Storyloom - Pilot[*]"));
    EXPECT_EQ(Methods::ProjectTitle, QStringLiteral("Pilot"));
    EXPECT_TRUE(window->Document.isNull());
    EXPECT_EQ(window->TabsPanel->currentIndex(), 1);
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_FALSE(window->uMgr->HasUndo());
    EXPECT_FALSE(window->uMgr->HasRedo());
    EXPECT_FALSE(Methods::ProcessingData);
}

TEST_F(ImportRunTest, buildsANewScriptFromAPdf)
{
    const QList<QList<PdfFixture::Line>> pages{
        {{QStringLiteral("INT. HOUSE - DAY"), 108, 700},
         {QStringLiteral("John enters the room."), 108, 676},
         {QStringLiteral("JOHN"), 252, 652},
         {QStringLiteral("Hello there."), 180, 640}},
        {{QStringLiteral("EXT. GARDEN - NIGHT"), 108, 700}, {QStringLiteral("Birds sing."), 108, 676}}};
    const QString path = root + QStringLiteral("/Pilot.pdf");
    ASSERT_TRUE(PdfFixture::write(path, pages));
    import(path, "PDF");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    UndoableListbox& steps = *window->OutlineList;
    ASSERT_EQ(steps.ListCount(), 2);
    EXPECT_EQ(steps.Cell(0, 1), QStringLiteral("INT. HOUSE - DAY"));
    EXPECT_EQ(steps.Cell(0, 6),
              QStringLiteral("INT. HOUSE - DAY\rJohn enters the room.\rJOHN\rHello there."));
    EXPECT_EQ(steps.Cell(1, 1), QStringLiteral("EXT. GARDEN - NIGHT"));
    EXPECT_EQ(steps.Cell(1, 6), QStringLiteral("EXT. GARDEN - NIGHT\rBirds sing."));
    ASSERT_EQ(window->characterPanel().CharacterList->ListCount(), 1);
    EXPECT_EQ(window->characterPanel().CharacterList->Cell(0, 0), QStringLiteral("John"));
}

// Random scenes laid out as a printed screenplay (two to a page) come back as steps with their headings
// as titles and their paragraphs whole.
TEST_F(ImportRunTest, readsRandomScreenplayPagesBack)
{
    const QStringList words{"the", "cat", "sits", "near", "a", "door", "and", "waits", "for", "rain"};
    const QStringList names{"JOHN", "MARY ANN", "BOB"};
    std::mt19937 random(4711);
    const auto sentence = [&] {
        QStringList chosen;
        for (int w = 2 + static_cast<int>(random() % 6); w > 0; --w)
            chosen << words.at(static_cast<qsizetype>(random() % words.size()));
        QString text = chosen.join(u' ') + u'.';
        text[0] = text[0].toUpper();
        return text;
    };
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        QList<QList<PdfFixture::Line>> pages;
        QStringList titles;
        QStringList scripts;
        const int scenes = 2 + static_cast<int>(random() % 5);
        for (int scene = 0; scene < scenes; ++scene) {
            if (scene % 2 == 0)
                pages.append(QList<PdfFixture::Line>());
            double y = scene % 2 == 0 ? 720 : 400;
            const QString heading = QStringLiteral("INT. ROOM %1 - DAY").arg(scene + 1);
            const QString action = sentence();
            const QString name = names.at(static_cast<qsizetype>(random() % names.size()));
            const QString speech = sentence();
            pages.last() << PdfFixture::Line{heading, 108, y} << PdfFixture::Line{action, 108, y - 24}
                         << PdfFixture::Line{name, 252, y - 48} << PdfFixture::Line{speech, 180, y - 60};
            titles << heading;
            scripts << QStringList{heading, action, name, speech}.join(QChar(13));
        }
        const QString path = root + QStringLiteral("/Random%1.pdf").arg(round);
        ASSERT_TRUE(PdfFixture::write(path, pages));
        import(path, "PDF");
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
        UndoableListbox& steps = *window->OutlineList;
        ASSERT_EQ(steps.ListCount(), scenes);
        for (int step = 0; step < scenes; ++step) {
            EXPECT_EQ(steps.Cell(step, 1), titles.at(step));
            EXPECT_EQ(steps.Cell(step, 6), scripts.at(step));
        }
    }
}

// The scripts of the steps, each step's paragraphs one under the other and the steps apart by a bar.
QString scriptsOf(const UndoableListbox& steps)
{
    QStringList scripts;
    for (int row = 0; row < steps.ListCount(); ++row)
        scripts << steps.Cell(row, 6);
    return scripts.join(u'|').replace(QChar(13), u'/');
}

// Every step's title and outline text, in step order.
QString stepsOf(const UndoableListbox& steps)
{
    QStringList read;
    for (int row = 0; row < steps.ListCount(); ++row)
        read << steps.Cell(row, 1) + u'/' + steps.Cell(row, 3);
    return read.join(u'|').replace(QChar(13), u'/');
}

// Two or three pages as PDFs lay them out, each showing one way the page's furniture, its wrap or the
// reader's order used to cost a paragraph its text, a line or its break: the paragraphs come back as
// written.
TEST_F(ImportRunTest, readsTwoPagesOfAScriptBackAsWritten)
{
    using Line = PdfFixture::Line;
    struct TwoPages
    {
        const char* cause;
        QList<Line> first;
        QList<Line> second;
        const char* scripts;
        // A third page, for the causes that the last two pages of three show.
        QList<Line> third = {};
        // Imported as an outline: scripts holds each step's title and text (stepsOf).
        bool outline = false;
    };
    const Line heading{QStringLiteral("INT. HOUSE - DAY"), 108, 700};
    const Line pageTwo{QStringLiteral("2."), 504, 756};
    const Line continued{QStringLiteral("(CONTINUED)"), 432, 60};
    const QList<Line> titlePage{{QStringLiteral("THE LONG NIGHT"), 252, 500},
                                {QStringLiteral("by"), 288, 476},
                                {QStringLiteral("Ann Writer"), 264, 452},
                                {QStringLiteral("ann@example.com"), 108, 100}};
    const QList<Line> garden{{QStringLiteral("EXT. GARDEN - NIGHT"), 108, 700},
                             {QStringLiteral("Birds sing."), 108, 676}};
    const TwoPages cases[] = {
        {"a cue continued after action",
         {heading,
          {QStringLiteral("ANNA"), 252, 676},
          {QStringLiteral("Hello."), 180, 664},
          {QStringLiteral("She sits down."), 108, 640},
          continued},
         {pageTwo,
          {QStringLiteral("CONTINUED:"), 108, 720},
          {QStringLiteral("ANNA (CONT'D)"), 252, 696},
          {QStringLiteral("Goodbye."), 180, 684}},
         "INT. HOUSE - DAY/ANNA/Hello./She sits down./ANNA (CONT'D)/Goodbye."},
        {"a speech split by the page break",
         {heading,
          {QStringLiteral("ANNA"), 252, 676},
          {QStringLiteral("Hello, I am"), 180, 664},
          {QStringLiteral("(MORE)"), 252, 652},
          continued},
         {pageTwo,
          {QStringLiteral("CONTINUED:"), 108, 720},
          {QStringLiteral("ANNA (CONT'D)"), 252, 696},
          {QStringLiteral("here now."), 180, 684}},
         "INT. HOUSE - DAY/ANNA/Hello, I am here now."},
        // The cue repeated above the speech sits a line of 12 above it, closer than the lines of 18.
        {"a speech split on a page of wider lines",
         {heading,
          {QStringLiteral("ANNA"), 252, 664},
          {QStringLiteral("Hello, I am"), 180, 646},
          {QStringLiteral("going to be"), 180, 628},
          {QStringLiteral("(MORE)"), 252, 610},
          continued},
         {pageTwo,
          {QStringLiteral("CONTINUED:"), 108, 745},
          {QStringLiteral("ANNA (CONT'D)"), 252, 736},
          {QStringLiteral("here now and"), 180, 724},
          {QStringLiteral("then."), 180, 706}},
         "INT. HOUSE - DAY/ANNA/Hello, I am going to be here now and then."},
        {"the title page's last line over the script's first",
         titlePage,
         {{QStringLiteral("FADE IN:"), 108, 720},
          {heading.text, 108, 696},
          {QStringLiteral("John waits by the"), 108, 672},
          {QStringLiteral("door."), 108, 660}},
         "THE LONG NIGHT/by/Ann Writer/ann@example.com/FADE IN:|INT. HOUSE - DAY/John waits by the door."},
        {"a scene continued on its third page",
         {heading,
          {QStringLiteral("John waits by the"), 108, 676},
          {QStringLiteral("door and then"), 108, 664},
          continued},
         {pageTwo, {QStringLiteral("CONTINUED: (2)"), 108, 720}, {QStringLiteral("sits down."), 108, 696}},
         "INT. HOUSE - DAY/John waits by the door and then sits down."},
        // Wrapped at 22 characters, where neither "twenty-two" nor "well-known" fits.
        {"words broken after their hyphens",
         {heading,
          {QStringLiteral("At ten, or at twenty-"), 108, 676},
          {QStringLiteral("two past nine, a well-"), 108, 664},
          {QStringLiteral("known man waits --"), 108, 652},
          {QStringLiteral("then runs."), 108, 640}},
         garden,
         "INT. HOUSE - DAY/At ten, or at twenty-two past nine, a well-known man waits -- then runs.|"
         "EXT. GARDEN - NIGHT/Birds sing."},
        {"a page header of text and number",
         {{QStringLiteral("Blue Draft 1."), 432, 756},
          heading,
          {QStringLiteral("John waits by the"), 108, 676},
          {QStringLiteral("door and then"), 108, 664}},
         {{QStringLiteral("Blue Draft 2."), 432, 756}, {QStringLiteral("sits down."), 108, 700}},
         "INT. HOUSE - DAY/John waits by the door and then sits down."},
        {"a cut-off speech before a parenthetical",
         {heading,
          {QStringLiteral("ANNA"), 252, 676},
          {QStringLiteral("I was going to-"), 180, 664},
          {QStringLiteral("(stops)"), 216, 652},
          {QStringLiteral("Never mind."), 180, 640}},
         garden,
         "INT. HOUSE - DAY/ANNA/I was going to-/(stops)/Never mind.|EXT. GARDEN - NIGHT/Birds sing."},
        // "I" would have fitted on the first line, so the speech's first paragraph ended there; "twenty-two"
        // would not have on the second.
        {"a cut-off speech before a new sentence",
         {heading,
          {QStringLiteral("ANNA"), 252, 676},
          {QStringLiteral("Well, I-"), 180, 664},
          {QStringLiteral("I don't know. It was at twenty-"), 180, 652},
          {QStringLiteral("two past nine, I think."), 180, 640}},
         garden,
         "INT. HOUSE - DAY/ANNA/Well, I-/I don't know. It was at twenty-two past nine, I think.|"
         "EXT. GARDEN - NIGHT/Birds sing."},
        // "Anna" would have fitted in the room the page's last line left, the only line of its paragraph
        // there: that paragraph ended at the page's foot.
        {"a paragraph ending at a page's foot",
         {heading,
          {QStringLiteral("John waits by the door and looks out at the"), 108, 676},
          {QStringLiteral("rain."), 108, 664},
          {QStringLiteral("He sits."), 108, 640}},
         {{QStringLiteral("Anna comes in."), 108, 720}},
         "INT. HOUSE - DAY/John waits by the door and looks out at the rain./He sits./Anna comes in."},
        // "Anna comes in." would have fitted in the room the page's last line left: no page break moved it
        // there from the paragraph of two lines above, which ended at the page's foot.
        {"a paragraph of two lines ending at a page's foot",
         {heading,
          {QStringLiteral("John waits by the door and looks out at the"), 108, 676},
          {QStringLiteral("rain, then he leaves."), 108, 664}},
         {{QStringLiteral("Anna comes in."), 108, 720}},
         "INT. HOUSE - DAY/John waits by the door and looks out at the rain, then he leaves./Anna comes in."},
        // A song's lines, each a paragraph at the speech's indent, under a speech the wrap filled.
        {"one-line verse paragraphs",
         {heading,
          {QStringLiteral("JOHN"), 252, 676},
          {QStringLiteral("Sing me the song you sang when we"), 180, 664},
          {QStringLiteral("were young."), 180, 652},
          {QStringLiteral("ANNA"), 252, 628},
          {QStringLiteral("Row, row, row your boat,"), 180, 616},
          {QStringLiteral("Gently down the stream."), 180, 604},
          {QStringLiteral("Merrily, merrily, merrily,"), 180, 592},
          {QStringLiteral("Life is but a dream."), 180, 580}},
         garden,
         "INT. HOUSE - DAY/JOHN/Sing me the song you sang when we were young./ANNA/Row, row, row your boat,/"
         "Gently down the stream./Merrily, merrily, merrily,/Life is but a dream.|EXT. GARDEN - NIGHT/Birds "
         "sing."},
        // Two cues on one baseline, each over its speech in its half of the page.
        {"a dual-dialogue pair side by side",
         {heading,
          {QStringLiteral("GIRL"), 200, 676},
          {QStringLiteral("GUY"), 420, 676},
          {QStringLiteral("Hey, you over"), 150, 664},
          {QStringLiteral("Hello!"), 360, 664},
          {QStringLiteral("there!"), 150, 652},
          {QStringLiteral("They hug."), 108, 628}},
         garden,
         "INT. HOUSE - DAY/GIRL/Hey, you over there!/GUY/Hello!/They hug.|EXT. GARDEN - NIGHT/Birds sing."},
        // The wrap set the last stop of "..." on a line of its own, over a heading at its indent.
        {"a stop alone over a heading",
         {heading,
          {QStringLiteral("John waits at the gates of.."), 108, 676},
          {QStringLiteral("."), 108, 664},
          {QStringLiteral("EXT. GARDEN - NIGHT"), 108, 640},
          {QStringLiteral("Birds sing."), 108, 616}},
         garden,
         "INT. HOUSE - DAY/John waits at the gates of...|EXT. GARDEN - NIGHT/Birds sing.|EXT. GARDEN - "
         "NIGHT/Birds sing."},
        {"a heading wrapped at its indent",
         {{QStringLiteral("EXT. OLD BRIDGE OVER THE RIVER, MINUTES"), 108, 700},
          {QStringLiteral("LATER"), 108, 688},
          {QStringLiteral("John waits."), 108, 664}},
         garden,
         "EXT. OLD BRIDGE OVER THE RIVER, MINUTES LATER/John waits.|EXT. GARDEN - NIGHT/Birds sing."},
        {"a title page before a page with a page number",
         titlePage,
         {pageTwo,
          {QStringLiteral("FADE IN:"), 108, 720},
          {heading.text, 108, 696},
          {QStringLiteral("John waits."), 108, 672}},
         "THE LONG NIGHT/by/Ann Writer/ann@example.com/FADE IN:|INT. HOUSE - DAY/John waits."},
        // A sentence broken off by a dash at a page's foot: the line of capitals overleaf is a shot.
        {"a line of capitals overleaf under a dash",
         {heading,
          {QStringLiteral("John waits by the door until the clock strikes"), 108, 676},
          {QStringLiteral("twelve. Dead stop. He backs away, out into --"), 108, 664}},
         {pageTwo,
          {QStringLiteral("AN ALLEY BURIED IN DEEP SHADOWS"), 108, 720},
          {QStringLiteral("Rats scatter."), 108, 696}},
         "INT. HOUSE - DAY/John waits by the door until the clock strikes twelve. Dead stop. He backs away, "
         "out into --/AN ALLEY BURIED IN DEEP SHADOWS/Rats scatter.|EXT. GARDEN - NIGHT/Birds sing.",
         garden},
        {"a typographic apostrophe in the continued cues",
         {heading,
          {QStringLiteral("ANNA"), 252, 676},
          {QStringLiteral("Hello, I am"), 180, 664},
          {QStringLiteral("(MORE)"), 252, 652},
          continued},
         {pageTwo,
          {QStringLiteral("CONTINUED:"), 108, 720},
          {QStringLiteral("ANNA (CONT\u2019D)"), 252, 696},
          {QStringLiteral("here now."), 180, 684},
          {QStringLiteral("She sits down."), 108, 660},
          {QStringLiteral("ANNA (CONT\u2019D)"), 252, 636},
          {QStringLiteral("Goodbye."), 180, 624}},
         "INT. HOUSE - DAY/ANNA/Hello, I am here now./She sits down./ANNA (CONT\u2019D)/Goodbye."},
        // The second "MARTIN" is a cue: the line above it ends a sentence.
        {"a word in capitals at a line's start",
         {heading,
          {QStringLiteral("Anna waits while John turns off the TV and"), 108, 676},
          {QStringLiteral("MARTIN."), 108, 664},
          {QStringLiteral("She sits down."), 108, 640},
          {QStringLiteral("MARTIN"), 108, 628},
          {QStringLiteral("Hello."), 108, 616}},
         garden,
         "INT. HOUSE - DAY/Anna waits while John turns off the TV and MARTIN./She sits down./MARTIN/Hello.|"
         "EXT. GARDEN - NIGHT/Birds sing."},
        // poppler reads the part right of the gap first when a line below ends where that part begins.
        {"a line whose words arrive right part first",
         {heading,
          {QStringLiteral("ANNA"), 252, 676},
          {QStringLiteral("Yeah.  Can I use your phone?"), 180, 664},
          {QStringLiteral("JOHN"), 252, 640},
          {QStringLiteral("No way."), 180, 628}},
         {{QStringLiteral("EXT.  FIELD BY THE RIVER - NIGHT"), 108, 700},
          {QStringLiteral("Birds sing."), 108, 676}},
         "INT. HOUSE - DAY/ANNA/Yeah. Can I use your phone?/JOHN/No way.|"
         "EXT. FIELD BY THE RIVER - NIGHT/Birds sing."},
        {"headings with scene numbers at their sides",
         {{QStringLiteral("12"), 54, 700},
          heading,
          {QStringLiteral("12"), 558, 700},
          {QStringLiteral("John counts to 12"), 108, 676}},
         {{QStringLiteral("EXT. GARDEN - NIGHT"), 108, 700},
          {QStringLiteral("13"), 558, 700},
          {QStringLiteral("Birds sing."), 108, 676}},
         "INT. HOUSE - DAY/John counts to 12|EXT. GARDEN - NIGHT/Birds sing."},
        // The page number stands alone at the top of its page; the same shapes in a speech are its words.
        {"numbers alone as dialogue",
         {heading,
          {QStringLiteral("ANNA"), 252, 676},
          {QStringLiteral("How much?"), 180, 664},
          {QStringLiteral("JOHN"), 252, 640},
          {QStringLiteral("12,500."), 180, 628},
          {QStringLiteral("She pays."), 108, 604}},
         {pageTwo,
          {QStringLiteral("ANNA"), 252, 720},
          {QStringLiteral("Which one?"), 180, 708},
          {QStringLiteral("JOHN"), 252, 684},
          {QStringLiteral("12."), 180, 672},
          {QStringLiteral("He sits."), 108, 648}},
         "INT. HOUSE - DAY/ANNA/How much?/JOHN/12,500./She pays./ANNA/Which one?/JOHN/12./He sits."},
        // poppler reads the page number after the body, apart from the band's text.
        {"a header band of text and number apart, above the body",
         {{QStringLiteral("Blue Draft"), 108, 756},
          {QStringLiteral("1."), 504, 756},
          heading,
          {QStringLiteral("John waits by the"), 108, 676},
          {QStringLiteral("door and then"), 108, 664}},
         {{QStringLiteral("Blue Draft"), 108, 756},
          {QStringLiteral("2."), 504, 756},
          {QStringLiteral("sits down."), 108, 720}},
         "INT. HOUSE - DAY/John waits by the door and then sits down."},
        // Chapter lines at the top of the body's lines count up with the pages, but stand in the body.
        {"page-top lines that count up in the body",
         {{QStringLiteral("Chapter 1"), 270, 720},
          {heading.text, 108, 696},
          {QStringLiteral("John waits by the door."), 108, 672},
          {QStringLiteral("CUT TO:"), 432, 648}},
         {{QStringLiteral("Chapter 2"), 270, 720},
          {QStringLiteral("He sits down."), 108, 708},
          {QStringLiteral("CUT TO:"), 432, 684}},
         "Chapter 1|INT. HOUSE - DAY/John waits by the door./CUT TO:/Chapter 2/He sits down./CUT TO:/"
         "Chapter 3/She comes in.",
         {{QStringLiteral("Chapter 3"), 270, 720}, {QStringLiteral("She comes in."), 108, 708}}},
        // The scene numbers of three digits stand two spaces from the heading, under a column's gap.
        {"headings past scene 99 with their numbers at their sides",
         {{QStringLiteral("100"), 72, 700},
          heading,
          {QStringLiteral("100"), 540, 700},
          {QStringLiteral("John counts to 12"), 108, 676}},
         {{QStringLiteral("101"), 72, 700},
          {QStringLiteral("EXT. GARDEN - NIGHT"), 108, 700},
          {QStringLiteral("101"), 540, 700},
          {QStringLiteral("Birds sing."), 108, 676}},
         "INT. HOUSE - DAY/John counts to 12|EXT. GARDEN - NIGHT/Birds sing."},
        {"page-top lines that count up over a single line, a blank line between or not",
         {{QStringLiteral("Chapter 1"), 270, 720},
          {heading.text, 108, 696},
          {QStringLiteral("John waits by the door."), 108, 672},
          {QStringLiteral("CUT TO:"), 432, 648}},
         {{QStringLiteral("Chapter 2"), 270, 720}, {garden.at(0).text, 108, 696}},
         "Chapter 1|INT. HOUSE - DAY/John waits by the door./CUT TO:/Chapter 2|EXT. GARDEN - NIGHT/Chapter 3|"
         "INT. HALL - DAY",
         {{QStringLiteral("Chapter 3"), 270, 720}, {QStringLiteral("INT. HALL - DAY"), 108, 708}}},
        {"a title page whose last line is a number",
         {titlePage.at(0), titlePage.at(1), titlePage.at(2), {QStringLiteral("561.289.0192"), 108, 100}},
         {{QStringLiteral("FADE IN:"), 108, 720},
          {heading.text, 108, 696},
          {QStringLiteral("John waits."), 108, 672}},
         "THE LONG NIGHT/by/Ann Writer/561.289.0192/FADE IN:|INT. HOUSE - DAY/John waits."},
        // No page numbers: a speech of a number alone is the last line of the first page, and another the
        // first line of the third, under the cue repeated there.
        {"a number alone last and first on its page",
         {heading,
          {QStringLiteral("ANNA"), 252, 676},
          {QStringLiteral("How much?"), 180, 664},
          {QStringLiteral("JOHN"), 252, 640},
          {QStringLiteral("12."), 180, 628}},
         {{QStringLiteral("ANNA"), 252, 720},
          {QStringLiteral("(counting)"), 216, 708},
          {QStringLiteral("(MORE)"), 252, 696}},
         "INT. HOUSE - DAY/ANNA/How much?/JOHN/12./ANNA/(counting)/12./She pays.",
         {{QStringLiteral("ANNA (CONT'D)"), 252, 720},
          {QStringLiteral("12."), 180, 708},
          {QStringLiteral("She pays."), 108, 684}}},
        // The program's own script with its steps numbered: the second step untitled, the third without
        // script, each number a paragraph apart.
        {"untitled steps with their numbers",
         {{QStringLiteral("1."), 108, 720},
          heading,
          {QStringLiteral("John waits by the"), 108, 672},
          {QStringLiteral("door."), 108, 660},
          {QStringLiteral("2."), 108, 636},
          {QStringLiteral("ANNA"), 252, 612},
          {QStringLiteral("Hello."), 180, 600},
          {QStringLiteral("3."), 108, 576},
          {QStringLiteral("4."), 108, 552},
          {QStringLiteral("She sits down."), 108, 528}},
         garden,
         "INT. HOUSE - DAY/John waits by the door./ANNA/Hello./She sits down.|EXT. GARDEN - NIGHT/Birds "
         "sing."},
        // The page's middle falls in a word gap of the heading, the action and a cue close to it: none of
        // them are cues of speeches set side by side.
        {"lines of capitals whose words stand in both halves of the page",
         {{QStringLiteral("EXT. TEMPLETON FAMILY HOUSE - DAY"), 108, 700},
          {QStringLiteral("Sandra checks the mail, and hopes for a letter from Edward."), 108, 676},
          {QStringLiteral("NORTHER WINSLOW"), 252, 652},
          {QStringLiteral("I've been working on this poem for 12"), 180, 640},
          {QStringLiteral("years."), 180, 628},
          {QStringLiteral("WILL"), 252, 604},
          {QStringLiteral("Good luck."), 180, 592}},
         garden,
         "EXT. TEMPLETON FAMILY HOUSE - DAY/Sandra checks the mail, and hopes for a letter from Edward./"
         "NORTHER WINSLOW/I've been working on this poem for 12 years./WILL/Good luck.|"
         "EXT. GARDEN - NIGHT/Birds sing."},
        {"a heading with scene numbers at a page's foot over a cue",
         {{QStringLiteral("12"), 72, 700},
          heading,
          {QStringLiteral("12"), 540, 700},
          {QStringLiteral("John waits."), 108, 676},
          {QStringLiteral("13"), 72, 80},
          {QStringLiteral("INT. KITCHEN - DAY"), 108, 80},
          {QStringLiteral("13"), 540, 80}},
         {pageTwo, {QStringLiteral("ALBERT"), 252, 720}, {QStringLiteral("Hello."), 180, 708}},
         "INT. HOUSE - DAY/John waits.|INT. KITCHEN - DAY/ALBERT/Hello."},
        // Wrapped at 38 characters: the writer's two spaces after "Dad." and the hyphen hung past the
        // margin leave no room for "You".
        {"a speech wrapped at two spaces, under a line that hangs its hyphen",
         {heading,
          {QStringLiteral("ANNA"), 252, 676},
          {QStringLiteral("You're embarrassing yourself, Dad."), 180, 664},
          {QStringLiteral("You just don't see it.  Nobody here is"), 180, 652},
          {QStringLiteral("going to tell you, but it's all so dis-"), 180, 640},
          {QStringLiteral("gusting to watch."), 180, 628},
          {QStringLiteral("She leaves."), 108, 604}},
         garden,
         "INT. HOUSE - DAY/ANNA/You're embarrassing yourself, Dad. You just don't see it. Nobody here is "
         "going "
         "to tell you, but it's all so dis-gusting to watch./She leaves.|EXT. GARDEN - NIGHT/Birds sing."},
        // Wrapped at 39 characters, between the comma and the stop the writer set together.
        {"a speech wrapped between two marks",
         {heading,
          {QStringLiteral("ANNA"), 252, 676},
          {QStringLiteral("It rains on the window, on her, on him,"), 180, 664},
          {QStringLiteral(". Then she waits."), 180, 652}},
         garden,
         "INT. HOUSE - DAY/ANNA/It rains on the window, on her, on him,. Then she waits.|EXT. GARDEN - NIGHT/"
         "Birds sing."},
        // Wrapped at 38 characters by a writer who types two spaces after a sentence: "She" fits after "so"
        // with one space but not with the two typed where the writer left a sentence without its stop.
        {"a speech wrapped at two spaces before a capital",
         {heading,
          {QStringLiteral("ANNA"), 252, 676},
          {QStringLiteral("You waited.  I know that you did, then"), 180, 664},
          {QStringLiteral("I was here and it was all of it so"), 180, 652},
          {QStringLiteral("She knows it now."), 180, 640},
          {QStringLiteral("She leaves."), 108, 616}},
         garden,
         "INT. HOUSE - DAY/ANNA/You waited. I know that you did, then I was here and it was all of it so She "
         "knows it now./She leaves.|EXT. GARDEN - NIGHT/Birds sing."},
        // Wrapped at 33 characters by a layout that hangs a line's closing marks past the margin: "night."
        // fits in the room the hanging marks reach to, but not within the margin the other lines share.
        {"a speech under a line that hangs its closing marks past the margin",
         {heading,
          {QStringLiteral("ANNA"), 252, 676},
          {QStringLiteral("Sing me the song you sang when we"), 180, 664},
          {QStringLiteral("were young, \"when nights are long.\""), 180, 652},
          {QStringLiteral("and the days went by so very fast"), 180, 640},
          {QStringLiteral("and we sang all day and all"), 180, 628},
          {QStringLiteral("night."), 180, 616},
          {QStringLiteral("She leaves."), 108, 592}},
         garden,
         "INT. HOUSE - DAY/ANNA/Sing me the song you sang when we were young, \"when nights are long.\" and "
         "the "
         "days went by so very fast and we sang all day and all night./She leaves.|EXT. GARDEN - NIGHT/Birds "
         "sing."},
        {"a page of two lines a blank line apart",
         titlePage,
         {{QStringLiteral("\"Everything we hear is an opinion.\""), 180, 500},
          {QStringLiteral("- Marcus Aurelius"), 288, 476}},
         "THE LONG NIGHT/by/Ann Writer/ann@example.com/\"Everything we hear is an opinion.\"/- Marcus "
         "Aurelius|"
         "INT. HOUSE - DAY/John waits.",
         {heading, {QStringLiteral("John waits."), 108, 676}}},
        // Neither "LIKE" nor "(air" fits on the line above: the wrap moved them down.
        {"a speech's wrapped line of capitals and its wrapped line that opens with a bracket",
         {heading,
          {QStringLiteral("ANNA"), 252, 676},
          {QStringLiteral("NOBODY EVER LISTENS TO OLD PEOPLE"), 180, 664},
          {QStringLiteral("LIKE ME."), 180, 652},
          {QStringLiteral("JOHN"), 252, 628},
          {QStringLiteral("You keep calling them your good"), 180, 616},
          {QStringLiteral("(air quotes) friends."), 180, 604}},
         garden,
         "INT. HOUSE - DAY/ANNA/NOBODY EVER LISTENS TO OLD PEOPLE LIKE ME./JOHN/You keep calling them your "
         "good "
         "(air quotes) friends.|EXT. GARDEN - NIGHT/Birds sing."},
        // A first page without a heading whose action the wrap set: no title page.
        {"a first page of wrapped action before the first heading",
         {{QStringLiteral("FADE IN:"), 108, 720},
          {QStringLiteral("Darkness. A voice hums a song that we"), 108, 696},
          {QStringLiteral("cannot place."), 108, 684},
          {QStringLiteral("The hum stops."), 108, 660}},
         {heading, {QStringLiteral("John waits."), 108, 676}},
         "FADE IN:/Darkness. A voice hums a song that we cannot place./The hum stops.|INT. HOUSE - DAY/John "
         "waits."},
        {"scene numbers a point above their headings",
         {{QStringLiteral("1"), 72, 701},
          heading,
          {QStringLiteral("1"), 540, 701.6},
          {QStringLiteral("John waits."), 108, 676}},
         {{QStringLiteral("2"), 72, 701},
          {QStringLiteral("EXT. GARDEN - NIGHT"), 108, 700},
          {QStringLiteral("2"), 540, 701.6},
          {QStringLiteral("Birds sing."), 108, 676}},
         "INT. HOUSE - DAY/John waits.|EXT. GARDEN - NIGHT/Birds sing."},
        // Another program's first page: a heading it sets without a full stop, a speech wrapped short of
        // the page's middle and the page number at the top, but no block centred or set right.
        {"a first page of script without a heading",
         {{QStringLiteral("12."), 504, 756},
          {QStringLiteral("EXT - HURON FOREST"), 108, 720},
          {QStringLiteral("Trees sway."), 108, 696},
          {QStringLiteral("BOB"), 252, 672},
          {QStringLiteral("Look at the"), 180, 660},
          {QStringLiteral("trees."), 180, 648}},
         garden,
         "EXT - HURON FOREST/Trees sway./BOB/Look at the trees.|EXT. GARDEN - NIGHT/Birds sing."},
        {"a first page of action alone under a page number",
         {{QStringLiteral("12."), 504, 756},
          {QStringLiteral("FADE IN:"), 108, 720},
          {QStringLiteral("A voice hums."), 108, 696}},
         {heading, {QStringLiteral("John waits."), 108, 676}},
         "FADE IN:/A voice hums.|INT. HOUSE - DAY/John waits."},
        // Wrapped at 33 characters; the second line, drawn narrower, leaves room for "so" and its space
        // with more than half a character to spare, but less than a whole one: the wrap moved "so" down.
        {"a speech line drawn narrower over the rest of its sentence",
         {heading,
          {QStringLiteral("ANNA"), 252, 676},
          {QStringLiteral("Sing me the song you sang when we"), 180, 664},
          {QStringLiteral("were young and all the long day"), 180, 652, -0.4},
          {QStringLiteral("so we sang."), 180, 640},
          {QStringLiteral("She leaves."), 108, 616}},
         garden,
         "INT. HOUSE - DAY/ANNA/Sing me the song you sang when we were young and all the long day so we "
         "sang./"
         "She leaves.|EXT. GARDEN - NIGHT/Birds sing."},
        // An outline's titles a blank line apart and none wrapped, two of one length: no room is left on
        // the line they share, yet the next title is no rest of the heading above it.
        {"an outline's titles read as a script",
         {heading,
          {QStringLiteral("ARRIVAL"), 108, 676},
          {heading.text, 108, 652},
          {QStringLiteral("DEPARTURE"), 108, 628}},
         garden,
         "INT. HOUSE - DAY/ARRIVAL|INT. HOUSE - DAY/DEPARTURE|EXT. GARDEN - NIGHT/Birds sing."},
        // "WAIT" would not have fitted after "GUESTS": the wrap cut the title. Overleaf, titles a blank
        // line apart stay apart, though the room on the line two of them share is as small.
        {"an outline's wrapped title and titles a blank line apart",
         {{QStringLiteral("EXT. THE HARBOUR ROAD WHERE THE GUESTS"), 108, 700},
          {QStringLiteral("WAIT FOR THE FERRY - DAWN"), 108, 688},
          {QStringLiteral("They wait."), 108, 664}},
         {heading,
          {QStringLiteral("ARRIVAL"), 108, 676},
          {heading.text, 108, 652},
          {QStringLiteral("DEPARTURE"), 108, 628}},
         "EXT. THE HARBOUR ROAD WHERE THE GUESTS WAIT FOR THE FERRY - DAWN/They wait.|INT. HOUSE - DAY/|"
         "ARRIVAL/|INT. HOUSE - DAY/|DEPARTURE/",
         {},
         true},
    };
    for (const TwoPages& c : cases) {
        SCOPED_TRACE(c.cause);
        const QString path = root + QStringLiteral("/Two pages.pdf");
        QList<QList<Line>> pages{c.first, c.second};
        if (!c.third.isEmpty())
            pages.append(c.third);
        ASSERT_TRUE(PdfFixture::write(path, pages));
        import(path, "PDF", c.outline);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
        const UndoableListbox& steps = *window->OutlineList;
        EXPECT_EQ((c.outline ? stepsOf(steps) : scriptsOf(steps)).toStdString(), c.scripts);
    }
}

// Every step's paragraphs as the letters of their elements, a step a word: each paragraph has one record.
QString elementsOf(const UndoableListbox& steps)
{
    QStringList read;
    for (int row = 0; row < steps.ListCount(); ++row) {
        QString letters;
        for (const StyleRecord& record : readStyleRecords(steps.Cell(row, 7))) {
            charProps paragraph;
            FlagRow(record.flags).paragraphTo(paragraph);
            letters += ElementTable::letter(storedFormat(paragraph).element);
        }
        read << letters;
    }
    return read.join(u' ');
}

// A speech its writer split into paragraphs at its own indent (a song's lines), on one page or across a
// page break, is a speech to its last paragraph; action back at the left margin is action again.
TEST_F(ImportRunTest, typesEachParagraphOfASpeechAtItsIndentAsDialogue)
{
    using Line = PdfFixture::Line;
    // John's speech shows the width the wrap fills at the speech's indent.
    const QList<Line> scene{{QStringLiteral("INT. HOUSE - DAY"), 108, 700},
                            {QStringLiteral("JOHN"), 252, 676},
                            {QStringLiteral("Sing me the song you sang to me when we were"), 180, 664},
                            {QStringLiteral("young."), 180, 652},
                            {QStringLiteral("ANNA"), 252, 628},
                            {QStringLiteral("Sometimes a girl can feel so alone"), 180, 616},
                            {QStringLiteral("Without a lover to call her own."), 180, 604}};
    const char* const sung = "INT. HOUSE - DAY/JOHN/Sing me the song you sang to me when we were young./ANNA/"
                             "Sometimes a girl can feel so alone/Without a lover to call her own./";
    const struct
    {
        const char* cause;
        QList<QList<Line>> pages;
        const char* scripts;
        const char* elements;
    } cases[] = {
        {"on one page",
         {scene + QList<Line>{{QStringLiteral("She leaves."), 108, 580}}},
         "She leaves.",
         "SCDCDDA"},
        {"across a page break",
         {scene,
          {{QStringLiteral("2."), 504, 756},
           {QStringLiteral("Sometimes it is so bad."), 180, 720},
           {QStringLiteral("She leaves."), 108, 696}}},
         "Sometimes it is so bad./She leaves.",
         "SCDCDDDA"},
    };
    const QString path = root + QStringLiteral("/Song.pdf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        ASSERT_TRUE(PdfFixture::write(path, c.pages));
        import(path, "PDF");
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
        const UndoableListbox& steps = *window->OutlineList;
        EXPECT_EQ(scriptsOf(steps).toStdString(), std::string(sung) + c.scripts);
        EXPECT_EQ(elementsOf(steps).toStdString(), c.elements);
    }
}

// A cue another program printed as action, its speech drawn on after it with no space between, is typed
// as a cue over its speech, as the page's reader sees one, and so is one at the top of a page.
TEST_F(ImportRunTest, typesACueGluedToItsSpeechAsACueOverItsSpeech)
{
    import(QStringLiteral(STORYLOOM_TEST_DATA
                          "/pdf-import/cues-printed-as-action-with-their-speech-glued-on.pdf"),
           "PDF");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(elementsOf(*window->OutlineList).toStdString(), "SACDCDCDAACDCDA");
}

// Each PDF of the guard folder, our own and other programs' layouts of a fault once read wrong, comes
// back as the text beside it holds its paragraphs: one a line, a blank line between steps. One whose name
// opens with "outline-" is imported as an outline, each step's title the first line of its own. A mend of
// the reader adds its case there; none is ever taken out.
TEST_F(ImportRunTest, readsEveryGuardedPdfAsItsParagraphs)
{
    const QDir folder(QStringLiteral(STORYLOOM_TEST_DATA "/pdf-import"));
    const QStringList pdfs = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(pdfs.isEmpty());
    for (const QString& name : pdfs) {
        SCOPED_TRACE(name.toStdString());
        QFile paragraphs(folder.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".txt")));
        ASSERT_TRUE(paragraphs.open(QIODevice::ReadOnly | QIODevice::Text));
        const bool outline = name.startsWith(QLatin1String("outline-"));
        import(folder.filePath(name), "PDF", outline);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
        messages.clear();
        const UndoableListbox& list = *window->OutlineList;
        QStringList steps;
        for (int row = 0; row < list.ListCount(); ++row) {
            QStringList lines{list.Cell(row, outline ? 1 : 6)};
            if (outline && !list.Cell(row, 3).isEmpty())
                lines << list.Cell(row, 3);
            steps << lines.join(QChar(13)).replace(QChar(13), u'\n') + u'\n';
        }
        EXPECT_EQ(steps.join(u'\n').toStdString(), paragraphs.readAll().toStdString());
    }
}

// A script exported with its steps' numbers and titles comes back in those steps, each title its step's
// and out of the script: a titled step, an untitled one, one titled as its heading, one whose title wraps
// and one without script.
TEST_F(ImportRunTest, startsEachStepAtItsPrintedTitle)
{
    const QString longTitle = QStringLiteral("Anna finds the letter her brother hid under the floor of the "
                                             "boathouse before he left for the war");
    const QStringList titles{QStringLiteral("Arrival"), QString(),
                             QStringLiteral("INT. SAN FRANCISCO APARTMENT, DAY"), longTitle,
                             QStringLiteral("The end")};
    const QStringList scripts{QStringLiteral("INT. HOUSE - DAY\rJohn waits."),
                              QStringLiteral("EXT. GARDEN - NIGHT\rBirds sing."),
                              QStringLiteral("INT. SAN FRANCISCO APARTMENT, DAY\rAnna sits."),
                              QStringLiteral("INT. BOATHOUSE - DAY\rAnna reads."), QString()};
    writeSteps(titles, 6, scripts);
    const UndoableListbox& steps = *window->OutlineList;
    import(exportPdf("Script", {"pdf", "titlecontent", "numbering"}, QStringLiteral("Numbered")), "PDF");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    QStringList read;
    for (int row = 0; row < steps.ListCount(); ++row)
        read << steps.Cell(row, 1) + u'/' + steps.Cell(row, 6).replace(QChar(13), u'/');
    EXPECT_EQ(read,
              (QStringList{QStringLiteral("Arrival/INT. HOUSE - DAY/John waits."),
                           QStringLiteral("EXT. GARDEN - NIGHT/EXT. GARDEN - NIGHT/Birds sing."),
                           QStringLiteral("INT. SAN FRANCISCO APARTMENT, DAY/INT. SAN FRANCISCO APARTMENT, "
                                          "DAY/Anna sits."),
                           longTitle + QStringLiteral("/INT. BOATHOUSE - DAY/Anna reads."),
                           QStringLiteral("The end/")}))
        << read.join(u'|').toStdString();
}

// A script exported with its steps' titles and no numbers, each step titled as its heading as an import
// titles it: every title starts its step and its heading stays the step's first paragraph, on one page
// or with the title at a page's foot and the heading overleaf. A heading without its intro is a title too.
TEST_F(ImportRunTest, startsEachStepAtItsUnnumberedTitleOverItsHeading)
{
    UndoableListbox& steps = *window->OutlineList;
    steps.DeleteAllRows();
    QStringList written;
    for (int row = 0; row < 40; ++row) {
        const QString heading = row % 6 == 5 ? QStringLiteral("BACK IN THE HALL %1").arg(row)
                                             : QStringLiteral("INT. ROOM %1 - DAY").arg(row);
        const QStringList script{heading, QStringLiteral("Anna crosses the room and looks out at the rain. ")
                                              .repeated(row % 5 + 1)
                                              .trimmed()};
        steps.AddRow(QString::number(row + 1) + u'.');
        steps.setCell(row, 1, heading);
        steps.setCell(row, 6, script.join(QChar(13)));
        written << heading + u'/' + script.join(u'/');
    }
    import(exportPdf("Script", {"pdf", "titlecontent"}, QStringLiteral("Titled")), "PDF");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    QStringList read;
    for (int row = 0; row < steps.ListCount(); ++row)
        read << steps.Cell(row, 1) + u'/' + steps.Cell(row, 6).replace(QChar(13), u'/');
    EXPECT_EQ(read.join(u'|').toStdString(), written.join(u'|').toStdString());
}

// Untitled steps of one-line paragraphs, each number a blank line from its step's text as every paragraph
// is from the next: the numbers stay out of the script, at a page's foot or top too.
TEST_F(ImportRunTest, leavesOutTheNumbersOfUntitledStepsOfOneLineParagraphs)
{
    UndoableListbox& steps = *window->OutlineList;
    steps.DeleteAllRows();
    const QString action = QStringLiteral("1|0000000000000%1100000.000.00\u00AC").arg(ElementTable::Action);
    QStringList written;
    for (int row = 0; row < 40; ++row) {
        steps.AddRow(QString::number(row + 1) + u'.');
        written << QStringLiteral("Beat %1.").arg(row + 1);
        steps.setCell(row, 6, written.last());
        steps.setCell(row, 7, action);
    }
    import(exportPdf("Script", {"pdf", "titlecontent", "numbering"}, QStringLiteral("Untitled")), "PDF");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(scriptsOf(steps).toStdString(), written.join(u'/').toStdString());
}

// The words of the steps' columns, in step order.
QStringList wordsOf(const UndoableListbox& steps, std::initializer_list<int> columns)
{
    QStringList words;
    for (int row = 0; row < steps.ListCount(); ++row) {
        for (const int column : columns)
            words << steps.Cell(row, column)
                         .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }
    return words;
}

// The program's own PDFs of the sample, outline and script, set in a fixed-pitch and in a proportional
// font, come back word for word: none runs into the next.
TEST_F(ImportRunTest, readsTheWordsOfItsOwnPdfsApart)
{
    struct Kind
    {
        const char* action;
        const char* content;
        int column;
        bool outline;
    };
    const Kind kinds[] = {{"Outline", "titlecontent", 3, true}, {"Script", "content", 6, false}};
    for (const char* font : {"Courier", "Arial"}) {
        for (const Kind& kind : kinds) {
            const QString trace = QLatin1String(kind.action) + u' ' + QLatin1String(font);
            SCOPED_TRACE(trace.toStdString());
            Methods::OpenOutline(
                FolderItem(TestEnvironment::copyOf(QStringLiteral(STORYLOOM_SAMPLE_PROJECT))),
                QStringLiteral("Recent"));
            // An outline's titles come back in capitals, as an import gives them, over their texts.
            const auto wordsRead = [&] {
                QStringList words = kind.outline ? wordsOf(*window->OutlineList, {1, kind.column})
                                                 : wordsOf(*window->OutlineList, {kind.column});
                for (QString& word : words)
                    word = kind.outline ? word.toUpper() : word;
                return words;
            };
            const QStringList original = wordsRead();
            ASSERT_GT(original.size(), 50);
            for (CanvasField* field : {window->stepFields().TitleField, window->scriptPage().ScriptField})
                field->TextFont = QLatin1String(font);
            const QString path = exportPdf(kind.action, {"pdf", kind.content}, trace);
            import(path, "PDF", kind.outline);
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(wordsRead(), original);
        }
    }
}

// A title page's lines are set one under the other, each its own paragraph, and come back so.
TEST_F(ImportRunTest, setsTheLinesOfItsOwnTitlePageApart)
{
    Methods::OpenOutline(FolderItem(TestEnvironment::copyOf(QStringLiteral(STORYLOOM_SAMPLE_PROJECT))),
                         QStringLiteral("Recent"));
    QStringList titlePage = window->titlePagePanel().TPField->Text().split(QChar(13));
    titlePage.removeAll(QString());
    ASSERT_GT(titlePage.size(), 5);
    import(exportPdf("Script", {"pdf", "content", "titlepage"}, QStringLiteral("Title page")), "PDF");
    EXPECT_EQ(window->OutlineList->Cell(0, 6).split(QChar(13)), titlePage);
}

TEST_F(ImportRunTest, buildsANewOutlineFromAnRtfFile)
{
    import(
        file(
            QStringLiteral("Story.rtf"),
            QByteArray(
                R"({\rtf1\ansi{\fonttbl{\f0 Courier;}}\pard 1. THE OPENING\par They meet at the caf\'e9.\par)"
                R"( 2. THE CHASE\par She runs.\par})")),
        "RTF", true, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    UndoableListbox& steps = *window->OutlineList;
    ASSERT_EQ(steps.ListCount(), 2);
    EXPECT_EQ(steps.Cell(0, 1), QStringLiteral("THE OPENING"));
    EXPECT_EQ(steps.Cell(0, 3), QStringLiteral("They meet at the caf\u00E9."));
    EXPECT_EQ(steps.Cell(1, 1), QStringLiteral("THE CHASE"));
    EXPECT_EQ(steps.Cell(1, 3), QStringLiteral("She runs."));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Storyloom - Story[*]"));
}

// A cue of an extension alone gives a character without a name; the project keeps it through a save
// and an opening like any other.
TEST_F(ImportRunTest, keepsANamelessCharacterThroughSaveAndOpen)
{
    import(file(QStringLiteral("Voices.txt"), QByteArray("INT. HOUSE - DAY\n\n(V.O.)\nWho is there?\n\n"
                                                         "JOHN\nMe.\n\n(V.O.)\nAgain.\n")),
           "TXT");
    UndoableListbox& characters = *window->characterPanel().CharacterList;
    ASSERT_EQ(characters.ListCount(), 2);
    EXPECT_EQ(characters.Cell(0, 0), QString());
    EXPECT_EQ(characters.Cell(1, 0), QStringLiteral("John"));
    const QString path = root + QStringLiteral("/Voices.slp");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(ProjectCodec::encode(ProjectSaver(*window).bodySections(), ProjectCodec::Version::running(),
                                   ProjectCodec::password()));
    out.close();
    Methods::OpenOutline(FolderItem(path), QStringLiteral("Menu"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(characters.ListCount(), 2);
    EXPECT_EQ(characters.Cell(0, 0), QString());
    EXPECT_EQ(characters.Cell(1, 0), QStringLiteral("John"));
    EXPECT_EQ(Methods::charDict.Value(characters.Cell(0, 2)), QString());
}

TEST_F(ImportRunTest, namesASpeakerOnceWhateverTheCapitalsOfItsCues)
{
    window->characterPanel().CharacterList->AddRow(
        {QStringLiteral("A Girl'S Voice"), QStringLiteral("A Girl'S Voice"), QStringLiteral("GGGGGGGGGG")});
    Methods::charDict.setValue(QStringLiteral("GGGGGGGGGG"), QStringLiteral("A Girl'S Voice"));
    import(
        file(QStringLiteral("Voices.txt"), QByteArray("INT. HOUSE - DAY\n\nA GIRL'S VOICE\nWho is there?\n\n"
                                                      "A GIRL'S VOICE (V.O.)\nAgain.\n\n"
                                                      "WILL'S DATE\nMe.\n")),
        "TXT");
    UndoableListbox& characters = *window->characterPanel().CharacterList;
    ASSERT_EQ(characters.ListCount(), 2);
    EXPECT_EQ(characters.Cell(0, 0), QStringLiteral("A Girl's Voice"));
    EXPECT_EQ(characters.Cell(1, 0), QStringLiteral("Will's Date"));
}

TEST_F(ImportRunTest, namesTheProjectAfterTheFile)
{
    import(file(QStringLiteral("Pilot"), QByteArray("Some lines.\rMore lines.")), "TXT", true, false);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Storyloom - Imported File[*]"));
    EXPECT_EQ(window->TabsPanel->currentIndex(), 0);
    EXPECT_EQ(window->OutlineList->Cell(0, 3), QStringLiteral("Some lines.\rMore lines."));
}

// An FDX or HTML reader refuses U+FFFE and U+FFFF: an import leaves them out, so the project exports.
TEST_F(ImportRunTest, leavesOutCharactersThatXmlCannotHold)
{
    import(file(QStringLiteral("Pilot"), QByteArray("Some\xEF\xBF\xBF lines\xEF\xBF\xBE.")), "TXT", true,
           false);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window->OutlineList->Cell(0, 3), QStringLiteral("Some lines."));
}

TEST_F(ImportRunTest, readsATextFileInItsEncoding)
{
    struct EncodingCase
    {
        QByteArray bytes;
        const char* encoding;
        QString text;
    };
    const EncodingCase cases[] = {
        {QByteArray("caf\x8E"), "Mac Roman", QStringLiteral("caf\u00E9")},
        {QByteArray("caf\xE9 \x96 ok"), "Windows Latin1", QStringLiteral("caf\u00E9 \u2013 ok")},
        {QByteArray("\xEF\xBB\xBF"
                    "caf\xC3\xA9"),
         "UTF-8", QStringLiteral("caf\u00E9")},
        {QByteArray("caf\xE9"), "ASCII", QStringLiteral("caf\uFFFD")},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.encoding);
        EXPECT_EQ(ImportModule::decodePlainText(c.bytes, QLatin1String(c.encoding)), c.text);
    }
    EXPECT_EQ(ImportModule::decodePlainText(QByteArray("\xEF\xBB\xBF"), QStringLiteral("Mac Roman")).size(),
              3)
        << "only UTF-8 drops the byte-order mark";
}

} // namespace

// An outline exported as a PDF comes back with each step's text a paragraph however its lines wrapped,
// and a step at each title the layout sets: a paragraph of its own at the left margin, a blank line from
// the text above and below it, in capitals or not, numbered or not. A cue over its speech of a number alone
// is the text's: neither capitals nor a leading digit alone make a title. A title page ends its lines
// before the first title, which opens the page after it.
TEST_F(ImportRunTest, readsTheParagraphsOfItsOwnOutlinePdfWhole)
{
    const QStringList titles{QStringLiteral("ARRIVAL"), QStringLiteral("The ferry")};
    const QString speech = QStringLiteral("ANN\r12,500.\rShe counts the notes twice.");
    const QString ferry = QStringLiteral("Anna waits on the pier all afternoon and into the evening, long "
                                         "after the last bus has gone, for her "
                                         "brother's boat to come back from the ferry.");
    // Where the titles are set bold, a shot in capitals a blank line from the text around it is the text's.
    const QString shot = QStringLiteral("\r\rA RIVER.\r\rShe wades in.");
    const struct
    {
        const char* layout;
        std::initializer_list<const char*> options;
        bool titlePage;
        bool boldTitles;
    } layouts[] = {{"unnumbered", {"pdf", "titlecontent"}, false, false},
                   {"numbered", {"pdf", "titlecontent", "numbering"}, false, false},
                   {"after a title page", {"pdf", "titlecontent", "titlepage"}, true, false},
                   {"bold titles after a title page", {"pdf", "titlecontent", "titlepage"}, true, true},
                   {"bold numbered titles", {"pdf", "titlecontent", "numbering"}, false, true}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.layout);
        // The sample's title page, where it is printed, comes in as a step of its own named by its first
        // line.
        Methods::OpenOutline(FolderItem(TestEnvironment::copyOf(QStringLiteral(STORYLOOM_SAMPLE_PROJECT))),
                             QStringLiteral("Recent"));
        QStringList titlePage = window->titlePagePanel().TPField->Text().split(QChar(13));
        titlePage.removeAll(QString());
        ASSERT_FALSE(titlePage.isEmpty());
        const QString titlePageStep = titlePage.constFirst() + u'/' + titlePage.join(u'/') + u'|';
        const QString text = layout.boldTitles ? speech + shot : speech;
        writeSteps(titles, 3, {text, ferry});
        // An imported step's title is set bold, as a script's scenes come in.
        for (int row = 0; layout.boldTitles && row < titles.size(); ++row)
            window->OutlineList->setCell(row, 2, ImportParser::titleStyle);
        window->stepFields().TitleField->TextFont = QStringLiteral("Courier");
        import(exportPdf("Outline", layout.options, QStringLiteral("Outline")), "PDF", true);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
        QString read = (layout.titlePage ? titlePageStep : QString()) + QStringLiteral("ARRIVAL/") + text +
                       QStringLiteral("|THE FERRY/") + ferry;
        read.replace(QStringLiteral("\r\r"), QStringLiteral("\r")).replace(QChar(13), u'/');
        EXPECT_EQ(stepsOf(*window->OutlineList).toStdString(), read.toStdString());
    }
}
