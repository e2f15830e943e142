/*
 * Which installed family is used for a font name, and which names the menus offer. standIn() and
 * menuFamilies() take the installed families as a list, so most checks run on made-up lists and do
 * not depend on the machine. Only the last test asks Qt for a real font and measures it.
 */
#include "platform/FontFamilies.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// What Qt lists on a machine with only the set-up's font packages (its generic names included) ...
const QStringList setUpFonts{
    QStringLiteral("Courier Prime"),      QStringLiteral("Courier Prime Code"),
    QStringLiteral("Courier Prime Sans"), QStringLiteral("DejaVu Sans"),
    QStringLiteral("DejaVu Sans Mono"),   QStringLiteral("DejaVu Serif"),
    QStringLiteral("Liberation Mono"),    QStringLiteral("Liberation Sans"),
    QStringLiteral("Liberation Serif"),   QStringLiteral("Monospace"),
    QStringLiteral("Sans Serif"),         QStringLiteral("Serif"),
};
// ... and on one where other packages brought the fonts fontconfig would rather pick for these names.
const QStringList manyFonts =
    setUpFonts + QStringList{
                     QStringLiteral("Nimbus Mono PS [urw]"), QStringLiteral("Nimbus Mono PS [UKWN]"),
                     QStringLiteral("Nimbus Sans [urw]"),    QStringLiteral("Nimbus Sans [UKWN]"),
                     QStringLiteral("Nimbus Roman"),         QStringLiteral("Noto Sans"),
                     QStringLiteral("Noto Sans Mono"),       QStringLiteral("Noto Serif"),
                 };
// Handed to standIn() as the desktop's own font. It is a generic name, so "System" has to go on to
// DejaVu Sans instead of stopping here.
const QString genericDesktop = QStringLiteral("Sans Serif");

} // namespace

TEST(FontFamilies, theProgramsNamesStandForTheSameFamilyWhateverElseIsInstalled)
{
    // Sans Serif, Serif and Monospace are in the installed lists, yet they must give a concrete
    // DejaVu family. An unknown name such as Geneva and an empty one both end at DejaVu Sans.
    const struct
    {
        const char* name;
        const char* family;
    } cases[] = {
        {"Courier", "Liberation Mono"},
        {"Courier New", "Liberation Mono"},
        {"COURIER", "Liberation Mono"},
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"Times", "Liberation Serif"},
        {"Times New Roman", "Liberation Serif"},
        {"Times Roman", "Liberation Serif"},
        {"System", "DejaVu Sans"},
        {"Sans Serif", "DejaVu Sans"},
        {"serif", "DejaVu Serif"},
        {"Monospace", "DejaVu Sans Mono"},
        {"Geneva", "DejaVu Sans"},
        {"", "DejaVu Sans"},
        {"dejavu serif", "DejaVu Serif"},
        {"Courier Prime", "Courier Prime"},
    };
    // The same answers are expected from both lists: the eight extra entries of the longer one
    // must not change what a name stands for.
    for (const QStringList* installed : {&setUpFonts, &manyFonts}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " among " << installed->size() << " families");
            EXPECT_EQ(FontFamilies::standIn(QString::fromUtf8(c.name), *installed, genericDesktop),
                      QString::fromUtf8(c.family));
        }
    }
}

TEST(FontFamilies, aRealFamilyIsUsedAsItIsAndAMissingOneFallsDownTheOrder)
{
    const QStringList withRealFonts =
        setUpFonts +
        QStringList{QStringLiteral("Courier"), QStringLiteral("Arial"), QStringLiteral("Cantarell")};
    // The match ignores case and the answer takes the list's spelling.
    EXPECT_EQ(FontFamilies::standIn(QStringLiteral("courier"), withRealFonts, genericDesktop), "Courier");
    EXPECT_EQ(FontFamilies::standIn(QStringLiteral("Arial"), withRealFonts, genericDesktop), "Arial");
    EXPECT_EQ(FontFamilies::standIn(QStringLiteral("Courier New"), withRealFonts, genericDesktop),
              "Liberation Mono");
    // The list holds this family only with a foundry in brackets, twice. The bare name is enough
    // to find it and comes back without a foundry, while a name asked for with its foundry keeps
    // it.
    EXPECT_EQ(FontFamilies::standIn(QStringLiteral("nimbus sans"), manyFonts, genericDesktop), "Nimbus Sans")
        << "a family Qt lists once per foundry";
    EXPECT_EQ(FontFamilies::standIn(QStringLiteral("Nimbus Sans [UKWN]"), manyFonts, genericDesktop),
              "Nimbus Sans [UKWN]");
    // System follows the desktop's font only when that family is installed; without Cantarell in
    // the list it falls back to DejaVu Sans.
    EXPECT_EQ(FontFamilies::standIn(QStringLiteral("System"), withRealFonts, QStringLiteral("Cantarell")),
              "Cantarell");
    EXPECT_EQ(FontFamilies::standIn(QStringLiteral("System"), setUpFonts, QStringLiteral("Cantarell")),
              "DejaVu Sans")
        << "a desktop font that is not installed";

    // With the Liberation fonts gone each kind of name takes its next choice: Courier goes to
    // Courier Prime, Arial to DejaVu Sans and Times to DejaVu Serif.
    const QStringList withoutLiberation{QStringLiteral("Courier Prime"), QStringLiteral("DejaVu Sans"),
                                        QStringLiteral("DejaVu Serif")};
    EXPECT_EQ(FontFamilies::standIn(QStringLiteral("Courier"), withoutLiberation, genericDesktop),
              "Courier Prime");
    EXPECT_EQ(FontFamilies::standIn(QStringLiteral("Arial"), withoutLiberation, genericDesktop),
              "DejaVu Sans");
    EXPECT_EQ(FontFamilies::standIn(QStringLiteral("Times"), withoutLiberation, genericDesktop),
              "DejaVu Serif");
    EXPECT_EQ(FontFamilies::standIn(QStringLiteral("Courier"), {}, genericDesktop), "Courier")
        << "with none of ours installed, the name goes to Qt unchanged";
}

TEST(FontFamilies, menusOfferEachFamilyOnceAndTheNamesTheStandInsDraw)
{
    const QStringList offered = FontFamilies::menuFamilies(manyFonts);
    // The Courier, Arial, Helvetica and Times names are not in the list themselves; they are
    // offered because Liberation families draw them. The Nimbus names are listed once per foundry
    // and must shrink to one entry each.
    for (const char* name : {"Courier", "Courier New", "Arial", "Helvetica", "Times", "Times New Roman",
                             "Times Roman", "Nimbus Sans", "Nimbus Mono PS", "Liberation Mono"})
        EXPECT_EQ(offered.count(QString::fromUtf8(name)), 1) << name;
    for (const QString& name : offered)
        EXPECT_FALSE(name.endsWith(QLatin1Char(']'))) << name.toStdString();

    // Arial could get in twice here, as an installed family and as a name that Liberation Sans
    // draws.
    const QStringList withRealArial =
        FontFamilies::menuFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    EXPECT_EQ(withRealArial.count(QStringLiteral("Arial")), 1);

    const QStringList withoutStandIns =
        FontFamilies::menuFamilies({QStringLiteral("Noto Sans"), QStringLiteral("C059 [UKWN]")});
    EXPECT_EQ(withoutStandIns, (QStringList{QStringLiteral("Noto Sans"), QStringLiteral("C059")}))
        << "a name is offered only where a family that draws it is installed";
}

// On this machine: the script font really is a 12-pitch Courier, an advance of 0.6 em at every size, and
// what is drawn is what was measured.
TEST(FontFamilies, courierDrawsWithAnAdvanceOfSixTenthsOfAnEm)
{
    // One pixel is enough, since the test only measures text and draws none.
    Picture picture(1, 1);
    Graphics& g = picture.graphics();
    g.TextFont = QStringLiteral("Courier");
    // QFontInfo tells the family Qt really matched, where the font itself would only repeat the
    // one asked for.
    EXPECT_EQ(QFontInfo(g.currentFont()).family(), FontFamilies::installedFamily(QStringLiteral("Courier")));
    const QString ten(10, QLatin1Char('x'));
    for (const double size : {10.0, 12.0, 15.0, 30.0}) {
        SCOPED_TRACE(size);
        g.TextSize = size;
        // At size 12 each x should advance 7.2 and all ten 72. Dividing by ten first makes the
        // 1/64 tolerance apply to one character, so the whole string may be off by 10/64.
        EXPECT_NEAR(g.StringWidth(ten) / 10, 0.6 * size, 1.0 / 64) << "within Qt's 1/64 pixel grid";
    }
}
