// The stored page and element margins as the Page Setup and Element dialogs and the script field read
// them: any stored margin text opens in a margin field as a value between the field's first and last step,
// which the field shows again unchanged, steps up and down to one of its steps, and becomes whole pixels
// of the page without fault.
// Input: the stored margin text (UTF-8).
#include "FuzzProgram.h"

#include "app/PrefContainer.h"
#include "dialogs/elements/MarginRules.h"
#include "dialogs/pagelayout/LayoutWindow.h"
#include "project/MethodsDocumentSettings.h"

namespace {

constexpr qsizetype longestText = 256;

QString withMark(const QString& step)
{
    return step + MarginRules::inchMark;
}

void checkField(const QString& stored, const QStringList& steps)
{
    const QString shown = MarginRules::fieldForm(withMark(stored), steps);
    const double value = MarginRules::value(shown);
    FUZZ_REQUIRE(value >= MarginRules::value(steps.first()) && value <= MarginRules::value(steps.last()));
    FUZZ_REQUIRE(MarginRules::fieldForm(shown, steps) == shown);
    FUZZ_REQUIRE(withMark(MarginRules::cellText(shown)) == shown);
    FUZZ_REQUIRE(steps.contains(MarginRules::stepUp(stored, steps).chopped(1)));
    FUZZ_REQUIRE(steps.contains(MarginRules::stepDown(stored, steps).chopped(1)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString stored = QString::fromUtf8(fuzzInput(data, size)).left(longestText);
    checkField(stored, LayoutWindow::marginSteps());
    checkField(stored, MarginRules::steps());
    MarginRules::cellText(stored);
    App::instance().prefs().PutString(QStringLiteral("TM"), stored);
    Methods::storedInchPixels("TM");
    return 0;
}
