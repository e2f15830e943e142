#include "PdfFixture.h"

#include <QFile>

#include <hpdf.h>

#include <memory>

namespace {

struct FreeDocument
{
    void operator()(HPDF_Doc document) const { HPDF_Free(document); }
};

void protect(HPDF_Doc document, PdfFixture::Protection protection)
{
    switch (protection) {
    case PdfFixture::Protection::None:
        break;
    case PdfFixture::Protection::UserPassword:
        HPDF_SetPassword(document, "owner", "reader");
        break;
    case PdfFixture::Protection::NoCopying:
        HPDF_SetPassword(document, "owner", "");
        HPDF_SetPermission(document, HPDF_ENABLE_READ | HPDF_ENABLE_PRINT);
        break;
    }
}

} // namespace

namespace PdfFixture {

bool write(const QString& path, const QList<QList<Line>>& pages, Protection protection)
{
    const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, FreeDocument> document(HPDF_New(nullptr, nullptr));
    if (!document)
        return false;
    HPDF_Font courier = HPDF_GetFont(document.get(), "Courier", nullptr);
    for (const QList<Line>& lines : pages) {
        HPDF_Page page = HPDF_AddPage(document.get());
        HPDF_Page_SetWidth(page, 612);
        HPDF_Page_SetHeight(page, 792);
        HPDF_Page_BeginText(page);
        HPDF_Page_SetFontAndSize(page, courier, 12);
        for (const Line& line : lines)
            HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(line.x), static_cast<HPDF_REAL>(line.y),
                              line.text.toLatin1().constData());
        HPDF_Page_EndText(page);
    }
    protect(document.get(), protection);
    return HPDF_SaveToFile(document.get(), QFile::encodeName(path).constData()) == HPDF_OK;
}

} // namespace PdfFixture
