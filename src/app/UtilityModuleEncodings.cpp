/*
 * Works out the user's language and a matching text encoding, maps code pages to encodings and
 * HTML charset names, and converts or decodes text. The language path runs from
 * GetSystemPreferredLanguages through GetSystemLanguageCode, which makes the first entry
 * canonical, to GetSystemLanguageEncoding. Separately, checkEncoding hands convertText to
 * keepCharacterCount, which guards against conversions that change the number of characters. The
 * one piece of changeable state held here is the replaceable language source, which has no lock;
 * the two tables are constant.
 */
#include "app/UtilityModule.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "platform/EventYield.h"
#include "platform/FailureTrail.h"

#include <QLocale>
#include <QStringView>

#include <array>
#include <utility>

namespace UtilityModule {
namespace {

using Id = TextEncoding::Id;

// Holds the replacement for the desktop's language list. It starts as an empty function, which
// means that desktopLanguages is used, and it is returned by reference so that
// setPreferredLanguagesSource can assign to it.
std::function<QStringList()>& preferredLanguagesSource()
{
    static std::function<QStringList()> source;
    return source;
}

// The desktop's list. Under the C or POSIX locale Qt reports "C", which is no language: the list is then
// empty, so the code falls back to "en" (and "C" can never be found inside "cs" below).
QStringList desktopLanguages()
{
    if (QLocale::system().language() == QLocale::C)
        return {};
    return QLocale::system().uiLanguages();
}

// Applied to the list from either source, so a replacement that reports "C" or "POSIX" also ends
// in the "en" fallback.
bool isNoLanguage(const QString& identifier)
{
    return identifier.isEmpty() || identifier.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ||
           identifier.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0;
}

// Pairs a language code with its encoding. The code is compared whole, ignoring case, with what
// GetSystemLanguageCode returns, so it must be spelled in that canonical form.
struct LanguageEncoding
{
    const char* code;
    Id encoding;
};

// The Chinese entries depend on the exact "zh-Hans" and "zh-Hant" that
// CreateCanonicalLanguageIdentifierFromString builds. Languages served by the two shared lists in
// GetSystemLanguageEncoding are not repeated here.
constexpr std::array languageEncodings{
    LanguageEncoding{"ar", Id::MacArabic},
    LanguageEncoding{"hy", Id::MacArmenian},
    LanguageEncoding{"bn", Id::MacBengali},
    LanguageEncoding{"my", Id::MacBurmese},
    LanguageEncoding{"zh-Hans", Id::MacChineseSimplified},
    LanguageEncoding{"zh-Hant", Id::MacChineseTraditional},
    LanguageEncoding{"hr", Id::MacCroatian},
    LanguageEncoding{"gd", Id::MacGaelic},
    LanguageEncoding{"el", Id::MacGreek},
    LanguageEncoding{"ka", Id::MacGeorgian},
    LanguageEncoding{"gu", Id::MacGujarati},
    LanguageEncoding{"he", Id::MacHebrew},
    LanguageEncoding{"is", Id::MacIcelandic},
    LanguageEncoding{"ja", Id::MacJapanese},
    LanguageEncoding{"kn", Id::MacKannada},
    LanguageEncoding{"km", Id::MacKhmer},
    LanguageEncoding{"ko", Id::MacKorean},
    LanguageEncoding{"lo", Id::MacLaotian},
    LanguageEncoding{"ml", Id::MacMalayalam},
    LanguageEncoding{"mn", Id::MacMongolian},
    LanguageEncoding{"or", Id::MacOriya},
    LanguageEncoding{"ro", Id::MacRomanian},
    LanguageEncoding{"si", Id::MacSinhalese},
    LanguageEncoding{"ta", Id::MacTamil},
    LanguageEncoding{"te", Id::MacTelugu},
    LanguageEncoding{"th", Id::MacThai},
    LanguageEncoding{"bo", Id::MacTibetan},
    LanguageEncoding{"tr", Id::MacTurkish},
    LanguageEncoding{"vi", Id::MacVietnamese},
};

// One row serves two lookups: GetTextEncodingFromCodePage takes the encoding and
// GetCharsetEncodingFromCodePage the charset. The latter answers for 874 and the 125x pages before
// it looks at the table, so their charset stays unset.
struct CodePageEncoding
{
    std::int32_t codePage;
    Id encoding;
    const char* charset; // nullptr: the HTML header's default
};

constexpr std::array codePages{
    CodePageEncoding{874, Id::WindowsThai, nullptr},
    CodePageEncoding{1250, Id::WindowsLatin2, nullptr},
    CodePageEncoding{1251, Id::WindowsCyrillic, nullptr},
    CodePageEncoding{1252, Id::WindowsANSI, nullptr},
    CodePageEncoding{1253, Id::WindowsGreek, nullptr},
    CodePageEncoding{1254, Id::WindowsLatin5, nullptr},
    CodePageEncoding{1255, Id::WindowsHebrew, nullptr},
    CodePageEncoding{1256, Id::WindowsArabic, nullptr},
    CodePageEncoding{1257, Id::WindowsBalticRim, nullptr},
    CodePageEncoding{1258, Id::WindowsVietnamese, nullptr},
    CodePageEncoding{1361, Id::WindowsKoreanJohab, nullptr},
    CodePageEncoding{10000, Id::MacRoman, "iso-8859-1"},
    CodePageEncoding{10001, Id::MacJapanese, "x-mac-japanese"},
    CodePageEncoding{10002, Id::MacChineseTraditional, "x-mac-chinesetrad"},
    CodePageEncoding{10003, Id::MacKorean, "x-mac-korean"},
    CodePageEncoding{10004, Id::MacArabic, "x-mac-arabic"},
    CodePageEncoding{10005, Id::MacHebrew, "x-mac-hebrew"},
    CodePageEncoding{10006, Id::MacGreek, "x-mac-greek"},
    CodePageEncoding{10007, Id::MacCyrillic, "x-mac-cyrillic"},
    CodePageEncoding{10008, Id::MacChineseSimplified, "x-mac-chinesesimp"},
    CodePageEncoding{10010, Id::MacRomanian, "x-mac-romanian"},
    CodePageEncoding{10021, Id::MacThai, "x-mac-thai"},
    CodePageEncoding{10029, Id::MacCentralEuropeanRoman, "x-mac-ce"},
    CodePageEncoding{10079, Id::MacIcelandic, "x-mac-icelandic"},
    CodePageEncoding{10081, Id::MacTurkish, "x-mac-turkish"},
    CodePageEncoding{10082, Id::MacCroatian, "x-mac-croatian"},
};

// Returns null for a page that is not listed, and each caller then chooses its own default. The
// pointer leads into the constant table, so it stays valid.
const CodePageEncoding* codePageEntry(std::int32_t codePage)
{
    for (const auto& entry : codePages)
        if (entry.codePage == codePage)
            return &entry;
    return nullptr;
}

// The decimal number at the start of the text, 0 when it does not begin with a digit. Digits past what
// an Integer holds saturate rather than wrap.
std::int32_t leadingDigits(QStringView text)
{
    // The sum is held in 64 bits so that ten times the 32-bit maximum plus a digit still fits
    // before it is capped.
    std::int64_t number = 0;
    for (const QChar c : text) {
        // isDigit also accepts the digits of other scripts, so the second test limits the number
        // to 0 to 9. "1252abc" gives 1252.
        if (!c.isDigit() || c.unicode() > 0x7F)
            break;
        number = std::min<std::int64_t>(number * 10 + c.digitValue(), INT32_MAX);
    }
    return static_cast<std::int32_t>(number);
}

// The code points of the text, each as a text of its own (a surrogate pair stays whole).
QStringList characters(const QString& text)
{
    QStringList result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate at the very end has no partner and is taken alone, which keeps the step
        // inside the text.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        result.append(text.mid(i, length));
        i += length;
    }
    return result;
}

// Counts a surrogate pair once by leaving out its low half, without building the list that
// characters makes. A letter followed by one emoji outside the 16-bit range has size 3 and count
// 2.
qsizetype characterCount(const QString& text)
{
    qsizetype pairs = 0;
    for (const QChar c : text)
        pairs += c.isLowSurrogate() ? 1 : 0;
    return text.size() - pairs;
}

} // namespace

QStringList GetSystemPreferredLanguages()
{
    return withTrail("Utilities.GetSystemPreferredLanguages", [] {
        const auto& source = preferredLanguagesSource();
        QStringList languages;
        // The order of the source is kept, because GetSystemLanguageCode takes the first entry
        // that survives the filter.
        for (const QString& language : source ? source() : desktopLanguages()) {
            if (!isNoLanguage(language))
                languages.append(language);
            yieldToEventLoop();
        }
        return languages;
    });
}

// Passing an empty function brings the desktop's own list back.
void setPreferredLanguagesSource(std::function<QStringList()> source)
{
    preferredLanguagesSource() = std::move(source);
}

QString CreateCanonicalLanguageIdentifierFromString(const QString& identifier)
{
    return withTrail("Utilities.CreateCanonicalLanguageIdentifierFromString", [&] {
        const QLocale locale(identifier);
        // QLocale turns an identifier it does not recognise into the C locale, so the caller gets
        // its own text back and not "C".
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            return identifier;
        // Chinese is told apart by its script, as the language table names it; other languages keep a
        // region only where it is not the language's usual one (pt-BR, de-AT, but pl, ru).
        if (locale.language() == QLocale::Chinese) {
            // "zh-TW" becomes "zh-Hant" and "zh-CN" becomes "zh-Hans"; the region is dropped.
            const bool traditional = locale.script() == QLocale::TraditionalChineseScript;
            return QString(QStringLiteral("zh-") +
                           (traditional ? QLatin1String("Hant") : QLatin1String("Hans")));
        }
        return locale.bcp47Name();
    });
}

QString GetSystemLanguageCode()
{
    return withTrail("Utilities.GetSystemLanguageCode", [] {
        const QStringList languages = GetSystemPreferredLanguages();
        // The empty case must be tested first, since first() needs at least one entry.
        return languages.isEmpty() ? QStringLiteral("en")
                                   : CreateCanonicalLanguageIdentifierFromString(languages.first());
    });
}

TextEncoding GetSystemLanguageEncoding()
{
    return withTrail("Utilities.GetSystemLanguageEncoding", [] {
        // The commas keep a two-letter code from matching across two neighbouring entries. "pl" is
        // found here, "ru" in the next list, and "ja" in neither, so it goes on to the table.
        const QString code = GetSystemLanguageCode();
        // Substring tests on the lists: a code with a script or region part (sr-Latn, de-AT) is not found.
        if (QStringLiteral("sq,cs,nl,hu,pl,ga,sk,et,lv,lt,sl").contains(code, Qt::CaseInsensitive))
            return TextEncoding(Id::MacCentralEuropeanRoman);
        if (QStringLiteral("ru,sr,uk,cu,kk,ky,mk,bs,tk,uz,be,az").contains(code, Qt::CaseInsensitive))
            return TextEncoding(Id::MacCyrillic);
        for (const auto& entry : languageEncodings)
            if (code.compare(QLatin1String(entry.code), Qt::CaseInsensitive) == 0)
                return TextEncoding(entry.encoding);
        // "en" ends here, as does a code with a region such as "pt-BR".
        return TextEncoding(Id::UTF8);
    });
}

TextEncoding systemEncoding()
{
    // convertText and defineSystem both get their encoding here, so text conversion and byte
    // decoding agree.
    return TextEncoding::fromName(Methods::DefaultSystemEncoding);
}

QString convertText(const QString& text)
{
    return withTrail("UtilityModule.convertText", [&] { return systemEncoding().convert(text); });
}

QString defineSystem(const QByteArray& bytes)
{
    return withTrail("Utilities.defineSystem", [&] { return systemEncoding().decode(bytes); });
}

QString defineUTF8(const QByteArray& bytes)
{
    return withTrail("Utilities.defineUTF8", [&] { return TextEncoding(Id::UTF8).decode(bytes); });
}

QString checkEncoding(const QString& text)
{
    return withTrail("Utilities.checkEncoding", [&] { return keepCharacterCount(text, convertText); });
}

// Returns the original text, not the converted one, when the conversion keeps the number of
// characters. Otherwise each character is converted alone: one that gives fewer than two
// characters stays as it was, and one that gives more is replaced by the first of them. If "b"
// converts to "xy", then "ab" becomes "ax", so the result is as long in characters as the input.
QString keepCharacterCount(const QString& text, const std::function<QString(const QString&)>& convert)
{
    // A conversion that hands the text itself back (the system encoding is UTF-8) keeps every character;
    // a project's read brings every cell here, so nothing is counted then.
    const QString converted = convert(text);
    // QString shares its data between copies, so an equal pointer and size prove that nothing was
    // converted. This is tested before the counts because those walk through both texts.
    const bool same = converted.constData() == text.constData() && converted.size() == text.size();
    if (same || characterCount(converted) == characterCount(text))
        return text;
    QString rebuilt;
    rebuilt.reserve(text.size());
    for (const QString& character : characters(text)) {
        const QString converted = convert(character);
        // The list cannot be empty here, since the count was at least two.
        rebuilt += characterCount(converted) < 2 ? character : characters(converted).first();
        yieldToEventLoop();
    }
    return rebuilt;
}

QString GetCharsetEncodingFromCodePage(std::int32_t codePage)
{
    return withTrail("Utilities.GetCharsetEncodingFromCodePage", [&] {
        // Zero means UTF-8 here, while GetTextEncodingFromCodePage takes zero as a request for the
        // export preference.
        if (codePage == 0)
            return QStringLiteral("utf-8");
        const QString number = QString::number(codePage);
        // Must come before the prefix test below, which would otherwise answer "windows-1252".
        if (number == QLatin1String("1252"))
            return QStringLiteral("iso-8859-1");
        if (number.startsWith(QLatin1String("12")) || number == QLatin1String("874"))
            return QString(QStringLiteral("windows-") + number);
        const auto* entry = codePageEntry(codePage);
        // An unlisted page and a listed one without a charset share the same default.
        return QString::fromLatin1(entry && entry->charset ? entry->charset : "iso-8859-1");
    });
}

TextEncoding GetTextEncodingFromCodePage(const QString& text, std::int32_t codePage)
{
    return withTrail("Utilities.GetTextEncodingFromCodePage", [&] {
        if (codePage == 0)
            codePage = App::instance().prefs().GetInteger(QStringLiteral("ExportEncoding"));
        if (!text.isEmpty()) {
            const qsizetype at = text.indexOf(QLatin1String("\\ansicp"), 0, Qt::CaseInsensitive);
            // A text that is not empty takes precedence over the code page passed in: without the
            // marker the answer is WindowsANSI, whatever the argument or the preference says.
            if (at < 0)
                return TextEncoding(Id::WindowsANSI);
            codePage = leadingDigits(QStringView(text).mid(at + 8));
        }
        const auto* entry = codePageEntry(codePage);
        return TextEncoding(entry ? entry->encoding : Id::MacRoman);
    });
}

} // namespace UtilityModule
