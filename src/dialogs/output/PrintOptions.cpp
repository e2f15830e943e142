#include "dialogs/output/PrintOptions.h"

#include "dialogs/output/OptionCatalogue.h"
#include "output/OptionFlags.h"

#include <QColor>

namespace PrintOptions {

namespace {

bool outlineKind(const QString& kind)
{
    return kind == QLatin1String("Outline") || kind == QLatin1String("Script") ||
           kind == QLatin1String("Notes");
}

QList<OptionSection> outlineSections(const QString& kind, const OptionCatalogue& catalogue)
{
    QStringList info = {catalogue.titlePage(false), catalogue.pageHeader(false), catalogue.footer()};
    if (kind == QLatin1String("Script"))
        info << catalogue.sceneNumbering(false);
    return QList<OptionSection>{catalogue.content(kind, false), OptionCatalogue::documentInformation(info)}
           << catalogue.stepTitles({});
}

QList<OptionSection> optionSections(const QString& kind, const OptionCatalogue& catalogue)
{
    if (outlineKind(kind))
        return outlineSections(kind, catalogue);
    if (kind == QLatin1String("Tasks"))
        return catalogue.tasks({});
    if (kind == QLatin1String("Arc"))
        return catalogue.arcs({});
    if (kind == QLatin1String("Profile"))
        return {catalogue.profile()};
    if (kind == QLatin1String("ZeruDezeri"))
        return {catalogue.zeruDezeri()};
    return {};
}

} // namespace

OptionPage page(const QString& kind, int index, const Dictionary<QVariant>& options, const QColor& remembered)
{
    const bool tasks = kind == QLatin1String("Tasks");
    if (index != 1 && !(index == 0 && tasks))
        return {};
    const OptionCatalogue catalogue(QStringLiteral("Print"), options, remembered);
    return {OptionPage::Pane::options, optionSections(kind, catalogue), tasks};
}

Dictionary<QVariant> values(const QString& kind, const QString& flags, const QColor& colour)
{
    Dictionary<QVariant> options;
    options.setValue(QStringLiteral("color"), QVariant::fromValue(colour));
    const QStringList& keys = OptionFlags::keysOf(OptionFlags::printPreference(kind));
    for (int position = 0; position < keys.size(); ++position) {
        if (!OptionFlags::isOn(flags, position))
            continue;
        // Only outlines offer the title alone; the other outline kinds read it as title and content.
        const bool titleOnly = outlineKind(kind) && position == 1 && kind != QLatin1String("Outline");
        options.setValue(titleOnly ? QStringLiteral("titlecontent") : keys.at(position), true);
    }
    return options;
}

} // namespace PrintOptions
