/*
 * Builds the option sections that the output wizards offer, as strings of the form
 * "kind|key|title|description|state". The public builders join such strings into named sections,
 * or return a single string for the caller to place under the document information. Descriptions
 * that name the action get the wizard's verb in front, and each state comes from the option stored
 * under the item's own key unless the item is fixed on. The offers decide which optional items and
 * sections appear. Item positions matter in the colour and arc heading sections, because the
 * wizard finds the swatch and the linked items by index.
 */
#include "dialogs/output/OptionCatalogue.h"

#include "output/OptionFlags.h"

#include <QColor>

namespace {

OptionSection section(const char* name, const char* title, const QStringList& specs)
{
    // The last two values are the swatch and the link to "none"; a builder that needs one sets it
    // on the returned section.
    return {QLatin1String(name), QLatin1String(title), specs, std::nullopt, false};
}

QString text(const char* latin)
{
    return QLatin1String(latin);
}

} // namespace

// The options are held by reference, so the dictionary has to outlive the catalogue; the verb and
// the colour are copies.
OptionCatalogue::OptionCatalogue(const QString& verb, const Dictionary<QVariant>& options,
                                 const QColor& remembered)
    : mVerb(verb), mOptions(options), mRemembered(remembered)
{}

QString OptionCatalogue::item(const char* kind, const QString& key, const QString& title,
                              const QString& description, bool fixedOn) const
{
    // A fixed item starts on without a look at the options. The fields are joined unescaped, so
    // none of them may contain a bar.
    const QString state = fixedOn ? QStringLiteral("1") : OptionFlags::digit(mOptions, key);
    return QLatin1String(kind) + u'|' + key + u'|' + title + u'|' + description + u'|' + state;
}

// With the verb "Print", the rest "only the script." becomes "Print only the script."
QString OptionCatalogue::acting(const QString& rest) const
{
    return mVerb + u' ' + rest;
}

QColor OptionCatalogue::swatchColour() const
{
    const QString key = QStringLiteral("color");
    // A colour saved from a pane earlier in this run of the wizard goes before the remembered
    // preference, so a swatch comes back as the user left it.
    return mOptions.HasKey(key) ? mOptions.Value(key).value<QColor>() : mRemembered;
}

// With "Export", the thing "task" and the rest "in your chosen color.", the description reads
// "Export each task title in your chosen color."
QString OptionCatalogue::colourItem(const QString& key, const QString& title, const QString& thing,
                                    const char* rest) const
{
    return item("r", key, title, acting(QStringLiteral("each %1 title %2").arg(thing, QLatin1String(rest))));
}

OptionSection OptionCatalogue::content(const QString& kind, bool layoutItem) const
{
    // Kinds other than "Script" and "Notes" take the outline wording. "Script" gives "the title
    // and script for each step.", while "Outline" gives "the title and content for each step."
    const bool outline = kind != QLatin1String("Script") && kind != QLatin1String("Notes");
    const QString stepText = outline ? QStringLiteral("content") : kind.toLower();
    QStringList specs = {item("r", QStringLiteral("titlecontent"), QStringLiteral("Step Title & Content"),
                              acting(QStringLiteral("the title and %1 for each step.").arg(stepText)))};
    // The title alone is offered for the outline only, so "content" is item 2 there and item 1 for
    // a script or notes. Find these items by key, not by position.
    if (outline)
        specs << item("r", QStringLiteral("title"), QStringLiteral("Step Title Only"),
                      acting(QStringLiteral("only the title for each step.")));
    specs << item("r", QStringLiteral("content"), QStringLiteral("Step Content Only"),
                  acting(QStringLiteral("only the %1 for each step.").arg(stepText)));
    // Layout goes last, after the step content choices, and is an extra beside them.
    if (layoutItem)
        specs << item("c", QStringLiteral("layout"), QStringLiteral("Layout"),
                      acting(QStringLiteral("with script layout.")));
    return section("content", "Content", specs);
}

OptionSection OptionCatalogue::referenceContent() const
{
    // The first three items are alternatives for what is written, and the last two add to that
    // choice. With "Export", the "secure" item reads "Export to an uncopyable file."
    return section(
        "content", "Content",
        {item("r", text("outlinescript"), text("Outline & Script"), acting(text("outline and script."))),
         item("r", text("outline"), text("Outline Only"), acting(text("only the outline."))),
         item("r", text("script"), text("Script Only"), acting(text("only the script."))),
         item("c", text("zerudezeri"), text("ZeruDezeri"), acting(text("ZeruDezeris."))),
         item("c", text("secure"), text("Secure"), acting(text("to an uncopyable file.")))});
}

// The sections come in the order they are shown: PowerView, title format and then, if offered,
// title colour.
QList<OptionSection> OptionCatalogue::stepTitles(const StepTitleOffer& offer) const
{
    QStringList powerview = {item("c", text("parent"), text("PowerView Parent Sections"),
                                  text("Include PowerView parent section headings.")),
                             item("c", text("sub"), text("PowerView Sub-Sections"),
                                  text("Include PowerView sub-section headings."))};
    if (offer.structureKey)
        powerview << item("c", text("key"), text("Structure Key"),
                          text("Include PowerView structure color key."));
    QList<OptionSection> sections = {section("powerview", "PowerView", powerview),
                                     stepTitleFormat(offer.boldAndUnderline)};
    // Nothing is forced here, so "PowerView Color" starts from the stored option, unlike in the
    // arc sections.
    if (offer.colourSection)
        sections << stepTitleColour(false, offer.blockColour);
    return sections;
}

// Shared by the step and arc pages. Numbering and uppercase are always offered; bold and underline
// go between them only when the offer includes them.
OptionSection OptionCatalogue::stepTitleFormat(bool boldAndUnderline) const
{
    QStringList format = {item("c", text("numbering"), text("Step Numbering"),
                               text("Include the step number beside the step title."))};
    if (boldAndUnderline)
        format << item("c", text("bold"), text("Bold"), acting(text("each step title in bold.")))
               << item("c", text("underline"), text("Underline"),
                       acting(text("each step title underlined.")));
    format << item("c", text("uppercase"), text("Uppercase"), acting(text("each step title in uppercase.")));
    return section("titleformat", "Step Title Format", format);
}

OptionSection OptionCatalogue::stepTitleColour(bool powerviewForced, bool blockColour) const
{
    const QString step = QStringLiteral("step");
    // "custom" has to stay at index 1, because the wizard puts the colour picker on that item.
    // "powerview" takes a forced state: with powerviewForced it starts on whatever the options
    // say.
    QStringList colours = {
        colourItem(text("default"), text("Default Color"), step, "in its current color."),
        colourItem(text("custom"), text("Custom Color"), step, "in your chosen color."),
        item("r", text("powerview"), text("PowerView Color"),
             acting(text("each step title in the color of the PowerView section it is in.")),
             powerviewForced)};
    // The block choice is appended at the end, so leaving it out does not move "custom".
    if (blockColour)
        colours << colourItem(text("powerviewblock"), text("PowerView Block Color"), step,
                              "over a block of its PowerView section color.");
    OptionSection colour = section("titlecolor", "Step Title Color", colours);
    // Having a value here is what makes the wizard add the picker; without it "custom" would be a
    // plain choice with no colour to change.
    colour.swatch = swatchColour();
    return colour;
}

QList<OptionSection> OptionCatalogue::tasks(const TaskOffer& offer) const
{
    const QString task = QStringLiteral("task");
    // The "selected" key also steers the export wizard: while it is off, exporting starts from the
    // options page and the task list is not visited.
    QList<OptionSection> sections = {
        section("content", "Content",
                {item("r", text("all"), text("All Tasks"), acting(text("both checked and unchecked tasks."))),
                 item("r", text("unchecked"), text("Unchecked Tasks"), acting(text("only unchecked tasks."))),
                 item("r", text("checked"), text("Checked Tasks"), acting(text("only checked tasks."))),
                 item("r", text("selected"), text("Selected Tasks"), acting(text("a selection of tasks.")))}),
        section("organize", "Organize",
                {item("r", text("group"), text("Group Tasks"),
                      text("Organize completed tasks and tasks to do into separate groups.")),
                 item("r", text("label"), text("Label Tasks"),
                      text("Indicate whether task has been completed or not.")),
                 item("r", text("nolabel"), text("Do Not Label Tasks"),
                      text("Do not indicate whether task has been completed or not."))})};
    // Uppercase leads here, while it closes the step title format, so the two lists are not
    // interchangeable by position.
    QStringList format = {
        item("c", text("uppercase"), text("Uppercase"), acting(text("each task title in uppercase.")))};
    if (offer.boldAndUnderline)
        format << item("c", text("bold"), text("Bold"), acting(text("each task title in bold.")))
               << item("c", text("underline"), text("Underline"),
                       acting(text("each task title underlined.")));
    sections << section("titleformat", "Task Title Format", format);
    if (offer.colourSection) {
        // The same index rule holds as for step titles: "custom" is item 1 and receives the
        // swatch.
        OptionSection colour =
            section("titlecolor", "Task Title Color",
                    {colourItem(text("default"), text("Default Color"), task, "in its current color."),
                     colourItem(text("custom"), text("Custom Color"), task, "in your chosen color.")});
        colour.swatch = swatchColour();
        sections << colour;
    }
    // The document and page variants differ in their description only. Both use the key "header",
    // so the stored choice is the same for either.
    if (offer.headerSection)
        sections << documentInformation(
            {item("c", text("header"), text("Header"),
                  offer.documentHeader ? text("Include default heading at the top of the document.")
                                       : text("Include default heading at the top of each page."))});
    return sections;
}

// The arc page puts the title colour before the title format, the reverse of the step title
// sections.
QList<OptionSection> OptionCatalogue::arcs(const ArcOffer& offer) const
{
    QList<OptionSection> sections = {section(
        "arrangement", "Arrangement",
        {item("r", text("combined"), text("Group Arcs By Character"),
              acting(text("multiple arcs in the same step one character at a time."))),
         item("r", text("joined"), text("Group Arcs By Question"),
              acting(text("multiple arcs in the same step one question at a time."))),
         item("r", text("single"), text("Do Not Group Arcs"), acting(text("each arc separately.")))})};
    OptionSection powerview =
        section("powerview", "PowerView",
                {item("r", text("none"), text("No Structure Headings"),
                      acting(text("arc without any PowerView section headings."))),
                 item("r", text("parent"), text("Include Parent Section Headings"),
                      acting(text("arc with PowerView parent section headings."))),
                 item("r", text("both"), text("Include Parent & Sub-Section Headings"),
                      acting(text("arc with PowerView parent & sub-section headings.")))});
    // The structure key has to be the fourth item, index 3, after "none", "parent" and "both",
    // because the link joins items 0 and 3.
    if (offer.structureKey) {
        powerview.specs << item("c", text("key"), text("Structure Key"),
                                text("Include a PowerView structure color key."));
        // Set only together with the added item: with three items there is no index 3 for the
        // wizard to link.
        powerview.keyLinkedToNone = true;
    }
    sections << powerview;
    if (offer.colourSection)
        sections << stepTitleColour(offer.powerviewForced, offer.blockColour);
    return sections << stepTitleFormat(offer.boldAndUnderline);
}

OptionSection OptionCatalogue::profile() const
{
    // Builds one item from its key, title and ending. With "Export", the ending "bio." gives
    // "Export each character's bio."
    const auto part = [this](const char* key, const char* title, const char* rest) {
        return item("c", text(key), text(title), acting(QStringLiteral("each character's ") + text(rest)));
    };
    return section("profile", "Profile Information",
                   {part("basic", "Basic Details", "basic information such as name, age etc."),
                    part("bio", "Bio", "bio."), part("arc", "Arc", "arc."), part("notes", "Notes", "notes."),
                    part("interview", "Interview", "answered questions."),
                    part("relationships", "Relationships", "defined relationships.")});
}

OptionSection OptionCatalogue::zeruDezeri() const
{
    // The three keys are alternatives in one section: the user's outline, the reference outline or
    // both. With "Print", the first reads "Print a graph for your outline."
    return section("content", "Content",
                   {item("r", text("user"), text("User View"), acting(text("a graph for your outline."))),
                    item("r", text("ref"), text("Reference View"),
                         acting(text("a graph for the current reference outline."))),
                    item("r", text("split"), text("Split View"),
                         acting(text("graphs for your outline and the current reference outline.")))});
}

// This and the builders below return one spec each, so a page can pick the ones it needs and hand
// them together to documentInformation.
QString OptionCatalogue::titlePage(bool fixedOn) const
{
    return item("c", text("titlepage"), text("Title Page"), text("Include a title page."), fixedOn);
}

// Uses the same key as documentHeader, so a page should offer one of the two: with both, the items
// would write to the same option.
QString OptionCatalogue::pageHeader(bool fixedOn) const
{
    return item("c", text("header"), text("Header"), text("Include chosen heading at the top of each page."),
                fixedOn);
}

QString OptionCatalogue::documentHeader() const
{
    return item("c", text("header"), text("Header"),
                text("Include chosen heading at the top of the document."));
}

QString OptionCatalogue::footer() const
{
    // The state follows the stored option; unlike the title page and the page header, the footer
    // cannot be fixed on.
    return item("c", text("footer"), text("Footer"),
                text("Include chosen footer at the bottom of each page."));
}

QString OptionCatalogue::bookmarks() const
{
    return item("c", text("bookmarks"), text("Bookmarks"),
                text("Save step and structure bookmarks to file."));
}

// scriptLayout changes the description only; the key and the stored choice stay the same.
QString OptionCatalogue::sceneNumbering(bool scriptLayout) const
{
    return item("c", text("scenenumbering"), text("Scene Numbering"),
                scriptLayout ? text("Include scene numbers beside scene headings with script layout.")
                             : text("Include scene numbers beside scene headings."));
}

// Needs no verb or options and is therefore static. The specs appear in the order given.
OptionSection OptionCatalogue::documentInformation(const QStringList& specs)
{
    return section("info", "Document Information", specs);
}
