/*
 * Builds small PDFs on disk for tests, in two ways. One has libharu lay out text line by line,
 * lock the document if asked, and save it. The other joins the PDF's objects as raw bytes,
 * recording each object's offset for the cross-reference table, so page box and content reach the
 * file as given. Both return false when the file can't be written.
 */
#include "PdfFixture.h"

#include <QFile>

#include <hpdf.h>

#include <iterator>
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
        // The flags list what is granted, so copying is barred by its absence. libharu needs the
        // password set first.
        HPDF_SetPermission(document, HPDF_ENABLE_READ | HPDF_ENABLE_PRINT);
        break;
    }
}

// The text in Windows Latin 1, the font's encoding: Latin 1 but for the typographic apostrophe, which
// sits where Latin 1 has a control code.
QByteArray windowsLatin1(const QString& text)
{
    // Gives one byte per UTF-16 unit, so index k means the same character in both strings below.
    QByteArray bytes = text.toLatin1();
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text.at(k) == QChar(0x2019))
            bytes[k] = '\x92';
    }
    return bytes;
}

} // namespace

namespace PdfFixture {

bool write(const QString& path, const QList<QList<Line>>& pages, Protection protection)
{
    const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, FreeDocument> document(HPDF_New(nullptr, nullptr));
    if (!document)
        return false;
    // The standard encoding would read an apostrophe back as a closing quote.
    HPDF_Font courier = HPDF_GetFont(document.get(), "Courier", "WinAnsiEncoding");
    for (const QList<Line>& lines : pages) {
        HPDF_Page page = HPDF_AddPage(document.get());
        HPDF_Page_SetWidth(page, 612);
        HPDF_Page_SetHeight(page, 792);
        HPDF_Page_BeginText(page);
        HPDF_Page_SetFontAndSize(page, courier, 12);
        for (const Line& line : lines) {
            // Character spacing stays in force until changed, so it is set for every line, zero
            // included.
            HPDF_Page_SetCharSpace(page, static_cast<HPDF_REAL>(line.charSpace));
            HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(line.x), static_cast<HPDF_REAL>(line.y),
                              windowsLatin1(line.text).constData());
        }
        HPDF_Page_EndText(page);
    }
    // Encryption is applied as the file is written, so this must come before the save.
    protect(document.get(), protection);
    return HPDF_SaveToFile(document.get(), QFile::encodeName(path).constData()) == HPDF_OK;
}

bool writeByHand(const QString& path, const QByteArray& mediaBox, const QByteArray& content,
                 const QByteArray& toUnicode)
{
    const auto stream = [](const QByteArray& data) -> QByteArray {
        return "<< /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream";
    };
    // Position gives the object number: the first entry is object 1. The references are written
    // out, so reordering entries breaks them.
    QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [" + mediaBox +
            "] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
        stream(content),
        "<< /Type /Font /Subtype /Type1 /BaseFont /Courier" +
            (toUnicode.isEmpty() ? QByteArray() : QByteArray(" /ToUnicode 6 0 R")) + " >>",
    };
    if (!toUnicode.isEmpty())
        objects.append(stream(toUnicode));
    // One more than the objects, for the free entry 0: five objects give 6.
    const QByteArray count = QByteArray::number(objects.size() + 1);
    QByteArray pdf("%PDF-1.4\n");
    QByteArray table = "xref\n0 " + count + "\n0000000000 65535 f \n";
    int number = 0;
    for (const QByteArray& object : objects) {
        // The offset is taken before the object is appended: the first is 0000000009, just after
        // the nine-byte header. Padding keeps entries at the required 20 bytes.
        table += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(++number) + " 0 obj\n" + object + "\nendobj\n";
    }
    // Measured before the table is appended, so startxref points at its "xref" keyword.
    const QByteArray tableStart = QByteArray::number(pdf.size());
    pdf += table + "trailer\n<< /Size " + count + " /Root 1 0 R >>\nstartxref\n" + tableStart + "\n%%EOF\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size();
}

} // namespace PdfFixture
