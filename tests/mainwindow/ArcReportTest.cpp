/*
 * Gathers the character arc report through both the print and the export module and checks its
 * text, heading colours, end positions and character properties. The fixture fills the window's
 * step and character lists, and gather sets the options, runs one module's buildArcData and
 * returns the text with its paragraph ends made visible. Ticks are matched to rows by index, so a
 * row and its ticks are added together for both modules. The two runs are global and outlive a
 * test, which is why SetUp empties them before it adds rows.
 */
#include "ShellFixture.h"

#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "output/ExportModule.h"
#include "output/OutputHost.h"
#include "output/PrintModule.h"
#include "platform/Listbox.h"
#include "support/GatheredFingerprint.h"
#include "undo/UndoableListbox.h"

namespace {

const QChar CR(13);
// The key ties a character together: it stands in the step's record, in the third cell of the
// character's row and in charDict.
const QString anna = QStringLiteral("AAAAAAAAAA");
const QString james = QStringLiteral("JJJJJJJJJJ");

// A key that is not listed is absent rather than false. gather replaces the whole dictionary, so
// no option lasts from one call to the next.
Dictionary<QVariant> options(const QStringList& keys)
{
    Dictionary<QVariant> dictionary;
    dictionary.setValue(QStringLiteral("color"), QColor(200, 0, 0));
    for (const QString& key : keys)
        dictionary.setValue(key, true);
    return dictionary;
}

// One character's record in a step: name, the four answers, key and the unread seventh field.
QString arcRecord(const QString& name, const QStringList& answers, const QString& key)
{
    QStringList fields{name};
    fields += answers;
    // Pads missing answers with empty ones so that the key lands in the sixth field: {"early"}
    // gives the name, "early", three empty answers, the key and an empty field. A fifth answer
    // would be cut off.
    fields.resize(5);
    fields << key << QString();
    return fields.join(QStringLiteral("^") + QChar(0) + u'^');
}

QString records(const QStringList& list)
{
    return list.join(QStringLiteral("|") + QChar(0) + u'|');
}

// An empty paragraph shows as two slashes in a row, which is how the expected texts below are
// written.
QString paragraphs(const QString& text)
{
    return text.split(CR).join(u'/');
}

// The print copy's run, as the print wizard would make it.
const std::shared_ptr<PrintRun> printRun = std::make_shared<PrintRun>();
// The export copy's job, as the export wizard would make it.
ExportJob exportRun;

// Holds references into the global runs, so a Copy can be made anew or copied at will and still
// act on the same data. A const Copy does not protect what it refers to; tests change ticks
// through one.
struct Copy
{
    const char* name;
    GatheredText& gathered;
    QList<bool>& steps;
    QList<bool>& characters;
    void (*buildArcData)();
};

// Print comes first and export last. Tests pick them with front() and back(), and those that put
// headings into exportRun count on back() being the export.
std::vector<Copy> copies()
{
    return {{"print", printRun->gathered, printRun->printSteps, printRun->printCharacterTicks,
             [] { PrintModule::buildArcData(*printRun); }},
            {"export", exportRun.gathered, exportRun.exportSteps, exportRun.exportCharacterTicks,
             [] { ExportModule::buildArcData(exportRun); }}};
}

// Three steps, only the third ("The Bridge") chosen, with answers of Anna and James; both chosen.
class ArcGather : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        window->OutlineList->DeleteAllRows();
        window->characterPanel().CharacterList->DeleteAllRows();
        window->stepFields().TitleField->SlugFormat = false;
        Methods::charDict.Clear();
        Methods::ProjectTitle = QStringLiteral("Red Door");
        for (const Copy& copy : copies()) {
            // The clear() of the gathered text leaves these two dictionaries alone: tests insert
            // headings before they call gather, which clears as well, and still find them in the
            // text. They have to be emptied here by hand.
            copy.gathered.PVParentDict.clear();
            copy.gathered.PVSubDict.clear();
            copy.gathered.clear();
            copy.steps.clear();
            copy.characters.clear();
        }
        // This step has an answer but is not ticked, so "early" must not turn up in any report.
        addStep(QStringLiteral("Start"), records({arcRecord(QStringLiteral("Anna"), {"early"}, anna)}),
                false);
        addStep(QStringLiteral("Middle"), {}, false);
        // James is recorded before Anna, yet the reports name Anna first, as the character list
        // does. The spaces around her first answer must be gone from the text.
        addStep(
            QStringLiteral("The Bridge"),
            records({arcRecord(QStringLiteral("James"), {"He wants peace", "", "", "He leaves"}, james),
                     arcRecord(QStringLiteral("Anna"), {" She wants out ", "", "", "It frees her"}, anna)}),
            true);
        addCharacter(anna, QStringLiteral("Anna"));
        addCharacter(james, QStringLiteral("James"));
    }

    void addStep(const QString& title, const QString& characters, bool chosen)
    {
        Listbox& steps = *window->OutlineList;
        // The count is taken before the row is added, so the first step is numbered "1.".
        steps.AddRow(QString::number(steps.ListCount() + 1) + u'.');
        steps.setCell(steps.ListCount() - 1, 1, title);
        steps.setCell(steps.ListCount() - 1, 10, characters);
        // One tick for each module keeps both tick lists as long as the step list.
        for (const Copy& copy : copies())
            copy.steps.append(chosen);
    }

    void addCharacter(const QString& key, const QString& name, bool chosen = true)
    {
        window->characterPanel().CharacterList->AddRow(QStringList{name, QString(), key});
        Methods::charDict.setValue(key, name);
        for (const Copy& copy : copies())
            copy.characters.append(chosen);
    }

    // Clears what an earlier call gathered, so one copy can be gathered again and again. Two rules
    // are checked at every call: the text does not end in a paragraph end, and upperBound equals
    // the text's length, since the character properties are counted from 1.
    static QString gather(const Copy& copy, const QStringList& keys)
    {
        copy.gathered.clear();
        copy.gathered.options = options(keys);
        copy.buildArcData();
        EXPECT_FALSE(copy.gathered.text.endsWith(CR));
        EXPECT_EQ(copy.gathered.upperBound(), copy.gathered.text.size());
        return paragraphs(copy.gathered.text);
    }
};

const QString annaWants = QStringLiteral("\u2022 What does Anna want or need from this step?//She wants out");
const QString annaStory =
    QStringLiteral("\u2022 How does this step move Anna's story forward?//It frees her");
const QString jamesWants =
    QStringLiteral("\u2022 What does James want or need from this step?//He wants peace");
// A name that ends in s takes the apostrophe alone, "James'" against "Anna's".
const QString jamesStory = QStringLiteral("\u2022 How does this step move James' story forward?//He leaves");

TEST_F(ArcGather, answersFollowTheArrangement)
{
    struct Case
    {
        QStringList keys;
        QString text;
    };
    // The number is the step's place in the whole outline, 3, although it is the one step chosen.
    const QString bridge = QStringLiteral("3. The Bridge//");
    // By default one character's answers stand together; "joined" puts both characters' answers to
    // a question together; "single" repeats the step under a title for each character.
    const Case cases[] = {
        {{"numbering"},
         "Red Door - Character Arcs//" + bridge + annaWants + "//" + annaStory + "//" + jamesWants + "//" +
             jamesStory},
        {{"numbering", "joined"},
         "Red Door - Character Arcs//" + bridge + annaWants + "//" + jamesWants + "//" + annaStory + "//" +
             jamesStory},
        {{"numbering", "single"},
         "Character Arc: Anna//" + bridge + annaWants + "//" + annaStory + "//Character Arc: James//" +
             bridge + jamesWants + "//" + jamesStory},
        {{"uppercase"},
         "Red Door - Character Arcs//THE BRIDGE//" + annaWants + "//" + annaStory + "//" + jamesWants + "//" +
             jamesStory},
    };
    for (const Copy& copy : copies()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(copy.name) + ' ' + c.keys.join(u',').toStdString());
            // A value no case expects, so that a maximum left by the case before cannot pass for
            // this one's. Three rows less one give 2, and the two passes of "single" give 4.
            window->StatusBar->setMaximum(100);
            EXPECT_EQ(gather(copy, c.keys), c.text);
            EXPECT_EQ(window->StatusBar->Maximum(), c.keys.contains("single") ? 4 : 2)
                << "rows less one, times the passes";
        }
    }
}

TEST_F(ArcGather, titlesByTheChosenCharacters)
{
    struct Case
    {
        const char* title;
        bool jamesChosen;
        QStringList keys;
        QString first;
    };
    // One ticked character is named in the title, two give the plural. A blank project title is
    // replaced, but any other is used with its spaces, so " Red Door " leaves two before the dash.
    // With one character "single" keeps the project's name.
    const Case cases[] = {
        {"Red Door", false, {}, "Red Door - Character Arc: Anna"},
        {"Red Door", false, {"single"}, "Red Door - Character Arc: Anna"},
        {"  ", true, {}, "Untitled Project - Character Arcs"},
        {"", false, {}, "Untitled Project - Character Arc: Anna"},
        {" Red Door ", true, {}, " Red Door  - Character Arcs"},
    };
    const Copy copy = copies().back();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toStdString());
        Methods::ProjectTitle = QLatin1String(c.title);
        // Index 1 is James, the second character SetUp adds.
        copy.characters[1] = c.jamesChosen;
        EXPECT_EQ(gather(copy, c.keys).section(u'/', 0, 0), c.first);
    }
}

TEST_F(ArcGather, blankAnswersGiveAHeadingAloneAndUntitledBlocksTheirMark)
{
    Listbox& steps = *window->OutlineList;
    steps.setCell(1, 1, QString());
    // Answers of spaces alone still earn the step its heading, but no question is printed under
    // it. With the title empty too, numbering leaves just "2. ".
    steps.setCell(1, 10, records({arcRecord(QStringLiteral("Anna"), {"  ", "", " "}, anna)}));
    for (const Copy& copy : copies())
        copy.steps[1] = true;
    copies().front().characters[1] = false;
    const Copy copy = copies().front();
    EXPECT_EQ(gather(copy, {"numbering"}),
              "Red Door - Character Arc: Anna//2. //3. The Bridge//" + annaWants + "//" + annaStory);
    // An untitled block gets character 4 in place of its title, and one paragraph end instead of
    // two follows each heading.
    EXPECT_EQ(gather(copy, {"html", "powerviewblock"}), "Red Door - Character Arc: Anna//" +
                                                            QString(QChar(4)) + "/The Bridge/" + annaWants +
                                                            "//" + annaStory);
    // Bob's answer is Anna's very key and his record comes first, so a plain search of the cell
    // for the key would stop at the wrong record.
    steps.setCell(1, 10,
                  records({arcRecord(QStringLiteral("Bob"), {anna}, QStringLiteral("BBBBBBBBBB")),
                           arcRecord(QStringLiteral("Anna"), {}, anna)}));
    EXPECT_EQ(gather(copy, {}), "Red Door - Character Arc: Anna//The Bridge//" + annaWants + "//" + annaStory)
        << "four empty answers give no heading, a key inside an answer no second record";
}

TEST_F(ArcGather, headingsAreRegisteredForBookmarksAndBlocks)
{
    // The dictionary is keyed by row counted from 0, so 2 puts "Act" above "The Bridge".
    exportRun.gathered.PVParentDict.insert(2, QStringLiteral("Act"));
    const Copy copy = copies().back();
    gather(copy, {"pdf", "key", "powerview", "parent", "numbering"});
    const GatheredText& g = copy.gathered;
    const QString title = QStringLiteral("Red Door - Character Arcs");
    // Positions count from 1. The title has 25 characters and two paragraph ends follow it, so
    // "Act" starts at 28; its three letters and two more ends put the step at 33. mid() counts
    // from 0, hence the less one below.
    const int act = static_cast<int>(title.size()) + 3;
    const int step = act + 5;
    EXPECT_EQ(g.text.mid(act - 1, 3), QStringLiteral("Act"));
    EXPECT_EQ(g.text.mid(step - 1, 13), QStringLiteral("3. The Bridge"));
    EXPECT_EQ(g.stepColorDict.keys(), (QList<int>{1, act, step}));
    EXPECT_EQ(g.stepColorDict.value(1), QColor(255, 255, 255));
    EXPECT_EQ(g.stepColorDict.value(step), OutputHost::pvColor(2));
    // Each end is the position just after its heading: 26 for the title, 31 for "Act" and 33 + 3 +
    // 10 = 46 for the step.
    EXPECT_EQ(g.stepEndPos, (QList<int>{26, act + 3, step + 3 + 10}))
        << "the step's end counts the number and the stored title";
    EXPECT_TRUE(g.props[1].bold && g.props[1].underline);
    EXPECT_TRUE(g.props[act].bold && !g.props[act].underline);
}

TEST_F(ArcGather, printAndExportGatherTheSame)
{
    // Gives the title a style of its own, so the last check can tell the italic that comes from
    // the cell from the bold that comes from the option.
    window->OutlineList->setCell(2, 2, QStringLiteral("1|01000000000000100000.000.00\u00AC"));
    const QStringList keys{"pdf", "bold", "numbering", "joined"};
    const std::vector<Copy> both = copies();
    gather(both.front(), keys);
    gather(both.back(), keys);
    const GatheredText& print = both.front().gathered;
    const GatheredText& exported = both.back().gathered;
    EXPECT_EQ(print.text, exported.text);
    EXPECT_EQ(print.stepColorDict, exported.stepColorDict);
    EXPECT_EQ(print.stepEndPos, exported.stepEndPos);
    for (int k = 1; k <= print.upperBound(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(print.props[k].bold, exported.props[k].bold);
        EXPECT_EQ(print.props[k].italic, exported.props[k].italic);
        EXPECT_EQ(print.props[k].isLineBreak, exported.props[k].isLineBreak);
    }
    // indexOf counts from 0 and the properties from 1.
    const int step = print.text.indexOf(QLatin1String("3. ")) + 1;
    EXPECT_TRUE(print.props[step].bold && print.props[step].italic)
        << "the title's own italic and the forced bold";
}

// The whole gathered output, registrations included, of a mixed outline under every arrangement and a
// spread of options, as the gatherer made it before it was made faster.
TEST_F(ArcGather, mixedOutlineKeepsItsWholeOutput)
{
    const QString chris = QStringLiteral("CCCCCCCCCC");
    const QString dora = QStringLiteral("DDDDDDDDDD");
    addCharacter(chris, QStringLiteral("Chris"));
    addCharacter(dora, QStringLiteral("Dora"), false);
    // Gathers the awkward records in one step: a character recorded twice, one who is not ticked,
    // and answers with a tab, outer spaces or a paragraph end inside.
    addStep(
        QStringLiteral("Crossing"),
        records({arcRecord(QStringLiteral("Anna"), {"", "", "", ""}, anna),
                 arcRecord(QStringLiteral("Anna"), {"shadowed"}, anna),
                 arcRecord(QStringLiteral("Dora"), {"unchosen"}, dora),
                 arcRecord(QStringLiteral("Chris"), {"\tto win ", "a loss", "pride", "home\ragain"}, chris),
                 arcRecord(QStringLiteral("James"), {"", " ", "", "waits"}, james)}),
        true);
    addStep(QString(), records({arcRecord(QStringLiteral("James"), {" ", "\t"}, james)}), true);
    // The first record has no separators, and the second holds Chris's key as an answer and Dora's
    // as its own key.
    addStep(QStringLiteral("Home"),
            records({QStringLiteral("Chris") + chris, arcRecord(QStringLiteral("Bob"), {chris}, dora),
                     arcRecord(QStringLiteral("Anna"), {"rest", "peace", "", "ends"}, anna)}),
            true);
    Listbox& steps = *window->OutlineList;
    steps.setCell(3, 2,
                  QStringLiteral("1|01000000000000100000.000.00\u00AC4|10111100000000100000.000.00\u00AC"));
    steps.setCell(5, 2, QStringLiteral("1|00100000000000100000.000.00\u00AC"));
    // Row 3 is "Crossing", with both a parent and a sub heading; row 5 is "Home", with a sub
    // heading alone.
    exportRun.gathered.PVParentDict.insert(3, QStringLiteral("Act Two"));
    exportRun.gathered.PVSubDict.insert(3, QStringLiteral("Turn"));
    exportRun.gathered.PVSubDict.insert(5, QStringLiteral("Return"));
    struct Case
    {
        QStringList keys;
        std::string digest;
    };
    // The numbers after the digest can be checked by hand. In the first case "The Bridge" starts
    // at 28 and ends at 38, and the untitled step starts and ends at 593. With numbering the first
    // end moves to 41.
    const Case cases[] = {
        {{},
         "b3327badcdc3c960c06a87b1fd15fcbfb6e6c341 "
         "28:#ffffff 289:#ffffff 593:#ffffff 595:#ffffff 38 297 593 599 "},
        {{"joined", "numbering", "both", "bold"},
         "18dd0354fb738c03e1812610a26c462e5b61be21 "
         "28:#ffffff 307:#ffffff 614:#ffffff 627:#ffffff 41 318 617 634 "},
        {{"single", "parent", "uppercase", "pdf", "key", "powerview", "custom"},
         "3317d6f8681e71049a4c36d8e4624f1b764cba4f "
         "1:#ffffff 22:#ffffff 159:#ffffff 327:#ffffff 349:#ffffff 494:#ffffff 560:#ffffff 562:#ffffff "
         "593:#ffffff 20 32 163 347 359 502 560 582 601 "},
        {{"joined", "html", "powerviewblock", "numbering", "underline", "default"},
         "089bdf7c9a0f65d05faf05dee3051e4131bfef2b "
         "28:#ffffff 291:#ffffff 597:#ffffff 602:#ffffff 41 302 600 609 "},
        {{"single", "joined", "pdf", "both", "powerview", "numbering"},
         "cf7d52ee858cb2e7be587c218415a382332be150 "
         "22:#ffffff 170:#ffffff 363:#ffffff 517:#ffffff 586:#ffffff 628:#ffffff 35 177 376 528 589 639 "},
    };
    const Copy copy = copies().back();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.join(u',').toStdString());
        gather(copy, c.keys);
        const GatheredText& g = copy.gathered;
        QString registrations;
        // Start positions with their colours come first, then the ends. Each entry ends in a
        // space, so the expected strings do too.
        for (auto at = g.stepColorDict.cbegin(); at != g.stepColorDict.cend(); ++at)
            registrations += QStringLiteral("%1:%2 ").arg(at.key()).arg(at.value().name());
        for (const int end : g.stepEndPos)
            registrations += QString::number(end) + u' ';
        EXPECT_EQ(fingerprint(g) + ' ' + registrations.toStdString(), c.digest);
    }
}

} // namespace
