/*
 * Works out which options the export wizard offers for a report kind and which of them start
 * switched on. values() turns a kind's flag string into a dictionary holding a key for each option
 * that is on, plus "color"; page() reads such a dictionary and builds either the format choice or
 * the sections that suit the chosen format. The section builders here test whether a key is
 * present, not its value, so an option is switched off by leaving its key out. Nothing is
 * remembered between calls, so a changed format takes effect when page() is called again with the
 * new options.
 */
#include "dialogs/output/ExportOptions.h"

#include "dialogs/output/OptionCatalogue.h"
#include "output/OptionFlags.h"

#include <QColor>
#include <QHash>

namespace ExportOptions {

namespace {

const QString verb = QStringLiteral("Export");

bool isKind(const QString& kind, std::initializer_list<const char*> kinds)
{
    for (const char* one : kinds)
        if (kind == QLatin1String(one))
            return true;
    return false;
}

// The word naming the report kind in the format descriptions.
QString kindLabel(const QString& kind)
{
    static const QHash<QString, QString> labels = {
        {QStringLiteral("Outline"), QStringLiteral("outline")},
        {QStringLiteral("Notes"), QStringLiteral("notes")},
        {QStringLiteral("Script"), QStringLiteral("script")},
        {QStringLiteral("Profile"), QStringLiteral("Character Profile(s)")},
        {QStringLiteral("Arc"), QStringLiteral("Character Arc(s)")},
        {QStringLiteral("Spotlight"), QStringLiteral("Dialogue Spotlight")},
        {QStringLiteral("ZeruDezeri"), QStringLiteral("ZeruDezeri(s)")},
        {QStringLiteral("Tasks"), QStringLiteral("Story Tasks")},
    };
    return labels.value(kind);
}

QString formatItem(const Dictionary<QVariant>& options, const char* key, const QString& title,
                   const QString& lead, const char* extension)
{
    // All five values go in with one arg() call, so a percent sign inside one of them is not taken
    // for a placeholder. For an outline's "text" the result is r|text|Plain Text|Export outline
    // text to a ".txt" file.| followed by the digit for the option's state.
    return QStringLiteral("r|%1|%2|%3\"%4\" file.|%5")
        .arg(QLatin1String(key), title, lead, QLatin1String(extension),
             OptionFlags::digit(options, QLatin1String(key)));
}

QStringList formatItems(const QString& kind, const Dictionary<QVariant>& options)
{
    // Leaves early: this kind has two picture formats and none of the text formats below.
    if (kind == QLatin1String("ZeruDezeri")) {
        const QString graph = QStringLiteral("Export ZeruDezeri Graph to a ");
        return {formatItem(options, "jpg", QStringLiteral("JPEG"), graph, ".jpg"),
                formatItem(options, "bmp", QStringLiteral("BMP"), graph, ".bmp")};
    }
    const QString exporting = verb + u' ' + kindLabel(kind);
    QString styled = QStringLiteral(" to a ");
    // The wording follows the kind: a Script as PDF reads "Export script text, style and layout to
    // a ".pdf" file.", a Spotlight drops the layout, and Profile and Arc keep the bare " to a ".
    if (isKind(kind, {"Outline", "Script", "Notes", "Tasks"}))
        styled = QStringLiteral(" text, style and layout to a ");
    else if (kind == QLatin1String("Spotlight"))
        styled = QStringLiteral(" text and style to a ");
    QStringList specs = {formatItem(options, "text", QStringLiteral("Plain Text"),
                                    exporting + QStringLiteral(" text to a "), ".txt")};
    // A kind outside this list is offered plain text alone.
    if (!isKind(kind, {"Outline", "Script", "Notes", "Tasks", "Spotlight", "Profile", "Arc"}))
        return specs;
    specs << formatItem(options, "rtf", QStringLiteral("Rich Text"), exporting + styled, ".rtf")
          << formatItem(options, "pdf", QStringLiteral("Adobe\u00AE PDF"), exporting + styled, ".pdf")
          << formatItem(options, "html", QStringLiteral("HTML Web Page"), exporting + styled, ".html");
    if (kind == QLatin1String("Script"))
        specs << formatItem(options, "fdx", QStringLiteral("Final Draft\u00AE 8"),
                            exporting + QStringLiteral(" to a Final Draft\u00AE "), ".fdx")
              << formatItem(options, "sex", QStringLiteral("Scheduling"),
                            exporting + QStringLiteral(" to a scheduling production format "), ".sex");
    if (kind == QLatin1String("Outline"))
        specs << formatItem(options, "slr", QStringLiteral("Storyloom Reference File"),
                            QStringLiteral("Export outline to a "), ".slr");
    return specs;
}

OptionSection formatSection(const QString& kind, const Dictionary<QVariant>& options)
{
    const QString title = kind == QLatin1String("ZeruDezeri") ? QStringLiteral("Picture Format")
                                                              : QStringLiteral("File Format");
    return {QStringLiteral("format"), title, formatItems(kind, options), std::nullopt, false};
}

// The document information of an outline kind, by the chosen format; none for an outline or notes page in
// HTML.
QList<OptionSection> documentInformation(const QString& kind, const Dictionary<QVariant>& options,
                                         const OptionCatalogue& catalogue)
{
    const auto has = [&options](const char* key) { return options.HasKey(QLatin1String(key)); };
    const bool script = kind == QLatin1String("Script");
    if (has("html")) {
        if (!script)
            return {};
        return {OptionCatalogue::documentInformation({catalogue.sceneNumbering(false)})};
    }
    // Plain text gets one document header in place of title page, page header and footer. A Script
    // as PDF collects title page, page header, footer, bookmarks and scene numbering, in that
    // order; as RTF it stops after the footer.
    QStringList specs;
    if (has("text")) {
        specs << catalogue.documentHeader();
    } else {
        specs << catalogue.titlePage(has("fdx")) << catalogue.pageHeader(has("fdx")) << catalogue.footer();
    }
    if (has("pdf"))
        specs << catalogue.bookmarks();
    if (script && (has("text") || has("pdf") || has("fdx")))
        specs << catalogue.sceneNumbering(has("text"));
    return {OptionCatalogue::documentInformation(specs)};
}

QList<OptionSection> outlineSections(const QString& kind, const Dictionary<QVariant>& options,
                                     const OptionCatalogue& catalogue)
{
    const auto has = [&options](const char* key) { return options.HasKey(QLatin1String(key)); };
    // A reference file replaces all the other sections, so it is settled before any are collected.
    if (has("slr"))
        return {catalogue.referenceContent()};
    QList<OptionSection> sections;
    if (!has("fdx"))
        sections << catalogue.content(kind, kind == QLatin1String("Script") && has("text"));
    sections << documentInformation(kind, options, catalogue);
    // A Final Draft export ends here with its document information: content was skipped above and
    // step titles are not offered.
    if (has("fdx"))
        return sections;
    // Without "layout", PDF and HTML get all four offers, while RTF loses the structure key and
    // block colour. The "layout" key drops bold, underline and the colour section just as plain
    // text does.
    const bool plain = has("text") || has("layout");
    OptionCatalogue::StepTitleOffer offer;
    offer.structureKey = has("pdf") || has("html");
    offer.boldAndUnderline = !plain;
    offer.colourSection = !plain;
    offer.blockColour = !has("rtf");
    return sections << catalogue.stepTitles(offer);
}

QList<OptionSection> taskSections(const Dictionary<QVariant>& options, const OptionCatalogue& catalogue)
{
    const bool text = options.HasKey(QStringLiteral("text"));
    // The header section is left out for HTML. Plain text asks for the document header and loses
    // bold, underline and the colour section.
    OptionCatalogue::TaskOffer offer;
    offer.boldAndUnderline = !text;
    offer.colourSection = !text;
    offer.headerSection = !options.HasKey(QStringLiteral("html"));
    offer.documentHeader = text;
    return catalogue.tasks(offer);
}

QList<OptionSection> arcSections(const Dictionary<QVariant>& options, const OptionCatalogue& catalogue)
{
    const bool text = options.HasKey(QStringLiteral("text"));
    const bool rtf = options.HasKey(QStringLiteral("rtf"));
    OptionCatalogue::ArcOffer offer;
    offer.structureKey = !text && !rtf;
    offer.colourSection = !text;
    // Needs both keys: "powerviewblock" in another format forces nothing. Block colour is off for
    // RTF at the same time.
    offer.powerviewForced = rtf && options.HasKey(QStringLiteral("powerviewblock"));
    offer.blockColour = !rtf;
    offer.boldAndUnderline = !text;
    return catalogue.arcs(offer);
}

QList<OptionSection> optionSections(const QString& kind, const Dictionary<QVariant>& options,
                                    const OptionCatalogue& catalogue)
{
    if (isKind(kind, {"Outline", "Script", "Notes"}))
        return outlineSections(kind, options, catalogue);
    if (kind == QLatin1String("Tasks"))
        return taskSections(options, catalogue);
    if (kind == QLatin1String("Arc"))
        return arcSections(options, catalogue);
    if (kind == QLatin1String("Profile"))
        return {catalogue.profile()};
    if (kind == QLatin1String("ZeruDezeri"))
        return {catalogue.zeruDezeri()};
    // Reached by "Spotlight", which has formats but no further options, and by unknown kinds.
    return {};
}

// The key a position of "ExportOutline" stands for in a kind that does not offer its option: another
// format, another content choice, or none.
QString outlineKey(const QString& kind, int position, const QString& listed)
{
    struct Substitution
    {
        int position;
        const char* outline;
        const char* script;
        const char* notes;
    };
    // An empty string means the position has no option in that kind. Position 30 is "text" for an
    // outline but "fdx" for a script; position 8 is "layout" for a script and nothing for the
    // other two. The numbers are indexes into the "ExportOutline" key list, so a key inserted
    // there shifts them. A kind other than Script and Notes uses the outline column.
    static const Substitution substitutions[] = {
        {4, "slr", "text", "text"},  {6, "title", "titlecontent", "titlecontent"},
        {8, "", "layout", ""},       {30, "text", "fdx", "text"},
        {31, "text", "sex", "text"},
    };
    for (const Substitution& s : substitutions) {
        if (s.position != position)
            continue;
        if (kind == QLatin1String("Script"))
            return QLatin1String(s.script);
        return QLatin1String(kind == QLatin1String("Notes") ? s.notes : s.outline);
    }
    // Positions outside the table keep the listed key in each kind.
    return listed;
}

} // namespace

OptionPage page(const QString& kind, int index, const Dictionary<QVariant>& options, const QColor& remembered)
{
    if (index == 0)
        return {OptionPage::Pane::format, {formatSection(kind, options)}, false};
    const bool tasks = kind == QLatin1String("Tasks");
    if (index != 2 && !(index == 1 && tasks))
        return {};
    const OptionCatalogue catalogue(verb, options, remembered);
    return {OptionPage::Pane::options, optionSections(kind, options, catalogue), tasks};
}

Dictionary<QVariant> values(const QString& kind, const QString& flags, const QColor& colour)
{
    Dictionary<QVariant> options;
    // Stored ahead of the flags, so "color" is present even when no flag is on.
    options.setValue(QStringLiteral("color"), QVariant::fromValue(colour));
    const QString preference = OptionFlags::exportPreference(kind);
    const QStringList& keys = OptionFlags::keysOf(preference);
    const bool outline = preference == QLatin1String("ExportOutline");
    // A position indexes the flag string and the key list alike. Under "ExportOutline", positions
    // 6 and 30 switched on give a Script "titlecontent" and "fdx", but an Outline "title" and
    // "text".
    for (int position = 0; position < keys.size(); ++position) {
        if (!OptionFlags::isOn(flags, position))
            continue;
        const QString key = outline ? outlineKey(kind, position, keys.at(position)) : keys.at(position);
        // An arc title is coloured one way: a string holding both PowerView colours keeps the first.
        const bool blockAfterPowerview = kind == QLatin1String("Arc") &&
                                         key == QLatin1String("powerviewblock") &&
                                         options.HasKey(QStringLiteral("powerview"));
        // An empty key is a position without an option in this kind. The PowerView test sees what
        // has been stored so far, so which colour wins depends on the order of the key list.
        if (!key.isEmpty() && !blockAfterPowerview)
            options.setValue(key, true);
    }
    return options;
}

} // namespace ExportOptions
