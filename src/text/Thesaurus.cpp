/*
 * Indexes a tab-separated thesaurus text by headword and lays out a word's entry as styled text.
 * Parsing stores only views of the lines, chained per headword; a lookup follows the chain and
 * decodes the fields into parallel lists. The views point into the table's own text, which must
 * therefore stay unchanged after parsing. An inflected word goes through checkWord first, since
 * the lookup itself finds headwords only, and entryText expects a word already reduced in this
 * way.
 */
#include "text/Thesaurus.h"

#include "platform/Cipher.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

void wordEntry::append(const QString& term_, const QString& type_, const QString& example_,
                       const QString& definition_, const QString& synonyms_, const QString& antonym_)
{
    // Every list grows by one on each call, empty fields included, so an index below count is
    // valid in all of them.
    term << term_;
    type << type_;
    example << example_;
    definition << definition_;
    synonyms << synonyms_;
    antonym << antonym_;
    ++count;
}

namespace {

// Storing and looking up must both use this key, or a headword would not be found again.
QString keyOf(const QString& word)
{
    return word.toCaseFolded();
}

bool endsWith(const QString& word, const char* ending)
{
    return word.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
}

QString cut(const QString& word, int characters, const char* append = "")
{
    // The rules in checkWord never cut more characters than the ending they matched, so the length
    // cannot turn negative.
    return word.left(word.size() - characters) + QLatin1String(append);
}

// The field without the white space QString::trimmed drops; the data is Latin-1, a byte a character.
QByteArrayView trimmedField(QByteArrayView field)
{
    // A plain char may be signed, and a Latin-1 byte above 127 would then become a wrong code
    // point; the cast prevents that.
    const auto space = [](char c) { return QChar::isSpace(uchar(c)); };
    while (!field.isEmpty() && space(field.front()))
        field = field.sliced(1);
    while (!field.isEmpty() && space(field.back()))
        field.chop(1);
    return field;
}

// The line's first six fields at its tabs, trimmed; a field the line lacks is empty.
std::array<QByteArrayView, 6> fieldsOf(QByteArrayView line)
{
    std::array<QByteArrayView, 6> fields;
    qsizetype fieldStart = 0;
    for (QByteArrayView& field : fields) {
        // A start equal to the size is a field left empty after a closing tab; one beyond it means
        // the line has run out. For "a TAB b" the starts are 0 and 2, then 4 exceeds the size 3
        // and four fields stay empty.
        if (fieldStart > line.size())
            break;
        qsizetype fieldEnd = line.indexOf('\t', fieldStart);
        if (fieldEnd < 0)
            fieldEnd = line.size();
        field = trimmedField(line.sliced(fieldStart, fieldEnd - fieldStart));
        fieldStart = fieldEnd + 1;
    }
    return fields;
}

qsizetype countLines(QByteArrayView text)
{
    // Starts at one for the text behind the last CR, to match the loop in parse: two lines each
    // ended by CR count as 3, the last being empty.
    qsizetype lines = 1;
    for (const char *at = text.data(), *end = at + text.size();
         (at = static_cast<const char*>(std::memchr(at, '\r', end - at))) != nullptr; ++at)
        ++lines;
    return lines;
}

} // namespace

// Only the headwords are read here; a headword's senses are read from its lines when it is looked up, so
// the table holds the text once and a few numbers per line.
ThesaurusTable ThesaurusTable::parse(QByteArray data)
{
    ThesaurusTable table;
    // Moved in before any view is taken, so that the views refer to the buffer the table keeps.
    table.mText = std::move(data);
    const QByteArrayView text(table.mText);
    const qsizetype lines = countLines(text);
    // Room for a headword per line: the table never grows while it fills.
    table.mEntries.reserve(lines);
    table.mLines.reserve(std::size_t(lines));
    table.mNextLine.reserve(std::size_t(lines));
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf('\r', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        const QByteArrayView line = text.sliced(lineStart, lineEnd - lineStart);
        // At the end of the text this goes one past the size and ends the loop. A line feed after
        // the CR would open the next line, where trimming removes it from the headword.
        lineStart = lineEnd + 1;
        const qsizetype tab = line.indexOf('\t');
        const QByteArrayView headword = trimmedField(tab < 0 ? line : line.first(tab));
        if (headword.isEmpty())
            continue;
        // Counts only lines with a headword, so it differs from the line number once a line has
        // been skipped.
        const qsizetype index = qsizetype(table.mLines.size());
        table.mLines.push_back(line);
        table.mNextLine.push_back(-1);
        Lines& senses = table.mEntries[keyOf(QString::fromLatin1(headword))];
        if (senses.first < 0)
            senses.first = index;
        else
            table.mNextLine[std::size_t(senses.last)] = index;
        senses.last = index;
    }
    return table;
}

ThesaurusTable ThesaurusTable::load(const QString& path, const QString& password)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = file.readAll();
    if (text.isEmpty() || !Cipher::DecryptInPlace(text, password, 0))
        return {};
    // Down to the deciphered size where it lies (a shrinking reallocation does not copy), before the
    // table's views are taken.
    text.squeeze();
    return parse(std::move(text));
}

bool ThesaurusTable::has(const QString& word) const
{
    return mEntries.contains(keyOf(word));
}

std::optional<wordEntry> ThesaurusTable::entry(const QString& word) const
{
    const auto found = mEntries.constFind(keyOf(word));
    if (found == mEntries.constEnd())
        return std::nullopt;
    wordEntry senses;
    // A key exists only if a line created it, so a headword found has at least one sense.
    for (qsizetype at = found->first; at >= 0; at = mNextLine[std::size_t(at)]) {
        std::array<QString, 6> texts;
        const std::array<QByteArrayView, 6> fields = fieldsOf(mLines[std::size_t(at)]);
        std::transform(fields.begin(), fields.end(), texts.begin(),
                       [](QByteArrayView field) { return QString::fromLatin1(field); });
        // The order of the arguments differs from that of the fields: append takes the example
        // before the definition, while the line holds the definition third and the example fourth.
        senses.append(texts[0], texts[1], texts[3], texts[2], texts[4], texts[5]);
    }
    return senses;
}

QString ThesaurusTable::checkWord(const QString& word) const
{
    struct Rule
    {
        std::array<const char*, 2> endings;
        int cut;
        const char* append;
    };
    // The order matters: the first rule whose result is a headword wins. Each rule starts from the
    // word as given, not from an earlier result. For cities the first rule tries citie, and if
    // that is no headword the ies rule tries city; stopping reaches stop through the ping rule.
    // Some rules lengthen a word instead, as from make to making.
    static const Rule rules[] = {
        {{"s", nullptr}, 1, ""},    {{"ches", "sses"}, 2, ""},  {{"ch", "ss"}, 0, "es"},
        {{"ies", nullptr}, 3, "y"}, {{"y", nullptr}, 1, "ies"}, {{"ling", nullptr}, 3, "e"},
        {{"ing", nullptr}, 3, "e"}, {{"ing", nullptr}, 3, ""},  {{"ting", nullptr}, 4, ""},
        {{"ping", nullptr}, 4, ""}, {{"e", nullptr}, 1, "ing"}, {{"e", nullptr}, 0, "d"},
        {{"ied", nullptr}, 3, "y"}, {{"y", nullptr}, 1, "ied"}, {{"y", nullptr}, 1, ""},
        {{"ed", nullptr}, 2, ""},   {{"d", nullptr}, 1, ""},
    };
    if (has(word))
        return word;
    for (const Rule& rule : rules) {
        const bool ends = std::any_of(rule.endings.begin(), rule.endings.end(),
                                      [&](const char* ending) { return ending && endsWith(word, ending); });
        if (!ends)
            continue;
        const QString candidate = cut(word, rule.cut, rule.append);
        if (has(candidate))
            return candidate;
    }
    return word;
}

QStringList ThesaurusTable::synonymTexts(const QString& word) const
{
    const std::optional<wordEntry> found = entry(checkWord(word));
    // One element per sense, in file order; a sense without synonyms contributes an empty text.
    return found ? found->synonyms : QStringList();
}

namespace {

// Appends to an entry's text and notes its label runs. The next character appended will stand at
// the 1-based position length() + 1, so a run is noted right before its text is written.
class EntryWriter
{
public:
    explicit EntryWriter(EntryText& out) : mOut(out) {}

    int length() const { return int(mOut.text.size()); }
    void append(const QString& piece) { mOut.text += piece; }
    // A heading of a sense's line: "Synonyms:" or "Antonyms:", bold and coloured.
    void label(const QString& name, const QString& value)
    {
        if (value.isEmpty())
            return;
        append(QStringLiteral("\r"));
        // Both labels are 9 characters long with their colon; another label would need its own
        // length. The line break is written first so that the run starts at the label.
        mOut.bold.append({length() + 1, 9});
        mOut.colour.append({length() + 1, 9});
        append(name + QLatin1Char(' ') + value);
    }

private:
    EntryText& mOut;
};

} // namespace

EntryText entryText(const QString& word, const ThesaurusTable& table,
                    const std::function<bool(const QString&)>& gotWord,
                    const std::function<QStringList(const QString&)>& suggestions)
{
    EntryText out;
    EntryWriter writer(out);
    if (const std::optional<wordEntry> entry = table.entry(word)) {
        for (int k = 0; k < entry->count; ++k) {
            // Stays 0 when the word has no entry, which is what the test after the loop relies on.
            out.senses = k + 1;
            const QString& type = entry->type.at(k);
            const QString header =
                QString::number(k + 1) + QStringLiteral(". ") + word + QLatin1Char(' ') + type;
            // For the first sense of run as a verb the header is "1. run verb", giving a bold run
            // at 1 of length 11.
            out.bold.append({writer.length() + 1, int(header.size())});
            writer.append(header);
            // Noted after the header was written, so it counts back from the end: 11 - 4 + 1 = 8,
            // where verb begins.
            out.italic.append({writer.length() - int(type.size()) + 1, int(type.size())});
            writer.append(QStringLiteral(" :  ") + entry->definition.at(k));
            if (const QString& example = entry->example.at(k); !example.isEmpty())
                writer.append(QStringLiteral("\rAs in \"") + example + QLatin1Char('"'));
            writer.label(QStringLiteral("Synonyms:"), entry->synonyms.at(k));
            writer.label(QStringLiteral("Antonyms:"), entry->antonym.at(k));
            writer.append(QStringLiteral("\r\r"));
        }
    }
    if (out.senses == 0 && !word.isEmpty()) {
        out.text = QStringLiteral("No Entries Found.");
        // A word known to be spelled correctly gets the message alone.
        if (!gotWord(word)) {
            bool first = true;
            for (const QString& suggestion : suggestions(word)) {
                if (!table.has(suggestion))
                    continue;
                // Writes the heading only ahead of the first suggestion that is a headword, so no
                // heading appears when none qualifies.
                if (std::exchange(first, false)) {
                    // The message has 17 characters, so the run starts at 19, the second line
                    // break. Its 12 + 1 characters reach 31, the colon of the heading.
                    out.bold.append({writer.length() + 2, 12});
                    writer.append(QStringLiteral("\r\rSuggestions: "));
                }
                writer.append(suggestion + QStringLiteral(", "));
            }
            if (out.text.endsWith(QStringLiteral(", ")))
                out.text.chop(2);
        }
    }
    // The text begins with a digit or with the message, so trimming takes characters from the end
    // only and the starts of the runs remain right.
    out.text = out.text.trimmed();
    return out;
}
