/*
 * Reduces words to sound codes and measures how far apart two spellings are. Both sound codes pass
 * the word through upperCase, whereas the distances compare UTF-16 units as given, so letter case
 * counts there. A DistanceMeter is filled once with one word and can then be measured against
 * many. MetaphoneCoder serves a single word: run chooses the first position, step picks a rule by
 * the letter, and each rule appends to the two codes and returns the position to read next.
 */
#include "text/SpellingCodes.h"

#include "app/UnicodeStuff.h"

#include <algorithm>
#include <vector>

namespace SpellingCodes {

namespace {

// The capital of one UTF-16 unit by the case tables, cached: the tables are slow per call and long texts
// ask for the same few letters again and again. A character whose capital is longer (ß) stays itself.
QChar capitalOf(QChar c)
{
    static std::vector<char16_t> capitals(0x10000, 0);
    static std::vector<bool> known(0x10000, false);
    const char16_t unit = c.unicode();
    if (unit < 0x80)
        return unit >= u'a' && unit <= u'z' ? QChar(char16_t(unit - 32)) : c;
    if (c.isSurrogate())
        return c;
    if (!known[unit]) {
        const QString mapped = UnicodeStuff::Upper(QString(c));
        capitals[unit] = mapped.size() == 1 ? mapped.at(0).unicode() : unit;
        known[unit] = true;
    }
    return QChar(capitals[unit]);
}

} // namespace

// Each unit yields exactly one unit, so the result is as long as the text and positions in one
// hold in the other; MetaphoneCoder relies on this for its length.
QString upperCase(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = capitalOf(c);
    return result;
}

// --- sound code ---

namespace {

// Expects capitals. Vowels, H, W, Y and the bytes of non-ASCII letters give the null character,
// not '0', which is how soundex knows to leave them out.
char soundDigit(char byte)
{
    switch (byte) {
    case 'B':
    case 'P':
    case 'F':
    case 'V':
        return '1';
    case 'C':
    case 'S':
    case 'K':
    case 'G':
    case 'J':
    case 'Q':
    case 'X':
    case 'Z':
        return '2';
    case 'D':
    case 'T':
        return '3';
    case 'L':
        return '4';
    case 'M':
    case 'N':
        return '5';
    case 'R':
        return '6';
    default:
        return 0;
    }
}

// The space belongs to the prefix, so "Lane" stays whole while "van dyke" becomes "dyke". At most
// one prefix goes: "De La Cruz" becomes "La Cruz".
QByteArray withoutPrefix(const QByteArray& word)
{
    for (const char* prefix : {"La ", "De ", "Van "}) {
        const qsizetype length = qstrlen(prefix);
        if (word.size() >= length && qstrnicmp(word.constData(), prefix, length) == 0)
            return word.mid(length);
    }
    return word;
}

} // namespace

// The first byte stays a letter and later ones add their digits until the code has four
// characters: ROBERT gives R163. Equal digits in a row are each kept, so KITTEN gives K335.
QByteArray soundex(const QByteArray& word, bool stripPrefix)
{
    QByteArray trimmed = word.trimmed();
    if (stripPrefix)
        trimmed = withoutPrefix(trimmed);
    const QByteArray upper = upperCase(QString::fromUtf8(trimmed)).toUtf8();
    QByteArray code = upper.left(1);
    for (qsizetype i = 1; i < upper.size(); ++i) {
        if (const char digit = soundDigit(upper.at(i)))
            code += digit;
        if (code.size() == 4)
            return code;
    }
    // Three zeros are enough for the shortest code and left() cuts the surplus: LEE ends as L000,
    // BOB as B100. An empty word has no first letter and gives "000".
    code += "000";
    return code.left(4);
}

// Returns the index of a suggestion that one exchange of neighbours turns the word into, or -1.
// Exchanges are tried from the left and the first that fits wins: "hte" against "hat", "the" gives
// 1. A word of fewer than two bytes has none to try.
int swapCheck(const QByteArray& word, const QStringList& suggestions)
{
    for (qsizetype i = 0; i + 1 < word.size(); ++i) {
        QByteArray exchanged = word;
        std::swap(exchanged[i], exchanged[i + 1]);
        const QString form = QString::fromUtf8(exchanged);
        for (qsizetype k = 0; k < suggestions.size(); ++k)
            if (suggestions.at(k).compare(form, Qt::CaseInsensitive) == 0)
                return int(k);
    }
    return -1;
}

// --- edit distance ---

int editDistance(QStringView a, QStringView b, int bound)
{
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    // Each insertion or deletion changes the length by one, so the distance is at least the
    // difference in length. The largest int means no bound, and adding one to it would overflow.
    if (std::abs(n - m) > bound)
        return bound == std::numeric_limits<int>::max() ? bound : bound + 1;
    // One row of the table, on the stack for the words of a dictionary.
    constexpr qsizetype stackRow = 64;
    int onStack[stackRow + 1];
    std::vector<int> onHeap(m >= stackRow ? m + 1 : 0);
    int* row = m >= stackRow ? onHeap.data() : onStack;
    const char16_t* aa = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* bb = reinterpret_cast<const char16_t*>(b.constData());
    for (qsizetype j = 0; j <= m; ++j)
        row[j] = int(j);
    // Only cells within bound of the diagonal can stay within bound; the others count as bound + 1.
    const bool banded = bound < std::numeric_limits<int>::max();
    const int outside = banded ? bound + 1 : 0;
    for (qsizetype i = 1; i <= n; ++i) {
        // With a bound of 2, row 5 covers columns 3 to 7. The length check above keeps the band
        // from leaving the table, so column m lies inside it in the last row.
        const qsizetype first = banded ? std::max<qsizetype>(1, i - bound) : 1;
        const qsizetype last = banded ? std::min<qsizetype>(m, i + bound) : m;
        int diagonal = row[first - 1];
        // Column zero costs i deletions. Otherwise this cell lies just left of the band and still
        // holds the previous row's value, which is now the diagonal and must not be read as this
        // row's.
        row[first - 1] = first == 1 ? int(i) : outside;
        int best = row[first - 1];
        const char16_t ai = aa[i - 1];
        for (qsizetype j = first; j <= last; ++j) {
            // The previous row's band ended one column earlier, so at the right edge row[j] still
            // holds its starting value instead of a distance from that row.
            const int above = j == i + bound && banded ? outside : row[j];
            const int cost = diagonal + (ai == bb[j - 1] ? 0 : 1);
            int value = std::min(above, row[j - 1]) + 1;
            if (cost < value)
                value = cost;
            row[j] = value;
            diagonal = above;
            if (value < best)
                best = value;
        }
        // Every later row is at least this row's least value.
        if (best > bound)
            return bound + 1;
    }
    // A value above bound says only that the texts are too far apart; cells outside the band were
    // not worked out, so it need not be exact.
    return row[m];
}

// Bit i of a character's mask is set where the word has it at position i: BOOK gives B 1, O 6 and
// K 8. A word of more than 64 units does not fit, so its masks stay unfilled and distance turns to
// editDistance.
DistanceMeter::DistanceMeter(const QString& word) : mWord(word)
{
    if (word.size() > 64)
        return;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word.at(i).unicode();
        const quint64 bit = quint64(1) << i;
        if (c < mAscii.size()) {
            mAscii[c] |= bit;
            continue;
        }
        const auto known =
            std::find_if(mOthers.begin(), mOthers.end(), [c](const auto& entry) { return entry.first == c; });
        if (known == mOthers.end())
            mOthers.emplace_back(c, bit);
        else
            known->second |= bit;
    }
}

quint64 DistanceMeter::positionsOf(char16_t c) const
{
    if (c < mAscii.size())
        return mAscii[c];
    for (const auto& [character, positions] : mOthers)
        if (character == c)
            return positions;
    return 0;
}

// The table's last row kept as bit vectors of its vertical steps (+1 and -1 per row), one column per
// character of the other text; the distance is followed in the word's last row.
int DistanceMeter::distance(QStringView other, int bound) const
{
    const qsizetype m = mWord.size();
    const qsizetype n = other.size();
    if (std::abs(n - m) > bound)
        return bound == std::numeric_limits<int>::max() ? bound : bound + 1;
    if (m > 64)
        return editDistance(mWord, other, bound);
    // Must precede the shift below, which would be by -1; for an empty word the distance is the
    // other's length.
    if (m == 0)
        return int(n);
    const quint64 last = quint64(1) << (m - 1);
    // Column zero goes up by one in every row, so all steps are +1 and the last row holds m. Bits
    // above the last row carry no meaning, and they cannot disturb the lower ones because carries
    // and shifts only move upwards.
    quint64 plusVertical = ~quint64(0);
    quint64 minusVertical = 0;
    int score = int(m);
    for (const QChar c : other) {
        // Most characters are ASCII, read from the table without a call.
        const char16_t code = c.unicode();
        const quint64 equal = code < mAscii.size() ? mAscii[code] : positionsOf(code);
        const quint64 crossVertical = equal | minusVertical;
        // The addition carries a match through an unbroken run of +1 steps, so one operation
        // settles all rows of the column where a cell by cell walk would need a loop.
        const quint64 crossHorizontal = (((equal & plusVertical) + plusVertical) ^ plusVertical) | equal;
        quint64 plusHorizontal = minusVertical | ~(crossHorizontal | plusVertical);
        quint64 minusHorizontal = plusVertical & crossHorizontal;
        // The step across the last row changes the score; it has to be read before the shift moves
        // every bit to the row below.
        if (plusHorizontal & last)
            ++score;
        else if (minusHorizontal & last)
            --score;
        // The first row grows by one per column.
        plusHorizontal = (plusHorizontal << 1) | 1;
        minusHorizontal <<= 1;
        plusVertical = minusHorizontal | ~(crossVertical | plusHorizontal);
        minusVertical = plusHorizontal & crossVertical;
    }
    // The bound serves only the length check here, so the result is exact and may exceed bound +
    // 1: ABC against XYZ with bound 1 gives 3, where editDistance gives 2.
    return score;
}

// --- metaphone ---

bool MIsVowel(const QString& working, int position)
{
    // Positions count from 1, and n leaves out the space added to the working word. A position off
    // either end is no vowel, so the rules may look around freely; Y counts as a vowel.
    const int n = int(working.size()) - 1;
    if (position < 1 || position > n)
        return false;
    return QStringLiteral("AEIOUY").contains(working.at(position - 1));
}

bool MStringAt(const QString& working, int start, int length, std::initializer_list<const char*> texts)
{
    // Looking before the word matches nothing, so a negated test succeeds there. Looking past its
    // end reads as a space, so a text of " " also stands for the end of the word.
    if (start < 1)
        return false;
    const QString piece = start > working.size() ? QStringLiteral(" ") : working.mid(start - 1, length);
    return std::any_of(texts.begin(), texts.end(), [&](const char* text) {
        return piece.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
    });
}

namespace {

// The code of a letter coded alike wherever it stands (a doubled one read as one), or null.
const char* plainCode(QChar c)
{
    switch (c.unicode()) {
    case u'B':
        return "P";
    case u'F':
    case u'V':
        return "F";
    case u'K':
    case u'Q':
        return "K";
    case u'N':
        return "N";
    default:
        return nullptr;
    }
}

// One word's coding: the working word, its length without the appended space, the flag and the codes.
class MetaphoneCoder
{
public:
    explicit MetaphoneCoder(const QString& word) : w(upperCase(word) + QLatin1Char(' ')), n(int(word.size()))
    {
        slavoGermanic = w.contains(QLatin1Char('W')) || w.contains(QLatin1Char('K')) ||
                        w.contains(QLatin1String("CZ")) || w.contains(QLatin1String("WITZ"));
    }

    MetaphoneCodes run()
    {
        int p = 1;
        // The first letter of these pairs is silent: KNIGHT is read from its N and gives NT.
        if (at(1, {"GN", "KN", "PN", "WR", "PS"}))
            p = 2;
        if (ch(1) == u'X') {
            add("S");
            ++p;
        }
        while (p <= n)
            p = step(p);
        return {primary, alternate};
    }

private:
    QChar ch(int k) const { return k >= 1 && k <= w.size() ? w.at(k - 1) : QChar(); }
    bool is(int k, char16_t c) const { return ch(k) == QChar(c); }
    bool vowel(int k) const { return MIsVowel(w, k); }
    bool at(int k, std::initializer_list<const char*> texts) const
    {
        // The length of the first text is used for the whole list, so texts of different lengths
        // need separate calls.
        return MStringAt(w, k, int(qstrlen(*texts.begin())), texts);
    }
    void add(const char* both) { add(both, both); }
    void add(const char* main, const char* other)
    {
        primary += QLatin1String(main);
        alternate += QLatin1String(other);
    }
    int skipDouble(int p, char16_t c) const { return is(p + 1, c) ? p + 2 : p + 1; }

    int step(int p)
    {
        const QChar c = ch(p);
        if (const char* code = plainCode(c)) {
            add(code);
            return skipDouble(p, c.unicode());
        }
        switch (c.unicode()) {
        case u'A':
        case u'E':
        case u'I':
        case u'O':
        case u'U':
        case u'Y':
            // A vowel is coded only at the start, and as A whichever it is; so the rules that step
            // over a following vowel lose nothing.
            if (p == 1)
                add("A");
            return p + 1;
        case u'Ç':
            add("S");
            return p + 1;
        case u'C':
            return letterC(p);
        case u'D':
            return letterD(p);
        case u'G':
            return letterG(p);
        case u'H':
            if ((p == 1 || vowel(p - 1)) && vowel(p + 1)) {
                add("H");
                return p + 2;
            }
            return p + 1;
        case u'J':
            return letterJ(p);
        case u'L':
            return letterL(p);
        case u'M':
            add("M");
            // A B is silent in UMB at the end of the word or before ER, and is skipped with its M:
            // THUMB, PLUMBER.
            return (at(p - 1, {"UMB"}) && (p + 1 == n || at(p + 2, {"ER"}))) || is(p + 1, u'M') ? p + 2
                                                                                                : p + 1;
        case u'Ñ':
            add("N");
            return p + 1;
        case u'P':
            if (is(p + 1, u'H')) {
                add("F");
                return p + 2;
            }
            add("P");
            return at(p + 1, {"P", "B"}) ? p + 2 : p + 1;
        case u'R':
            // A final R after IE goes to the alternate code alone: ROGIER gives RJ and RJR.
            if (p == n && !slavoGermanic && at(p - 2, {"IE"}) && !at(p - 4, {"ME", "MA"}))
                add("", "R");
            else
                add("R");
            return skipDouble(p, u'R');
        case u'S':
            return letterS(p);
        case u'T':
            return letterT(p);
        case u'W':
            return letterW(p);
        case u'X':
            if (!(p == n && (at(p - 3, {"IAU", "EAU"}) || at(p - 2, {"AU", "OU"}))))
                add("KS");
            return at(p + 1, {"C", "X"}) ? p + 2 : p + 1;
        case u'Z':
            if (is(p + 1, u'H')) {
                add("J");
                return p + 2;
            }
            if (at(p + 1, {"ZO", "ZI", "ZA"}) || (slavoGermanic && p > 1 && !is(p - 1, u'T')))
                add("S", "TS");
            else
                add("S");
            return skipDouble(p, u'Z');
        default:
            return p + 1;
        }
    }

    int letterC(int p)
    {
        // Has to come before the general CH test: BACHER gets K in both codes here, while there it
        // would get X and K.
        if (p > 2 && !vowel(p - 2) && at(p - 1, {"ACH"}) && !is(p + 2, u'I') &&
            (!is(p + 2, u'E') || at(p - 2, {"BACHER", "MACHER"}))) {
            add("K");
            return p + 2;
        }
        if (p == 1 && at(1, {"CAESAR"})) {
            add("S");
            return p + 2;
        }
        if (at(p, {"CHIA"})) {
            add("K");
            return p + 2;
        }
        // The first test that fits decides. CHURCH shows two outcomes: its first CH opens the word
        // and gives X, its last gives X and K, so the codes are XRX and XRK.
        if (at(p, {"CH"})) {
            if (p > 1 && at(p, {"CHAE"}))
                add("K", "X");
            else if (p == 1 && (at(2, {"HARAC", "HARIS"}) || at(2, {"HOR", "HYM", "HIA", "HEM"})) &&
                     !at(1, {"CHORE"}))
                add("K");
            else if (at(1, {"VAN ", "VON "}) || at(1, {"SCH"}) || at(p - 2, {"ORCHES", "ARCHIT", "ORCHID"}) ||
                     at(p + 2, {"T", "S"}) ||
                     ((at(p - 1, {"A", "O", "U", "E"}) || p == 1) &&
                      at(p + 2, {"L", "R", "N", "M", "B", "H", "F", "V", "W", " "})))
                add("K");
            else if (p > 1)
                at(1, {"MC"}) ? add("K") : add("X", "K");
            else
                add("X");
            return p + 2;
        }
        if (at(p, {"CZ"}) && !at(p - 2, {"WICZ"})) {
            add("S", "X");
            return p + 2;
        }
        if (at(p + 1, {"CIA"})) {
            add("X");
            return p + 3;
        }
        if (at(p, {"CC"}) && !(p == 2 && is(1, u'M'))) {
            // Before I, E or H the pair is soft: KS in ACCIDENT and SUCCEED, X in BERTUCCI. HU is
            // kept out, so BACCHUS gets K.
            if (at(p + 2, {"I", "E", "H"}) && !at(p + 2, {"HU"})) {
                if ((p == 2 && is(1, u'A')) || at(p - 1, {"UCCEE", "UCCES"}))
                    add("KS");
                else
                    add("X");
                return p + 3;
            }
            add("K");
            return p + 2;
        }
        if (at(p, {"CK", "CG", "CQ"})) {
            add("K");
            return p + 2;
        }
        if (at(p, {"CI", "CE", "CY"})) {
            at(p, {"CIO", "CIE", "CIA"}) ? add("S", "X") : add("S");
            return p + 2;
        }
        add("K");
        if (at(p + 1, {" C", " Q", " G"}))
            return p + 3;
        if (at(p + 1, {"C", "K", "Q"}) && !at(p + 1, {"CE", "CI"}))
            return p + 2;
        return p + 1;
    }

    int letterD(int p)
    {
        if (at(p, {"DG"})) {
            if (at(p + 2, {"I", "E", "Y"})) {
                add("J");
                return p + 3;
            }
            add("TK");
            return p + 2;
        }
        add("T");
        return at(p, {"DT", "DD"}) ? p + 2 : p + 1;
    }

    int letterG(int p)
    {
        if (is(p + 1, u'H')) {
            // The silent cases are tested before F, and the order matters: ROUGH ends in F, but
            // BROUGH has a B four letters before its G and gets nothing for GH.
            if (p > 1 && !vowel(p - 1))
                add("K");
            else if (p == 1)
                add(is(p + 2, u'I') ? "J" : "K");
            else if ((p > 2 && at(p - 2, {"B", "H", "D"})) || (p > 3 && at(p - 3, {"B", "H", "D"})) ||
                     (p > 4 && at(p - 4, {"B", "H"})))
                ;
            else if (p > 3 && is(p - 1, u'U') && at(p - 3, {"C", "G", "L", "R", "T"}))
                add("F");
            else if (!is(p - 1, u'I'))
                add("K");
            return p + 2;
        }
        if (is(p + 1, u'N')) {
            if (p == 2 && vowel(1) && !slavoGermanic)
                add("KN", "N");
            else if (!at(p + 2, {"EY"}) && !slavoGermanic)
                add("N", "KN");
            else
                add("KN");
            return p + 2;
        }
        if (at(p + 1, {"LI"}) && !slavoGermanic) {
            add("KL", "L");
            return p + 2;
        }
        // A hard G comes first for these openings, as in GIBSON; GEORGE is not among them and
        // reaches the soft rule further down, which puts J first.
        if (p == 1 && (is(p + 1, u'Y') ||
                       at(p + 1, {"ES", "EP", "EB", "EL", "EY", "IB", "IL", "IN", "IE", "EI", "ER"}))) {
            add("K", "J");
            return p + 2;
        }
        if ((at(p + 1, {"ER"}) || is(p + 1, u'Y')) && !at(1, {"DANGER", "RANGER", "MANGER"}) &&
            !at(p - 1, {"E", "I"}) && !at(p - 1, {"RGY", "OGY"})) {
            add("K", "J");
            return p + 2;
        }
        if (at(p + 1, {"E", "I", "Y"}) || at(p - 1, {"AGGI", "OGGI"})) {
            if (at(1, {"VAN ", "VON "}) || at(1, {"SCH"}) || at(p + 1, {"ET"}))
                add("K");
            else if (at(p + 1, {"IER "}))
                add("J");
            else
                add("J", "K");
            return p + 2;
        }
        add("K");
        return skipDouble(p, u'G');
    }

    int letterJ(int p)
    {
        if (at(p, {"JOSE"}) || at(1, {"SAN "})) {
            if ((p == 1 && is(p + 4, u' ')) || at(1, {"SAN "}))
                add("H");
            else
                add("J", "H");
            return p + 1;
        }
        if (p == 1)
            add("J", "A");
        else if (vowel(p - 1) && !slavoGermanic && (is(p + 1, u'A') || is(p + 1, u'O')))
            add("J", "H");
        else if (p == n)
            add("J", "");
        else if (!at(p + 1, {"L", "T", "K", "S", "N", "M", "B", "Z"}) && !at(p - 1, {"S", "K", "L"}))
            add("J");
        return skipDouble(p, u'J');
    }

    int letterL(int p)
    {
        if (is(p + 1, u'L')) {
            if ((p == n - 2 && at(p - 1, {"ILLO", "ILLA", "ALLE"})) ||
                ((at(n - 1, {"AS", "OS"}) || at(n, {"A", "O"})) && at(p - 1, {"ALLE"})))
                add("L", "");
            else
                add("L");
            return p + 2;
        }
        add("L");
        return p + 1;
    }

    int letterS(int p)
    {
        if (at(p - 1, {"ISL", "YSL"}))
            return p + 1;
        if (p == 1 && at(1, {"SUGAR"})) {
            add("X", "S");
            return p + 1;
        }
        if (at(p, {"SH"})) {
            add(at(p + 1, {"HEIM", "HOEK", "HOLM", "HOLZ"}) ? "S" : "X");
            return p + 2;
        }
        if (at(p, {"SIO", "SIA"}) || at(p, {"SIAN"})) {
            slavoGermanic ? add("S") : add("S", "X");
            return p + 3;
        }
        // S before these letters also gets X, which lets SMITH (SM0, XMT) meet SCHMIDT (XMT, SMT).
        if ((p == 1 && at(2, {"M", "N", "L", "W"})) || at(p + 1, {"Z"})) {
            add("S", "X");
            return at(p + 1, {"Z"}) ? p + 2 : p + 1;
        }
        if (at(p, {"SC"})) {
            if (is(p + 2, u'H')) {
                if (at(p + 3, {"OO", "ER", "EN", "UY", "ED", "EM"}))
                    at(p + 3, {"ER", "EN"}) ? add("X", "SK") : add("SK");
                else if (p == 1 && !vowel(4) && !is(4, u'W'))
                    add("X", "S");
                else
                    add("X");
            } else {
                add(at(p + 2, {"I", "E", "Y"}) ? "S" : "SK");
            }
            return p + 3;
        }
        if (p == n && at(p - 2, {"AI", "OI"}))
            add("", "S");
        else
            add("S");
        return at(p + 1, {"S", "Z"}) ? p + 2 : p + 1;
    }

    int letterT(int p)
    {
        if (at(p, {"TION"}) || at(p, {"TIA", "TCH"})) {
            add("X");
            return p + 3;
        }
        if (at(p, {"TH"}) || at(p, {"TTH"})) {
            // The digit 0 is the code of the TH sound; THOMAS and words beginning with SCH keep a
            // plain T.
            if (at(p + 2, {"OM", "AM"}) || at(1, {"VAN ", "VON "}) || at(1, {"SCH"}))
                add("T");
            else
                add("0", "T");
            return p + 2;
        }
        add("T");
        return at(p + 1, {"T", "D"}) ? p + 2 : p + 1;
    }

    int letterW(int p)
    {
        if (at(p, {"WR"})) {
            add("R");
            return p + 2;
        }
        if (p == 1 && (vowel(p + 1) || at(p, {"WH"})))
            vowel(p + 1) ? add("A", "F") : add("A");
        if ((p == n && vowel(p - 1)) || at(p - 1, {"EWSKI", "EWSKY", "OWSKI", "OWSKY"}) || at(1, {"SCH"})) {
            add("", "F");
            return p + 1;
        }
        // HOROWITZ gives HRTS and HRFX; all four letters are taken at once.
        if (at(p, {"WICZ", "WITZ"})) {
            add("TS", "FX");
            return p + 4;
        }
        return p + 1;
    }

    const QString w;
    const int n;
    bool slavoGermanic = false;
    QString primary;
    QString alternate;
};

} // namespace

MetaphoneCodes metaphone(const QString& word)
{
    if (word.isEmpty())
        return {};
    return MetaphoneCoder(word).run();
}

} // namespace SpellingCodes
