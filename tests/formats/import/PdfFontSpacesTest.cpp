#include "formats/import/PdfFontSpaces.h"

#include <gtest/gtest.h>

// Spaces of the fonts' own metrics: Courier 600, Helvetica and Arial 278, Times 250 thousandths of an em.
TEST(PdfFontSpaces, givesTheSpaceOfTheFamilyAPdfFontNameStandsFor)
{
    const std::pair<const char*, double> cases[] = {
        {"Courier", 0.6},
        {"CourierNewPSMT", 0.6},
        {"ABCDEF+LiberationMono-Bold", 0.6},
        {"Helvetica-Oblique", 0.278},
        {"ArialMT", 0.278},
        {"Arial,Bold", 0.278},
        {"HPDFAA+LiberationSans", 0.278},
        {"TimesNewRomanPS-BoldMT", 0.25},
    };
    PdfFontSpaces spaces;
    for (const auto& [name, perEm] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(spaces.perEm(QLatin1String(name)), perEm, 0.001);
    }
}
