#include "output/PlainTextReport.h"

#include "HtmlExportFixture.h"
#include "app/Methods.h"
#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "app/ProfileRecord.h"
#include "editor/EditorLayer.h"
#include "platform/Listbox.h"

#include <QLabel>

#include <limits>

namespace {

constexpr auto perLine = PlainTextReport::Progress::perLine;

class PlainText : public HtmlExport
{
protected:
    void SetUp() override
    {
        HtmlExport::SetUp();
        Methods::ProjectTitle = QStringLiteral("T");
        Methods::Author = QStringLiteral("A");
        Methods::CurrentDate = QStringLiteral("3/14/12");
        Methods::CreationDate.clear();
        Methods::Copyright = QStringLiteral("(c) A");
        window->script.elementDict.setValue(QStringLiteral("GeneralLM"), QStringLiteral("1.00"));
    }
};

TEST_F(PlainText, TheHeaderLineFillsItsTags)
{
    struct Case
    {
        const char* kind;
        const char* title;
        QString stored;
        bool layout;
        QString line;
    };
    const QString scriptLine = QStringLiteral("T Script by A \u00A9 3/14/12");
    const Case cases[] = {
        {"Outline", "T", "<Page>.A<Page>B<Page X of Y>C", false, "ABC"},
        {"Outline", "T", "<Title>/<Author>/<Current Date>/<Creation Date>/<Copyright>", false,
         "T/A/3/14/12//(c) A"},
        {"Notes", "  ", "<Title>", false, "Untitled Project"},
        {"Notes", " T ", "<Title>", false, " T "},
        {"Outline", "T", "<Page>.", true, ""},
        {"Script", "T", "<Page>.", false, scriptLine},
        {"Script", "T", "<Page>.", true, QString(9, u' ') + scriptLine},
        {"Script", "T", scriptLine, true, scriptLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        choose(c.kind, {});
        Methods::ProjectTitle = QLatin1String(c.title);
        EXPECT_EQ(PlainTextReport::headerLine(job, c.stored, c.layout), c.line);
    }
}

TEST_F(PlainText, OneLineAParagraphWithoutTheLayout)
{
    choose("Script", {});
    gather({{QStringLiteral("int. room"), 1},
            {QStringLiteral("Walks."), 2},
            {QString()},
            {QStringLiteral("sam"), 3}});
    EXPECT_EQ(PlainTextReport::reportLines(job, false, true, perLine),
              QStringLiteral("INT. ROOM\nWalks.\n\nSAM"));
    EXPECT_EQ(PlainTextReport::reportLines(job, false, false, perLine),
              QStringLiteral("int. room\nWalks.\n\nsam"));
}

// A single-spaced A, a double-spaced B of three lines with one line before it, a single-spaced C.
TEST_F(PlainText, SpaceBeforeAndDoubleSpacingBecomeEmptyLines)
{
    choose("Script", {});
    gather({{QStringLiteral("A"), 2}, {QStringLiteral("b1b2b3"), 2, 0, 1, 2}, {QStringLiteral("C"), 2}});
    for (const int brk : {1, 2, 9})
        style(brk, brk, [](charProps& r) { r.setLM(QStringLiteral("0.01")); });
    job.nLines = {0, 1, 3, 5, 7, 10, 11};
    job.lines = 5;
    EXPECT_EQ(PlainTextReport::reportLines(job, true, false, perLine),
              QStringLiteral("A\n\n\nb1\n\nb2\n\nb3\nC"));
}

// The values the writers set the bar to, the end's return to 0 left out.
QList<int> progressValues(const RecordingStatusBar& bar)
{
    QList<int> values;
    for (const QString& call : bar.calls)
        if (call.startsWith(QLatin1String("setValue ")))
            values << call.mid(9).toInt();
    if (!values.isEmpty() && values.back() == 0)
        values.removeLast();
    return values;
}

// One character, Anna, with a profile and an answer to the first arc question in the one step, whose
// outline text is "Door opens.".
class PlainTextWriters : public PlainText
{
protected:
    void SetUp() override
    {
        PlainText::SetUp();
        // The finished export's message box ends an auto-completion, as the editor layer installs it.
        EditorLayer::install();
        QStringList texts{QStringLiteral("Anna")};
        texts.resize(ProfileRecord::textFieldCount);
        const QString profile =
            (texts + QStringList{QString(), QString()}).join(ProfileRecord::fieldSeparator());
        window->characters->AddRow(
            QStringList{QStringLiteral("Anna"), profile, QStringLiteral("AAAAAAAAAA")});
        Methods::charDict.setValue(QStringLiteral("AAAAAAAAAA"), QStringLiteral("Anna"));
        job.exportCharacterTicks = {true};
        const QString answerEnd = QStringLiteral("^") + QChar(0) + u'^';
        Listbox& steps = *window->outline;
        steps.AddRow(QStringLiteral("1."));
        steps.setCell(0, 1, QStringLiteral("Arrival"));
        steps.setCell(0, 3, QStringLiteral("Door opens."));
        steps.setCell(0, 10,
                      QStringList{"Anna", "She wants out", "", "", "", "AAAAAAAAAA", ""}.join(answerEnd));
        job.exportSteps = {true};
        App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            told << box.TitleText->text();
            box.ButtonPressed = 0;
            box.hide();
        });
    }

    void TearDown() override
    {
        MsgWindow::setModalRunner({});
        PlainText::TearDown();
    }

    QStringList told;
    // The export wizard's job: Anna and the one step ticked.
};

// The profile and arc gatherers advance the bar once per character and per step; the outline's gatherer
// by the text it takes, and its writer by each line's length again before it fills the bar.
TEST_F(PlainTextWriters, TheProfileAndArcWritersLeaveTheProgressToTheirGatherers)
{
    struct Case
    {
        const char* kind;
        void (*writer)(ExportJob&);
        QList<int> progress;
    };
    const Case cases[] = {
        {"Profile", ExportModule::exportProfileTXT, {1}},
        {"Arc", ExportModule::exportArcTXT, {1}},
        {"Outline", ExportModule::exportOutlineTXT, {11, 22, std::numeric_limits<int>::max()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        choose(c.kind, {"text", "basic", "content"});
        job.ExportFile = FolderItem(folder + u'/' + QLatin1String(c.kind) + QStringLiteral(".txt"));
        window->bar.calls.clear();
        told.clear();
        c.writer(job);
        EXPECT_EQ(told, QStringList{QStringLiteral("File Export Successful.")});
        EXPECT_EQ(progressValues(window->bar), c.progress);
    }
}

} // namespace
