#include "app/PrefContainer.h"

#include "app/Methods.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FailureTrail.h"
#include "platform/FolderLock.h"
#include "platform/NumberText.h"
#include "platform/SpecialFolder.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

// A copy of the program ending at a shutdown writes the file twice, and the system waits for it only
// about 2 s: a holder that keeps the lock longer than this has hung, and the write goes ahead without it.
constexpr std::chrono::milliseconds fileLockBound(900);

char16_t asciiFolded(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
}

// The whole number at the start of a text ("0", "227", "-1", the 0 of "0,0,0"), read without the general
// number parser that every cell paint would otherwise pay for. A text whose number may go on (a decimal
// point or an exponent), or that starts otherwise, is left to val().
std::optional<std::int32_t> leadingInteger(QStringView text)
{
    constexpr qsizetype mostDigits = 9; // always within 32 bits
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QStringView rest = negative ? text.sliced(1) : text;
    qsizetype digits = 0;
    std::int32_t value = 0;
    for (; digits < rest.size() && rest.at(digits) >= u'0' && rest.at(digits) <= u'9'; ++digits) {
        if (digits == mostDigits)
            return std::nullopt;
        value = value * 10 + (rest.at(digits).unicode() - u'0');
    }
    if (digits == 0 || (digits < rest.size() && QStringView(u".eE").contains(rest.at(digits))))
        return std::nullopt;
    return negative ? -value : value;
}

QString programFolderName()
{
    return QStringLiteral("Storyloom %1.0").arg(STORYLOOM_VERSION_MAJOR);
}

// The user's preferences folder, nil when the desktop has none or it does not exist.
FolderItem userPreferencesFolder()
{
    const FolderItem folder(SpecialFolder::path(SpecialFolder::Kind::Preferences));
    return folder.Directory() ? folder : FolderItem();
}

// Points Methods::PreferenceFile at "Prefs.dat" in the program's folder of the user's preferences, making
// that folder for the file that belongs there; without a preferences folder the file lies beside the
// application.
void locatePreferenceFile()
{
    const FolderItem preferences = userPreferencesFolder();
    if (!preferences) {
        const FolderItem& applicationFolder = Methods::MacApplicationFolder;
        requireObject(applicationFolder.isNull() ? nullptr : &applicationFolder,
                      "Methods.MacApplicationFolder");
        Methods::PreferenceFile = applicationFolder.Child(QStringLiteral("Prefs.dat"));
        return;
    }
    // Start-up names the file in the program's folder before that folder exists: it is made for the first
    // write as well as when no file is named yet.
    const FolderItem programFolder = preferences.Child(programFolderName());
    const bool namedInside =
        Methods::PreferenceFile.isNull() || Methods::PreferenceFile.Parent() == programFolder;
    if (namedInside && !programFolder.Exists())
        programFolder.CreateAsFolder();
    if (programFolder.Directory())
        Methods::PreferenceFile = programFolder.Child(QStringLiteral("Prefs.dat"));
}

// The stored year counts as the calendar does arithmetic (year 0 is 1 BC); Qt has no year 0.
int storedYear(const QDate& day)
{
    return day.year() < 0 ? day.year() + 1 : day.year();
}

int qtYear(qint64 storedYear)
{
    return static_cast<int>(storedYear <= 0 ? storedYear - 1 : storedYear);
}

std::int32_t colourComponent(const QStringList& fields, int index)
{
    const double value = index < fields.size() ? val(fields.at(index)) : 0;
    return std::clamp(NumberText::toInt32(value), 0, 255);
}

// Far beyond any real preference file, which holds a few hundred short lines.
constexpr qint64 largestPreferenceFile = 1 << 20;

bool isCommentOrBlank(const QString& trimmed)
{
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

// A file whose lines are mostly not name/value pairs is not a preference file, whatever its name.
bool looksLikePreferences(const QStringList& lines)
{
    qsizetype meaningful = 0;
    qsizetype pairs = 0;
    for (const QString& line : lines) {
        const QString trimmed = trimControls(line);
        if (isCommentOrBlank(trimmed))
            continue;
        ++meaningful;
        if (trimmed.contains(QLatin1Char('=')))
            ++pairs;
    }
    return pairs * 2 >= meaningful;
}

bool isNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    return number.match(text).hasMatch();
}

// How a stored value reads: a number ("1.13"), a list of numbers (a colour "253,227,192", a date) or text.
enum class ValueKind
{
    Number,
    NumberList,
    Text,
};

ValueKind kindOf(const QString& value)
{
    if (isNumber(value))
        return ValueKind::Number;
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() > 1 &&
        std::all_of(parts.begin(), parts.end(), [](const QString& p) { return isNumber(p); }))
        return ValueKind::NumberList;
    return ValueKind::Text;
}

} // namespace

// The file's white space is what Write escapes (codes up to 32); letters such as a no-break space are
// part of a name or value and survive the round trip.
QString trimControls(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start).unicode() <= 32)
        ++start;
    while (end > start && text.at(end - 1).unicode() <= 32)
        --end;
    return text.sliced(start, end - start);
}

PrefContainer::PrefContainer(const QString& fileName) : mFileName(fileName)
{
    Clear();
}

void PrefContainer::SetPrefFileName(const QString& name)
{
    mFileName = name;
}

QString PrefContainer::GetPrefFileName() const
{
    return mFileName;
}

void PrefContainer::Read()
{
    withTrail("PrefContainer.Read", [&] {
        mSetAsideFile.clear();
        if (Methods::PreferenceFile.isNull() || mFileName.isEmpty())
            return;
        QFile file(Methods::PreferenceFile.AbsolutePath());
        if (!file.open(QIODevice::ReadOnly))
            return;
        // Sized before reading: a huge file would hold up the start for seconds only to be refused.
        if (file.size() > largestPreferenceFile) {
            file.close();
            setAsideDamagedFile();
            return;
        }
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        file.close();
        // What follows the last line end is empty in a whole file; in a file cut short it is a line cut
        // in the middle ("SlugRM = " of "SlugRM = 1.13"), whose default must stand.
        lines.removeLast();
        if (!looksLikePreferences(lines)) {
            setAsideDamagedFile();
            return;
        }
        for (const QString& line : std::as_const(lines))
            DecodePreference(line);
    });
}

QString PrefContainer::setAsideFile() const
{
    return mSetAsideFile;
}

void PrefContainer::setAsideDamagedFile()
{
    const FolderItem folder = Methods::PreferenceFile.Parent();
    QString name = QStringLiteral("Prefs (damaged).dat");
    for (int number = 2; folder.Child(name).Exists(); ++number)
        name = QStringLiteral("Prefs (damaged %1).dat").arg(number);
    if (QFile::rename(Methods::PreferenceFile.AbsolutePath(), folder.Child(name).AbsolutePath()))
        mSetAsideFile = name;
    else
        qWarning("The damaged preference file could not be set aside.");
}

void PrefContainer::Write()
{
    withTrail("PrefContainer.Write", [&] {
        if (mFileName.isEmpty())
            return;
        locateFile();
        const FolderLock lock(Methods::PreferenceFile.Parent().AbsolutePath(), fileLockBound);
        // A file gone meanwhile has nothing to share: what is held is all there is.
        if (!mShared.pattern().isEmpty() && Methods::PreferenceFile.Exists())
            takeNamed(*readFile(), mShared);
        writeFile();
    });
}

void PrefContainer::locateFile()
{
    locatePreferenceFile();
    if (Methods::PreferenceFile.isNull())
        throw RuntimeException::io(QStringLiteral("The folder for the preferences cannot be made."));
}

void PrefContainer::writeFile() const
{
    QByteArray content;
    for (std::int32_t i = 0; i < mNumPrefs; ++i)
        content += EncodePreference(i).toUtf8() + '\n';
    AtomicFileWriter::writeWhole(Methods::PreferenceFile.AbsolutePath(), content);
}

void PrefContainer::shareThroughFile(const QRegularExpression& names)
{
    mShared = names;
}

std::unique_ptr<PrefContainer> PrefContainer::readFile() const
{
    auto file = std::make_unique<PrefContainer>(mFileName);
    file->Read();
    return file;
}

void PrefContainer::changeShared(const std::function<void(PrefContainer& file)>& change)
{
    if (mFileName.isEmpty())
        return;
    locateFile();
    const FolderLock lock(Methods::PreferenceFile.Parent().AbsolutePath(), fileLockBound);
    const std::unique_ptr<PrefContainer> file = readFile();
    const QStringList before = file->named(mShared);
    change(*file);
    if (file->named(mShared) != before)
        file->writeFile();
    takeNamed(*file, mShared);
}

// Name and value after each other, in the store's order.
QStringList PrefContainer::named(const QRegularExpression& names) const
{
    QStringList found;
    for (std::int32_t i = 0; i < mNumPrefs; ++i)
        if (names.match(mPrefNames.at(i)).hasMatch())
            found << mPrefNames.at(i) << mPrefValues.at(i);
    return found;
}

void PrefContainer::takeNamed(const PrefContainer& from, const QRegularExpression& names)
{
    const QStringList theirs = from.named(names);
    if (theirs == named(names))
        return;
    for (std::int32_t i = mNumPrefs - 1; i >= 0; --i)
        if (names.match(mPrefNames.at(i)).hasMatch())
            DeleteNth(i);
    for (qsizetype i = 0; i + 1 < theirs.size(); i += 2)
        AppendValue(theirs.at(i), theirs.at(i + 1));
}

QString PrefContainer::Get(const QString& name) const
{
    return GetNthValue(FindPrefIndex(name));
}

void PrefContainer::Put(const QString& name, const QString& value)
{
    const std::int32_t index = FindPrefIndex(name);
    if (index >= 0)
        SetNthValue(index, value);
    else
        AppendValue(name, value);
}

bool PrefContainer::Exists(const QString& name) const
{
    return FindPrefIndex(name) >= 0;
}

void PrefContainer::Clear()
{
    mPrefNames.clear();
    mPrefValues.clear();
    mNumPrefs = 0;
    mFoldedIndex.clear();
}

void PrefContainer::Delete(const QString& name)
{
    DeleteNth(FindPrefIndex(name));
}

void PrefContainer::PutBoolean(const QString& name, bool flag)
{
    PutInteger(name, flag ? 1 : 0);
}

void PrefContainer::PutDouble(const QString& name, double number)
{
    PutString(name, QString::number(number, 'g', 17));
}

void PrefContainer::PutInteger(const QString& name, std::int32_t number)
{
    PutString(name, QString::number(number));
}

void PrefContainer::PutString(const QString& name, const QString& value)
{
    Put(name, value);
}

void PrefContainer::PutDate(const QString& name, const QDateTime& date)
{
    const QDate day = date.date();
    const QTime time = date.time();
    PutString(name, QStringLiteral("%1,%2,%3,%4,%5,%6")
                        .arg(storedYear(day))
                        .arg(day.month())
                        .arg(day.day())
                        .arg(time.hour())
                        .arg(time.minute())
                        .arg(time.second()));
}

void PrefContainer::PutColor(const QString& name, const QColor& colour)
{
    PutString(name, QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
}

void PrefContainer::PutFolderItem(const QString& name, const FolderItem& file)
{
    if (file.isNull())
        throw RuntimeException::nilObject(QStringLiteral("PutFolderItem"));
    PutString(name, file.AbsolutePath());
}

bool PrefContainer::GetBoolean(const QString& name) const
{
    return GetInteger(name) != 0;
}

double PrefContainer::GetDouble(const QString& name) const
{
    return val(GetString(name));
}

std::int32_t PrefContainer::GetInteger(const QString& name) const
{
    const QString text = GetString(name);
    if (const auto number = leadingInteger(text))
        return *number;
    return NumberText::toInt32(val(text));
}

QString PrefContainer::GetString(const QString& name) const
{
    return Get(name);
}

QColor PrefContainer::GetColor(const QString& name) const
{
    const QStringList fields = GetString(name).split(QLatin1Char(','));
    return QColor(colourComponent(fields, 0), colourComponent(fields, 1), colourComponent(fields, 2));
}

QDateTime PrefContainer::GetDate(const QString& name) const
{
    const QStringList fields = GetString(name).split(QLatin1Char(','));
    const auto field = [&](int index) -> qint64 {
        return index < fields.size() ? NumberText::toInt32(val(fields.at(index))) : 0;
    };
    // Components outside their ranges carry into their neighbours, as the date type's arithmetic does.
    const qint64 months = field(0) * 12 + (field(1) - 1);
    const qint64 year = months / 12 - (months % 12 < 0 ? 1 : 0);
    const QDate firstOfMonth(qtYear(year), static_cast<int>(months - year * 12) + 1, 1);
    const QDateTime start(firstOfMonth, QTime(0, 0));
    return start.addDays(field(2) - 1).addSecs(field(3) * 3600 + field(4) * 60 + field(5));
}

FolderItem PrefContainer::GetFolderItem(const QString& name) const
{
    return FolderItem::fromAbsolutePath(GetString(name));
}

std::int32_t PrefContainer::FindPrefIndex(const QString& name) const
{
    return mFoldedIndex.value(CaselessName{name}, -1);
}

void PrefContainer::DeleteNth(std::int32_t index)
{
    if (index < 0 || index >= mNumPrefs)
        return;
    mPrefNames.removeAt(index);
    mPrefValues.removeAt(index);
    --mNumPrefs;
    rebuildIndex();
}

std::int32_t PrefContainer::NumPrefs() const
{
    return mNumPrefs;
}

QString PrefContainer::GetNthName(std::int32_t index) const
{
    return index >= 0 && index < mNumPrefs ? mPrefNames.at(index) : QString();
}

QString PrefContainer::GetNthValue(std::int32_t index) const
{
    return index >= 0 && index < mNumPrefs ? mPrefValues.at(index) : QString();
}

void PrefContainer::SetNthValue(std::int32_t index, const QString& value)
{
    if (index >= 0 && index < mNumPrefs)
        mPrefValues[index] = value;
}

FolderItem PrefContainer::PrefLocation() const
{
    return {};
}

void PrefContainer::AppendValue(const QString& name, const QString& value)
{
    if (Exists(name))
        return;
    mPrefNames.append(name);
    mPrefValues.append(value);
    mFoldedIndex.insert(CaselessName{name}, mNumPrefs);
    ++mNumPrefs;
}

QString PrefContainer::EncodePreference(std::int32_t index) const
{
    QString name = EncodeString(GetNthName(index));
    // A line that begins like a comment would be skipped on reading, losing the preference.
    if (name.startsWith(QLatin1Char(';')) || name.startsWith(QLatin1Char('#')))
        name.replace(0, 1, EncodedChar(name.at(0)));
    return name + QStringLiteral(" = ") + EncodeString(GetNthValue(index));
}

void PrefContainer::DecodePreference(const QString& line)
{
    const QString trimmed = trimControls(line);
    if (isCommentOrBlank(trimmed))
        return;
    const qsizetype separator = trimmed.indexOf(QLatin1Char('='));
    if (separator < 0)
        return;
    const QString name = DecodeString(trimControls(trimmed.left(separator)));
    const QString value = DecodeString(trimControls(trimmed.mid(separator + 1)));
    // A value that does not read as its default does (text where a number belongs) counts as missing,
    // so the default stands instead of a value nothing can use.
    const std::int32_t index = FindPrefIndex(name);
    if (index >= 0) {
        const ValueKind expected = kindOf(GetNthValue(index));
        if (expected != ValueKind::Text && kindOf(value) != expected)
            return;
    }
    Put(name, value);
}

QString PrefContainer::EncodeString(const QString& text) const
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (c == QLatin1Char('%') || c == QLatin1Char('=') || code == 127 || code <= 32)
            result += EncodedChar(c);
        else
            result += c;
    }
    return result;
}

QString PrefContainer::DecodeString(const QString& text) const
{
    QString result = text;
    qsizetype scan = 0;
    while ((scan = result.indexOf(QLatin1Char('%'), scan)) >= 0) {
        const QString escape = result.mid(scan, 3);
        const QString decoded = DecodedChar(escape);
        result.replace(scan, escape.size(), decoded);
        scan += decoded.size();
    }
    return result;
}

QString PrefContainer::EncodedChar(QChar character) const
{
    const QString digits = QStringLiteral("00") + QString::number(character.unicode(), 16).toUpper();
    return QLatin1Char('%') + digits.right(2);
}

QString PrefContainer::DecodedChar(const QString& escape) const
{
    // A malformed escape (fewer than two hexadecimal digits) is kept as it stands; the scan resumes after
    // it, so its characters are never taken into a later escape.
    const auto isHex = [](QChar c) { return QStringView(u"0123456789abcdefABCDEF").contains(c); };
    if (escape.size() != 3 || !isHex(escape.at(1)) || !isHex(escape.at(2)))
        return escape;
    return QString(QChar(escape.mid(1).toUShort(nullptr, 16)));
}

// Names are nearly always ASCII: their letters fold without a table look-up.
bool PrefContainer::CaselessName::sameLetters(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = b.at(i).unicode();
        if (x >= 128 || y >= 128)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        if (asciiFolded(x) != asciiFolded(y))
            return false;
    }
    return true;
}

size_t PrefContainer::CaselessName::foldedHash(const QString& text, size_t seed)
{
    // Folded code point by code point, as the case-insensitive comparison folds them.
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t letter = text.at(i).unicode();
        if (letter < 128) {
            letter = asciiFolded(static_cast<char16_t>(letter));
        } else if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            letter = QChar::toCaseFolded(QChar::surrogateToUcs4(text.at(i), text.at(i + 1)));
            ++i;
        } else {
            letter = QChar::toCaseFolded(letter);
        }
        seed = seed * 31 + letter;
    }
    return seed;
}

void PrefContainer::rebuildIndex()
{
    mFoldedIndex.clear();
    for (std::int32_t i = 0; i < mNumPrefs; ++i)
        mFoldedIndex.insert(CaselessName{mPrefNames.at(i)}, i);
}
