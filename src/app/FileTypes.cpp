/*
 * Fills the global file type variables from one table and finds them again by name. declare must
 * run first: until then the variables are empty and byName finds nothing. A new type needs a
 * variable in the header, an entry in declared and a row in declare.
 */
#include "app/FileTypes.h"

#include <array>

QString FileType::dialogFilter() const
{
    // The extension brings its own dot, so ".slp" gives "(*.slp)".
    return Name + QStringLiteral(" (*") + Extensions + QLatin1Char(')');
}

namespace FileTypes {
namespace {

// The array size must equal the number of entries: with fewer, the last pointers would be null and
// byName would dereference them.
std::array<FileType*, 13> declared()
{
    return {&pPlainTextFile,
            &pRichTextFormat,
            &pStoryloomProject,
            &pAdobeAcrobatPDF,
            &pStoryloomReference,
            &pHTMLWebDocument,
            &pStoryloomTemplate,
            &pDictionary,
            &pJPEG,
            &pBMP,
            &pPICT,
            &pFinalDraft8,
            &pSchedulingFormat};
}

} // namespace

void declare()
{
    struct Row
    {
        FileType* property;
        const char* name;
        const char* extension;
        const char* macType;
        const char* macCreator;
    };
    // The codes stand as the files in the wild carry them, irregular ones included.
    const Row rows[] = {
        {&pPlainTextFile, "Plain Text File", ".txt", "PTXT", "????"},
        {&pRichTextFormat, "Rich Text Format", ".rtf", "RTXT", "R*ch"},
        {&pStoryloomProject, "Storyloom Project", ".slp", "SlDc", "QRSL"},
        {&pAdobeAcrobatPDF, "Adobe Acrobat PDF", ".pdf", "PDF", "CARO"},
        {&pStoryloomReference, "Storyloom Reference", ".slr", "BINR", "QRSL"},
        {&pHTMLWebDocument, "HTML Web Document", ".html", "TEXT", "MSIE"},
        {&pStoryloomTemplate, "Storyloom Template", ".slt", "BINR", "QRSL"},
        {&pDictionary, "Dictionary", ".dic", "BINR", "QRSL"},
        {&pJPEG, "JPEG", ".jpg", "BINR", "????"},
        {&pBMP, "BITMAP", ".bmp", "BINR", "???"},
        {&pPICT, "PICT", ".pict", "BINR", "???"},
        {&pFinalDraft8, "Final Draft 8", ".fdx", "FDX8", "FDR2"},
        {&pSchedulingFormat, "Scheduling Format", ".sex", "STXT", "????"},
    };
    for (const Row& row : rows) {
        *row.property = FileType{QString::fromLatin1(row.name), QString::fromLatin1(row.extension),
                                 QString::fromLatin1(row.macType), QString::fromLatin1(row.macCreator)};
    }
}

const FileType* byName(const QString& name)
{
    for (const FileType* type : declared()) {
        // Undeclared types have empty names, so the first test keeps an empty search text from
        // matching one. The comparison respects case: "BITMAP" is found, "bitmap" is not.
        if (!type->Name.isEmpty() && type->Name == name)
            return type;
    }
    return nullptr;
}

} // namespace FileTypes
