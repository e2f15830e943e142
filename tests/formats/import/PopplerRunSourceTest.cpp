#include "PdfFixture.h"
#include "support/TestEnvironment.h"

#include "formats/import/PopplerRunSource.h"

#include <gtest/gtest.h>

// Every page's words get the space of their font and size, Courier's 600 thousandths of an em at 12
// points, and keep their boxes' height, which the baselines are found by.
TEST(PopplerRunSource, givesEveryPagesWordsTheSpaceOfTheirFont)
{
    const QString path = TestEnvironment::makeFolder(QStringLiteral("pdf-spaces")) + QStringLiteral("/s.pdf");
    ASSERT_TRUE(PdfFixture::write(path, {{{QStringLiteral("INT. HOUSE - DAY"), 108, 700}},
                                         {{QStringLiteral("John waits."), 108, 700}},
                                         {{QStringLiteral("He sits down."), 108, 700}}}));
    const PopplerRunSource source(path);
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QList<PdfRun> runs = source.page(page).runs;
        ASSERT_FALSE(runs.isEmpty());
        for (const PdfRun& run : runs) {
            EXPECT_NEAR(run.spaceWidth, 7.2, 0.01) << run.text.toStdString();
            EXPECT_NEAR(run.height, 9.43, 0.01) << run.text.toStdString();
        }
    }
}
