/*
 * Checks how UtilityModule picks a text encoding, from the preferred languages, a code page number
 * or an RTF declaration, and how text fares when converted with it. The language and conversion
 * tests steer it through two pieces of static state: a replaceable source of languages and the
 * encoding name in Methods::DefaultSystemEncoding. A test sets the one it needs before it calls,
 * and the fixture clears both afterwards. The last two tests work on the preference store held by
 * App instead, which each puts in place itself.
 */
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "platform/RuntimeException.h"

#include <gtest/gtest.h>

using Id = TextEncoding::Id;

namespace {

class UtilityModuleEncodings : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Both settings are static and outlive the fixture, so a test that left them set would
        // change what the next one in the same process sees.
        UtilityModule::setPreferredLanguagesSource(nullptr);
        Methods::DefaultSystemEncoding.clear();
    }

    static void useLanguages(const QStringList& languages)
    {
        // The list is captured by value because the module keeps the function and calls it after
        // this helper has returned, when the reference parameter may be gone.
        UtilityModule::setPreferredLanguagesSource([languages] { return languages; });
    }

    // The setting holds the encoding's name rather than its id, so the id goes through
    // TextEncoding first.
    static void useSystemEncoding(Id id) { Methods::DefaultSystemEncoding = TextEncoding(id).name(); }
};

struct LanguageCase
{
    QStringList languages;
    QString code;
    Id encoding;
};

} // namespace

TEST_F(UtilityModuleEncodings, firstPreferredLanguageChoosesTheSystemEncoding)
{
    // The first usable entry decides alone: {"en", "ru"} gives "en" and UTF8, while "C" and
    // "POSIX" name no language and are passed over, so {"POSIX", "ru"} gives "ru". With nothing
    // usable left the code is "en". A region is dropped ("cs-CZ" becomes "cs"), except for
    // Chinese, where it selects the script: "zh_CN" becomes "zh-Hans" and "zh_TW" becomes
    // "zh-Hant".
    const LanguageCase cases[] = {
        {{"pl"}, "pl", Id::MacCentralEuropeanRoman},
        {{"cs-CZ"}, "cs", Id::MacCentralEuropeanRoman},
        {{"hu"}, "hu", Id::MacCentralEuropeanRoman},
        {{"ru"}, "ru", Id::MacCyrillic},
        {{"sr"}, "sr", Id::MacCyrillic},
        {{"bs"}, "bs", Id::MacCyrillic},
        {{"sr-Latn"}, "sr-Latn", Id::UTF8},
        {{"hr"}, "hr", Id::MacCroatian},
        {{"zh-Hans"}, "zh-Hans", Id::MacChineseSimplified},
        {{"zh_CN"}, "zh-Hans", Id::MacChineseSimplified},
        {{"zh_TW"}, "zh-Hant", Id::MacChineseTraditional},
        {{"ja"}, "ja", Id::MacJapanese},
        {{"el"}, "el", Id::MacGreek},
        {{"en"}, "en", Id::UTF8},
        {{"fr"}, "fr", Id::UTF8},
        {{"de"}, "de", Id::UTF8},
        {{"en", "ru"}, "en", Id::UTF8},
        {{}, "en", Id::UTF8},
        {{"C"}, "en", Id::UTF8},
        {{"POSIX", "ru"}, "ru", Id::MacCyrillic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages.join(',').toStdString());
        useLanguages(c.languages);
        EXPECT_EQ(UtilityModule::GetSystemLanguageCode(), c.code);
        EXPECT_EQ(UtilityModule::GetSystemLanguageEncoding(), TextEncoding(c.encoding));
    }
}

TEST_F(UtilityModuleEncodings, identifierThatNamesNoLanguageComesBackUnchanged)
{
    EXPECT_EQ(UtilityModule::CreateCanonicalLanguageIdentifierFromString("qqq-unknown"), "qqq-unknown");
}

TEST_F(UtilityModuleEncodings, convertTextKeepsWhatTheSystemEncodingLacks)
{
    // MacRoman has è and the dash but no Cyrillic letters, so a plain round trip through it would
    // lose the second word. The text has to come back whole all the same.
    useSystemEncoding(Id::MacRoman);
    EXPECT_EQ(UtilityModule::convertText("Scène – Жизнь"), "Scène – Жизнь");
    useSystemEncoding(Id::UTF8);
    EXPECT_EQ(UtilityModule::convertText("Scène – Жизнь"), "Scène – Жизнь");
}

TEST_F(UtilityModuleEncodings, defineReadsTheSameBytesInTheNamedEncoding)
{
    useSystemEncoding(Id::MacRoman);
    // In MacRoman the single byte 8E is é; in UTF-8 the same letter takes the two bytes C3 A9.
    // defineUTF8 must give é even though the system encoding is still MacRoman here.
    EXPECT_EQ(UtilityModule::defineSystem("caf\x8e"), "café");
    EXPECT_EQ(UtilityModule::defineUTF8("caf\xc3\xa9"), "café");
}

TEST_F(UtilityModuleEncodings, checkEncodingKeepsTheNumberOfCharacters)
{
    useSystemEncoding(Id::MacRoman);
    // A null string passes through as an empty one, with no character made up for it.
    EXPECT_EQ(UtilityModule::checkEncoding(QString()), QString());
    EXPECT_EQ(UtilityModule::checkEncoding("Scène Ж"), "Scène Ж");

    // A conversion that writes some characters as two: each such character becomes the first of them.
    const auto expanding = [](const QString& text) {
        return QString(text)
            .replace(QStringLiteral("ﬀ"), QStringLiteral("ff"))
            .replace(QStringLiteral("😀"), QStringLiteral(":)"));
    };
    // "aﬀb" converts to "affb", four characters for three; the ligature keeps the first of its
    // two, which gives "afb".
    EXPECT_EQ(UtilityModule::keepCharacterCount("aﬀb", expanding), "afb");
    // The emoji is two UTF-16 units in a QString but counts as one character, so ":)" shrinks to
    // ":" and the letters after it stay in step.
    EXPECT_EQ(UtilityModule::keepCharacterCount("x😀yﬀ", expanding), "x:yf");
    EXPECT_EQ(UtilityModule::keepCharacterCount("plain", expanding), "plain");
}

TEST_F(UtilityModuleEncodings, charsetNamesForTheHtmlHeader)
{
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "utf-8"},
        {1252, "iso-8859-1"},
        {1250, "windows-1250"},
        {1257, "windows-1257"},
        {874, "windows-874"},
        {10029, "x-mac-ce"},
        {10000, "iso-8859-1"},
        {1361, "iso-8859-1"},
        {10007, "x-mac-cyrillic"},
        {10082, "x-mac-croatian"},
        {437, "iso-8859-1"},
    };
    for (const auto& [codePage, charset] : cases)
        EXPECT_EQ(UtilityModule::GetCharsetEncodingFromCodePage(codePage), QLatin1String(charset))
            << codePage;
}

TEST_F(UtilityModuleEncodings, textEncodingFromCodePageOrTheRtfDeclaration)
{
    // App takes ownership of the store. It must exist before the calls below, since a code page of
    // 0 is answered from ExportEncoding, here 10000 for MacRoman.
    App::instance().setPrefs(std::make_unique<PrefContainer>("Prefs"));
    App::instance().prefs().PutInteger("ExportEncoding", 10000);
    struct Case
    {
        QString text;
        std::int32_t codePage;
        Id encoding;
    };
    // A readable \ansicpg number wins over the code page passed in: 1251 in the text beats 10007.
    // It may end at a space, a backslash or a brace. Text that is not RTF gives WindowsANSI
    // whatever the code page. A declaration with no digits, cut short or too large for 32 bits
    // gives MacRoman, even when 1251 is passed.
    const Case cases[] = {
        {"", 0, Id::MacRoman},
        {"", 1257, Id::WindowsBalticRim},
        {"", 10029, Id::MacCentralEuropeanRoman},
        {"", 4242, Id::MacRoman},
        {"{\\rtf1\\ansi\\ansicpg1251\\deff0 x}", 10007, Id::WindowsCyrillic},
        {"{\\rtf1\\ansi\\ansicpg874 x}", 0, Id::WindowsThai},
        {"{\\rtf1\\ansi\\ansicpg874\\deff0}", 0, Id::WindowsThai},
        {"{\\rtf1\\ansi\\ansicpg10007\\deff0}", 0, Id::MacCyrillic},
        {"plain text", 10007, Id::WindowsANSI},
        {"{\\rtf1\\ansicpgX}", 1251, Id::MacRoman},
        {"{\\rtf1\\ansicpg", 1251, Id::MacRoman},
        {"{\\rtf1\\ansicpg99999999999999}", 0, Id::MacRoman},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " " + std::to_string(c.codePage));
        EXPECT_EQ(UtilityModule::GetTextEncodingFromCodePage(c.text, c.codePage), TextEncoding(c.encoding));
    }

    // The same empty text and zero code page now give another encoding, which shows that the
    // answer follows the preference and is not a fixed default.
    App::instance().prefs().PutInteger("ExportEncoding", 1251);
    EXPECT_EQ(UtilityModule::GetTextEncodingFromCodePage("", 0), TextEncoding(Id::WindowsCyrillic));
}

TEST_F(UtilityModuleEncodings, failureWithoutPreferenceStoreCarriesTheTrail)
{
    // This leaves App without a store after the test ends, so a test that reads preferences has to
    // install its own first.
    App::instance().setPrefs(nullptr);
    try {
        UtilityModule::GetTextEncodingFromCodePage("", 0);
        FAIL() << "no failure";
    } catch (const RuntimeException& failure) {
        EXPECT_EQ(failure.kind(), RuntimeException::Kind::NilObject);
        // The failing method adds a carriage return and its own name to the end of the message, so
        // the check looks at the tail and leaves the wording before it free.
        EXPECT_TRUE(failure.Message.endsWith("\rUtilities.GetTextEncodingFromCodePage"));
    }
}
