/*
 * Checks how PrintModule::savePrefs turns a job's ticked options into a row of digits in the
 * preferences. The fixture stores a known outline row and a black colour, and each test then fills
 * the action and options of one PrintRun, saves, and reads the preferences back. The action
 * decides which preference receives the row; the colour has a preference of its own that the kinds
 * share.
 */
#include "output/PrintModule.h"

#include "app/App.h"
#include "app/PrefContainer.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

class PrintOptionPrefs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This row differs from the one the outline test expects, so a save that wrote nothing
        // would show.
        prefs().PutString(QStringLiteral("PrintOutline"), QStringLiteral("100110000100010000"));
        prefs().PutColor(QStringLiteral("PrintColor"), QColor(Qt::black));
        run.gathered.options = {};
    }

    void TearDown() override
    {
        run.gathered.options = {};
        run.gathered.action.clear();
    }

    static PrefContainer& prefs() { return App::instance().prefs(); }

    void choose(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys)
            run.gathered.options.setValue(QLatin1String(key), true);
    }

    PrintRun run;
};

} // namespace

TEST_F(PrintOptionPrefs, theThreeOutlineKindsShareOneRowOfDigits)
{
    for (const char* kind : {"Script", "Notes", "Outline"}) {
        SCOPED_TRACE(kind);
        run.gathered.action = QLatin1String(kind);
        run.gathered.options = {};
        choose({"titlecontent", "header", "default", "scenenumbering"});
        // An option that is present but false must count as unticked: four keys are chosen and the
        // expected row holds exactly four ones.
        run.gathered.options.setValue(QStringLiteral("footer"), false);
        PrintModule::savePrefs(run);
        EXPECT_EQ(prefs().GetString(QStringLiteral("PrintOutline")), QStringLiteral("100010000000010001"));
        EXPECT_EQ(prefs().GetColor(QStringLiteral("PrintColor")), QColor(Qt::black))
            << "a job without a colour leaves the stored one";
    }
}

TEST_F(PrintOptionPrefs, eachKindStoresItsOwnListAndTheColour)
{
    struct KindCase
    {
        const char* kind;
        std::initializer_list<const char*> keys;
        const char* preference;
        const char* digits;
    };
    const KindCase cases[] = {
        {"Profile", {"basic", "relationships"}, "PrintProfile", "100001"},
        {"Arc", {"single", "uppercase"}, "PrintArc", "001000000000001"},
        {"ZeruDezeri", {"split"}, "PrintZeruDezeri", "001"},
        {"Tasks", {"all", "header"}, "PrintTasks", "1000000000001"},
        {"Spotlight", {"titlecontent"}, "PrintSpotlight", ""},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        run.gathered.action = QLatin1String(c.kind);
        run.gathered.options = {};
        choose(c.keys);
        run.gathered.options.setValue(QStringLiteral("color"), QColor(200, 10, 30));
        // The placeholder shows that the row is really written: Spotlight expects an empty string,
        // which an untouched preference could not give.
        prefs().PutString(QLatin1String(c.preference), QStringLiteral("x"));
        PrintModule::savePrefs(run);
        EXPECT_EQ(prefs().GetString(QLatin1String(c.preference)), QLatin1String(c.digits));
        // Saving these kinds must leave the seeded outline row alone.
        EXPECT_EQ(prefs().GetString(QStringLiteral("PrintOutline")), QStringLiteral("100110000100010000"));
        EXPECT_EQ(prefs().GetColor(QStringLiteral("PrintColor")), QColor(200, 10, 30));
    }
}
