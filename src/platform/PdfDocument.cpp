#include "platform/PdfDocument.h"

#include "platform/AtomicFileWriter.h"
#include "platform/FontFamilies.h"
#include "platform/RuntimeException.h"

#include <fontconfig/fontconfig.h>
#include <hpdf.h>
#include <hpdf_objects.h>
#include <hpdf_pages.h>
#include <hpdf_streams.h>

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace {

constexpr int italicStyle = 1;
constexpr int boldStyle = 2;

struct FontFile
{
    QByteArray path;
    int index = 0;
    bool fixedPitch = false;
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
        QString::fromUtf8(reinterpret_cast<const char*>(matchedFamily))
                .compare(family, Qt::CaseInsensitive) == 0) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        int spacing = FC_PROPORTIONAL;
        FcPatternGetInteger(match, FC_SPACING, 0, &spacing);
        found = FontFile{QByteArray(reinterpret_cast<const char*>(path)), index, spacing == FC_MONO};
    }
    FcPatternDestroy(match);
    return found;
}

// The family of the installed face with this PostScript name; empty when none has it.
QString postScriptFamily(const QString& name)
{
    const QByteArray bytes = name.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8*>(bytes.constData()));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* faces = FcFontList(nullptr, pattern, wanted);
    FcPatternDestroy(pattern);
    FcObjectSetDestroy(wanted);
    QString family;
    FcChar8* value = nullptr;
    if (faces && faces->nfont > 0 &&
        FcPatternGetString(faces->fonts[0], FC_FAMILY, 0, &value) == FcResultMatch)
        family = QString::fromUtf8(reinterpret_cast<const char*>(value));
    if (faces)
        FcFontSetDestroy(faces);
    return family;
}

// A font name as the program holds it (a family, a PostScript name) as the family whose files are read.
QString familyOf(const QString& name)
{
    const QString family = postScriptFamily(name);
    return family.isEmpty() ? FontFamilies::installedFamily(name) : family;
}

QByteArray hexDigits(int value, int digits)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(digits, '0');
}

// The map from a UTF-8 face's glyph codes back to Unicode. The library codes every character of the Basic
// Multilingual Plane as its own 16-bit value, so the map is the identity over those codes; the surrogate
// codes stand for no character and stay out. A section holds at most 100 ranges, and a range keeps to
// codes that differ in their last byte.
const QByteArray& unicodeMap()
{
    static const QByteArray map = [] {
        QList<int> highBytes;
        for (int high = 0; high <= 0xFF; ++high)
            if (high < 0xD8 || high > 0xDF)
                highBytes.append(high);
        QByteArray text("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
        for (qsizetype first = 0; first < highBytes.size(); first += 100) {
            const QList<int> section = highBytes.mid(first, 100);
            text += QByteArray::number(section.size()) + " beginbfrange\n";
            for (const int high : section) {
                const QByteArray code = hexDigits(high, 2);
                text += "<" + code + "00> <" + code + "FF> <" + code + "00>\n";
            }
            text += "endbfrange\n";
        }
        text += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        return text;
    }();
    return map;
}

// The library hands a UTF-8 face its encoding CMap as the map to Unicode, which readers refuse (a CID
// range has no place there), so copying, searching and screen reading lose the text. The stream is kept
// and given the map above; the entries that named it an encoding CMap go with the old text.
bool mendUnicodeMap(HPDF_Font font)
{
    const auto stream = static_cast<HPDF_Dict>(HPDF_Dict_GetItem(font, "ToUnicode", HPDF_OCLASS_DICT));
    if (!stream)
        return false;
    for (const char* key : {"Type", "CMapName", "CIDSystemInfo", "WMode"})
        HPDF_Dict_RemoveElement(stream, key);
    HPDF_MemStream_FreeData(stream->stream);
    const QByteArray& map = unicodeMap();
    return HPDF_Stream_Write(stream->stream, reinterpret_cast<const HPDF_BYTE*>(map.constData()),
                             HPDF_UINT(map.size())) == HPDF_OK;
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
    HPDF_SetCompressionMode(mLibrary->doc, HPDF_COMP_ALL);
}

PdfDocument::~PdfDocument() = default;

PdfDocument::Face PdfDocument::face(const QString& family, int style)
{
    const QString key = family + QLatin1Char('\t') + QString::number(style & (boldStyle | italicStyle));
    if (const auto known = mFaces.constFind(key); known != mFaces.constEnd())
        return *known;
    Face loaded;
    if (const std::optional<FontFile> file = fontFile(family, style)) {
        const char* name =
            file->path.endsWith(".ttc")
                ? HPDF_LoadTTFontFromFile2(mLibrary->doc, file->path.constData(), file->index, HPDF_TRUE)
                : HPDF_LoadTTFontFromFile(mLibrary->doc, file->path.constData(), HPDF_TRUE);
        HPDF_Font font = name ? HPDF_GetFont(mLibrary->doc, name, "UTF-8") : nullptr;
        if (font && mendUnicodeMap(font))
            loaded = Face{font, file->fixedPitch};
        // A face the library refuses (an OpenType outline, a damaged file) must not block the next load.
        if (!loaded.font)
            HPDF_ResetError(mLibrary->doc);
    }
    mFaces.insert(key, loaded);
    return loaded;
}

int PdfDocument::SetFont(const QString& name, int style, double size, bool embed, int codePage)
{
    auto family = mFamilies.constFind(name);
    if (family == mFamilies.constEnd())
        family = mFamilies.insert(name, familyOf(name));
    const Face selected = face(*family, style);
    if (!selected.font)
        return -1;
    mFace = selected;
    mSelection = Selection{name, style, size, embed, codePage};
    return 0;
}

void PdfDocument::ChangeFontStyle(int bits)
{
    mStyleBits = bits;
}

void PdfDocument::ChangeFontSize(double size)
{
    mSelection.size = size;
}

int PdfDocument::GetActiveFont() const
{
    return mFace.font ? 0 : -1;
}

bool PdfDocument::GetIsFixedPitch() const
{
    return mFace.fixedPitch;
}

double PdfDocument::GetTextWidth(const QString& text) const
{
    if (!mFace.font || text.isEmpty())
        return 0;
    const QByteArray bytes = text.toUtf8();
    const HPDF_TextWidth measured = HPDF_Font_TextWidth(static_cast<HPDF_Font>(mFace.font),
                                                        reinterpret_cast<const HPDF_BYTE*>(bytes.constData()),
                                                        static_cast<HPDF_UINT>(bytes.size()));
    // The library counts in thousandths of the em.
    return measured.width * mSelection.size / 1000.0;
}

int PdfDocument::RGB(int red, int green, int blue)
{
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}

bool PdfDocument::CreateNewPDF(const QString& path)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (path.isEmpty() || target.isDir() || !folder.isDir())
        return false;
    // Refused before anything is drawn, in the system's words.
    mError = AtomicFileWriter::writeRefusal(path);
    if (!mError.isEmpty())
        return false;
    mPath = target.absoluteFilePath();
    return true;
}

void PdfDocument::SetDocInfo(int key, const QString& text)
{
    static const HPDF_InfoType types[] = {HPDF_INFO_AUTHOR,   HPDF_INFO_CREATOR, HPDF_INFO_KEYWORDS,
                                          HPDF_INFO_PRODUCER, HPDF_INFO_SUBJECT, HPDF_INFO_TITLE};
    if (key < 0 || key >= int(std::size(types)))
        return;
    HPDF_SetInfoAttr(mLibrary->doc, types[key], text.toUtf8().constData());
}

void PdfDocument::SetPageLayout(int layout)
{
    if (layout == 1)
        HPDF_SetPageLayout(mLibrary->doc, HPDF_PAGE_LAYOUT_ONE_COLUMN);
}

void PdfDocument::SetPageMode(int mode)
{
    HPDF_SetPageMode(mLibrary->doc, mode == 1 ? HPDF_PAGE_MODE_USE_OUTLINE : HPDF_PAGE_MODE_USE_NONE);
}

void PdfDocument::SetPageWidth(double width)
{
    mPageWidth = width;
}

void PdfDocument::SetPageHeight(double height)
{
    mPageHeight = height;
}

void PdfDocument::SetPageCoords(int coords)
{
    mTopDown = coords == 1;
}

bool PdfDocument::Append()
{
    HPDF_Page page = HPDF_AddPage(mLibrary->doc);
    if (!page)
        return false;
    HPDF_Page_SetWidth(page, HPDF_REAL(mPageWidth));
    HPDF_Page_SetHeight(page, HPDF_REAL(mPageHeight));
    mPages.append(page);
    return true;
}

void PdfDocument::EndPage()
{
    // The library keeps every page open until the document is saved; nothing is left to close.
}

namespace {

struct Rgb
{
    HPDF_REAL red, green, blue;
};

Rgb components(int colour)
{
    return {HPDF_REAL((colour & 0xFF) / 255.0), HPDF_REAL((colour >> 8 & 0xFF) / 255.0),
            HPDF_REAL((colour >> 16 & 0xFF) / 255.0)};
}

} // namespace

double PdfDocument::pageY(double y) const
{
    return mTopDown ? mPageHeight - y : y;
}

void PdfDocument::SetFillColor(int colour)
{
    mFillColour = colour;
}

void PdfDocument::SetWordSpacing(double extra)
{
    mWordSpacing = extra;
}

void PdfDocument::SetTextScaling(double percent)
{
    mTextScaling = percent;
}

namespace {

struct PlanePiece
{
    QString text;
    bool beyondPlane = false;
};

// The text cut into stretches of the Basic Multilingual Plane and the characters beyond it, each alone.
QList<PlanePiece> planePieces(const QString& text)
{
    QList<PlanePiece> pieces;
    QString stretch;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            if (!stretch.isEmpty())
                pieces.append({std::exchange(stretch, QString()), false});
            pieces.append({text.mid(i, 2), true});
            ++i;
        } else {
            stretch += text.at(i);
        }
    }
    if (!stretch.isEmpty())
        pieces.append({stretch, false});
    return pieces;
}

// Operators the library has no call for, written straight into the page's content.
void writeOperators(HPDF_Page page, const QByteArray& operators)
{
    HPDF_Stream_Write(static_cast<HPDF_PageAttr>(page->attr)->stream,
                      reinterpret_cast<const HPDF_BYTE*>(operators.constData()), HPDF_UINT(operators.size()));
}

// Marked content whose glyphs readers copy as the text, given in UTF-16 after its byte order mark.
QByteArray actualTextOpening(const QString& text)
{
    QByteArray units = "FEFF";
    for (const QChar unit : text)
        units += hexDigits(unit.unicode(), 4);
    return "/Span <</ActualText <" + units + ">>> BDC\n";
}

} // namespace

double PdfDocument::writeRun(double x, double baseline, const QString& text)
{
    auto page = static_cast<HPDF_Page>(mPages.last());
    // The library codes a character beyond the 16-bit range as a space, which no map to Unicode can tell
    // from a real one: such a character is drawn alone, marked with the text it stands for.
    double width = 0;
    for (const PlanePiece& piece : planePieces(text)) {
        if (piece.beyondPlane)
            writeOperators(page, actualTextOpening(piece.text));
        writeGlyphs(x + width, baseline, piece.text);
        if (piece.beyondPlane)
            writeOperators(page, "EMC\n");
        width += GetTextWidth(piece.text) * mTextScaling / 100.0;
    }
    return width;
}

void PdfDocument::writeGlyphs(double x, double baseline, const QString& text)
{
    auto page = static_cast<HPDF_Page>(mPages.last());
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, static_cast<HPDF_Font>(mFace.font), HPDF_REAL(mSelection.size));
    HPDF_Page_SetHorizontalScalling(page, HPDF_REAL(mTextScaling));
    HPDF_Page_TextOut(page, HPDF_REAL(x), HPDF_REAL(baseline), text.toUtf8().constData());
    HPDF_Page_EndText(page);
}

double PdfDocument::TextAscent() const
{
    if (!mFace.font)
        return 0;
    return HPDF_Font_GetAscent(static_cast<HPDF_Font>(mFace.font)) * mSelection.size / 1000.0;
}

bool PdfDocument::WriteTextBelow(double x, double top, const QString& text)
{
    return WriteText(x, mTopDown ? top + TextAscent() : top - TextAscent(), text);
}

bool PdfDocument::WriteText(double x, double y, const QString& text)
{
    if (mPages.isEmpty() || !mFace.font)
        return false;
    auto page = static_cast<HPDF_Page>(mPages.last());
    const double baseline = pageY(y);
    const Rgb fill = components(mFillColour);
    HPDF_Page_SetRGBFill(page, fill.red, fill.green, fill.blue);
    // The library's word spacing reaches only one-byte spaces, never a UTF-8 face's: each space's extra
    // width is placed here, between the runs the spaces end.
    double width = 0;
    if (mWordSpacing == 0) {
        width = writeRun(x, baseline, text);
    } else {
        const QStringList runs = text.split(QLatin1Char(' '));
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const QString run = i + 1 < runs.size() ? runs.at(i) + QLatin1Char(' ') : runs.at(i);
            if (!run.isEmpty())
                width += writeRun(x + width, baseline, run);
            if (i + 1 < runs.size())
                width += mWordSpacing;
        }
    }
    drawStyleLines(x, baseline, width);
    return true;
}

void PdfDocument::drawStyleLines(double x, double baseline, double width)
{
    if (!(mStyleBits & (underlineBit | strikeOutBit)) || width <= 0)
        return;
    auto page = static_cast<HPDF_Page>(mPages.last());
    auto font = static_cast<HPDF_Font>(mFace.font);
    const double size = mSelection.size;
    const Rgb stroke = components(mFillColour);
    HPDF_Page_SetRGBStroke(page, stroke.red, stroke.green, stroke.blue);
    HPDF_Page_SetLineWidth(page, HPDF_REAL(size / 18.0));
    const auto line = [&](double at) {
        HPDF_Page_MoveTo(page, HPDF_REAL(x), HPDF_REAL(at));
        HPDF_Page_LineTo(page, HPDF_REAL(x + width), HPDF_REAL(at));
        HPDF_Page_Stroke(page);
    };
    if (mStyleBits & underlineBit)
        line(baseline - size / 10.0);
    if (mStyleBits & strikeOutBit)
        line(baseline + HPDF_Font_GetXHeight(font) * size / 2000.0);
}

void PdfDocument::Rectangle(double x, double y, double width, double height, int mode)
{
    if (mPages.isEmpty())
        return;
    auto page = static_cast<HPDF_Page>(mPages.last());
    const Rgb fill = components(mFillColour);
    HPDF_Page_SetRGBFill(page, fill.red, fill.green, fill.blue);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 1);
    const double bottom = mTopDown ? pageY(y + height) : y;
    HPDF_Page_Rectangle(page, HPDF_REAL(x), HPDF_REAL(bottom), HPDF_REAL(width), HPDF_REAL(height));
    if (mode == 5)
        HPDF_Page_FillStroke(page);
    else
        HPDF_Page_Fill(page);
}

int PdfDocument::AddBookmark(const QString& title, int parent, int page, bool open)
{
    if (page < 1 || page > mPages.size())
        return -1;
    const HPDF_Outline above = parent >= 0 && parent < mBookmarks.size()
                                   ? static_cast<HPDF_Outline>(mBookmarks.at(parent))
                                   : nullptr;
    const HPDF_Outline outline = HPDF_CreateOutline(mLibrary->doc, above, title.toUtf8().constData(),
                                                    HPDF_GetEncoder(mLibrary->doc, "UTF-8"));
    if (!outline)
        return -1;
    HPDF_Outline_SetOpened(outline, open);
    mBookmarks.append(outline);
    mBookmarkPages.append(page);
    SetBookmarkDest(int(mBookmarks.size()) - 1, 0, 0, mTopDown ? 0 : mPageHeight, 0, 0);
    return int(mBookmarks.size()) - 1;
}

void PdfDocument::SetBookmarkDest(int handle, int, double left, double top, double zoom, double)
{
    if (handle < 0 || handle >= mBookmarks.size())
        return;
    const auto page = static_cast<HPDF_Page>(mPages.at(mBookmarkPages.at(handle) - 1));
    const HPDF_Destination destination = HPDF_Page_CreateDestination(page);
    // The library refuses the zoom 0 by which PDF keeps the viewer's zoom, so the entries are written here.
    HPDF_Array_Clear(destination);
    HPDF_Array_Add(destination, page);
    HPDF_Array_AddName(destination, "XYZ");
    HPDF_Array_AddReal(destination, HPDF_REAL(left));
    HPDF_Array_AddReal(destination, HPDF_REAL(pageY(top)));
    HPDF_Array_AddReal(destination, HPDF_REAL(zoom));
    HPDF_Outline_SetDestination(static_cast<HPDF_Outline>(mBookmarks.at(handle)), destination);
}

bool PdfDocument::CloseFile()
{
    if (mPath.isEmpty() || HPDF_SaveToStream(mLibrary->doc) != HPDF_OK)
        return false;
    QByteArray bytes(qsizetype(HPDF_GetStreamSize(mLibrary->doc)), Qt::Uninitialized);
    HPDF_UINT32 size = HPDF_UINT32(bytes.size());
    HPDF_ReadFromStream(mLibrary->doc, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    if (size != HPDF_UINT32(bytes.size()))
        return false;
    AtomicFileWriter writer(mPath);
    writer.write(bytes);
    if (writer.commit())
        return true;
    mError = writer.errorString();
    return false;
}
