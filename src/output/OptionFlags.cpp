/*
 * Names the preference that remembers a report kind's options and gives the option keys that
 * belong to it. A key's index in its list is also the index of its character in the stored flag
 * string, so keysOf supplies the order in which digit's characters are joined and the position
 * isOn is asked about. The lists are constant data built once; nothing here reads or writes the
 * preferences themselves.
 */
#include "output/OptionFlags.h"

#include <QHash>

namespace OptionFlags {

namespace {

// Splits at every single space and keeps empty parts, so a doubled space would add an empty key
// and shift all flags after it. A literal continued on the next row therefore ends in exactly one
// space.
QStringList keys(const char* names)
{
    return QString::fromLatin1(names).split(u' ');
}

const QHash<QString, QStringList>& keyLists()
{
    // Built on the first call and kept for the whole run, because keysOf hands out references into
    // it.
    static const QHash<QString, QStringList> lists = {
        {QStringLiteral("ExportOutline"),
         keys("text rtf pdf html slr titlecontent title content layout titlepage header footer parent sub "
              "key numbering bold underline uppercase default custom powerview powerviewblock outlinescript "
              "outline script zerudezeri secure bookmarks scenenumbering fdx sex")},
        {QStringLiteral("ExportProfile"),
         keys("text rtf pdf html basic bio arc notes interview relationships")},
        {QStringLiteral("ExportArc"),
         keys("text rtf pdf html combined joined single none parent both key default custom powerview "
              "powerviewblock numbering bold underline uppercase")},
        {QStringLiteral("ExportSpotlight"), keys("text rtf pdf html")},
        {QStringLiteral("ExportZeruDezeri"), keys("jpg bmp user ref split")},
        {QStringLiteral("ExportTasks"), keys("text rtf pdf html all unchecked checked selected group default "
                                             "custom bold underline uppercase label nolabel header")},
        {QStringLiteral("PrintOutline"),
         keys("titlecontent title content titlepage header footer parent sub key numbering bold underline "
              "uppercase default custom powerview powerviewblock scenenumbering")},
        {QStringLiteral("PrintProfile"), keys("basic bio arc notes interview relationships")},
        {QStringLiteral("PrintArc"), keys("combined joined single none parent both key default custom "
                                          "powerview powerviewblock numbering bold underline uppercase")},
        {QStringLiteral("PrintZeruDezeri"), keys("user ref split")},
        {QStringLiteral("PrintTasks"), keys("all unchecked checked selected group default custom bold "
                                            "underline uppercase label nolabel header")},
    };
    return lists;
}

bool outlineKind(const QString& kind)
{
    return kind == QLatin1String("Outline") || kind == QLatin1String("Script") ||
           kind == QLatin1String("Notes");
}

} // namespace

const QStringList& keysOf(const QString& preference)
{
    // The result is a reference, so the empty answer must outlive the call too.
    static const QStringList none;
    const auto found = keyLists().constFind(preference);
    return found == keyLists().cend() ? none : *found;
}

QString exportPreference(const QString& kind)
{
    // "Script" and "Notes" have no list of their own; without this test the look-up below would
    // reject them.
    if (outlineKind(kind))
        return QStringLiteral("ExportOutline");
    const QString name = QStringLiteral("Export") + kind;
    return keyLists().contains(name) ? name : QString();
}

QString printPreference(const QString& kind)
{
    return QStringLiteral("Print") + (outlineKind(kind) ? QStringLiteral("Outline") : kind);
}

QString digit(const Dictionary<QVariant>& options, const QString& key)
{
    // A missing key falls back to false, so it gives the same "0" as an option switched off.
    return options.Lookup(key, false).toBool() ? QStringLiteral("1") : QStringLiteral("0");
}

bool isOn(const QString& flags, int position)
{
    // A string shorter than its key list simply reads as off for the later keys: in "101",
    // position 2 is on and position 3 is off.
    if (position < 0 || position >= flags.size())
        return false;
    const QChar c = flags.at(position);
    return c >= QLatin1Char('1') && c <= QLatin1Char('9');
}

} // namespace OptionFlags
