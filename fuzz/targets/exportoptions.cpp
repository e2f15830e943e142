// The remembered options of the export and print wizards: any stored flag string of any report kind
// starts the wizard's options and builds each of its pages without fault, and the options, stored again
// by the writers' own saving code, read back to the same choices.
// Input: one byte that picks the report kind (by its place in OutputPrefKeys::reportKinds), then the
// stored flag string (UTF-8).
#include "FuzzProgram.h"

#include "OutputPrefKeys.h"

#include "app/PrefContainer.h"
#include "dialogs/output/ExportOptions.h"
#include "dialogs/output/PrintOptions.h"
#include "output/ExportJob.h"
#include "output/ExportModule.h"
#include "output/OptionFlags.h"
#include "output/PrintModule.h"

namespace {

constexpr qsizetype longestFlags = 256;
const QColor remembered(200, 30, 5);

PrefContainer& prefs()
{
    return App::instance().prefs();
}

QStringList chosen(const Dictionary<QVariant>& options)
{
    QStringList keys = options.Keys();
    keys.sort(Qt::CaseInsensitive);
    return keys;
}

using PageBuilder = OptionPage (*)(const QString&, int, const Dictionary<QVariant>&, const QColor&);

void buildPages(PageBuilder page, const QString& kind, const Dictionary<QVariant>& options)
{
    for (int index = 0; index <= 2; ++index)
        page(kind, index, options, remembered);
}

void checkExport(const QString& kind, const QString& flags)
{
    const Dictionary<QVariant> options = ExportOptions::values(kind, flags, remembered);
    buildPages(&ExportOptions::page, kind, options);
    const QString preference = OptionFlags::exportPreference(kind);
    if (preference.isEmpty())
        return;
    ExportJob job;
    job.gathered.options = options;
    ExportModule::savePrefs(job, preference);
    const QString stored = prefs().GetString(preference);
    FUZZ_REQUIRE(chosen(ExportOptions::values(kind, stored, remembered)) == chosen(options));
}

void checkPrint(const QString& kind, const QString& flags)
{
    const Dictionary<QVariant> options = PrintOptions::values(kind, flags, remembered);
    buildPages(&PrintOptions::page, kind, options);
    PrintRun run;
    run.gathered.action = kind;
    run.gathered.options = options;
    PrintModule::savePrefs(run);
    const QString stored = prefs().GetString(OptionFlags::printPreference(kind));
    FUZZ_REQUIRE(chosen(PrintOptions::values(kind, stored, remembered)) == chosen(options));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QStringList& kinds = OutputPrefKeys::reportKinds();
    const QString kind = kinds.at(data[0] % kinds.size());
    const QString flags = QString::fromUtf8(fuzzInput(data + 1, size - 1)).left(longestFlags);
    checkExport(kind, flags);
    checkPrint(kind, flags);
    return 0;
}
