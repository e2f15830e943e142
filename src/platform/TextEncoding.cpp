#include "platform/TextEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cerrno>
#include <functional>
#include <iconv.h>
#include <string_view>

namespace {

struct EncodingEntry
{
    TextEncoding::Id id;
    // A view, so that a name's length is known without a count: every text a project holds looks its
    // encoding up by name.
    std::string_view name;
    // iconv's name of the converter; for the Mac encodings glibc lacks, the nearest one it has.
    const char* converter;
};

using Id = TextEncoding::Id;

constexpr std::array encodingTable{
    EncodingEntry{Id::UTF8, "UTF-8", "UTF-8"},
    EncodingEntry{Id::MacRoman, "Mac Roman", "MACINTOSH"},
    EncodingEntry{Id::MacCentralEuropeanRoman, "Mac Central European Roman", "MAC-CENTRALEUROPE"},
    EncodingEntry{Id::MacCyrillic, "Mac Cyrillic", "MAC-CYRILLIC"},
    EncodingEntry{Id::MacArabic, "Mac Arabic", "CP1256"},
    EncodingEntry{Id::MacArmenian, "Mac Armenian", "ARMSCII-8"},
    EncodingEntry{Id::MacBengali, "Mac Bengali", "UTF-8"},
    EncodingEntry{Id::MacBurmese, "Mac Burmese", "UTF-8"},
    EncodingEntry{Id::MacChineseSimplified, "Mac Chinese Simplified", "EUC-CN"},
    EncodingEntry{Id::MacChineseTraditional, "Mac Chinese Traditional", "BIG5"},
    EncodingEntry{Id::MacCroatian, "Mac Croatian", "CP1250"},
    EncodingEntry{Id::MacGaelic, "Mac Gaelic", "ISO-8859-14"},
    EncodingEntry{Id::MacGreek, "Mac Greek", "CP1253"},
    EncodingEntry{Id::MacGeorgian, "Mac Georgian", "GEORGIAN-PS"},
    EncodingEntry{Id::MacGujarati, "Mac Gujarati", "UTF-8"},
    EncodingEntry{Id::MacHebrew, "Mac Hebrew", "CP1255"},
    EncodingEntry{Id::MacIcelandic, "Mac Icelandic", "MAC-IS"},
    EncodingEntry{Id::MacJapanese, "Mac Japanese", "SHIFT_JIS"},
    EncodingEntry{Id::MacKannada, "Mac Kannada", "UTF-8"},
    EncodingEntry{Id::MacKhmer, "Mac Khmer", "UTF-8"},
    EncodingEntry{Id::MacKorean, "Mac Korean", "EUC-KR"},
    EncodingEntry{Id::MacLaotian, "Mac Laotian", "CP1133"},
    EncodingEntry{Id::MacMalayalam, "Mac Malayalam", "UTF-8"},
    EncodingEntry{Id::MacMongolian, "Mac Mongolian", "UTF-8"},
    EncodingEntry{Id::MacOriya, "Mac Oriya", "UTF-8"},
    EncodingEntry{Id::MacRomanian, "Mac Romanian", "ISO-8859-16"},
    EncodingEntry{Id::MacSinhalese, "Mac Sinhalese", "UTF-8"},
    EncodingEntry{Id::MacTamil, "Mac Tamil", "UTF-8"},
    EncodingEntry{Id::MacTelugu, "Mac Telugu", "UTF-8"},
    EncodingEntry{Id::MacThai, "Mac Thai", "TIS-620"},
    EncodingEntry{Id::MacTibetan, "Mac Tibetan", "UTF-8"},
    EncodingEntry{Id::MacTurkish, "Mac Turkish", "CP1254"},
    EncodingEntry{Id::MacVietnamese, "Mac Vietnamese", "CP1258"},
    EncodingEntry{Id::WindowsANSI, "Windows Latin 1", "CP1252"},
    EncodingEntry{Id::WindowsLatin2, "Windows Latin 2", "CP1250"},
    EncodingEntry{Id::WindowsCyrillic, "Windows Cyrillic", "CP1251"},
    EncodingEntry{Id::WindowsGreek, "Windows Greek", "CP1253"},
    EncodingEntry{Id::WindowsLatin5, "Windows Latin 5", "CP1254"},
    EncodingEntry{Id::WindowsHebrew, "Windows Hebrew", "CP1255"},
    EncodingEntry{Id::WindowsArabic, "Windows Arabic", "CP1256"},
    EncodingEntry{Id::WindowsBalticRim, "Windows Baltic Rim", "CP1257"},
    EncodingEntry{Id::WindowsVietnamese, "Windows Vietnamese", "CP1258"},
    EncodingEntry{Id::WindowsKoreanJohab, "Windows Korean (Johab)", "JOHAB"},
    EncodingEntry{Id::WindowsThai, "Windows Thai", "CP874"},
};

const EncodingEntry* entryOf(Id id)
{
    for (const auto& entry : encodingTable)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

bool isUtf8(const QByteArray& converter)
{
    return converter == "UTF-8";
}

QLatin1StringView latin1(std::string_view name)
{
    return QLatin1StringView(name.data(), static_cast<qsizetype>(name.size()));
}

// The number of bytes of the UTF-8 character that begins with this byte (1 for a stray byte).
qsizetype utf8Length(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// One conversion descriptor for the duration of one call: iconv keeps shift state in it, so it is never
// shared between calls or threads.
class IconvHandle
{
public:
    IconvHandle(const char* to, const char* from) : mHandle(iconv_open(to, from)) {}
    ~IconvHandle()
    {
        if (isValid())
            iconv_close(mHandle);
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    bool isValid() const { return mHandle != reinterpret_cast<iconv_t>(-1); }

    // Converts all of input; at a sequence the converter refuses, hands the refused bytes (one UTF-8
    // character when encoding, one byte when decoding) to onRefused and goes on after them.
    void run(QByteArrayView input, QByteArray& output, bool encoding,
             const std::function<void(QByteArrayView)>& onRefused)
    {
        auto* in = const_cast<char*>(input.data());
        size_t inLeft = static_cast<size_t>(input.size());
        while (inLeft > 0) {
            char buffer[4096];
            char* out = buffer;
            size_t outLeft = sizeof buffer;
            const size_t result = iconv(mHandle, &in, &inLeft, &out, &outLeft);
            output.append(buffer, out - buffer);
            if (result != static_cast<size_t>(-1) || errno == E2BIG)
                continue;
            const qsizetype refused = std::min<qsizetype>(
                encoding ? utf8Length(static_cast<unsigned char>(*in)) : 1, static_cast<qsizetype>(inLeft));
            onRefused(QByteArrayView(in, refused));
            in += refused;
            inLeft -= static_cast<size_t>(refused);
        }
    }

private:
    iconv_t mHandle;
};

// Whether glibc has each converter, asked once: opening a descriptor loads a module, and the check
// runs on every conversion.
bool converterAvailable(const EncodingEntry& entry)
{
    static const auto available = [] {
        std::array<bool, encodingTable.size()> result{};
        for (std::size_t i = 0; i < encodingTable.size(); ++i)
            result[i] = IconvHandle(encodingTable[i].converter, "UTF-8").isValid();
        return result;
    }();
    return available[static_cast<std::size_t>(&entry - encodingTable.data())];
}

// Whether converting into the encoding gives the text back as it is: UTF-8 stands behind it.
bool passesThrough(Id id)
{
    const auto* entry = entryOf(id);
    return !entry || !converterAvailable(*entry) || std::string_view(entry->converter) == "UTF-8";
}

} // namespace

TextEncoding TextEncoding::fromName(QStringView name)
{
    for (const auto& entry : encodingTable)
        if (name == latin1(entry.name))
            return TextEncoding(entry.id);
    return {};
}

QString TextEncoding::name() const
{
    const auto* entry = entryOf(mId);
    return entry ? QString(latin1(entry->name)) : QString();
}

QByteArray TextEncoding::converterName() const
{
    // A system without the converter (a minimal glibc install) still converts, into UTF-8.
    const auto* entry = entryOf(mId);
    return entry && converterAvailable(*entry) ? QByteArray(entry->converter) : QByteArray("UTF-8");
}

QByteArray TextEncoding::encode(QStringView text) const
{
    const QByteArray converter = converterName();
    if (isUtf8(converter))
        return text.toUtf8();
    QByteArray result;
    IconvHandle(converter.constData(), "UTF-8").run(text.toUtf8(), result, true, [&](QByteArrayView) {
        result.append('?');
    });
    return result;
}

QString TextEncoding::decode(QByteArrayView bytes) const
{
    const QByteArray converter = converterName();
    if (isUtf8(converter))
        return QStringDecoder(QStringDecoder::Utf8)(bytes);
    QByteArray utf8;
    IconvHandle("UTF-8", converter.constData()).run(bytes, utf8, false, [&](QByteArrayView) {
        utf8.append("\xEF\xBF\xBD");
    });
    return QString::fromUtf8(utf8);
}

QString TextEncoding::convert(const QString& text) const
{
    // Every text a project's read passes through comes here: the text itself is decided without a copy of
    // the converter's name.
    if (passesThrough(mId))
        return text;
    const QByteArray converter = converterName();
    // Runs the encoding has are read back from its bytes; a character it lacks goes in as itself.
    QString result;
    QByteArray pending;
    IconvHandle(converter.constData(), "UTF-8")
        .run(text.toUtf8(), pending, true, [&](QByteArrayView refused) {
            result += decode(pending);
            pending.clear();
            result += QString::fromUtf8(refused);
        });
    return result + decode(pending);
}

bool TextEncoding::canEncode(QStringView character) const
{
    const QByteArray converter = converterName();
    if (isUtf8(converter))
        return true;
    bool refused = false;
    QByteArray ignored;
    IconvHandle(converter.constData(), "UTF-8").run(character.toUtf8(), ignored, true, [&](QByteArrayView) {
        refused = true;
    });
    return !refused;
}

int TextEncoding::codePage() const
{
    struct ConverterCodePage
    {
        const char* converter;
        int codePage;
    };
    static constexpr std::array codePages{
        ConverterCodePage{"MACINTOSH", 10000},    ConverterCodePage{"MAC-CENTRALEUROPE", 10029},
        ConverterCodePage{"MAC-CYRILLIC", 10007}, ConverterCodePage{"MAC-IS", 10079},
        ConverterCodePage{"SHIFT_JIS", 932},      ConverterCodePage{"EUC-CN", 936},
        ConverterCodePage{"EUC-KR", 949},         ConverterCodePage{"BIG5", 950},
        ConverterCodePage{"JOHAB", 1361},         ConverterCodePage{"CP874", 874},
        ConverterCodePage{"TIS-620", 874},        ConverterCodePage{"CP1250", 1250},
        ConverterCodePage{"CP1251", 1251},        ConverterCodePage{"CP1252", 1252},
        ConverterCodePage{"CP1253", 1253},        ConverterCodePage{"CP1254", 1254},
        ConverterCodePage{"CP1255", 1255},        ConverterCodePage{"CP1256", 1256},
        ConverterCodePage{"CP1257", 1257},        ConverterCodePage{"CP1258", 1258},
    };
    const QByteArray converter = converterName();
    for (const auto& entry : codePages)
        if (converter == entry.converter)
            return entry.codePage;
    return 0;
}
