/*
 * Checks the state in which ExportModule::resetExport leaves a job before an export is built. The
 * reset reads the kind and options from the job, the page and font from the window's fields, and
 * the header and footer settings from the preferences. The fixture fills those sources with values
 * that mostly differ from one another, so that a value taken from the wrong place shows. run sets
 * the kind and options and then calls the reset, which depends on both.
 */
#include "PrintGatherHost.h"

#include "app/MethodsOutlineState.h"
#include "app/PrefContainer.h"
#include "output/ExportModule.h"

#include <gtest/gtest.h>

namespace {

class ExportReset : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PrefContainer& prefs = App::instance().prefs();
        for (const char* kind : {"Outline", "Script"}) {
            const QString k = QLatin1String(kind);
            prefs.PutString(k + QStringLiteral("HFontSize"), QStringLiteral("12"));
            prefs.PutString(k + QStringLiteral("FFontSize"), QStringLiteral("10"));
            // A script's header and footer get a left margin of 90, unlike the outline's 54 and
            // unlike the script field's own 108.
            for (const char* side : {"HLM", "FLM"})
                prefs.PutString(k + QLatin1String(side),
                                k == QLatin1String("Script") ? QStringLiteral("90") : QStringLiteral("54"));
            for (const char* side : {"HRM", "FRM"})
                prefs.PutString(k + QLatin1String(side), QStringLiteral("54"));
        }
        window->script.TextFont = QStringLiteral("Courier");
        window->script.TextSize = 12;
        window->script.PageWidth = 612;
        window->script.PageHeight = 792;
        window->script.LeftMargin = 108;
        window->script.RightMargin = window->script.TopMargin = window->script.BottomMargin = 72;
        window->title.TextFont = QStringLiteral("Liberation Sans");
        window->title.TextSize = 14;
        // Leftover text gives the reset something to clear; without it the check for an empty text
        // would prove little.
        job.gathered.setProps(QStringLiteral("left over"), {});
    }

    void TearDown() override
    {
        // The reset turns this static flag on and it outlives the fixture, so it is turned off
        // here for the tests that follow.
        Methods::ProcessingData = false;
        job.gathered.clear();
    }

    void run(const char* kind, const QStringList& on)
    {
        job.gathered.action = QLatin1String(kind);
        // The options start empty on every run, so only the keys in the list are on.
        job.gathered.options = {};
        for (const QString& key : on)
            job.gathered.options.setValue(key, true);
        ExportModule::resetExport(job);
    }

    InstalledPrintGatherWindow window;
    ExportJob job;
};

TEST_F(ExportReset, AScriptTakesTheScriptFieldsPageAndItsOwnHeaderMargins)
{
    run("Script", {QStringLiteral("pdf"), QStringLiteral("scenenumbering")});
    EXPECT_EQ(job.gathered.text, QString());
    // Even an empty text keeps one record.
    EXPECT_EQ(job.gathered.props.size(), 1);
    EXPECT_TRUE(Methods::ProcessingData);
    EXPECT_EQ(job.exportFont, QStringLiteral("Courier"));
    EXPECT_EQ(job.pageWidth, 612);
    EXPECT_EQ(job.leftMargin, 108);
    EXPECT_EQ(job.BottomMargin, 72);
    // The header margins come from the preferences, 90 and 54, although the page margins of the
    // same job are 108 and 72.
    EXPECT_EQ(job.hLM, 90);
    EXPECT_EQ(job.hRM, 54);
    EXPECT_EQ(job.fSize, 10);
    // The script field asks for no side: both, three quarters of an inch out.
    EXPECT_TRUE(job.exportSceneNumbers && job.exportSceneNumberLeft && job.exportSceneNumberRight);
    // Three quarters of an inch at 72 pixels an inch is 54.
    EXPECT_EQ(job.exportSceneNumberLM, 54.0F);
    EXPECT_FALSE(job.exportSceneNumberBold);
}

TEST_F(ExportReset, AnOutlineHasThreeQuarterInchMarginsAndNoSceneNumbers)
{
    // Scene numbering is asked for on purpose: the outline has to turn it off in spite of the
    // option.
    run("Outline", {QStringLiteral("text"), QStringLiteral("scenenumbering")});
    EXPECT_EQ(job.exportFont, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(job.exportSize, 14);
    // The 54 pixels are three quarters of an inch, not the 108 and 72 set in the script field. The
    // font comes from the title field.
    EXPECT_EQ(job.leftMargin, 54);
    EXPECT_EQ(job.TopMargin, 54);
    EXPECT_EQ(job.hLM, 54);
    EXPECT_EQ(job.hSize, 12);
    EXPECT_FALSE(job.exportSceneNumbers || job.exportSceneNumberLeft);
}

// Every kind takes its body font from its own field, never from the run before it.
TEST_F(ExportReset, EachKindTakesTheFontOfItsField)
{
    window->notes.TextFont = QStringLiteral("Liberation Serif");
    window->notes.TextSize = 11;
    struct Case
    {
        const char* kind;
        const char* font;
        int size;
    };
    // Notes runs once after Script and once after Outline and must give the same font both times,
    // though every run has a new job. A font kept outside the job would show up here.
    for (const Case& c : {Case{"Script", "Courier", 12}, Case{"Notes", "Liberation Serif", 11},
                          Case{"Outline", "Liberation Sans", 14}, Case{"Notes", "Liberation Serif", 11}}) {
        ExportJob fresh;
        fresh.gathered.action = QLatin1String(c.kind);
        ExportModule::resetExport(fresh);
        EXPECT_EQ(fresh.exportFont, QLatin1String(c.font)) << c.kind;
        EXPECT_EQ(fresh.exportSize, c.size) << c.kind;
    }
}

} // namespace
