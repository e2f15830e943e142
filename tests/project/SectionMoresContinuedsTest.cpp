/*
 * Checks that a tab-closed section of nine values, five flags and four labels, reaches the script
 * field's page settings and the store, and is built again from the store. A table of sections goes
 * through setMCData, and the field and the text from getMCData are then compared with the same
 * expected list.
 */
#include "SectionsFixture.h"

#include "project/MethodsSections.h"

namespace {

const QString tab(QChar(9));
const QString defaults = QStringLiteral("1\t1\t1\t1\t1\t(MORE)\t(cont'd)\t(CONTINUED)\tCONTINUED:\t");

// Lists the settings in the order of the section's values, flags as 1 or 0, so one list serves for
// the field and, joined with tabs, for the built section.
QStringList scriptValues(const CanvasField& field)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    const FieldPageSettings& page = field.pageSettings();
    return {flag(page.showDBottom), flag(page.showDTop),         flag(page.showSBottom),
            flag(page.showSTop),    flag(page.numberContinueds), page.DBottomLabel,
            page.DTopLabel,         page.SBottomLabel,           page.STopLabel};
}

using SectionMoresContinueds = SectionsFixture;

TEST_F(SectionMoresContinueds, firstRunDefaultsGiveTheDefaultSection)
{
    EXPECT_EQ(Methods::getMCData(), defaults);
}

struct MCCase
{
    QString section;
    QStringList stored;
};

TEST_F(SectionMoresContinueds, theFieldTakesTheSectionAndTheStoreTakesTheField)
{
    // A flag is on for a number other than 0: 2 and -1 are stored as 1, while 0, an empty value
    // and x become 0. Missing labels turn empty, and a tenth value is dropped. Blanks around a
    // label stay.
    const MCCase cases[] = {
        {QString(), {"0", "0", "0", "0", "0", "", "", "", ""}},
        {"1\t0\t1\t0\t1\t", {"1", "0", "1", "0", "1", "", "", "", ""}},
        {"2\t-1\t0\t\tx\t(MORE)\t(cont'd)\t(CONTINUED)\tCONTINUED:\t",
         {"1", "1", "0", "0", "0", "(MORE)", "(cont'd)", "(CONTINUED)", "CONTINUED:"}},
        {"1\t1\t1\t1\t1\t  more  \t cont \tc\t d\textra\t",
         {"1", "1", "1", "1", "1", "  more  ", " cont ", "c", " d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section.toStdString());
        Methods::setMCData(c.section);
        EXPECT_EQ(scriptValues(script()), c.stored);
        EXPECT_EQ(Methods::getMCData(), c.stored.join(tab) + tab);
    }
}

TEST_F(SectionMoresContinueds, buildingReadsTheStoreNotTheField)
{
    // Changes the field alone, so the unchanged defaults show that the builder does not look at
    // it.
    script().pageSettings().showDTop = false;
    script().pageSettings().DBottomLabel = QStringLiteral("(MORE TO COME)");
    EXPECT_EQ(Methods::getMCData(), defaults);
}

} // namespace
