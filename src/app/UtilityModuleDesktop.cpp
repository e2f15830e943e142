#include "app/UtilityModule.h"

#include "platform/FailureTrail.h"
#include "platform/NumberText.h"
#include "platform/SpecialFolder.h"
#include "platform/SystemInformation.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <fontconfig/fontconfig.h>

namespace UtilityModule {
namespace {

// The platform's own status for a font it cannot name (paramErr).
constexpr int fontNotFoundStatus = -50;
// An empty platform file reference is a block of this many zero bytes.
constexpr qsizetype fsRefSize = 80;

// Platform strings: counted texts behind integer references, as the desktop's string objects are.
struct PlatformString
{
    QString text;
    int owners = 0;
};

struct PlatformStrings
{
    QMutex lock;
    QHash<std::int32_t, PlatformString> strings;
    std::int32_t lastReference = 0;
};

PlatformStrings& platformStrings()
{
    static PlatformStrings strings;
    return strings;
}

using FcPatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

QString fontconfigText(const FcChar8* value)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

bool hasFamily(FcPattern* font, const QString& family)
{
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (fontconfigText(value).compare(family, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The font's PostScript name from fontconfig; empty when no installed family has that name (fontconfig
// would otherwise answer with its nearest substitute).
QString postScriptName(const QString& family)
{
    const FcPatternPtr pattern(FcPatternCreate(), &FcPatternDestroy);
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const FcPatternPtr match(FcFontMatch(nullptr, pattern.get(), &result), &FcPatternDestroy);
    FcChar8* value = nullptr;
    if (!match || !hasFamily(match.get(), family) ||
        FcPatternGetString(match.get(), FC_POSTSCRIPT_NAME, 0, &value) != FcResultMatch)
        return {};
    return fontconfigText(value);
}

// The platform reference of an existing item: its absolute path; nil when the item does not exist.
std::shared_ptr<QByteArray> macFSRef(const FolderItem& item)
{
    if (!item.Exists())
        return nullptr;
    return std::make_shared<QByteArray>(item.AbsolutePath().toUtf8());
}

FolderItem createFromMacFSRef(const QByteArray& block)
{
    const qsizetype end = block.indexOf('\0');
    return FolderItem::fromAbsolutePath(QString::fromUtf8(end < 0 ? block : block.left(end)));
}

QString unknownOr(bool known, const QString& value)
{
    return known ? value : QStringLiteral("Unknown");
}

} // namespace

QString GetSystemInformation(const SystemInformation::Facts& facts)
{
    const auto line = [](const char* label, const QString& value) -> QString {
        return QLatin1String(label) + QStringLiteral("\t\t") + value + QLatin1Char('\n');
    };
    // Megabytes of 1000 x 1048576 bytes make the report's "GB", as the report has always counted them.
    const QString ram = unknownOr(
        facts.ramBytes.has_value(),
        NumberText::Format(static_cast<double>(facts.ramBytes.value_or(0)) / 1048576000.0, u"0.00") +
            QStringLiteral(" GB"));
    const QString speed =
        unknownOr(facts.cpuHz.has_value(),
                  NumberText::Format(facts.cpuHz.value_or(0) / 1e9, u"0.00") + QStringLiteral(" GHz"));
    return line("OS Version:", unknownOr(!facts.osVersion.isEmpty(), facts.osVersion)) +
           line("RAM Size:", ram) + line("CPU Type:", unknownOr(!facts.cpuType.isEmpty(), facts.cpuType)) +
           line("CPU Speed:", speed);
}

std::int32_t CreateCFString(const QString& text)
{
    return withTrail("Utilities.CreateCFString", [&] {
        auto& strings = platformStrings();
        const QMutexLocker locker(&strings.lock);
        // References count up from 1 and start again there rather than overflow.
        strings.lastReference = strings.lastReference == INT32_MAX ? 1 : strings.lastReference + 1;
        const std::int32_t reference = strings.lastReference;
        strings.strings.insert(reference, {text, 1});
        return reference;
    });
}

void ReleaseCFString(std::int32_t reference)
{
    withTrail("Utilities.ReleaseCFString", [&] {
        auto& strings = platformStrings();
        const QMutexLocker locker(&strings.lock);
        // A reference that was never made (or is already gone) is ignored rather than freed twice.
        const auto it = strings.strings.find(reference);
        if (it != strings.strings.end() && --it->owners == 0)
            strings.strings.erase(it);
    });
}

QString GetStringFromCFString(std::int32_t reference)
{
    return withTrail("Utilities.GetStringFromCFString", [&] {
        auto& strings = platformStrings();
        const QMutexLocker locker(&strings.lock);
        return strings.strings.value(reference).text;
    });
}

QString GetFontPSName(const QString& fontName)
{
    return withTrail("Utilities.GetFontPSName", [&]() -> QString {
        const QString name = postScriptName(fontName);
        return name.isEmpty() ? QStringLiteral("Error: #") + QString::number(fontNotFoundStatus) : name;
    });
}

FSRef::FSRef() : mData(std::make_shared<QByteArray>(fsRefSize, '\0')) {}

FSRef::FSRef(std::shared_ptr<QByteArray> data) : mData(std::move(data)) {}

::FolderItem FSRef::FolderItem() const
{
    return GetFolderItemFromFSRef(this);
}

std::shared_ptr<FSRef> GetFSRefFromFolderItem(const FolderItem& item)
{
    static const auto nullFSRef = std::make_shared<FSRef>();
    const FolderItem target =
        item ? item : FolderItem::fromAbsolutePath(SpecialFolder::path(SpecialFolder::Kind::Application));
    if (!target)
        return nullFSRef;
    return std::make_shared<FSRef>(macFSRef(target));
}

FolderItem GetFolderItemFromFSRef(const FSRef* reference)
{
    const auto& block = requireObject(requireObject(reference, "FSRef").data().get(), "FSRef block");
    return createFromMacFSRef(block);
}

bool IsInsideTrash(const FolderItem& item)
{
    return withTrail("Utilities.IsInsideTrash", [&] {
        const QString trash = SpecialFolder::path(SpecialFolder::Kind::Trash);
        if (trash.isEmpty())
            return false;
        if (!item)
            throw RuntimeException::nilObject(QStringLiteral("FolderItem"));
        // Whole path components: a sibling such as ".../Trash2" is not inside the Trash.
        const QString path = item.ShellPath();
        return path.compare(trash, Qt::CaseInsensitive) == 0 ||
               path.startsWith(trash + QLatin1Char('/'), Qt::CaseInsensitive);
    });
}

QString GetSystemInformation()
{
    return GetSystemInformation(SystemInformation::query());
}

} // namespace UtilityModule
