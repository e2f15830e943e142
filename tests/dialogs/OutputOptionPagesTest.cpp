/*
 * Checks the option pages that ExportOptions and PrintOptions describe for each kind of output,
 * and the option sets they read from remembered flag strings. The page tests build a dictionary of
 * held keys, ask for a page by kind and index, and compare its pane, sections and specs with
 * tables of expected text. A spec is one string of five parts split by "|": a letter, the key, the
 * title, the description and the state, 1 or 0. The values tests go the other way, from a string
 * of flags to the keys that are on.
 */
#include "dialogs/output/ExportOptions.h"
#include "dialogs/output/PrintOptions.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

// Holds each listed key as true and leaves the others absent, which is how these tests write "not
// chosen". No "color" is set, so a page built from it falls back on the colour passed beside it.
Dictionary<QVariant> holding(const QStringList& keys)
{
    Dictionary<QVariant> options;
    for (const QString& key : keys)
        options.setValue(key, true);
    return options;
}

// Parts count from 0, so "r|rtf|Rich Text|...|0" gives "rtf".
QString keyOf(const QString& spec)
{
    return spec.section(u'|', 1, 1);
}

// "name/Title: key key | name/Title: key": what a page holds, in order.
QString layoutOf(const OptionPage& page)
{
    // A page without sections gives an empty string, which is what the Spotlight case of the
    // options test expects.
    QStringList sections;
    for (const OptionSection& section : page.sections) {
        QStringList keys;
        for (const QString& spec : section.specs)
            keys << keyOf(spec);
        sections << section.name + u'/' + section.title + QStringLiteral(": ") + keys.join(u' ');
    }
    return sections.join(QStringLiteral(" | "));
}

// Black stands in as the remembered colour; tests that care about another colour call
// ExportOptions::page directly.
OptionPage exportPage(const QString& kind, int index, const QStringList& keys)
{
    return ExportOptions::page(kind, index, holding(keys), Qt::black);
}

OptionPage printPage(const QString& kind, int index, const QStringList& keys)
{
    return PrintOptions::page(kind, index, holding(keys), Qt::black);
}

// A kind of output and the layoutOf() text its format page must give.
struct FormatCase
{
    const char* kind;
    const char* layout;
};

// Order matters as well as content, because layoutOf() joins the keys in the order the page holds
// them. Only outlines offer slr, only scripts offer fdx and sex, and the graph offers picture
// formats in place of the text ones.
TEST(ExportFormatPage, eachKindOffersItsFormatsInOrder)
{
    const FormatCase cases[] = {
        {"Outline", "format/File Format: text rtf pdf html slr"},
        {"Script", "format/File Format: text rtf pdf html fdx sex"},
        {"Notes", "format/File Format: text rtf pdf html"},
        {"Tasks", "format/File Format: text rtf pdf html"},
        {"Profile", "format/File Format: text rtf pdf html"},
        {"Arc", "format/File Format: text rtf pdf html"},
        {"Spotlight", "format/File Format: text rtf pdf html"},
        {"ZeruDezeri", "format/Picture Format: jpg bmp"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const OptionPage page = exportPage(QLatin1String(c.kind), 0, {});
        EXPECT_EQ(page.pane, OptionPage::Pane::format);
        EXPECT_EQ(layoutOf(page), QLatin1String(c.layout));
    }
}

// Whole specs are compared, so wording, quoted extension and state are all pinned. "text" is the
// one key held: the Arc spec for text therefore ends in 1, while the Arc spec for rtf ends in 0.
TEST(ExportFormatPage, descriptionsNameTheKindAndQuoteTheExtension)
{
    const struct
    {
        const char* kind;
        // Position in the page's only section, from 0: for "Script", 4 is fdx and 5 is sex.
        int item;
        QString spec;
    } cases[] = {
        {"Arc", 1, QStringLiteral("r|rtf|Rich Text|Export Character Arc(s) to a \".rtf\" file.|0")},
        {"Arc", 0, QStringLiteral("r|text|Plain Text|Export Character Arc(s) text to a \".txt\" file.|1")},
        {"Spotlight", 2,
         QStringLiteral(
             "r|pdf|Adobe\u00AE PDF|Export Dialogue Spotlight text and style to a \".pdf\" file.|0")},
        {"Script", 4,
         QStringLiteral("r|fdx|Final Draft\u00AE 8|Export script to a Final Draft\u00AE \".fdx\" file.|0")},
        {"Script", 5,
         QStringLiteral("r|sex|Scheduling|Export script to a scheduling production format \".sex\" file.|0")},
        {"Outline", 4, QStringLiteral("r|slr|Storyloom Reference File|Export outline to a \".slr\" file.|0")},
        {"Tasks", 3,
         QStringLiteral(
             "r|html|HTML Web Page|Export Story Tasks text, style and layout to a \".html\" file.|0")},
        {"ZeruDezeri", 1, QStringLiteral("r|bmp|BMP|Export ZeruDezeri Graph to a \".bmp\" file.|0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spec.toStdString());
        const OptionPage page = exportPage(QLatin1String(c.kind), 0, {QStringLiteral("text")});
        EXPECT_EQ(page.sections.at(0).specs.at(c.item), c.spec);
    }
}

// One request for an options page: print or export, the kind, the keys held as chosen, and the
// layout that must come back.
struct PageCase
{
    bool print;
    const char* kind;
    QStringList held;
    const char* layout;
};

// The held format decides which sections and items an export page offers. An outline as text has a
// header, numbering and uppercase; as html it loses the document information but gains the
// structure key, bold, underline and the title colours. Printing doesn't depend on the format: the
// print cases that hold text still offer bold, underline and colours.
TEST(OptionsPage, sectionsFollowTheKindAndTheChosenFormat)
{
    const QString text = QStringLiteral("text"), rtf = QStringLiteral("rtf"), pdf = QStringLiteral("pdf"),
                  html = QStringLiteral("html"), fdx = QStringLiteral("fdx"), sex = QStringLiteral("sex"),
                  slr = QStringLiteral("slr"), layout = QStringLiteral("layout");
    // Some cases hold two formats at once, to fix which limits apply. With fdx and slr an outline
    // gets the slr page. Tasks with text and html get the limits of both: no bold, underline or
    // colour because of text, and no header because of html.
    const PageCase cases[] = {
        {false,
         "Outline",
         {text},
         "content/Content: titlecontent title content | info/Document Information: header | "
         "powerview/PowerView: parent sub | titleformat/Step Title Format: numbering uppercase"},
        {false,
         "Script",
         {text},
         "content/Content: titlecontent content layout | info/Document Information: header scenenumbering | "
         "powerview/PowerView: parent sub | titleformat/Step Title Format: numbering uppercase"},
        {false,
         "Script",
         {pdf},
         "content/Content: titlecontent content | info/Document Information: titlepage header footer "
         "bookmarks "
         "scenenumbering | powerview/PowerView: parent sub key | titleformat/Step Title Format: numbering "
         "bold "
         "underline uppercase | titlecolor/Step Title Color: default custom powerview powerviewblock"},
        {false,
         "Notes",
         {rtf},
         "content/Content: titlecontent content | info/Document Information: titlepage header footer | "
         "powerview/PowerView: parent sub | titleformat/Step Title Format: numbering bold underline "
         "uppercase | "
         "titlecolor/Step Title Color: default custom powerview"},
        {false,
         "Outline",
         {html},
         "content/Content: titlecontent title content | powerview/PowerView: parent sub key | "
         "titleformat/Step Title Format: numbering bold underline uppercase | titlecolor/Step Title Color: "
         "default custom powerview powerviewblock"},
        {false,
         "Script",
         {html},
         "content/Content: titlecontent content | info/Document Information: scenenumbering | "
         "powerview/PowerView: parent sub key | titleformat/Step Title Format: numbering bold underline "
         "uppercase | titlecolor/Step Title Color: default custom powerview powerviewblock"},
        {false, "Script", {fdx}, "info/Document Information: titlepage header footer scenenumbering"},
        {false,
         "Script",
         {sex},
         "content/Content: titlecontent content | info/Document Information: titlepage header footer | "
         "powerview/PowerView: parent sub | titleformat/Step Title Format: numbering bold underline "
         "uppercase | "
         "titlecolor/Step Title Color: default custom powerview powerviewblock"},
        {false, "Outline", {slr}, "content/Content: outlinescript outline script zerudezeri secure"},
        {false, "Outline", {fdx, slr}, "content/Content: outlinescript outline script zerudezeri secure"},
        // A "layout" kept from a plain-text script export still hides the title's looks.
        {false,
         "Script",
         {rtf, layout},
         "content/Content: titlecontent content | info/Document Information: titlepage header footer | "
         "powerview/PowerView: parent sub | titleformat/Step Title Format: numbering uppercase"},
        {false,
         "Tasks",
         {text},
         "content/Content: all unchecked checked selected | organize/Organize: group label nolabel | "
         "titleformat/Task Title Format: uppercase | info/Document Information: header"},
        {false,
         "Tasks",
         {html},
         "content/Content: all unchecked checked selected | organize/Organize: group label nolabel | "
         "titleformat/Task Title Format: uppercase bold underline | titlecolor/Task Title Color: default "
         "custom"},
        {false,
         "Tasks",
         {text, html},
         "content/Content: all unchecked checked selected | organize/Organize: group label nolabel | "
         "titleformat/Task Title Format: uppercase"},
        {false,
         "Arc",
         {text},
         "arrangement/Arrangement: combined joined single | powerview/PowerView: none parent both | "
         "titleformat/Step Title Format: numbering uppercase"},
        {false,
         "Arc",
         {rtf},
         "arrangement/Arrangement: combined joined single | powerview/PowerView: none parent both | "
         "titlecolor/Step Title Color: default custom powerview | titleformat/Step Title Format: numbering "
         "bold "
         "underline uppercase"},
        {false,
         "Arc",
         {pdf},
         "arrangement/Arrangement: combined joined single | powerview/PowerView: none parent both key | "
         "titlecolor/Step Title Color: default custom powerview powerviewblock | titleformat/Step Title "
         "Format: "
         "numbering bold underline uppercase"},
        {false, "Profile", {pdf}, "profile/Profile Information: basic bio arc notes interview relationships"},
        {false, "ZeruDezeri", {}, "content/Content: user ref split"},
        {false, "Spotlight", {text}, ""},
        {true,
         "Outline",
         {text},
         "content/Content: titlecontent title content | info/Document Information: titlepage header footer | "
         "powerview/PowerView: parent sub key | titleformat/Step Title Format: numbering bold underline "
         "uppercase | titlecolor/Step Title Color: default custom powerview powerviewblock"},
        {true,
         "Script",
         {},
         "content/Content: titlecontent content | info/Document Information: titlepage header footer "
         "scenenumbering | powerview/PowerView: parent sub key | titleformat/Step Title Format: numbering "
         "bold "
         "underline uppercase | titlecolor/Step Title Color: default custom powerview powerviewblock"},
        {true,
         "Tasks",
         {text, html},
         "content/Content: all unchecked checked selected | organize/Organize: group label nolabel | "
         "titleformat/Task Title Format: uppercase bold underline | titlecolor/Task Title Color: default "
         "custom | "
         "info/Document Information: header"},
        {true,
         "Arc",
         {text, rtf},
         "arrangement/Arrangement: combined joined single | powerview/PowerView: none parent both key | "
         "titlecolor/Step Title Color: default custom powerview powerviewblock | titleformat/Step Title "
         "Format: "
         "numbering bold underline uppercase"},
        {true, "Profile", {}, "profile/Profile Information: basic bio arc notes interview relationships"},
        {true, "ZeruDezeri", {}, "content/Content: user ref split"},
    };
    for (const PageCase& c : cases) {
        const QString kind = QLatin1String(c.kind);
        SCOPED_TRACE(QString(kind + (c.print ? QStringLiteral(" print ") : QStringLiteral(" export ")) +
                             c.held.join(u','))
                         .toStdString());
        // The options page sits at index 2 for export and at index 1 for print. Print tasks have
        // theirs at 0, but 1 gives an options pane too, so one index serves every print case here.
        const OptionPage page = c.print ? printPage(kind, 1, c.held) : exportPage(kind, 2, c.held);
        // Checked apart from the layout, because a page can be an options pane and still hold no
        // sections, as the Spotlight export does.
        EXPECT_EQ(page.pane, OptionPage::Pane::options);
        EXPECT_EQ(layoutOf(page), QLatin1String(c.layout));
    }
}

// Checks single specs whole, mostly for the last part, the state. It follows the held keys: a
// script print holding "titlecontent" ends in 1, a notes print holding nothing ends in 0. The
// Final Draft title page and header end in 1 although neither key is held, while its footer needs
// its key.
TEST(OptionsPage, specsCarryTheOptionsStateOrTheirFixedOne)
{
    const struct
    {
        bool print;
        const char* kind;
        QStringList held;
        // Section and item count from 0 within the page as built, so the same item can move with
        // the format. The tasks header is in section 3 for text, but in section 4 for rtf, where
        // the title colour section comes before it.
        int section;
        int item;
        QString spec;
    } cases[] = {
        // Final Draft always starts with a title page and a header.
        {false,
         "Script",
         {QStringLiteral("fdx")},
         0,
         0,
         QStringLiteral("c|titlepage|Title Page|Include a title page.|1")},
        {false,
         "Script",
         {QStringLiteral("fdx")},
         0,
         1,
         QStringLiteral("c|header|Header|Include chosen heading at the top of each page.|1")},
        {false,
         "Script",
         {QStringLiteral("fdx"), QStringLiteral("footer")},
         0,
         2,
         QStringLiteral("c|footer|Footer|Include chosen footer at the bottom of each page.|1")},
        {false,
         "Script",
         {QStringLiteral("text")},
         0,
         2,
         QStringLiteral("c|layout|Layout|Export with script layout.|0")},
        {false,
         "Script",
         {QStringLiteral("text")},
         1,
         1,
         QStringLiteral(
             "c|scenenumbering|Scene Numbering|Include scene numbers beside scene headings with script "
             "layout.|0")},
        {false,
         "Outline",
         {QStringLiteral("text"), QStringLiteral("title")},
         0,
         1,
         QStringLiteral("r|title|Step Title Only|Export only the title for each step.|1")},
        // An RTF arc has no block colour: a remembered one starts "PowerView Color" chosen.
        {false,
         "Arc",
         {QStringLiteral("rtf"), QStringLiteral("powerviewblock")},
         2,
         2,
         QStringLiteral(
             "r|powerview|PowerView Color|Export each step title in the color of the PowerView section "
             "it is in.|1")},
        {false,
         "Arc",
         {QStringLiteral("rtf")},
         2,
         2,
         QStringLiteral(
             "r|powerview|PowerView Color|Export each step title in the color of the PowerView section "
             "it is in.|0")},
        {false,
         "Arc",
         {QStringLiteral("pdf")},
         1,
         3,
         QStringLiteral("c|key|Structure Key|Include a PowerView structure color key.|0")},
        {false,
         "Tasks",
         {QStringLiteral("text"), QStringLiteral("header")},
         3,
         0,
         QStringLiteral("c|header|Header|Include default heading at the top of the document.|1")},
        {false,
         "Tasks",
         {QStringLiteral("rtf")},
         4,
         0,
         QStringLiteral("c|header|Header|Include default heading at the top of each page.|0")},
        {false,
         "Profile",
         {QStringLiteral("basic")},
         0,
         0,
         QStringLiteral(
             "c|basic|Basic Details|Export each character's basic information such as name, age etc.|1")},
        {true,
         "Script",
         {QStringLiteral("titlecontent")},
         0,
         0,
         QStringLiteral("r|titlecontent|Step Title & Content|Print the title and script for each step.|1")},
        {true,
         "Notes",
         {},
         0,
         1,
         QStringLiteral("r|content|Step Content Only|Print only the notes for each step.|0")},
        {true,
         "Outline",
         {QStringLiteral("bold")},
         3,
         1,
         QStringLiteral("c|bold|Bold|Print each step title in bold.|1")},
        {true,
         "Tasks",
         {},
         1,
         0,
         QStringLiteral(
             "r|group|Group Tasks|Organize completed tasks and tasks to do into separate groups.|0")},
        {true,
         "ZeruDezeri",
         {QStringLiteral("split")},
         0,
         2,
         QStringLiteral(
             "r|split|Split View|Print graphs for your outline and the current reference outline.|1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spec.toStdString());
        const QString kind = QLatin1String(c.kind);
        const OptionPage page = c.print ? printPage(kind, 1, c.held) : exportPage(kind, 2, c.held);
        // at() needs indexes that exist, so a change that drops a section or item from a page must
        // be carried into the table above.
        EXPECT_EQ(page.sections.at(c.section).specs.at(c.item), c.spec);
    }
}

// The descriptions exist in an export and a print wording, and this looks for export wording left
// in a print page. Only the start of the description is tested, so "export" further along would
// not be noticed. Spotlight is left out because it has no print options page.
TEST(OptionsPage, printNeverSpeaksOfExporting)
{
    for (const char* kind : {"Outline", "Script", "Notes", "Profile", "Arc", "ZeruDezeri", "Tasks"}) {
        SCOPED_TRACE(kind);
        // Tasks are asked for at index 0, where their print options start; the other kinds have
        // theirs at index 1.
        const OptionPage page =
            printPage(QLatin1String(kind), QLatin1String(kind) == QLatin1String("Tasks") ? 0 : 1, {});
        // Part 3 of a spec, counted from 0, is the description.
        for (const OptionSection& section : page.sections)
            for (const QString& spec : section.specs)
                EXPECT_FALSE(spec.section(u'|', 3, 3).startsWith(QLatin1String("Export")))
                    << spec.toStdString();
    }
}

// A "color" among the options wins over the colour passed in, which is only the fallback. The
// swatch belongs to the title colour section alone, and the key is linked to "none" only on an arc
// page that offers a key.
TEST(OptionsPage, theCustomColourItemGetsTheSwatchAndTheArcKeyItsLink)
{
    // The first page is built before "color" is added to this same dictionary, so the order of
    // these lines is what separates the fallback case from the stored one.
    Dictionary<QVariant> options = holding({QStringLiteral("pdf")});
    const QColor remembered(10, 20, 30);
    const OptionPage fromPreference = ExportOptions::page(QStringLiteral("Arc"), 2, options, remembered);
    options.setValue(QStringLiteral("color"), QVariant::fromValue(QColor(Qt::red)));
    const OptionPage fromOptions = ExportOptions::page(QStringLiteral("Arc"), 2, options, remembered);
    // For an arc as pdf the sections are arrangement 0, PowerView 1, title colour 2 and title
    // format 3. Hence the swatch is looked for in 2, the key link in 1, and the absence of a
    // swatch in 0 and 3.
    EXPECT_EQ(fromPreference.sections.at(2).swatch, remembered);
    EXPECT_EQ(fromOptions.sections.at(2).swatch, QColor(Qt::red));
    EXPECT_EQ(keyOf(fromOptions.sections.at(2).specs.at(1)), QStringLiteral("custom"));
    EXPECT_TRUE(fromOptions.sections.at(1).keyLinkedToNone);
    for (int other : {0, 3})
        EXPECT_FALSE(fromOptions.sections.at(other).swatch.has_value());

    // An rtf arc has no structure key item, so there is nothing to link.
    const OptionPage plainArc = exportPage(QStringLiteral("Arc"), 2, {QStringLiteral("rtf")});
    EXPECT_FALSE(plainArc.sections.at(1).keyLinkedToNone);
    const OptionPage tasks = printPage(QStringLiteral("Tasks"), 0, {});
    // The black comes from printPage(), since no "color" is held. Title colour is section 3 on the
    // tasks page and section 4 on the outline page.
    EXPECT_EQ(tasks.sections.at(3).swatch, QColor(Qt::black));
    EXPECT_TRUE(tasks.setsNextButton);
    const OptionPage outline = printPage(QStringLiteral("Outline"), 1, {});
    EXPECT_TRUE(outline.sections.at(4).swatch.has_value());
    EXPECT_FALSE(outline.setsNextButton);
}

// The same index can mean different panes. Export index 1 is an options page for tasks but none
// for an outline, whose options come at 2; print starts tasks at 0 and outlines at 1. An index
// past a kind's options page, such as 3 for an arc export, gives none.
TEST(OptionsPage, thePageIndexDecidesWhichPaneIsBuilt)
{
    const struct
    {
        bool print;
        const char* kind;
        int index;
        OptionPage::Pane pane;
    } cases[] = {
        {false, "Outline", 0, OptionPage::Pane::format},  {false, "Outline", 1, OptionPage::Pane::none},
        {false, "Outline", 2, OptionPage::Pane::options}, {false, "Arc", 2, OptionPage::Pane::options},
        {false, "Arc", 3, OptionPage::Pane::none},        {false, "Tasks", 1, OptionPage::Pane::options},
        {false, "Tasks", 2, OptionPage::Pane::options},   {false, "Spotlight", 1, OptionPage::Pane::none},
        {true, "Outline", 0, OptionPage::Pane::none},     {true, "Outline", 1, OptionPage::Pane::options},
        {true, "Arc", 1, OptionPage::Pane::options},      {true, "Arc", 2, OptionPage::Pane::none},
        {true, "Tasks", 0, OptionPage::Pane::options},    {true, "Spotlight", 0, OptionPage::Pane::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.print ? " print " : " export ") + std::to_string(c.index));
        const QString kind = QLatin1String(c.kind);
        // No keys are held, so the pane here follows from kind and index alone.
        const OptionPage page = c.print ? printPage(kind, c.index, {}) : exportPage(kind, c.index, {});
        EXPECT_EQ(page.pane, c.pane);
    }
}

// A string of the given length with "1" at the 1-based positions and "0" elsewhere.
QString flagsWith(int length, std::initializer_list<int> on)
{
    // Positions must lie between 1 and length, since each is used as an index after subtracting 1.
    // flagsWith(5, {2}) gives "01000", and an empty list gives all zeros.
    QString flags(length, u'0');
    for (int position : on)
        flags[position - 1] = u'1';
    return flags;
}

// Drops "color", which the values tests check by itself, and sorts the rest so that the comparison
// doesn't hang on the dictionary's own order.
QStringList keysOf(const Dictionary<QVariant>& options)
{
    QStringList keys = options.Keys();
    keys.removeOne(QStringLiteral("color"));
    keys.sort();
    return keys;
}

// Takes its list by value, so the table's own list stays as written; the order then matches that
// of keysOf().
QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

// A remembered flag string for one kind, and the keys that must be on after reading it. The keys
// may be in any order, but "color" is not listed.
struct ValuesCase
{
    bool print;
    const char* kind;
    QString flags;
    QStringList keys;
};

// A position's meaning depends on the kind and on whether it is print or export. Export position 7
// is "title" for an outline but "titlecontent" for a script or notes; position 9 is "layout" for a
// script and nothing for the other two. An unknown kind gives no keys, whatever its flags.
TEST(RememberedOptions, flagStringsReadPositionByPosition)
{
    // Several flags can end in one key: outline positions 1 and 32 both give "text", which appears
    // once. An arc export with 14 and 15 on keeps only "powerview", while an outline export with
    // 22 and 23 on, or an arc print with 10 and 11, keeps both colour keys. Strings may also be
    // longer or shorter than the kind uses: forty ones give Spotlight just its four formats, and
    // an empty string turns nothing on.
    const ValuesCase cases[] = {
        {false, "Outline", flagsWith(32, {5}), {QStringLiteral("slr")}},
        {false, "Script", flagsWith(32, {5}), {QStringLiteral("text")}},
        {false, "Notes", flagsWith(32, {5}), {QStringLiteral("text")}},
        {false, "Outline", flagsWith(32, {7}), {QStringLiteral("title")}},
        {false, "Script", flagsWith(32, {7}), {QStringLiteral("titlecontent")}},
        {false, "Notes", flagsWith(32, {7}), {QStringLiteral("titlecontent")}},
        {false, "Outline", flagsWith(32, {9}), {}},
        {false, "Script", flagsWith(32, {9}), {QStringLiteral("layout")}},
        {false, "Notes", flagsWith(32, {9}), {}},
        {false, "Outline", flagsWith(32, {31}), {QStringLiteral("text")}},
        {false, "Script", flagsWith(32, {31}), {QStringLiteral("fdx")}},
        {false, "Notes", flagsWith(32, {31}), {QStringLiteral("text")}},
        {false, "Outline", flagsWith(32, {32}), {QStringLiteral("text")}},
        {false, "Script", flagsWith(32, {32}), {QStringLiteral("sex")}},
        {false, "Notes", flagsWith(32, {32}), {QStringLiteral("text")}},
        {false, "Outline", flagsWith(32, {1, 32}), {QStringLiteral("text")}},
        {false,
         "Outline",
         flagsWith(32, {22, 23}),
         {QStringLiteral("powerview"), QStringLiteral("powerviewblock")}},
        {false, "Arc", flagsWith(19, {14, 15}), {QStringLiteral("powerview")}},
        {false, "Arc", flagsWith(19, {15}), {QStringLiteral("powerviewblock")}},
        {false, "Tasks", QStringLiteral("10001"), {QStringLiteral("text"), QStringLiteral("all")}},
        {false,
         "Spotlight",
         QString(40, u'1'),
         {QStringLiteral("text"), QStringLiteral("rtf"), QStringLiteral("pdf"), QStringLiteral("html")}},
        // Only the ASCII digits 1 to 9 are on.
        {false, "Spotlight", QStringLiteral("2a \u0663"), {QStringLiteral("text")}},
        {false, "Outline", QString(), {}},
        {false, "Other", QStringLiteral("1111"), {}},
        {true, "Outline", QStringLiteral("010"), {QStringLiteral("title")}},
        {true, "Script", QStringLiteral("010"), {QStringLiteral("titlecontent")}},
        {true, "Notes", QStringLiteral("010"), {QStringLiteral("titlecontent")}},
        {true, "Outline", QStringLiteral("110"), {QStringLiteral("titlecontent"), QStringLiteral("title")}},
        {true, "Arc", QStringLiteral("1"), {QStringLiteral("combined")}},
        {true,
         "Arc",
         flagsWith(15, {10, 11}),
         {QStringLiteral("powerview"), QStringLiteral("powerviewblock")}},
        {true, "ZeruDezeri", QStringLiteral("0011"), {QStringLiteral("split")}},
        {true, "Spotlight", QStringLiteral("1111"), {}},
        {true, "Other", QStringLiteral("1111"), {}},
    };
    for (const ValuesCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.print ? " print " : " export ") + c.flags.toStdString());
        // An arbitrary colour that no flag string could produce, so finding it in the result shows
        // it was passed through.
        const QColor colour(1, 2, 3);
        const QString kind = QLatin1String(c.kind);
        const Dictionary<QVariant> options = c.print ? PrintOptions::values(kind, c.flags, colour)
                                                     : ExportOptions::values(kind, c.flags, colour);
        // Both sides are sorted, so this compares sets of keys: an extra key fails just as a
        // missing one does.
        EXPECT_EQ(keysOf(options), sorted(c.keys));
        // The colour must be there for every case, even when the flags are empty or the kind is
        // unknown.
        EXPECT_EQ(options.Value(QStringLiteral("color")).value<QColor>(), colour);
    }
}

} // namespace
