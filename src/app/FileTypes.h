#pragma once

#include "app/FileType.h"

// The program's declared file types, kept by name for the whole run.
namespace FileTypes {

inline FileType pPlainTextFile;
inline FileType pRichTextFormat;
inline FileType pStoryloomProject;
inline FileType pAdobeAcrobatPDF;
inline FileType pStoryloomReference;
inline FileType pHTMLWebDocument;
inline FileType pStoryloomTemplate;
inline FileType pDictionary;
inline FileType pJPEG;
inline FileType pBMP;
inline FileType pPICT;
inline FileType pFinalDraft8;
inline FileType pSchedulingFormat;

// Declares the thirteen types, once, before the application object exists.
void declare();
// The declared type of that name (exact spelling); null when none.
const FileType* byName(const QString& name);

} // namespace FileTypes
