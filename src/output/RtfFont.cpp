/*
 * Keeps a document's fonts in four parallel lists, where one index describes one font. parse reads
 * entries from an existing table and addfont makes new ones, both through appendEntry. getfont,
 * getcharset and getid look entries up, and getstring writes the table out again.
 */
#include "output/RtfFont.h"

#include "output/RTFModuleScanner.h"
#include "platform/FontFamilies.h"

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString familyOfName(const QString& fontName)
{
    // Whole names are compared, so "Times Roman" is not "Times" and gets "fnil".
    if (sameName(fontName, QStringLiteral("Times")))
        return QStringLiteral("froman");
    if (sameName(fontName, QStringLiteral("Helvetica")))
        return QStringLiteral("fswiss");
    if (sameName(fontName, QStringLiteral("Courier")))
        return QStringLiteral("fmodern");
    return QStringLiteral("fnil");
}

QString standInOfFamily(const QString& fontFamily)
{
    static const std::pair<const char*, const char*> standIns[] = {
        {"froman", "Times"},   {"fswiss", "Helvetica"},     {"fmodern", "Courier"},
        {"fscript", "Script"}, {"fdecor", "Zapf Chancery"}, {"ftech", "Symbol"},
    };
    for (const auto& [word, standIn] : standIns)
        if (sameName(fontFamily, QLatin1String(word)))
            return QLatin1String(standIn);
    // "fnil", an empty family and any other word end here.
    return QStringLiteral("Geneva");
}

bool isFamilyWord(QStringView word)
{
    static const char* const words[] = {"froman", "fswiss", "fmodern", "fscript", "fdecor", "ftech", "fnil"};
    for (const char* familyWord : words)
        if (word.compare(QLatin1String(familyWord), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

RtfFont::RtfFont()
{
    appendEntry(QString(), 0, QString(), 0);
}

// The lists must grow together; an append to only one of them would shift every later lookup.
void RtfFont::appendEntry(const QString& fontName, int fontId, const QString& fontFamily, int fontCharset)
{
    name.append(fontName);
    id.append(fontId);
    family.append(fontFamily);
    charset.append(fontCharset);
}

// Font numbers in a parsed table need not follow the list order, so the number is searched for.
// The first match wins, and 0, the placeholder's index, means none.
int RtfFont::indexOfNumber(int fontNumber) const
{
    const int last = count();
    for (int i = 1; i <= last; ++i)
        if (id.at(i) == fontNumber)
            return i;
    return 0;
}

bool RtfFont::parse(QStringView text)
{
    // Starts at 1 because the table's opening brace has already been read.
    int depth = 1;
    // Until the first "\f" arrives, whatever is read lands in the placeholder, which getstring
    // does not write.
    int current = 0;
    qsizetype position = 0;
    while (position < text.size()) {
        const QChar lead = text[position];
        if (lead == u'{') {
            ++position;
            if (++depth > 2) {
                RTFModule::RtfIgnoreGroup(text, position);
                // The inner group was consumed together with its closing brace, so the depth falls
                // back to that of a font entry.
                depth = 2;
            }
        } else if (lead == u'}') {
            ++position;
            --depth;
        } else if (lead == u'\\') {
            ++position;
            QStringView word;
            int number = 0;
            RTFModule::RtfParseCommand(text, position, word, number);
            if (word.compare(u"f", Qt::CaseInsensitive) == 0) {
                // Each "\f" opens a new entry that the following words fill in. The charset stays
                // -1 when the entry states none.
                appendEntry(QString(), number, QString(), -1);
                current = count();
            } else if (word.compare(u"fcharset", Qt::CaseInsensitive) == 0) {
                charset[current] = number;
            } else if (isFamilyWord(word)) {
                family[current] = word.toString();
            }
        } else if (lead == u'\r' || lead == u'\n') {
            // Line breaks between entries are layout; left to the last branch they would be taken
            // for a font name.
            ++position;
        } else {
            name[current] = RTFModule::RtfParseLabel(text, position);
        }
        if (depth == 0)
            return true;
    }
    // The text ended before the table's closing brace; the entries read so far stay in the lists.
    return false;
}

QString RtfFont::getfont(int fontNumber) const
{
    return getfont(fontNumber, FontFamilies::menuFamilies());
}

QString RtfFont::getfont(int fontNumber, const QStringList& installedFonts) const
{
    const int entry = indexOfNumber(fontNumber);
    if (entry == 0)
        return QStringLiteral("System");
    if (installedFonts.contains(name.at(entry), Qt::CaseInsensitive))
        return name.at(entry);
    // The name is not installed, so the family decides: an "fswiss" font is shown in Helvetica if
    // that is installed, otherwise in "System".
    const QString standIn = standInOfFamily(family.at(entry));
    return installedFonts.contains(standIn, Qt::CaseInsensitive) ? standIn : QStringLiteral("System");
}

int RtfFont::getcharset(int fontNumber) const
{
    const int entry = indexOfNumber(fontNumber);
    return entry == 0 ? 0 : charset.at(entry);
}

int RtfFont::getid(const QString& fontName) const
{
    const int last = count();
    // Starting at 0 lets an empty name meet the placeholder first and answer 0, rather than a
    // later entry that has no name.
    for (int i = 0; i <= last; ++i)
        if (sameName(name.at(i), fontName))
            return i == 0 ? 0 : id.at(i);
    return 0;
}

void RtfFont::addfont(const QString& fontName)
{
    // The number is worked out before the entry is added: count() is 0 on a new table, so the
    // first font gets 1.
    appendEntry(fontName, count() + 1, familyOfName(fontName), 0);
}

QString RtfFont::getstring() const
{
    QString out = QStringLiteral("{\\fonttbl");
    const int last = count();
    for (int i = 1; i <= last; ++i) {
        out += QStringLiteral("{\\f") + QString::number(id.at(i));
        // Both 0 and the -1 of an unstated charset are left out. After addfont("Times") on a new
        // table the result is "{\fonttbl{\f1\froman Times;}}".
        if (charset.at(i) > 0)
            out += QStringLiteral("\\fcharset") + QString::number(charset.at(i));
        if (!family.at(i).isEmpty())
            out += u'\\' + family.at(i);
        out += u' ' + name.at(i) + QStringLiteral(";}");
    }
    return out + u'}';
}
