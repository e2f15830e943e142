#include "RandomLayouts.h"
#include "ScriptFixture.h"

#include "app/App.h"
#include "app/CharFormats.h"
#include "editor/CanvasField.h"
#include "support/StoredFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// FNV-1a over a text's UTF-16 units.
std::uint64_t digestOf(const QString& text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const QChar c : text)
        hash = (hash ^ c.unicode()) * 0x100000001b3ULL;
    return hash;
}

// The style string a field saves, with the margins of every record and whether it carries a page-start
// ID (the IDs themselves are drawn at random) folded in: the places the style string leaves out.
std::uint64_t recordsDigest(const CanvasFieldModel& field)
{
    QString all = field.getStyle();
    for (qsizetype k = 1; k < field.propsBound() + 1; ++k) {
        const charProps& r = field.wholeRecord(k);
        all += storedFormat(r).LM + QLatin1Char('|') + storedFormat(r).RM +
               QLatin1Char(r.ID() == noPageMark ? '-' : '+') +
               QLatin1Char(storedFormat(r).LM.isNull() ? 'n' : 'e');
    }
    return digestOf(all);
}

struct ScriptCase
{
    const char* name;
    QString text;
    QString style;
    std::uint64_t savedStyle;
};

} // namespace

// The records of the benchmarks' 150-page script, loaded as the scene list and as the full script, save
// the style strings they saved when every record held its own margin and ID strings.
TEST(CharRecordStorage, theLongScriptSavesTheStyleItSavedBefore)
{
    const ScriptFixture::Script& script = ScriptFixture::longScript();
    const ScriptCase cases[] = {
        {"script", script.text, script.style, 0x02a4bf4d14fe0b2cULL},
        {"full script", script.fullText, script.fullStyle, 0xd249dad9f96d06ccULL},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptFixture::FieldWindow shown;
        shown.field->Styled = true;
        shown.window.show();
        shown.field->Event_Open();
        shown.field->setTextAndStyle(c.text, c.style);
        EXPECT_EQ(digestOf(shown.field->getStyle()), c.savedStyle);
    }
}

// Random scripts and random edits keep every record's margins and style as they were recorded.
TEST(CharRecordStorage, randomEditsKeepTheirRecordedRecords)
{
    // Recorded when every record held its own margin and ID strings.
    const std::vector<std::vector<std::uint64_t>> recorded = {
        {0xac2d0afa469a9f31ULL, 0xd313c837eb78271bULL, 0xdf481c7d6bee2fbeULL, 0x2114b490459db40aULL},
        {0xba679ee7fe7b7c1cULL, 0x8d9b21c56e9d4afeULL, 0x03390637534c678aULL, 0xf3067f98aaca288eULL},
        {0x87a3ab40c4750ac1ULL, 0x0c737000bc1c88f8ULL, 0x598486001bc22d9eULL, 0x028ce9104024c9eaULL},
        {0xd8fc6f9e00ef062dULL, 0x5960463dbfc4ee18ULL, 0x2492e63676f680cdULL, 0x15dcfccd8db044ceULL},
        {0x720059dd856b1692ULL, 0xfd94074fd7072b22ULL, 0x537b3b32b753b9bdULL, 0xaf679dc88a1844ebULL},
        {0x948882b679e84b4dULL, 0x4f4d4c3b557f6ed5ULL, 0x438622778b2daa07ULL, 0x2e309b8f5089fc9bULL},
    };
    for (unsigned seed = 0; seed < recorded.size(); ++seed) {
        std::mt19937 random(8101 + seed);
        const auto field = RandomLayouts::randomScript(random, seed % 2 == 1);
        std::vector<std::uint64_t> digests{recordsDigest(*field)};
        for (int k = 0; k < 3; ++k) {
            RandomLayouts::randomEdit(*field, random);
            digests.push_back(recordsDigest(*field));
        }
        SCOPED_TRACE(testing::Message() << "seed " << 8101 + seed);
        EXPECT_EQ(digests, recorded[seed]);
    }
}

// A long session re-paginates the script again and again, and a key that adds or removes a line at a page
// end gives every later page start a new identity: what records share stays the margins the script uses.
TEST(CharRecordStorage, repaginationsLeaveTheSharedCombinations)
{
    std::mt19937 random(8201);
    const auto field = RandomLayouts::screenplay(random, 30, 400, false);
    RandomLayouts::keyAtAPageEnd(*field, random);
    const qsizetype kept = CharFormats::count();
    for (int k = 0; k < 40; ++k)
        RandomLayouts::keyAtAPageEnd(*field, random);
    EXPECT_EQ(CharFormats::count(), kept);
}
