/*
 * Tests the colour and font tables an RTF document declares, both when they are filled entry by
 * entry and when they are parsed from a document. Each list starts with a placeholder at index 0,
 * so added entries are numbered from 1 and a lookup that finds nothing answers 0. The tests
 * compare the written group, the lookups in both directions and the answers for numbers outside
 * the table.
 */
#include "output/RtfColor.h"
#include "output/RtfFont.h"

#include <gtest/gtest.h>

namespace {

constexpr ColorValue black = 0;
constexpr ColorValue red = 0xFF0000;

ColorValue rgb(int r, int g, int b)
{
    return (static_cast<ColorValue>(r) << 16) | (static_cast<ColorValue>(g) << 8) |
           static_cast<ColorValue>(b);
}

} // namespace

TEST(RtfColor, numbersColoursFromOneAndWritesTheGroup)
{
    // Adding never merges equal colours: red goes in twice and count rises each time, while getid
    // answers with the first match. The placeholder is black but is not searched, so black is
    // found only after it has been added. Numbers outside the table read as black.
    RtfColor table;
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.getstring(), QStringLiteral("{\\colortbl;}"));
    EXPECT_EQ(table.getid(black), 0) << "a new table finds nothing, black included";
    EXPECT_EQ(table.getcolor(0), black);
    EXPECT_EQ(table.getcolor(1), black);

    table.addcolor(black);
    table.addcolor(red);
    table.addcolor(red);
    table.addcolor(rgb(5, 10, 200));
    EXPECT_EQ(table.count(), 4);
    EXPECT_EQ(table.getid(black), 1);
    EXPECT_EQ(table.getid(red), 2) << "the lower of two equal entries";
    EXPECT_EQ(table.getid(rgb(1, 2, 3)), 0);
    EXPECT_EQ(table.getcolor(-1), black);
    EXPECT_EQ(table.getcolor(5), black);
    EXPECT_EQ(table.getstring(), QStringLiteral("{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;"
                                                "\\red255\\green0\\blue0;\\red5\\green10\\blue200;}"));
}

TEST(RtfColor, parseReadsEntriesAfterTheImplicitOne)
{
    struct Case
    {
        QString text;
        QList<ColorValue> entries;
    };
    // The closing brace stores the current colour once more, which doubles the last entry.
    // Channels carry over between entries, so blue255 after red255 gives 255, 0, 255. Values are
    // held to 0 to 255, and a colour with no semicolon or brace after it is not stored.
    const Case cases[] = {
        {"\\colortbl;\\red255\\green0\\blue0;}", {black, red, red}},
        {"\\colortbl;\\red255;\\blue255;}", {black, red, rgb(255, 0, 255), rgb(255, 0, 255)}},
        {"{\\colortbl;\\red9;}\\red1;", {rgb(1, 0, 0)}},
        {"\\colortbl\\red300\\green-4;", {rgb(255, 0, 0)}},
        {"\\colortbl\\red1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        RtfColor table;
        // This colour is in none of the expected lists, which shows that parse replaces the table
        // and does not add to it.
        table.addcolor(rgb(7, 7, 7));
        EXPECT_TRUE(table.parse(c.text));
        EXPECT_EQ(table.c, c.entries);
    }
    RtfColor empty;
    empty.parse(u"\\colortbl");
    // Count leaves out the placeholder, so a list with no entries at all gives -1.
    EXPECT_EQ(empty.count(), -1);
    EXPECT_EQ(empty.getstring(), QStringLiteral("{\\colortbl;}"));
    EXPECT_EQ(empty.getid(black), 0);
    empty.addcolor(red);
    EXPECT_EQ(empty.getid(red), 1) << "a colour added after an empty parse still takes number 1";
}

TEST(RtfFont, numbersFontsByRegistrationAndWritesTheGroup)
{
    RtfFont table;
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.getstring(), QStringLiteral("{\\fonttbl}"));
    EXPECT_EQ(table.getid(QStringLiteral("Courier")), 0);
    EXPECT_EQ(table.getfont(1, {QStringLiteral("Courier")}), QStringLiteral("System"));
    EXPECT_EQ(table.getcharset(1), 0);

    // The family word depends on the whole name: times gets froman in any case, but Times New
    // Roman gets fnil. Equal names are kept as separate entries, and getid returns the first,
    // ignoring case.
    for (const char* name : {"Courier", "Courier", "Times New Roman", "times", "Helvetica", ""})
        table.addfont(QLatin1String(name));
    EXPECT_EQ(table.getstring(),
              QStringLiteral(
                  "{\\fonttbl{\\f1\\fmodern Courier;}{\\f2\\fmodern Courier;}{\\f3\\fnil Times New Roman;}"
                  "{\\f4\\froman times;}{\\f5\\fswiss Helvetica;}{\\f6\\fnil ;}}"));
    EXPECT_EQ(table.getid(QStringLiteral("Courier")), 1);
    EXPECT_EQ(table.getid(QStringLiteral("HELVETICA")), 5);
    EXPECT_EQ(table.getid(QString()), 0) << "the placeholder entry matches an empty name first";
}

TEST(RtfFont, parseReadsEntriesAndMapsThemToInstalledFonts)
{
    RtfFont table;
    // Reading stops at the brace that closes the group, so the word rest is ignored. The entries
    // keep the numbers the text gives them, 0 and 1, although they sit at 1 and 2 in the list
    // behind the placeholder.
    EXPECT_TRUE(table.parse(
        u"\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset2 Symbol;}}rest"));
    EXPECT_EQ(table.count(), 2);
    EXPECT_EQ(table.name, QStringList({"", "Times New Roman", "Symbol"}));
    EXPECT_EQ(table.getstring(),
              QStringLiteral("{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fcharset2\\fswiss Symbol;}}"));
    EXPECT_EQ(table.getid(QStringLiteral("Times New Roman")), 0) << "the entry's own number";
    EXPECT_EQ(table.getcharset(1), 2);

    const QStringList installed = {QStringLiteral("Symbol"), QStringLiteral("Helvetica")};
    EXPECT_EQ(table.getfont(1, installed), QStringLiteral("Symbol"));
    EXPECT_EQ(table.getfont(0, installed), QStringLiteral("System")) << "Times is not installed";
    EXPECT_EQ(table.getfont(9, installed), QStringLiteral("System"));

    RtfFont nested;
    // The inner group is skipped, and the name is the text after it.
    EXPECT_TRUE(nested.parse(u"\\fonttbl{\\f2{\\*\\panose 02}Courier;}}"));
    EXPECT_EQ(nested.name.last(), QStringLiteral("Courier"));
    EXPECT_EQ(nested.getfont(2, {QStringLiteral("Helvetica")}), QStringLiteral("System"));

    RtfFont swiss;
    swiss.parse(u"\\fonttbl{\\f3\\fswiss Missing;}}");
    // The font itself is not installed, so its fswiss family decides, and Helvetica is in the
    // list. The Courier entry above has no family word and falls back to System.
    EXPECT_EQ(swiss.getfont(3, installed), QStringLiteral("Helvetica"));

    RtfFont cut;
    // A text that ends inside an entry makes parse return false, yet what was read so far stays in
    // the table, the partial name included.
    EXPECT_FALSE(cut.parse(u"\\fonttbl{\\f1 Courier;}{\\f2 Ti"));
    EXPECT_EQ(cut.name, QStringList({"", "Courier", "Ti"}));
}
