/*
 * Turns values of the program's output settings into seed inputs for four harnesses and hands the
 * bytes to save, which counts a failed write in missingSeeds() and lets the run go on. Two tables
 * are shared: headers() feeds both the header seeds and the stored settings, and remembered feeds
 * both the option seeds and the stored ExportOutline, so a change to either alters two corpora.
 * The stored settings grow in one PrefContainer, where the edge values are laid over the first
 * run's once those have been saved.
 */
#include "OutputSeeds.h"

#include "OutputPrefKeys.h"
#include "SeedFiles.h"

#include "app/ElementFormatDefaults.h"
#include "app/PrefContainer.h"
#include "editor/CanvasFieldModel.h"
#include "editor/RecordEdits.h"
#include "output/OptionFlags.h"

#include <QColor>

namespace {

// The style string belongs to exactly this text, so the two are made together by header() and must
// travel as a pair.
struct Header
{
    QString text;
    QString style;
};

// A header line as the header editor stores it: the field's text and style string, aligned as asked,
// with every third character bold when styled.
Header header(const QString& text, int alignment, bool styled)
{
    CanvasFieldModel field;
    field.createProps(0);
    // Positions count from 1, so this is the place just after the last character: 8 for the seven
    // characters of "<Page>.".
    field.SelStart = 1 + static_cast<int>(text.size());
    field.setTextValue(text);
    field.buildCharProps(text, QStringLiteral("add"));
    for (int i = 1; i <= field.propsBound(); ++i) {
        // The colour runs on a cycle of its own: record 3 is bold, record 5 is only coloured,
        // record 15 is both. hasStyle follows the bold mark alone.
        RecordEdits(field)[i].bold = styled && i % 3 == 0;
        RecordEdits(field)[i].hasStyle = styled && i % 3 == 0;
        RecordEdits(field)[i].textcolor = styled && i % 5 == 0 ? 0xC81E05 : 0;
    }
    // The alignment sits on the first paragraph's record, which is touched only when the field has
    // a record at all; the empty line in headers() is why this is asked.
    if (field.propsBound() >= 1)
        RecordEdits(field).paragraphRecord(1).setAlignment(alignment);
    return {text, field.getStyle()};
}

// The order matters: putFirstRun takes the first line as its header and putEdges the one at index
// 2 as its footer. A new line belongs at the end.
QList<Header> headers()
{
    return {header(QStringLiteral("<Page>."), 2, false),
            header(QStringLiteral("<Title> by <Author> \u00a9 <Current Date> <Copyright>"), 0, true),
            header(QStringLiteral("Page <Page X of Y> <Creation Date> <Unknown> <unclosed"), 1, true),
            header(QString(), 0, false)};
}

void headerFooterSeeds(const QString& folder)
{
    int number = 0;
    // A zero byte parts the text from its style. The fourth line has no text, so its seed begins
    // with that zero.
    for (const Header& line : headers())
        save(folder, QStringLiteral("written-%1").arg(++number),
             line.text.toUtf8() + '\0' + line.style.toUtf8());
}

// A remembered-options string as the writers store it: one digit a key of the preference's list.
QString flags(const QString& preference, const QStringList& chosen)
{
    Dictionary<QVariant> options;
    for (const QString& key : chosen)
        options.setValue(key, true);
    // A digit's meaning is its place, so the order comes from keysOf and not from chosen. A chosen
    // key that the preference does not list adds no digit, which lets one list of keys serve both
    // the export and the print preference.
    QString digits;
    for (const QString& key : OptionFlags::keysOf(preference))
        digits += OptionFlags::digit(options, key);
    return digits;
}

// The kind must be spelled as in OutputPrefKeys::reportKinds(), because kindByte finds it there by
// its text.
struct Remembered
{
    const char* kind;
    QStringList chosen;
};

// The first two rows also give putFirstRun and putEdges their ExportOutline value by index, so
// they have to stay in front.
const Remembered remembered[] = {
    {"Script", {"pdf", "content", "titlepage", "header", "footer", "bookmarks", "scenenumbering"}},
    {"Script", {"fdx", "titlepage", "header"}},
    {"Outline", {"rtf", "titlecontent", "header", "parent", "bold", "powerview"}},
    {"Notes", {"text", "content", "header"}},
    {"Arc", {"html", "combined", "both", "key", "powerview", "powerviewblock"}},
    {"Tasks", {"text", "all", "group", "label", "header"}},
    {"ZeruDezeri", {"jpg", "user", "split"}},
};

// The kind picked by its place in the harness's list of kinds.
char kindByte(const QString& kind)
{
    // Outline gives 0, Script 1 and ZeruDezeri 6. A name missing from the list would give -1,
    // which is stored as the byte 0xFF.
    return static_cast<char>(OutputPrefKeys::reportKinds().indexOf(kind));
}

void exportOptionSeeds(const QString& folder)
{
    int number = 0;
    // Each row makes two files, the export options under an odd number and the print options under
    // the next even one: the fifth row, Arc, becomes written-9 and written-10.
    for (const Remembered& one : remembered) {
        const QString kind = QLatin1String(one.kind);
        save(folder, QStringLiteral("written-%1").arg(++number),
             kindByte(kind) + flags(OptionFlags::exportPreference(kind), one.chosen).toUtf8());
        save(folder, QStringLiteral("written-%1").arg(++number),
             kindByte(kind) + flags(OptionFlags::printPreference(kind), one.chosen).toUtf8());
    }
}

// Margins as the Page Setup and Element dialogs store them: the field's text without its inch mark.
void pageLayoutSeeds(const QString& folder)
{
    int number = 0;
    // The last margin is an empty field and makes an empty file; save accepts it, as zero bytes
    // written equals the size asked for.
    for (const char* margin : {"0.88", "0.75", "0.25", "2.50", "4.00", "1.50", ""})
        save(folder, QStringLiteral("written-%1").arg(++number), QByteArray(margin));
}

// The stored settings as the dialogs and the header editor store them: the first run's values, and a
// page of the edges (A4, the widest and narrowest margins, everything off, labels empty and at their
// limit, a header of every tag).
void putFirstRun(PrefContainer& store)
{
    // Margins go in as text, the form in which storedLines reads every setting back.
    for (const auto& [key, inches] :
         {std::pair{"TM", "0.88"}, {"BM", "0.88"}, {"LM", "0.75"}, {"RM", "0.75"}})
        store.PutString(QLatin1String(key), QLatin1String(inches));
    store.PutBoolean(QStringLiteral("USLetter"), true);
    for (const char* key : {"DialogueBottom", "DialogueTop", "SceneBottom", "SceneTop", "SceneContinueds"})
        store.PutBoolean(QLatin1String(key), true);
    for (const auto& [key, label] : {std::pair{"DBottomLabel", "(MORE)"},
                                     {"DTopLabel", "(cont'd)"},
                                     {"SBottomLabel", "(CONTINUED)"},
                                     {"STopLabel", "CONTINUED:"}})
        store.PutString(QLatin1String(key), QLatin1String(label));
    const Header page = headers().first();
    store.PutString(QStringLiteral("ScriptHeader"), page.text);
    store.PutString(QStringLiteral("ScriptHProps"), page.style);
    store.PutString(QStringLiteral("ScriptFooter"), QString());
    store.PutString(QStringLiteral("ScriptFProps"), QString());
    store.PutBoolean(QStringLiteral("ScriptShowHeader"), true);
    store.PutBoolean(QStringLiteral("ScriptShowFooter"), false);
    store.PutInteger(QStringLiteral("ScriptHFirstPage"), 1);
    store.PutInteger(QStringLiteral("ScriptHFontSize"), 12);
    store.PutInteger(QStringLiteral("ScriptFFontSize"), 12);
    store.PutString(QStringLiteral("ExportOutline"),
                    flags(QStringLiteral("ExportOutline"), remembered[0].chosen));
    store.PutColor(QStringLiteral("ExportColor"), QColor(Qt::black));
    // The element settings are filled in here, before putEdges replaces three of them by key.
    ElementFormatDefaults::put(store);
}

// Needs a store that putFirstRun has filled: keys not named here, such as ScriptHeader, DTopLabel
// and ExportColor, keep their first-run values.
void putEdges(PrefContainer& store)
{
    for (const auto& [key, inches] :
         {std::pair{"TM", "0.25"}, {"BM", "4.00"}, {"LM", "2.50"}, {"RM", "2.50"}})
        store.PutString(QLatin1String(key), QLatin1String(inches));
    store.PutBoolean(QStringLiteral("USLetter"), false);
    for (const char* key : {"DialogueBottom", "DialogueTop", "SceneBottom", "SceneTop", "SceneContinueds"})
        store.PutBoolean(QLatin1String(key), false);
    store.PutString(QStringLiteral("DBottomLabel"), QString());
    // Fourteen characters, but 28 bytes once storedLines turns them into UTF-8, so a limit counted
    // in bytes would differ from one counted in characters.
    store.PutString(QStringLiteral("STopLabel"), QString(14, QChar(0x00e9)));
    const Header every = headers().at(2);
    store.PutString(QStringLiteral("ScriptFooter"), every.text);
    store.PutString(QStringLiteral("ScriptFProps"), every.style);
    store.PutBoolean(QStringLiteral("ScriptShowFooter"), true);
    store.PutInteger(QStringLiteral("ScriptHFirstPage"), 99);
    store.PutString(QStringLiteral("ExportOutline"),
                    flags(QStringLiteral("ExportOutline"), remembered[1].chosen));
    store.PutString(QStringLiteral("SlugLM"), QStringLiteral("4.00"));
    store.PutString(QStringLiteral("DialogueRM"), QStringLiteral("0.25"));
    store.PutInteger(QStringLiteral("ActionSK"), 21);
}

// The harness tells the settings apart by line number alone, so there is one line for each key, in
// the order of storedKeys(). A value holding a line feed would push every later value onto the
// wrong key.
QByteArray storedLines(const PrefContainer& store)
{
    QStringList lines;
    for (const QString& key : OutputPrefKeys::storedKeys())
        lines << store.GetString(key);
    return lines.join(QLatin1Char('\n')).toUtf8();
}

void outputPrefSeeds(const QString& folder)
{
    PrefContainer store(QStringLiteral("Prefs"));
    putFirstRun(store);
    // Saved before putEdges changes the same store; the other way round both files would hold the
    // edge values.
    save(folder, QStringLiteral("written-1"), storedLines(store));
    putEdges(store);
    save(folder, QStringLiteral("written-2"), storedLines(store));
}

} // namespace

namespace OutputSeeds {

// Nothing is returned: a seed that could not be written shows only in missingSeeds(), which the
// caller reads at the end.
void write(const QDir& root)
{
    headerFooterSeeds(root.filePath(QStringLiteral("headerfooter")));
    exportOptionSeeds(root.filePath(QStringLiteral("exportoptions")));
    pageLayoutSeeds(root.filePath(QStringLiteral("pagelayout")));
    outputPrefSeeds(root.filePath(QStringLiteral("outputprefs")));
}

} // namespace OutputSeeds
