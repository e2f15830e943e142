#include "platform/PdfDocument.h"

#include "platform/FontFamilies.h"
#include "platform/RuntimeException.h"

#include <fontconfig/fontconfig.h>
#include <hpdf.h>

#include <optional>

namespace {

constexpr int italicStyle = 1;
constexpr int boldStyle = 2;

struct FontFile
{
    QByteArray path;
    int index = 0;
};

// The file fontconfig holds for the family in the style; none when it would stand in another family.
std::optional<FontFile> fontFile(const QString& family, int style)
{
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, style & boldStyle ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, style & italicStyle ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return std::nullopt;
    std::optional<FontFile> found;
    FcChar8* matchedFamily = nullptr;
    FcChar8* path = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        QString::fromUtf8(reinterpret_cast<const char*>(matchedFamily)).compare(family, Qt::CaseInsensitive) ==
            0) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found = FontFile{QByteArray(reinterpret_cast<const char*>(path)), index};
    }
    FcPatternDestroy(match);
    return found;
}

} // namespace

struct PdfDocument::Library
{
    HPDF_Doc doc = nullptr;
    ~Library()
    {
        if (doc)
            HPDF_Free(doc);
    }
};

PdfDocument::PdfDocument() : mLibrary(std::make_unique<Library>())
{
    mLibrary->doc = HPDF_New(nullptr, nullptr);
    if (!mLibrary->doc || HPDF_UseUTFEncodings(mLibrary->doc) != HPDF_OK)
        throw RuntimeException::io(QStringLiteral("The PDF document could not be created."));
    HPDF_SetCurrentEncoder(mLibrary->doc, "UTF-8");
}

PdfDocument::~PdfDocument() = default;

void* PdfDocument::face(const QString& family, int style, bool embed)
{
    const QString key = family + QLatin1Char('\t') + QString::number(style & (boldStyle | italicStyle)) +
                        (embed ? QLatin1String("e") : QLatin1String(""));
    if (const auto known = mFaces.constFind(key); known != mFaces.constEnd())
        return *known;
    HPDF_Font loaded = nullptr;
    if (const std::optional<FontFile> file = fontFile(family, style)) {
        const char* name =
            file->path.endsWith(".ttc")
                ? HPDF_LoadTTFontFromFile2(mLibrary->doc, file->path.constData(), file->index, embed)
                : HPDF_LoadTTFontFromFile(mLibrary->doc, file->path.constData(), embed);
        if (name)
            loaded = HPDF_GetFont(mLibrary->doc, name, "UTF-8");
        // A face the library refuses (an OpenType outline, a damaged file) must not block the next load.
        if (!loaded)
            HPDF_ResetError(mLibrary->doc);
    }
    mFaces.insert(key, loaded);
    return loaded;
}

int PdfDocument::SetFont(const QString& name, int style, double size, bool embed, int codePage)
{
    void* selected = face(FontFamilies::installedFamily(name), style, embed);
    if (!selected)
        return -1;
    mFace = selected;
    mSelection = Selection{name, style, size, embed, codePage};
    return 0;
}

double PdfDocument::GetTextWidth(const QString& text) const
{
    if (!mFace || text.isEmpty())
        return 0;
    const QByteArray bytes = text.toUtf8();
    const HPDF_TextWidth measured = HPDF_Font_TextWidth(static_cast<HPDF_Font>(mFace),
                                                        reinterpret_cast<const HPDF_BYTE*>(bytes.constData()),
                                                        static_cast<HPDF_UINT>(bytes.size()));
    // The library counts in thousandths of the em.
    return measured.width * mSelection.size / 1000.0;
}
