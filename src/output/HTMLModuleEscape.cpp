#include "output/HTMLModule.h"

#include "app/UtilityModule.h"
#include "output/ExportModule.h"
#include "platform/FailureTrail.h"

#include <algorithm>
#include <array>

namespace HTMLModule {

namespace {

struct EscapePair
{
    char32_t character;
    const char* replacement;
};

// Entered in this order, so a character listed twice takes its later replacement: the curly single
// quotes and the Œ œ Ÿ of code page 1252 are overridden further down. The first four pairs stand
// before the curly double quotes, which depend on the export font.
constexpr EscapePair leadingPairs[] = {
    {U'&', "&amp;"},
    {U'\u221A', "&#8730;"},
    {U'\u2018', "&#145;"},
    {U'\u2019', "&#146;"},
};

constexpr EscapePair trailingPairs[] = {
    {U'<', "&lt;"},        {U'>', "&gt;"},        {U'\u0152', "&#140;"}, {U'\u0153', "&#156;"},
    {U'\u0178', "&#159;"}, {U'\u0192', "&#131;"}, {U'\u2013', "&#150;"}, {U'\u2014', "&#151;"},
    {U'\u2020', "&#134;"}, {U'\u2021', "&#135;"}, {U'\u2022', "&#149;"}, {U'\u2026', "..."},
    {U'\u2030', "&#137;"}, {U'\u20AC', "&euro;"}, {U'\u2122', "&#153;"}, {U'\u2260', "<>"},
    {U'\u2264', "&lt;="},  {U'\u2265', "&gt;="},  {U'\uFB01', "fi"},     {U'\uFB02', "fl"},
    {U'\u2018', "'"},      {U'\u2019', "'"},
};

// The entity names of U+00A0 to U+00FF in code point order; the soft hyphen has none, and five
// characters take the decimal reference of their code point.
constexpr const char* latin1Names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "#164",   "yen",    "#166",   "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    nullptr,  "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
    "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
    "frac34", "iquest", "Agrave", "#193",   "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "#200",   "Eacute", "#202",   "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
    "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
    "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};
static_assert(std::size(latin1Names) == 0x100 - 0xA0);

constexpr char32_t latinExtendedAFirst = 0x0100;
constexpr char32_t latinExtendedALast = 0x017F;

void enter(EscapeTable& table, const EscapePair& pair)
{
    table.insert(pair.character, QString::fromLatin1(pair.replacement));
}

constexpr char32_t directlyIndexed = latinExtendedALast + 1;

// The escape table with its entries below directlyIndexed by code point, for the accented letters of
// most text.
struct IndexedEscapes
{
    explicit IndexedEscapes(const QString& exportFont) : HTMLEscapeDict(createEscapeDict(exportFont))
    {
        for (auto entry = HTMLEscapeDict.cbegin(); entry != HTMLEscapeDict.cend(); ++entry)
            if (entry.key() < directlyIndexed)
                directEntries[entry.key()] = &entry.value();
    }

    const EscapeTable HTMLEscapeDict;
    std::array<const QString*, directlyIndexed> directEntries{};
};

// Built by the first escape in table mode, with that run's export font, and kept for the rest of the
// program run.
const IndexedEscapes& escapeTable(const QString& exportFont)
{
    static const IndexedEscapes table(exportFont);
    return table;
}

bool isLineEnd(QChar c)
{
    return c == QChar(13) || c == QChar(10);
}

// The replacement of one character (a whole surrogate pair counts as one); null when it stays.
const QString* tableReplacement(const HTMLRun& run, QStringView character)
{
    const IndexedEscapes& escapes = escapeTable(run.job.exportFont);
    const EscapeTable& table = escapes.HTMLEscapeDict;
    const char32_t code = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                                : character.front().unicode();
    if (code < directlyIndexed)
        return escapes.directEntries[code];
    const auto found = table.constFind(code);
    return found == table.constEnd() ? nullptr : &found.value();
}

QStringView plainReplacement(QChar c)
{
    switch (c.unicode()) {
    case u'&':
        return u"&amp;";
    case u'<':
        return u"&lt;";
    case u'>':
        return u"&gt;";
    default:
        return {};
    }
}

// What stands in the page for one character in the run's mode (its useEscapeDictionary): a line end is
// "<br>"; an unreplaced character stands as it is, since the export text reached the writer in the system
// encoding.
QStringView escapedForm(const HTMLRun& run, QStringView character)
{
    const QChar first = character.front();
    if (isLineEnd(first))
        return u"<br>";
    // Neither half of a pair alone nor U+FFFE and U+FFFF is a character a page can hold: a reader
    // refuses the page.
    if ((character.size() == 1 && first.isSurrogate()) || first.unicode() >= 0xFFFE)
        return u"";
    const QStringView markup = plainReplacement(first);
    // Beyond the markup the table lists no ASCII character, so those skip the lookup.
    if (run.useEscapeDictionary && (!markup.isNull() || first.unicode() >= 0x80)) {
        if (const QString* replacement = tableReplacement(run, character))
            return *replacement;
    }
    return markup.isNull() ? character : markup;
}

// Appends through a pointer into a buffer grown by doubling: on long texts the framework's
// append per piece costs more than the escaping itself.
class EscapedText
{
public:
    explicit EscapedText(qsizetype expected) : mText(expected, Qt::Uninitialized), mData(mText.data()) {}

    void append(QStringView piece)
    {
        if (mUsed + piece.size() > mText.size()) {
            mText.resize(std::max(2 * mText.size(), mUsed + piece.size()));
            mData = mText.data();
        }
        std::copy(piece.begin(), piece.end(), mData + mUsed);
        mUsed += piece.size();
    }

    QString take()
    {
        mText.truncate(mUsed);
        return std::move(mText);
    }

private:
    QString mText;
    QChar* mData;
    qsizetype mUsed = 0;
};

// The UTF-16 units of the character at j: a surrogate pair is one character, and so is CR LF, one line end.
qsizetype characterLength(QStringView text, qsizetype j)
{
    if (j + 1 >= text.size())
        return 1;
    const bool pair = text[j].isHighSurrogate() && text[j + 1].isLowSurrogate();
    const bool crlf = text[j] == QChar(13) && text[j + 1] == QChar(10);
    return pair || crlf ? 2 : 1;
}

// How many characters from j need no escaping in either mode: ASCII other than the markup and line ends.
qsizetype plainRun(QStringView text, qsizetype j)
{
    qsizetype end = j;
    while (end < text.size()) {
        const char16_t u = text[end].unicode();
        if (u >= 0x80 || u == u'&' || u == u'<' || u == u'>' || u == 13 || u == 10)
            break;
        ++end;
    }
    return end - j;
}

qsizetype utf8Length(QStringView text)
{
    qsizetype bytes = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // A surrogate pair is four bytes: two for each half.
        bytes += u < 0x80 ? 1 : (u < 0x800 || c.isSurrogate()) ? 2 : 3;
    }
    return bytes;
}

} // namespace

EscapeTable createEscapeDict(const QString& exportFont)
{
    return withTrail("HTMLModule.createEscapeDict", [&] {
        EscapeTable table;
        table.reserve(256);
        for (const EscapePair& pair : leadingPairs)
            enter(table, pair);
        const bool courier = exportFont == QLatin1String("Courier");
        enter(table, {U'\u201C', courier ? "&#34;" : "&#147;"});
        enter(table, {U'\u201D', courier ? "&#34;" : "&#148;"});
        for (char32_t c = 0xA0; c <= 0xFF; ++c) {
            if (const char* name = latin1Names[c - 0xA0])
                table.insert(c, QStringLiteral("&%1;").arg(QLatin1String(name)));
        }
        for (const EscapePair& pair : trailingPairs)
            enter(table, pair);
        for (char32_t c = latinExtendedAFirst; c <= latinExtendedALast; ++c)
            table.insert(c, QStringLiteral("&#%1;").arg(c));
        return table;
    });
}

QString HTMLescape(const HTMLRun& run, const QString& text)
{
    return withTrail("HTMLModule.HTMLescape", [&] {
        // Accented text grows most, an entity of eight characters for each letter.
        EscapedText escaped(2 * text.size());
        for (qsizetype j = 0; j < text.size();) {
            const qsizetype plain = plainRun(text, j);
            escaped.append(QStringView(text).mid(j, plain));
            j += plain;
            if (j == text.size())
                break;
            const qsizetype length = characterLength(text, j);
            escaped.append(escapedForm(run, QStringView(text).mid(j, length)));
            j += length;
        }
        return UtilityModule::convertText(escaped.take());
    });
}

void put(HTMLRun& run, QStringView text)
{
    flushPlain(run);
    run.body += text;
    run.bodyBytes += utf8Length(text);
}

void putLine(HTMLRun& run, QStringView text)
{
    put(run, text);
    put(run, u"\n");
}

void putEscaped(HTMLRun& run, QStringView character)
{
    // Plain ASCII characters, one byte each, that follow one another in the line go in as one piece.
    QStringView& pending = run.plainPending;
    if (character.size() == 1 && plainRun(character, 0) == 1) {
        if (!pending.isEmpty() && pending.data() + pending.size() == character.data()) {
            pending = QStringView(pending.data(), pending.size() + 1);
        } else {
            flushPlain(run);
            pending = character;
        }
        ++run.bodyBytes;
        return;
    }
    flushPlain(run);
    const QStringView form = escapedForm(run, character);
    run.body += form;
    run.bodyBytes += utf8Length(form);
}

void flushPlain(HTMLRun& run)
{
    run.body += run.plainPending;
    run.plainPending = {};
}

QString colorToString(ColorValue value)
{
    return withTrail("HTMLModule.colorToString", [&] {
        QString digits;
        for (const int shift : {16, 8, 0})
            digits += hexPad(QString::number((value >> shift) & 0xFF, 16).toUpper());
        return digits;
    });
}

QString colorToString(const QColor& colour)
{
    return colorToString(static_cast<ColorValue>(colour.rgb() & 0xFFFFFF));
}

QString hexPad(const QString& s)
{
    return s.size() == 2 ? s : QLatin1Char('0') + s;
}

bool colorsEqual(ColorValue a, ColorValue b)
{
    return (a & 0xFFFFFF) == (b & 0xFFFFFF);
}

} // namespace HTMLModule
