#include "platform/FontFamilies.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <span>

namespace FontFamilies {
namespace {

// Liberation Mono keeps Courier's advance of 0.6 em (its 1229/2048 em is 0.6 em on Qt's 1/64 pixel grid
// at every size) and Courier New's line height; Courier Prime's 1228/2048 em falls a grid step short at
// 10, 15 or 30 pixels, so it only stands in where Liberation Mono is missing.
const QStringList fixedPitch{QStringLiteral("Liberation Mono"), QStringLiteral("Courier Prime"),
                             QStringLiteral("DejaVu Sans Mono")};
// Liberation Sans has Arial's (and so Helvetica's) metrics, Liberation Serif those of Times New Roman.
const QStringList sansSerif{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
// What a fresh machine's fontconfig answers for the generic names and for a font nobody has.
const QStringList general{QStringLiteral("DejaVu Sans")};
const QStringList generalSerif{QStringLiteral("DejaVu Serif")};
const QStringList generalMono{QStringLiteral("DejaVu Sans Mono")};

struct Order
{
    const char* name;
    const QStringList& families;
};

// Generic names are fontconfig's own choice, not families, even where Qt lists them as installed.
const Order genericNames[] = {
    {"sans serif", general}, {"sans-serif", general},    {"sans", general},
    {"serif", generalSerif}, {"monospace", generalMono}, {"mono", generalMono},
};

// Spelled as the font menus offer them.
const Order namedFonts[] = {
    {"Courier", fixedPitch}, {"Courier New", fixedPitch}, {"Arial", sansSerif},   {"Helvetica", sansSerif},
    {"Times", serif},        {"Times New Roman", serif},  {"Times Roman", serif},
};

const QStringList* orderFor(const QString& name, std::span<const Order> orders)
{
    for (const Order& order : orders) {
        if (name.compare(QLatin1String(order.name), Qt::CaseInsensitive) == 0)
            return &order.families;
    }
    return nullptr;
}

// Qt adds " [foundry]" to a family that two foundries make; the bare name still draws.
QStringView withoutFoundry(QStringView family)
{
    const qsizetype bracket = family.lastIndexOf(QLatin1String(" ["));
    return bracket > 0 && family.endsWith(QLatin1Char(']')) ? family.left(bracket) : family;
}

// The installed spelling of a real family, or an empty text.
QString installedSpelling(const QString& name, const QStringList& installedFamilies)
{
    if (orderFor(name, genericNames))
        return {};
    for (const QString& family : installedFamilies) {
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return family;
    }
    for (const QString& family : installedFamilies) {
        if (const QStringView bare = withoutFoundry(family); bare.compare(name, Qt::CaseInsensitive) == 0)
            return bare.toString();
    }
    return {};
}

QString firstInstalled(const QStringList& order, const QString& name, const QStringList& installedFamilies)
{
    for (const QString& family : order) {
        if (const QString installed = installedSpelling(family, installedFamilies); !installed.isEmpty())
            return installed;
    }
    // None of ours is installed (the machine lacks the set-up's fonts): Qt's own guess is all there is.
    return name;
}

} // namespace

QString standIn(const QString& name, const QStringList& installedFamilies, const QString& desktopFamily)
{
    if (name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0) {
        if (const QString desktop = installedSpelling(desktopFamily, installedFamilies); !desktop.isEmpty())
            return desktop;
        return firstInstalled(general, name, installedFamilies);
    }
    if (const QStringList* order = orderFor(name, genericNames))
        return firstInstalled(*order, name, installedFamilies);
    if (const QString installed = installedSpelling(name, installedFamilies); !installed.isEmpty())
        return installed;
    const QStringList* order = orderFor(name, namedFonts);
    return firstInstalled(order ? *order : general, name, installedFamilies);
}

QStringList menuFamilies(const QStringList& installedFamilies)
{
    QStringList names;
    QSet<QString> listed;
    const auto offer = [&](const QString& name) {
        if (!listed.contains(name.toCaseFolded())) {
            listed.insert(name.toCaseFolded());
            names << name;
        }
    };
    for (const QString& family : installedFamilies)
        offer(withoutFoundry(family).toString());
    for (const Order& named : namedFonts) {
        const bool drawn =
            std::any_of(named.families.cbegin(), named.families.cend(), [&](const QString& family) {
                return !installedSpelling(family, installedFamilies).isEmpty();
            });
        if (drawn)
            offer(QLatin1String(named.name));
    }
    return names;
}

QStringList menuFamilies()
{
    return menuFamilies(QFontDatabase::families());
}

QString installedFamily(const QString& name)
{
    // Drawing asks for every string it measures, so the font database is read once per name.
    static QMutex mutex;
    static QHash<QString, QString> chosen;
    const QMutexLocker lock(&mutex);
    if (const auto it = chosen.constFind(name); it != chosen.constEnd())
        return *it;
    const QString family = standIn(name, QFontDatabase::families(),
                                   QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    chosen.insert(name, family);
    return family;
}

bool typewriterFace(const QString& name)
{
    if (orderFor(name, namedFonts) == &fixedPitch)
        return true;
    const QString drawn = installedFamily(name);
    return std::any_of(fixedPitch.cbegin(), fixedPitch.cend(), [&](const QString& family) {
        return family.compare(drawn, Qt::CaseInsensitive) == 0;
    });
}

QFont systemFont(int pixels, bool bold)
{
    QFont font(installedFamily(QStringLiteral("System")));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace FontFamilies
