#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// A named text encoding. Unicode goes through Qt's own converters; the Mac and Windows code pages go
// through glibc's iconv. An encoding that has no converter on this system uses the nearest one that does
// (the same script's Windows or ISO code page, or UTF-8 where there is none), so every name works.
class TextEncoding
{
public:
    enum class Id
    {
        None,
        UTF8,
        MacRoman,
        MacCentralEuropeanRoman,
        MacCyrillic,
        MacArabic,
        MacArmenian,
        MacBengali,
        MacBurmese,
        MacChineseSimplified,
        MacChineseTraditional,
        MacCroatian,
        MacGaelic,
        MacGreek,
        MacGeorgian,
        MacGujarati,
        MacHebrew,
        MacIcelandic,
        MacJapanese,
        MacKannada,
        MacKhmer,
        MacKorean,
        MacLaotian,
        MacMalayalam,
        MacMongolian,
        MacOriya,
        MacRomanian,
        MacSinhalese,
        MacTamil,
        MacTelugu,
        MacThai,
        MacTibetan,
        MacTurkish,
        MacVietnamese,
        WindowsANSI,
        WindowsLatin2,
        WindowsCyrillic,
        WindowsGreek,
        WindowsLatin5,
        WindowsHebrew,
        WindowsArabic,
        WindowsBalticRim,
        WindowsVietnamese,
        WindowsKoreanJohab,
        WindowsThai,
    };

    TextEncoding() = default;
    explicit TextEncoding(Id id) : mId(id) {}

    // The encoding of a name as name() writes it; the empty encoding for any other text.
    static TextEncoding fromName(QStringView name);

    Id id() const { return mId; }
    bool isNull() const { return mId == Id::None; }
    // The name the program keeps and shows ("Mac Roman", "Windows Latin 1", "UTF-8"); empty for none.
    QString name() const;
    // The converter that stands behind the encoding on this system, e.g. "MACINTOSH".
    QByteArray converterName() const;

    // The text in this encoding; a character the encoding lacks is written as "?".
    QByteArray encode(QStringView text) const;
    // Bytes in this encoding as text; a byte sequence the encoding does not define reads as U+FFFD.
    QString decode(QByteArrayView bytes) const;
    // The text as it reads once it has gone into this encoding. Characters the encoding lacks are kept
    // as they are, never dropped. Text that comes out as it went in is shared, not copied: a whole
    // script's text goes through here each time its step is shown.
    QString convert(const QString& text) const;

    // Whether the converter really in use writes the character (one code point: a surrogate pair
    // whole) as itself rather than refusing it.
    bool canEncode(QStringView character) const;
    // The Windows or Mac code page number of the converter really in use, as RTF's "\ansicpg" and word
    // processors name it; 0 for the UTF-8 fallback and for converters without such a number.
    int codePage() const;

    friend bool operator==(const TextEncoding&, const TextEncoding&) = default;

private:
    Id mId = Id::None;
};
