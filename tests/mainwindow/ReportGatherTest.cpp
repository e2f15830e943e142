/*
 * Runs the task and profile reports of PrintModule and ExportModule over the same lists and
 * compares the text, character formats, bookmarks and progress bar they leave behind. Tests fill
 * the main window's lists through addTask and addCharacter, set the options on a job, call its
 * builder and then read the job's gathered text. The two jobs are file-wide objects that outlive
 * each test, so SetUp empties their results and tick lists. The last two tests go further, one to
 * a finished RTF document and one to a printed PDF.
 */
#include "ShellFixture.h"

#include "app/MethodsOutlineState.h"
#include "app/ProfileRecord.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"
#include "output/PrintPage.h"
#include "output/RTFModule.h"
#include "platform/RuntimeException.h"
#include "support/PdfText.h"
#include "support/ScriptedOutputDesktop.h"
#include "support/StoredFormat.h"
#include "undo/UndoableListbox.h"

#include <QPrinter>
#include <QRegularExpression>

namespace {

const QChar CR(13);
const QChar TAB(9);

// An option is switched on by having its key stored as true; one that is not wanted is left out
// rather than stored as false. The colour is present in every dictionary made here.
Dictionary<QVariant> options(const QStringList& keys)
{
    Dictionary<QVariant> dictionary;
    dictionary.setValue(QStringLiteral("color"), QColor(200, 0, 0));
    for (const QString& key : keys)
        dictionary.setValue(key, true);
    return dictionary;
}

// The gathered text with its paragraphs joined by "/" (empty ones dropped).
QString paragraphs(const GatheredText& gathered)
{
    return gathered.text.split(CR, Qt::SkipEmptyParts).join(u'/');
}

// A style string of one record at position 1 with alignment and line spacing.
QString paragraphStyle(int alignment, int lineSpacing)
{
    // The parts are joined without separators, so both arguments must be single digits or
    // everything after them shifts. For example, (2, 1) gives "1|00000000000020100010.000.00" and
    // the end mark.
    return QStringLiteral("1|000000000000") + QString::number(alignment) + QStringLiteral("01000") +
           QString::number(lineSpacing) + QStringLiteral("0.000.00\u00AC");
}

// The print copy's run, as the print wizard would make it.
const std::shared_ptr<PrintRun> printRun = std::make_shared<PrintRun>();
// The export copy's job, as the export wizard would make it.
ExportJob exportRun;

// The two copies of the reports, each on its own job state.
struct Copy
{
    const char* name;
    // References, so that clearing or filling a Copy changes the job itself. The list from
    // copies() can therefore be rebuilt at each use without losing state.
    GatheredText& gathered;
    QList<bool>& taskTicks;
    QList<bool>& characterTicks;
    void (*buildTaskData)(int);
    void (*buildProfileData)();
};

std::vector<Copy> copies()
{
    // The order matters to callers: print is first, which front() and index 0 rely on, and export
    // is second. The lambdas capture nothing, which lets them convert to plain function pointers;
    // they reach the jobs as file-wide variables.
    return {{"print", printRun->gathered, printRun->printTaskTicks, printRun->printCharacterTicks,
             [](int shares) { PrintModule::buildTaskData(*printRun, shares); },
             [] { PrintModule::buildProfileData(*printRun); }},
            {"export", exportRun.gathered, exportRun.exportTaskTicks, exportRun.exportCharacterTicks,
             [](int shares) { ExportModule::buildTaskData(exportRun, shares); },
             [] { ExportModule::buildProfileData(exportRun); }}};
}

class ReportGather : public ShellFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, as the lines below already use the window. The
        // character dictionary is static and would otherwise carry names from one test into the
        // next.
        ShellFixture::SetUp();
        window->STList->DeleteAllRows();
        window->characterPanel().CharacterList->DeleteAllRows();
        Methods::charDict.Clear();
        for (const Copy& copy : copies()) {
            copy.gathered.clear();
            copy.taskTicks.clear();
            copy.characterTicks.clear();
        }
    }

    // Sets two independent marks. "done" is the check box in the list's first cell, read by the
    // "checked" and "unchecked" options and by the grouping; "wizardTick" goes to the jobs' own
    // tick lists, read by "selected". One tick is appended for each row, so tick and row share an
    // index.
    void addTask(const QString& title, const QString& info, bool done, bool wizardTick = false,
                 const QString& titleStyle = {}, const QString& infoStyle = {})
    {
        Listbox& tasks = *window->STList;
        tasks.AddRow(QStringList{QString(), title, titleStyle, info, infoStyle, QString()});
        tasks.setCellCheck(tasks.ListCount() - 1, 0, done);
        for (const Copy& copy : copies())
            copy.taskTicks.append(wizardTick);
    }

    // A character has to be entered in three places that agree: the list row, the dictionary from
    // key to name, and one tick for each job at the row's index. An unticked character gets no
    // profile of its own but can still be named in another's relationships.
    void addCharacter(const QString& key, const QString& name, const QString& record, bool ticked = true)
    {
        window->characterPanel().CharacterList->AddRow(QStringList{name, record, key});
        Methods::charDict.setValue(key, name);
        for (const Copy& copy : copies())
            copy.characterTicks.append(ticked);
    }

    static void setOptions(const Copy& copy, const QStringList& keys)
    {
        // Replaces the whole dictionary, so no option from an earlier case stays on.
        copy.gathered.options = options(keys);
    }

    StatusBarClass& bar() const { return *window->StatusBar; }
};

// A profile record: the 19 texts, the answers (each ended by the answer separator) and the relationship
// records as stored.
QString profileRecord(QStringList texts, const QStringList& answers = {}, const QString& relationships = {})
{
    // Pads a short list with empty texts, so that a test names just the leading fields it needs
    // and the answers still land in the field after the texts. A longer list would be cut.
    texts.resize(ProfileRecord::textFieldCount);
    const QString answerEnd = QStringLiteral("^") + QChar(0) + u'^';
    QString answersText;
    for (const QString& answer : answers)
        answersText += answer + answerEnd;
    return (texts + QStringList{answersText, relationships}).join(ProfileRecord::fieldSeparator());
}

QString keyed(const QString& key, const QString& text)
{
    // One relationship record in the braced form: key, a null character in braces, the text, and
    // the same ending that closes an answer. An older form, with a colon after the key, is written
    // out by hand in the relationships test.
    return key + u'{' + QChar(0) + u'}' + text + u'^' + QChar(0) + u'^';
}

TEST_F(ReportGather, tasksAreChosenAndGroupedByTheOptions)
{
    // The four tasks cover each pairing of the two marks: A is ticked in the wizard, B ticked and
    // done, C neither, D done but not ticked.
    addTask(QStringLiteral("A"), QStringLiteral("a"), false, true);
    addTask(QStringLiteral("B"), QStringLiteral("b"), true, true);
    addTask(QStringLiteral("C"), QStringLiteral("c"), false);
    addTask(QStringLiteral("D"), QStringLiteral("d"), true);
    struct Case
    {
        QStringList keys;
        QString paragraphs;
        int maximum;
    };
    // The maximum is two steps for each row that "all" or "selected" takes, doubled by "group":
    // four rows give 8, then 16, and the two ticked rows give 4, then 8. "checked" and "unchecked"
    // add nothing to it, which is why those cases expect 0 although they print rows.
    const Case cases[] = {
        {{"all"}, "A/a/B/b/C/c/D/d", 8},
        {{"all", "group"}, "Tasks To Do:/A/a/C/c/Tasks Complete:/B/b/D/d", 16},
        {{"selected"}, "A/a/B/b", 4},
        {{"selected", "group"}, "Tasks To Do:/A/a/Tasks Complete:/B/b", 8},
        {{"checked"}, "B/b/D/d", 0},
        {{"unchecked", "group"}, "A/a/C/c", 0},
        {{"selected", "checked", "group"}, "Tasks To Do:/A/a/B/b/D/d/Tasks Complete:/B/b/D/d", 8},
        {{"group"}, "", 0},
        {{"all", "label"}, "To Do: A/a/Done: B/b/To Do: C/c/Done: D/d", 8},
    };
    for (const Copy& copy : copies()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(copy.name) + ' ' + c.keys.join(u',').toStdString());
            copy.gathered.clear();
            setOptions(copy, c.keys);
            // A starting maximum of 100 makes the expected 0 meaningful: it can only be there if
            // the builder set it.
            bar().setMaximum(100);
            bar().setValue(0);
            copy.buildTaskData(1);
            EXPECT_EQ(paragraphs(copy.gathered), c.paragraphs);
            EXPECT_FALSE(copy.gathered.text.endsWith(CR));
            // Formats are indexed from 1, with props[n] belonging to the n-th character, so the
            // last index equals the length of the text. An offset from indexOf therefore needs 1
            // added before it is used as an index.
            EXPECT_EQ(copy.gathered.upperBound(), copy.gathered.text.size());
            EXPECT_EQ(bar().Maximum(), c.maximum);
            EXPECT_EQ(bar().Value(), c.maximum) << "every row advances the bar, held at its maximum";
        }
    }
    printRun->gathered.options = options({"all"});
    PrintModule::buildTaskData(*printRun, 2);
    EXPECT_EQ(bar().Maximum(), 16) << "a job that walks the text again spends two shares";
}

TEST_F(ReportGather, headingsAndTitleBreaksCarryTheirFixedFormats)
{
    // The three tasks differ in what they lack: the first has styles for both title and
    // information, the second has no styles and information that begins with a line end, and the
    // third has no title.
    addTask(QStringLiteral("Ttl"), QStringLiteral("info"), false, false,
            QStringLiteral("1|00000000000000100000.000.00\u00AC"), paragraphStyle(2, 1));
    addTask(QStringLiteral("Two"), QString(CR) + QStringLiteral("x"), true);
    addTask(QString(), QStringLiteral("bare"), true);
    setOptions(copies().front(), {"all", "group", "bold"});
    PrintModule::buildTaskData(*printRun, 1);
    const GatheredText& g = printRun->gathered;
    // Written out in full because paragraphs() would hide the empty lines. The first heading is
    // followed by two breaks and the second by one. The third break after "Two" belongs to its
    // information, and the empty title before "bare" adds no breaks of its own.
    const QString expected = QStringLiteral("Tasks To Do:") + CR + CR + QStringLiteral("Ttl") + CR + CR +
                             QStringLiteral("info") + CR + CR + QStringLiteral("Tasks Complete:") + CR +
                             QStringLiteral("Two") + CR + CR + CR + QStringLiteral("x") + CR + CR +
                             QStringLiteral("bare");
    EXPECT_EQ(g.text, expected);
    EXPECT_TRUE(g.props[1].bold && g.props[1].hasStyle && g.props[12].bold) << "the heading is one bold run";
    EXPECT_FALSE(g.props[13].bold) << "its breaks are plain";
    EXPECT_TRUE(g.props[15].bold) << "\"bold\" makes every title bold";
    // The heading takes 1 to 12, its breaks 13 and 14, and "Ttl" 15 to 17, so 18 and 19 are the
    // two breaks between title and information. They are formatted differently: the first is
    // plain, while the second has the alignment 2 and spacing 1 of the information's style.
    const charProps& firstBreak = g.props[18];
    const charProps& secondBreak = g.props[19];
    EXPECT_TRUE(firstBreak.isLineBreak && secondBreak.isLineBreak);
    EXPECT_EQ(std::pair(storedFormat(firstBreak).alignment, storedFormat(firstBreak).linespacing),
              std::pair(0, 0.0f));
    EXPECT_EQ(std::pair(storedFormat(secondBreak).alignment, storedFormat(secondBreak).linespacing),
              std::pair(2, 1.0f))
        << "the break before the information takes its first paragraph's format";
    // "Two" fills three places from here, so two + 3 and two + 4 are its breaks. The second is the
    // one that would take the information's format, but this task has no information style.
    const qsizetype two = g.text.indexOf(QLatin1String("Two")) + 1;
    EXPECT_EQ(storedFormat(g.props[two + 4]).alignment, 0)
        << "an information style too short gives plain places";
}

TEST_F(ReportGather, upperCaseAndLabelsKeepTheTitlesRecords)
{
    // The title's one record starts at character 2. "To Do: " adds seven characters in front, but
    // the record is not moved along with the title: bold begins at the "o" of "To" and runs to
    // character 13, the last of the prefixed title. Capitals must keep the length for this to
    // hold; turning the sharp s into two letters would make the title 14 long.
    addTask(QStringLiteral("stra\u00dfe"), QStringLiteral("i"), false, false,
            QStringLiteral("2|10000000000000100000.000.00\u00AC"));
    for (const Copy& copy : copies()) {
        SCOPED_TRACE(copy.name);
        copy.gathered.clear();
        setOptions(copy, {"all", "uppercase", "label"});
        copy.buildTaskData(1);
        EXPECT_TRUE(copy.gathered.text.startsWith(QStringLiteral("To Do: STRA\u00dfE") + CR + CR + u'i'));
        EXPECT_FALSE(copy.gathered.props[1].bold);
        EXPECT_TRUE(copy.gathered.props[2].bold) << "record 2 stays on character 2 of the prefixed title";
        EXPECT_TRUE(copy.gathered.props[13].bold);
    }
}

TEST_F(ReportGather, onlyAPdfExportBookmarksTheTaskHeadings)
{
    addTask(QStringLiteral("A"), QStringLiteral("a"), false);
    addTask(QStringLiteral("B"), QStringLiteral("b"), true);
    exportRun.gathered.options = options({"pdf", "all", "group"});
    ExportModule::buildTaskData(exportRun, 1);
    const QColor white(255, 255, 255);
    const qsizetype complete = exportRun.gathered.text.indexOf(QLatin1String("Tasks Complete:")) + 1;
    // The dictionary maps the place of a heading's first character to a colour, here white.
    // Neither the plain list nor the print copy adds entries, so both "pdf" and "group" are needed
    // for bookmarks.
    EXPECT_EQ(exportRun.gathered.stepColorDict, (QMap<int, QColor>{{1, white}, {int(complete), white}}));
    // Each end is the place just after the heading: 1 + 12 characters gives 13, and "Tasks
    // Complete:" has 15 characters.
    EXPECT_EQ(exportRun.gathered.stepEndPos, (QList<int>{13, int(complete) + 15}));

    exportRun.gathered.clear();
    exportRun.gathered.options = options({"pdf", "all"});
    ExportModule::buildTaskData(exportRun, 1);
    EXPECT_TRUE(exportRun.gathered.stepColorDict.isEmpty());
    printRun->gathered.options = options({"all", "group"});
    PrintModule::buildTaskData(*printRun, 1);
    EXPECT_TRUE(printRun->gathered.stepColorDict.isEmpty() && printRun->gathered.stepEndPos.isEmpty());
}

TEST_F(ReportGather, theProfileDetailsComePieceByPiece)
{
    // The fourth text is the sex, "0" for male. Indexes 4 to 15 stay empty and belong to the
    // twelve labels below, in that order, and index 16 is the biography. Empty details are still
    // printed, as a label with nothing after it.
    QStringList texts = {"Tom", "Mills", "40", "0"};
    texts.resize(16);
    texts << QStringLiteral("Born in Leeds.");
    addCharacter(QStringLiteral("AAAAAAAAAA"), QStringLiteral("Tom"), profileRecord(texts));
    const QStringList labels = {
        "Marital Status:",    "# Children:",     "Siblings:",      "Religion:",
        "Education:",         "Occupation:",     "Origin:",        "Residence:",
        "Mode of Transport:", "Character Flaw:", "Life Ambition:", "Physical Description:"};
    struct Case
    {
        const char* format;
        int nameSpaces;
    };
    // A null format stands for the print copy. Print, RTF and PDF put a tab after a label; text
    // and HTML pad it with spaces to 25 characters, so "Name:" is followed by 20. Just the sign of
    // nameSpaces is used, to choose between the two.
    const Case cases[] = {{nullptr, -1}, {"rtf", -1}, {"pdf", -1}, {"text", 20}, {"html", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format ? c.format : "print");
        const Copy copy = copies()[c.format ? 1 : 0];
        copy.gathered.clear();
        setOptions(copy, c.format ? QStringList{c.format, "basic", "bio"} : QStringList{"basic", "bio"});
        copy.buildProfileData();
        const auto label = [&](const QString& text) {
            return c.nameSpaces < 0 ? text + TAB : text.leftJustified(25, u' ');
        };
        QString expected = QStringLiteral("Character Profile: Tom") + CR + CR +
                           QStringLiteral("BASIC DETAILS") + CR + CR + label("Name:") +
                           QStringLiteral("Tom Mills") + CR + label("Age:") + QStringLiteral("40") + CR +
                           label("Sex:") + QStringLiteral("Male") + CR;
        for (const QString& text : labels)
            expected += label(text) + CR;
        expected +=
            QString(CR) + CR + QStringLiteral("BIOGRAPHY") + CR + CR + QStringLiteral("Born in Leeds.");
        EXPECT_EQ(copy.gathered.text, expected);
        const GatheredText& g = copy.gathered;
        EXPECT_TRUE(g.props[1].bold && g.props[1].underline) << "the heading";
        // "Character Profile: Tom" is 22 characters long and two breaks follow, so "BASIC DETAILS"
        // starts at 25.
        EXPECT_TRUE(g.props[25].bold && !g.props[25].underline) << "a section title";
        // A 0-based offset used as a 1-based place names the character before the match. So
        // props[tom] is the tab or last space after "Name:", and props[tom + 1] is the "T" of the
        // value.
        const qsizetype tom = g.text.indexOf(QLatin1String("Tom Mills"));
        EXPECT_TRUE(g.props[tom].bold) << "the label and its separator";
        EXPECT_FALSE(g.props[tom + 1].bold) << "the value";
        EXPECT_EQ(g.stepColorDict.size(),
                  c.format && QLatin1String(c.format) == QLatin1String("pdf") ? 1 : 0);
    }
}

TEST_F(ReportGather, theInterviewPrintsAnsweredQuestionsUnderTheirLabels)
{
    // The index of an answer selects its question, so the blanks between the filled ones must be
    // kept. Questions without an answer are left out, and the first section title printed is the
    // one that holds question 6.
    QStringList answers(85);
    answers[6] = QStringLiteral("A storm at sea");
    answers[7] = QStringLiteral("Twice");
    addCharacter(QStringLiteral("AAAAAAAAAA"), QStringLiteral("Tess"),
                 profileRecord({"Tess", "", "", "1"}, answers));
    // The list is reused, so Sam also has the answers at 6 and 7. The spaces around "Home" show
    // that answers are not trimmed, and 84 is the last place in the list.
    answers[9] = QStringLiteral(" Home ");
    answers[84] = QStringLiteral("Kindness");
    // The heading shows the name from the list, "Sam", while the questions use the first name in
    // the record, which here holds a line end. If questions were found by counting lines after the
    // name was filled in, each such name would push later answers to the wrong question.
    addCharacter(QStringLiteral("BBBBBBBBBB"), QStringLiteral("Sam"),
                 profileRecord({QStringLiteral("Sa") + CR + u'm', "", "", "0"}, answers));
    for (const Copy& copy : copies()) {
        SCOPED_TRACE(copy.name);
        setOptions(copy, {"interview"});
        copy.buildProfileData();
        // A first name ending in "s" takes a bare apostrophe, hence "Tess'"; other names take
        // "'s". The record's "1" gives "she" and "0" gives "he".
        const QString tess = QStringLiteral("Character Profile: Tess") + CR + CR +
                             QStringLiteral("INTERVIEW") + CR + CR + QStringLiteral("Growing Up") + CR + CR +
                             QStringLiteral("Q: What is Tess' earliest "
                                            "memory?") +
                             CR + QStringLiteral("A: A storm at sea") + CR + CR +
                             QStringLiteral("Q: Was Tess ever seriously ill when she was a child?") + CR +
                             QStringLiteral("A: Twice") + CR + CR;
        EXPECT_TRUE(copy.gathered.text.startsWith(tess));
        const QString sam =
            copy.gathered.text.mid(copy.gathered.text.indexOf(QLatin1String("Character Profile: Sam")));
        EXPECT_TRUE(sam.contains(QStringLiteral("Q: Was Sa") + CR +
                                 QStringLiteral("m ever seriously ill when he was "
                                                "a child?") +
                                 CR + QStringLiteral("A: Twice")))
            << "a first name with a line break shifts no answer";
        EXPECT_TRUE(sam.contains(QStringLiteral("Q: Where did Sa") + CR +
                                 QStringLiteral("m learn most of his skills and other abilities?") + CR +
                                 QStringLiteral("A:  Home ") + CR))
            << "line 10 takes the possessive; an answer is printed as stored";
        EXPECT_TRUE(sam.endsWith(QStringLiteral("Self Image") + CR + CR + QStringLiteral("Q: What would Sa") +
                                 CR + QStringLiteral("m most like to be remembered for after his death?") +
                                 CR + QStringLiteral("A: Kindness")));
        const GatheredText& g = copy.gathered;
        // The offset is again one short of the place: props[question] is the space that ends the
        // bold "Q: ", and the next one is the "W" of the italic question.
        const qsizetype question = g.text.indexOf(QLatin1String("What is Tess"));
        EXPECT_TRUE(g.props[question + 1].italic && !g.props[question + 1].bold);
        EXPECT_TRUE(g.props[question].bold) << "\"Q: \"";
        EXPECT_FALSE(g.props[g.text.indexOf(QLatin1String("A storm")) + 1].bold);
        copy.gathered.clear();
    }
}

// The wizard fills the placeholders one after another, so a name may carry one that a later step fills.
TEST_F(ReportGather, interviewPlaceholdersAreFilledInTheWizardsOrder)
{
    struct Case
    {
        const char* firstName;
        const char* gender;
        const char* whereQuestion;
        const char* memoryQuestion;
    };
    // The name goes in first, so a placeholder inside it is filled by the later steps:
    // "Al%GenderHisHer%" with "0" becomes "Alhis". In the memory question "Jo%apostrophe%" gets
    // one "'s" from its own placeholder and one from the question's, giving "Jo's's". A lone
    // percent sign, as in "50%", is left as it is.
    const Case cases[] = {
        {"Al%GenderHisHer%", "0", "Where did Alhis grow up?", "What is Alhis's earliest memory?"},
        {"Jo%apostrophe%", "1", "Where did Jo's grow up?", "What is Jo's's earliest memory?"},
        {"50%", "1", "Where did 50% grow up?", "What is 50%'s earliest memory?"},
        {"Les", "1", "Where did Les grow up?", "What is Les' earliest memory?"},
    };
    QStringList answers(85);
    answers[1] = QStringLiteral("Here");
    answers[6] = QStringLiteral("Snow");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstName);
        // Each case adds its character again under the same key. The ticks have to go together
        // with the row, or the new row 0 would be matched by an old tick and the lists would grow
        // apart.
        window->characterPanel().CharacterList->DeleteAllRows();
        Methods::charDict.Clear();
        for (const Copy& copy : copies())
            copy.characterTicks.clear();
        addCharacter(QStringLiteral("AAAAAAAAAA"), QStringLiteral("X"),
                     profileRecord({QLatin1String(c.firstName), "", "", QLatin1String(c.gender)}, answers));
        for (const Copy& copy : copies()) {
            SCOPED_TRACE(copy.name);
            copy.gathered.clear();
            setOptions(copy, {"interview"});
            copy.buildProfileData();
            EXPECT_TRUE(copy.gathered.text.endsWith(
                QStringLiteral("Growing Up") + CR + CR + QStringLiteral("Q: ") +
                QLatin1String(c.whereQuestion) + CR + QStringLiteral("A: Here") + CR + CR +
                QStringLiteral("Q: ") + QLatin1String(c.memoryQuestion) + CR + QStringLiteral("A: Snow")))
                << copy.gathered.text.toStdString();
        }
    }
}

TEST_F(ReportGather, relationshipsNameTheOtherCharactersStillInTheProject)
{
    // The older record form: ten characters of key, a colon, then the text. The text has a colon
    // of its own, which must not be taken for the separator, so "10:30" has to come out whole.
    const QString older = QStringLiteral("BBBBBBBBBB:Met at 10:30^") + QChar(0) + u'^';
    addCharacter(QStringLiteral("AAAAAAAAAA"), QStringLiteral("Ann"),
                 profileRecord({"Ann"}, {},
                               keyed(QStringLiteral("CCCCCCCCCC"), QStringLiteral("Sister")) + older +
                                   keyed(QStringLiteral("ZZZZZZZZZZ"), QStringLiteral("Gone")) +
                                   keyed(QStringLiteral("CCCCCCCCCC"), QString())));
    addCharacter(QStringLiteral("BBBBBBBBBB"), QStringLiteral("Bob"), profileRecord({"Bob"}), false);
    addCharacter(QStringLiteral("CCCCCCCCCC"), QStringLiteral("Cat"), profileRecord({"Cat"}), false);
    setOptions(copies().front(), {"relationships"});
    PrintModule::buildProfileData(*printRun);
    // The entries follow the order of the records, Cat before Bob, not that of the list. The
    // "ZZZZZZZZZZ" record names no character in the project and the second "CCCCCCCCCC" record has
    // no text, so both are passed over. Bob and Cat are not ticked and get no heading of their
    // own.
    EXPECT_EQ(printRun->gathered.text,
              QStringLiteral("Character Profile: Ann") + CR + CR + QStringLiteral("RELATIONSHIPS") + CR + CR +
                  QStringLiteral("Ann & Cat") + CR + CR + QStringLiteral("Sister") + CR + CR +
                  QStringLiteral("Ann & Bob") + CR + CR + QStringLiteral("Met at 10:30"));
}

TEST_F(ReportGather, charactersFollowEachOtherWithOneEmptyParagraph)
{
    // An untouched profile still holds separators: 78 empty answers and one relationship with
    // neither key nor text. None of them may print anything, so each section consists of its title
    // alone.
    const QString neverEdited =
        profileRecord({"", "", "", "0"}, QStringList(78), keyed(QString(), QString()));
    addCharacter(QStringLiteral("AAAAAAAAAA"), QStringLiteral("New"), neverEdited);
    addCharacter(QStringLiteral("BBBBBBBBBB"), QStringLiteral("Skipped"), neverEdited, false);
    addCharacter(QStringLiteral("CCCCCCCCCC"), QStringLiteral("Last"), neverEdited);
    exportRun.gathered.options = options({"pdf", "interview", "relationships"});
    bar().setValue(0);
    ExportModule::buildProfileData(exportRun);
    const QString part = QStringLiteral("INTERVIEW") + CR + CR + QStringLiteral("RELATIONSHIPS");
    EXPECT_EQ(exportRun.gathered.text, QStringLiteral("Character Profile: New") + CR + CR + part + CR + CR +
                                           QStringLiteral("Character Profile: Last") + CR + CR + part);
    EXPECT_EQ(bar().Maximum(), 1);
    EXPECT_EQ(bar().Value(), 1);
    // The first profile is 22 characters of heading, two breaks and the 24 of "part", 48 in all.
    // Two more breaks separate the profiles, so the second heading starts at 51; the skipped
    // character leaves no gap.
    EXPECT_EQ(exportRun.gathered.stepColorDict.keys(), (QList<int>{1, 51}));
    // Profile bookmarks end one place further on than task bookmarks, counting the first break
    // too: 1 + 22 + 1 is 24, and 51 + 23 + 1 is 75.
    EXPECT_EQ(exportRun.gathered.stepEndPos, (QList<int>{24, 75}));
    EXPECT_EQ(exportRun.gathered.propsCount, exportRun.gathered.upperBound());
}

// The writer reads the page, the title page and the task title's size from the main window's own fields.
TEST_F(ReportGather, anRtfDocumentReadsTheMainWindowsFields)
{
    prefs().PutInteger(QStringLiteral("ExportEncoding"), 10000);
    window->titlePagePanel().TPField->setTextAndStyle(QStringLiteral("A Title"),
                                                      QStringLiteral("1|10000000000000100000.000.00\u00AC"));
    // Chosen to differ from the export size of 12 below, so the header shows which one was read.
    // RTF gives font sizes in half points: 17 becomes \fs34, where 12 would give \fs24.
    window->storyTaskPanel().STTitleField->TextSize = 17;
    exportRun.gathered.clear();
    exportRun.gathered.action = QStringLiteral("Tasks");
    exportRun.exportSize = 12;
    exportRun.gathered.headerText = QStringLiteral("Tasks");
    exportRun.gathered.headerStyle.clear();
    ExportModule::setProps(exportRun, QStringLiteral("Done"), QString());
    RTFRun rtf(exportRun);
    const QString document = RTFModule::buildRTF(rtf, true, false, true);
    const CanvasField& script = *window->scriptPage().ScriptField;
    // RTF measures paper in twips, twenty to a point, hence the factor of 20 on the script field's
    // page size.
    EXPECT_TRUE(document.contains(QStringLiteral("\\paperw%1\\paperh%2\\margl1080")
                                      .arg(script.PageWidth * 20)
                                      .arg(script.PageHeight * 20)));
    EXPECT_TRUE(document.contains(QLatin1String("\\b A Title\\par")));
    EXPECT_TRUE(document.contains(QLatin1String("{\\header\\pard\\li0\\ri0\\plain\\f1\\fs34 ")));
    EXPECT_TRUE(document.endsWith(QLatin1String(" Done\\par}")));
}

} // namespace

// Print > Character Profile, the print dialog answered with a PDF file: each detail printed as the report
// gathers it, its value after its label.
TEST_F(ReportGather, aPrintedProfileHoldsEveryValueAfterItsLabel)
{
    // The fifth text is the marital status, the first of the details that follow the sex.
    QStringList texts = {"Tom", "Mills", "40", "0", "Married"};
    texts.resize(16);
    texts << QStringLiteral("Born in Leeds.");
    addCharacter(QStringLiteral("AAAAAAAAAA"), QStringLiteral("Tom"), profileRecord(texts));
    const QString pdf = root + QStringLiteral("/Profile.pdf");
    const ScopedOutputDesktop desktop;
    // Takes the place of the print dialog's answer: whenever a printer page is asked for, a new
    // printer that writes to the PDF file is handed over. The path is captured by value, so the
    // callback does not depend on the local variable.
    desktop->printerPage = [pdf]() -> std::unique_ptr<PrintPage> {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return std::make_unique<PrinterPage>(std::move(printer));
    };
    printRun->gathered.action = QStringLiteral("Profile");
    printRun->gathered.options = options({"basic"});
    printRun->printPreview = false;
    PrintModule::printProfile(printRun);

    const PdfText printed(pdf);
    // These two stop the test at once, since reading the lines of page 1 makes sense only if the
    // file opened and has that page.
    ASSERT_TRUE(printed.isValid());
    ASSERT_EQ(printed.pageCount(), 1);
    // The tab between label and value may come back from the PDF as any run of white space, so
    // each run is reduced to one space. The check below compares whole lines, so a value that
    // slipped to another line than its label would fail.
    const QStringList lines = printed.pageLines(1).replaceInStrings(
        QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const char* detail : {"Name: Tom Mills", "Age: 40", "Sex: Male", "Marital Status: Married"})
        EXPECT_TRUE(lines.contains(QLatin1String(detail))) << detail << "\n"
                                                           << lines.join(u'\n').toStdString();
}
