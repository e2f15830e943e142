// The preference store's reader: any Prefs.dat is read without fault, and what the store then writes
// reads back to the same names and values.
#include "FuzzSupport.h"

#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "platform/SpecialFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The directory is made on first use and shared by every input in the process, so each read has to
// clear what the last one left.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString prefsPath()
{
    return folder().filePath(QStringLiteral("Storyloom 3.0/Prefs.dat"));
}

// Defaults of each kind the reader checks a value against.
void putDefaults(PrefContainer& store)
{
    store.PutInteger(QStringLiteral("SplitterPos"), 227);
    store.PutDouble(QStringLiteral("SlugRM"), 1.13);
    store.PutColor(QStringLiteral("HighlightColor"), QColor(253, 227, 192));
    store.PutString(QStringLiteral("winSettings"), QStringLiteral("-1:-1:780:525"));
    store.PutString(QStringLiteral("lastRef"), QString());
}

void readFile(PrefContainer& store, const QByteArray& bytes)
{
    // Emptying the folder removes it too, so mkpath then recreates it along with the subfolder
    // that open would not create.
    QDir(folder().path()).removeRecursively();
    QDir().mkpath(QFileInfo(prefsPath()).absolutePath());
    QFile file(prefsPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    // Closing flushes the buffered bytes, which must be on disk before the store reads the path.
    file.close();
    Methods::PreferenceFile = FolderItem(prefsPath());
    store.Read();
}

QByteArray written(PrefContainer& store)
{
    store.Write();
    QFile file(prefsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ListedStore : public PrefContainer
{
public:
    using PrefContainer::PrefContainer;
    QStringList lines() const
    {
        QStringList all;
        // The NUL keeps name and value apart: "ab" with "c" and "a" with "bc" would otherwise give
        // the same line. Comparing two lists also compares the order of entries.
        for (std::int32_t i = 0; i < NumPrefs(); ++i)
            all << GetNthName(i) + QLatin1Char('\0') + GetNthValue(i);
        return all;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SpecialFolder::setOverride(SpecialFolder::Kind::Preferences, folder().path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ListedStore first(QStringLiteral("Prefs"));
    putDefaults(first);
    readFile(first, fuzzInput(data, size));
    // The bytes are kept in memory because the second readFile clears the folder they were written
    // to.
    const QByteArray file = written(first);

    ListedStore second(QStringLiteral("Prefs"));
    // Both stores start from equal defaults, so a difference in their lines comes from the round
    // trip.
    putDefaults(second);
    readFile(second, file);
    // Required of the second store only: arbitrary input may be set aside, the store's own output
    // may not.
    FUZZ_REQUIRE(second.setAsideFile().isEmpty());
    FUZZ_REQUIRE(second.lines() == first.lines());
    return 0;
}
