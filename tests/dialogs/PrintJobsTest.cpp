/*
 * Runs print and preview jobs from the print wizard over a real main window. The printer dialog is
 * replaced by a hook that hands out a PDF printer, so a test can read the printed page back as
 * text, next to what the job gathered in wizard.job->gathered. The usual path is to put a step
 * into the main window, open a wizard for a kind, set its options, then print or preview. Other
 * tests follow jobs that are cancelled or fail, and check that the window is freed and the stored
 * print options stay as they were.
 */
#include "OutputWizardFixture.h"
#include "SpotlightSteps.h"

#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "dialogs/spotlight/SpotlightPage.h"
#include "editor/CanvasField.h"
#include "output/PreviewWindow.h"
#include "platform/RuntimeException.h"
#include "project/MethodsSections.h"
#include "support/PdfText.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace SpotlightScript;

namespace {

// Print jobs started from the print wizard over the main window, printed into a PDF file read back as a
// reader reads it.
class PrintJobs : public OutputWizards
{
protected:
    void SetUp() override
    {
        OutputWizards::SetUp();
        // Stands in for the printer dialog. It reads cancel when it is called, so a test can set
        // the flag after SetUp(); a null page means the user cancelled, and dialogs counts the
        // calls either way.
        desktop().printerPage = [this]() -> std::unique_ptr<PrintPage> {
            ++dialogs;
            if (cancel)
                return nullptr;
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdfPath());
            printer->setPageSize(QPageSize(QPageSize::Letter));
            return std::make_unique<PrinterPage>(std::move(printer));
        };
        // Records a box as title and explanation with a bar between them, and closes it at once so
        // that a job does not wait for an answer.
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            boxes << box.TitleText->text() + u'|' + box.ExplanationText->text();
            box.ButtonPressed = 0;
            box.hide();
        });
        // A Letter page with inch margins.
        CanvasField& script = *window->scriptPage().ScriptField;
        script.PageWidth = 612;
        script.PageHeight = 792;
        // 72 points are one inch.
        script.LeftMargin = script.RightMargin = script.TopMargin = script.BottomMargin = 72;
        for (const char* name : {"Ann", "Bob"})
            window->characterPanel().CharacterList->AddRow(
                {QLatin1String(name), QString(), QLatin1String(name)});
        window->STList->AddRow({QStringLiteral("0"), QStringLiteral("Fix the ending")});
    }

    void TearDown() override
    {
        // A test that stops early can leave its preview open, so it is released here before the
        // main window goes.
        if (PreviewWindow::exists())
            ImplicitInstance<PreviewWindow>::release();
        // Both are static and would otherwise carry over into the next test's task header.
        Methods::ProjectTitle.clear();
        Methods::CreationDate.clear();
        OutputWizards::TearDown();
    }

    // One path for the whole test, so a later job prints over the file of an earlier one. It lies
    // in a temporary folder that goes with the fixture.
    QString pdfPath() const { return folder.filePath(QStringLiteral("printed.pdf")); }
    static PrefContainer& prefs() { return App::instance().prefs(); }

    // Opens the wizard and chooses the kind. The loops below end the wizard and let its events run
    // before they come here again.
    PrintWindow& wizardFor(const QString& kind)
    {
        PrintWindow& wizard = openPrint();
        wizard.chooseKind(kind);
        return wizard;
    }

    // The main window's only step: a title, its content and its script.
    void oneStep(const QList<Paragraph>& script)
    {
        // The step has to be in the list before its cells are filled. Column 3 holds the content,
        // which the Outline kind prints, and column 8 the notes, which the Notes kind prints.
        const SpotlightRow row = step(QStringLiteral("Opening"), script);
        setSpotlightSteps(*window, {row});
        window->OutlineList->setCell(0, 3, QStringLiteral("The hero wakes."));
        window->OutlineList->setCell(0, 8, QStringLiteral("Remember the rain."));
    }

    // Chooses the character, and the one spoken to unless empty; each choice collects the lines.
    SpotlightPage& spotlightOf(PrintWindow& wizard, const QString& character, const QString& listener)
    {
        // The collecting is deferred, so each choice is followed by a wait, and the listener is
        // looked up only after the character's lines are in. A name that is not in the menu gives
        // index -1, which clears the choice.
        SpotlightPage& page = *wizard.spotlight;
        page.CharacterMenu->setCurrentIndex(page.CharacterMenu->findText(character));
        waitForDeferredAction();
        if (!listener.isEmpty()) {
            page.TalkingToMenu->setCurrentIndex(page.TalkingToMenu->findText(listener));
            waitForDeferredAction();
        }
        return page;
    }

    // Every page's text, for a report whose title page goes first.
    QString printedText() const
    {
        const PdfText pdf(pdfPath());
        QString text;
        // Pages count from 1.
        for (int page = 1; page <= pdf.pageCount(); ++page)
            text += pdf.pageText(page);
        return text;
    }

    QTemporaryDir folder;
    int dialogs = 0;
    bool cancel = false;
};

// A script as a project stores it: each paragraph's element on the break before it (position 1 for the
// first), the margins the element's own ("0.00").
SpotlightRow screenplay(const QList<Paragraph>& paragraphs)
{
    SpotlightRow row{QStringLiteral("Opening"), {}, {}};
    for (const Paragraph& paragraph : paragraphs) {
        // The script's length so far is the 1-based position of the return that ends the previous
        // paragraph. For an empty heading, a 16-character heading, "Rain." and a last heading the
        // positions are 1, 1, 18 and 24; the first two agree because the empty paragraph's own
        // return stands at 1.
        const int position = row.script.isEmpty() ? 1 : int(row.script.size());
        row.style += QString::number(position) + QStringLiteral("|0000000000000") +
                     QString::number(paragraph.element) + QStringLiteral("100000.000.00\u00AC");
        row.script += paragraph.text + QChar(13);
    }
    // Paragraphs are separated by returns, not ended by them, so the last one goes.
    row.script.chop(1);
    return row;
}

struct KindCase
{
    const char* kind;
    const char* printedText;
    // The spotlight's character, chosen in the wizard.
    const char* character = nullptr;
};

// Prints and then previews from the same wizard for each kind, so a job must leave the wizard fit
// for the next. The text looked for belongs to that kind, and no message box may come up in any
// round.
TEST_F(PrintJobs, everyKindPrintsAndPreviewsThroughTheWizard)
{
    oneStep({{Heading, "INT. HOUSE - DAY"}, {Cue, "ANN"}, {Speech, "Wake up."}});
    const KindCase cases[] = {
        {"Outline", "The hero wakes."},
        {"Script", "Wake up."},
        {"Notes", "Remember the rain."},
        {"Profile", "Character Profile"},
        {"Arc", "Character Arc"},
        {"Tasks", "Fix the ending"},
        {"Spotlight", "Dialogue Spotlight: Ann", "Ann"},
    };
    // The non-US page: every kind's preview takes the script's page.
    const FlagGuard a4Width(window->scriptPage().ScriptField->PageWidth, 595);
    // Both sizes differ from the Letter page set in SetUp(), so the size check on the job cannot
    // pass on the fixture's own values.
    const FlagGuard a4Height(window->scriptPage().ScriptField->PageHeight, 842);
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        PrintWindow& wizard = wizardFor(QLatin1String(c.kind));
        // Ticks the characters whatever the kind, so that the character reports have someone to
        // print.
        for (int row = 0; row < wizard.CharacterListbox->ListCount(); ++row)
            wizard.CharacterListbox->setCellCheck(row, 0, true);
        if (c.character)
            spotlightOf(wizard, QLatin1String(c.character), QString());
        wizard.print();
        EXPECT_TRUE(printedText().contains(QLatin1String(c.printedText))) << printedText().toStdString();

        wizard.printPreview();
        ASSERT_TRUE(PreviewWindow::exists());
        EXPECT_TRUE(PreviewWindow::instance().isVisible());
        EXPECT_GE(PreviewWindow::instance().pageCount, 1);
        EXPECT_EQ(QSize(wizard.job->pageWidth, wizard.job->pageHeight), QSize(595, 842));
        EXPECT_FALSE(Methods::ProcessingData);
        // Released in each round, so that exists() in the next one can only be true for that
        // round's own preview.
        ImplicitInstance<PreviewWindow>::release();
        wizard.endWindow();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
}

TEST_F(PrintJobs, aCancelledDialogStoresNothing)
{
    oneStep({{Action, "Rain."}});
    prefs().PutString(QStringLiteral("PrintOutline"), QStringLiteral("100110000100010000"));
    PrintWindow& wizard = wizardFor(QStringLiteral("Script"));
    // An option is changed before the job, so that storing it by mistake could show in the
    // preference.
    wizard.printDictionary.setValue(QStringLiteral("scenenumbering"), true);
    cancel = true;
    wizard.print();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(prefs().GetString(QStringLiteral("PrintOutline")), QStringLiteral("100110000100010000"));
    EXPECT_FALSE(Methods::ProcessingData);
    EXPECT_FALSE(QFile::exists(pdfPath()));
}

TEST_F(PrintJobs, aFailingGathererFreesTheWindowAndStoresNothing)
{
    // A step whose style names a record past the end of its script.
    setSpotlightSteps(*window, {SpotlightRow{QStringLiteral("Broken"), QStringLiteral("Hi"),
                                             SpotlightScript::record(40, Action)}});
    prefs().PutString(QStringLiteral("PrintOutline"), QStringLiteral("100110000100010000"));
    PrintWindow& wizard = wizardFor(QStringLiteral("Script"));
    wizard.printDictionary.setValue(QStringLiteral("content"), true);
    // Caught by hand because the message is checked as well. Its end names the methods the failure
    // passed through, innermost first; what comes before that is left open.
    try {
        wizard.print();
        FAIL() << "the failure was swallowed";
    } catch (const RuntimeException& failure) {
        const QString trail = QStringLiteral("\rPrint Failed: PrintModule.printOutline\rPrintWindow.print");
        EXPECT_TRUE(failure.Message.endsWith(trail)) << failure.Message.toStdString();
    }
    // The failure still clears the busy flag and takes the graphics off the job, so the wizard is
    // not left in the middle of a print.
    EXPECT_FALSE(Methods::ProcessingData);
    EXPECT_EQ(wizard.job->g, nullptr);
    EXPECT_EQ(prefs().GetString(QStringLiteral("PrintOutline")), QStringLiteral("100110000100010000"));
}

TEST_F(PrintJobs, aPageNoPictureCanHoldAtAnyDepthStopsThePreview)
{
    oneStep({{Action, "Rain."}});
    prefs().PutString(QStringLiteral("PrintOutline"), QStringLiteral("100110000100010000"));
    PrintWindow& wizard = wizardFor(QStringLiteral("Outline"));
    wizard.printDictionary.setValue(QStringLiteral("footer"), true);
    // Wider than a picture's row can be at 32 bits and at 16.
    CanvasField& script = *window->scriptPage().ScriptField;
    // A row of 200,000,000 pixels takes 6.4 billion bits at 32 bits a pixel and 3.2 billion at 16,
    // both past 2,147,483,647, the largest signed 32-bit number.
    const FlagGuard wide(script.PageWidth, 200'000'000);
    wizard.printPreview();
    // This failure ends in one message box and not in an exception, and the options are not stored
    // although the job was started.
    EXPECT_EQ(boxes,
              QStringList{QStringLiteral("Error: Cannot Create Preview.|Please contact Storyloom Support.")});
    EXPECT_FALSE(PreviewWindow::exists());
    EXPECT_EQ(wizard.job->g, nullptr);
    EXPECT_FALSE(Methods::ProcessingData);
    EXPECT_EQ(prefs().GetString(QStringLiteral("PrintOutline")), QStringLiteral("100110000100010000"));
}

TEST_F(PrintJobs, aScriptJobStoresItsOptionsForTheOutlineKinds)
{
    oneStep({{Heading, "INT. HOUSE - DAY"}});
    PrintWindow& wizard = wizardFor(QStringLiteral("Script"));
    // A reference, so the changes below go straight into the wizard's own options.
    Dictionary<QVariant>& options = wizard.printDictionary;
    // Emptying the dictionary would drop the colour too, so it is kept aside and put back.
    const QVariant colour = options.Value(QStringLiteral("color"));
    options = {};
    options.setValue(QStringLiteral("color"), colour);
    for (const char* key : {"titlecontent", "header", "default", "scenenumbering"})
        options.setValue(QLatin1String(key), true);
    wizard.printPreview();
    // Read while the preview is still open, which shows that storing does not wait for it to
    // close.
    EXPECT_EQ(prefs().GetString(QStringLiteral("PrintOutline")), QStringLiteral("100010000000010001"))
        << "stored as the preview opens";
    ImplicitInstance<PreviewWindow>::release();

    wizard.chooseKind(QStringLiteral("Notes"));
    // Choosing Notes brings back the four options set for the script job, along with the colour.
    // The keys are sorted because their order does not matter here.
    QStringList keys = wizard.printDictionary.Keys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"color", "default", "header", "scenenumbering", "titlecontent"}));
}

// The page layout dialog's new margins reach an open graph preview, which draws its graph again.
TEST_F(PrintJobs, aChangedPageRedrawsTheGraphPreview)
{
    PrintWindow& wizard = wizardFor(QStringLiteral("ZeruDezeri"));
    wizard.printPreview();
    ASSERT_TRUE(PreviewWindow::exists());
    // Holding the old picture keeps it alive, so the new one cannot get the same address and the
    // comparison below is reliable.
    const std::shared_ptr<Picture> before = wizard.job->previewPic;
    // Two inches, where SetUp() gave one. The job takes the new margin only when updateSettings()
    // is called.
    window->scriptPage().ScriptField->LeftMargin = 144;
    PrintModule::updateSettings(*wizard.job, true);
    EXPECT_EQ(wizard.job->leftMargin, 144);
    EXPECT_NE(wizard.job->previewPic, before);
}

struct TaskHeaderCase
{
    QString title;
    QString created;
    QString header;
};

// An empty title and one of spaces alone both give "Untitled Project", while a title with text
// keeps its outer spaces. The creation date goes into the header when there is one, and the
// current date when it is empty.
TEST_F(PrintJobs, theTaskHeaderNamesTheProjectAndItsDate)
{
    Methods::CurrentDate = QStringLiteral("12/18/26");
    const TaskHeaderCase cases[] = {
        {QString(), QStringLiteral("1/2/25"), QStringLiteral("Untitled Project - DiravAdaro 1/2/25")},
        {QStringLiteral("   "), QString(), QStringLiteral("Untitled Project - DiravAdaro 12/18/26")},
        {QStringLiteral("  Rain  "), QStringLiteral("1/2/25"),
         QStringLiteral("  Rain   - DiravAdaro 1/2/25")},
    };
    for (const TaskHeaderCase& c : cases) {
        SCOPED_TRACE(c.header.toStdString());
        Methods::ProjectTitle = c.title;
        Methods::CreationDate = c.created;
        PrintWindow& wizard = wizardFor(QStringLiteral("Tasks"));
        wizard.print();
        // The gathered header is compared exactly, spaces included; the printed one can only be
        // compared with its spaces reduced.
        EXPECT_EQ(wizard.job->gathered.headerText, c.header);
        // A reader's text runs the printed spaces together.
        QStringList lines = PdfText(pdfPath()).pageLines(1);
        lines.replaceInStrings(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        EXPECT_TRUE(lines.contains(c.header.simplified())) << lines.join(u'\n').toStdString();
        wizard.endWindow();
        QCoreApplication::processEvents();
    }
}

struct SpotlightCase
{
    // Empty means that no listener is chosen.
    QString listener;
    QString header;
    QStringList paragraphs;
};

// Ann speaks to Bob, then over the scene, and Bob answers each time.
class PrintSpotlight : public PrintJobs
{
protected:
    void SetUp() override
    {
        PrintJobs::SetUp();
        oneStep({{Cue, "ANN"},
                 {Speech, "Wake up."},
                 {Cue, "BOB"},
                 {Speech, "No."},
                 {Cue, "ANN (V.O.)"},
                 {Speech, "Far away."},
                 {Cue, "BOB"},
                 {Speech, "Fine."}});
        // A known value under the outline kinds' key, so a test can see that a spotlight job
        // leaves it alone.
        prefs().PutString(QStringLiteral("PrintOutline"), QStringLiteral("100110000100010000"));
    }
};

// Without a listener both of Ann's speeches are gathered, the voice-over marked VO and without
// quotes. With Bob as listener her voice-over is left out, as it is not spoken to him. The text
// ends in two returns, so splitting it gives two empty strings at the end.
TEST_F(PrintSpotlight, eachLineIsAParagraphUnderTheHeader)
{
    const SpotlightCase cases[] = {
        {QString(),
         QStringLiteral("Dialogue Spotlight: Ann"),
         {"Step 1: Opening", "", "\"Wake up.\"", "", "VO: Far away.", "", ""}},
        {QStringLiteral("Bob"),
         QStringLiteral("Dialogue Spotlight: Ann Talking To Bob"),
         {"Step 1: Opening", "", "\"Wake up.\"", "", ""}},
    };
    for (const SpotlightCase& c : cases) {
        SCOPED_TRACE(c.header.toStdString());
        PrintWindow& wizard = wizardFor(QStringLiteral("Spotlight"));
        spotlightOf(wizard, QStringLiteral("Ann"), c.listener);
        wizard.print();
        EXPECT_EQ(wizard.job->gathered.headerText, c.header);
        EXPECT_EQ(wizard.job->gathered.text.split(QChar(13)), c.paragraphs);
        EXPECT_EQ(PdfText(pdfPath()).pageLines(1).value(0), c.header);
        // A spotlight job stores no options, neither under its own name nor under the outline key.
        EXPECT_EQ(prefs().GetString(QStringLiteral("PrintSpotlight")), QString());
        EXPECT_EQ(prefs().GetString(QStringLiteral("PrintOutline")), QStringLiteral("100110000100010000"));
        wizard.endWindow();
        QCoreApplication::processEvents();
    }
}

TEST_F(PrintSpotlight, voiceOverPrintsInItsColourAndStepsKeepNoBand)
{
    PrintWindow& wizard = wizardFor(QStringLiteral("Spotlight"));
    spotlightOf(wizard, QStringLiteral("Ann"), QString());
    wizard.print();
    // The gathered properties are looked up by positions that count from 1, while indexOf() counts
    // from 0, hence the added 1.
    const int voiceOver = int(wizard.job->gathered.text.indexOf(QLatin1String("VO:"))) + 1;
    const int quote = int(wizard.job->gathered.text.indexOf(QLatin1Char('"'))) + 1;
    EXPECT_EQ(wizard.job->gathered.props.at(voiceOver).textcolor, QColor(62, 6, 206));
    EXPECT_FALSE(wizard.job->gathered.props.at(voiceOver).bold);
    EXPECT_EQ(wizard.job->gathered.props.at(quote).textcolor, QColor(0, 0, 0));
    EXPECT_TRUE(wizard.job->gathered.props.at(1).bold);
    EXPECT_EQ(wizard.job->gathered.stepColorDict, (QMap<int, QColor>{{1, QColor(255, 255, 255)}}));
    // The title has 15 characters and two returns follow it, so the step's end position is 17.
    EXPECT_EQ(wizard.job->gathered.stepEndPos, QList<int>{int(QStringLiteral("Step 1: Opening").size()) + 2});
    EXPECT_TRUE(PdfText(pdfPath()).pageLines(1).contains(QStringLiteral("VO: Far away.")));
}

// The script view numbers a script that opens with a return from its empty first line: 1 there, 2 for
// the heading after it, then on.
TEST_F(PrintJobs, printedSceneNumbersAreTheScriptViewsOwn)
{
    const SpotlightRow row = screenplay(
        {{Heading, ""}, {Heading, "INT. HOUSE - DAY"}, {Action, "Rain."}, {Heading, "EXT. YARD - NIGHT"}});
    setSpotlightSteps(*window, {row});
    // The screenplay's element margins, as a new project has them.
    Methods::restoreElements();
    // The field gets the restored element margins before the text is loaded into it.
    window->setElementDictionary(window->scriptPage().ScriptField);
    CanvasField& view = *window->scriptPage().ScriptField;
    view.sceneNumberLeft = true;
    view.setTextAndStyle(row.script, row.style);
    // The last heading starts at position 25, so yard - 1 is 24, the return before it, where its
    // style record stands too. The view must give 3 there, or the printed numbers would have
    // nothing sound to be compared with.
    const int yard = int(row.script.indexOf(QLatin1String("EXT."))) + 1;
    ASSERT_EQ(view.renderer().getSceneNumber(yard - 1), 3);

    PrintWindow& wizard = wizardFor(QStringLiteral("Script"));
    Dictionary<QVariant>& options = wizard.printDictionary;
    // Leaves out options that could put other text or numbers on the first page, because the
    // digits are collected from that page.
    for (const char* key : {"titlecontent", "titlepage", "header", "numbering"})
        options.Remove(QLatin1String(key));
    options.setValue(QStringLiteral("content"), true);
    options.setValue(QStringLiteral("scenenumbering"), true);
    wizard.print();
    // The return at the start has to survive the gathering, since the empty first line takes
    // number 1.
    ASSERT_TRUE(wizard.job->gathered.text.startsWith(QChar(13)));
    // The numbers stand in the left margin, before the text.
    const QList<PdfText::Word> words = PdfText(pdfPath()).words(1);
    // Starts at the right edge of the Letter page and is then set to where the action line begins.
    double textLeft = 612;
    for (const PdfText::Word& word : words)
        if (word.text == QLatin1String("Rain."))
            textLeft = word.box.left();
    QStringList numbers;
    for (const PdfText::Word& word : words) {
        bool digits = false;
        // toInt() sets digits only when the whole word is a number, so words such as "INT." drop
        // out. A number also has to end left of the action text and start inside the page.
        word.text.toInt(&digits);
        if (digits && word.box.right() < textLeft && word.box.left() > 0)
            numbers << word.text;
    }
    EXPECT_EQ(numbers, (QStringList{"1", "2", "3"}));
    view.sceneNumberLeft = false;
}

} // namespace
