#pragma once

#include "app/charProps.h"
#include "output/RTFModuleScanner.h"
#include "output/RtfCodePage.h"
#include "output/RtfColor.h"
#include "output/RtfFont.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

struct ExportJob;

// The RTF writer: one document at a time from the export's gathered text, its header, footer and title
// page. Lengths are in twips, font sizes in half-points.
namespace RTFModule {

// The document under way; each build replaces all of it.
inline QString body;
inline std::unique_ptr<RtfFont> fonts;
inline std::unique_ptr<RtfColor> colors;
inline std::optional<RtfCodePage> codePage;
inline bool scriptMode = false;
inline int LeftMargin = 0;
inline int RightMargin = 0;
inline int TopMargin = 0;
inline int BottomMargin = 0;

// The character format last written, so that only changes are written.
inline ColorValue oldTextColor = 0;
inline bool oldBold = false;
inline bool oldItalic = false;
inline bool oldUnderline = false;
inline bool oldStrikeOut = false;

void resetStyle();
// The code page of the document under way; a nil-object failure outside a build.
RtfCodePage& documentCodePage();

// Decodes a style string into one record per character of text, appended to props after a blank leading
// record: element i belongs to character i (1-based, UTF-16 units). A character listed in lineBreaks is
// flagged as a paragraph break; every record starts with the margin texts given. A record outside the
// text fails out of bounds; a record without "|" or with a short flag row is skipped.
void setProps(QStringView text, const QString& style, QList<charProps>& props, QStringView lineBreaks,
              const QString& initialLM, const QString& initialRM);

// The whole document for the export's gathered text (ExportModule): head, optional title page, header
// and footer groups, body.
QString buildRTF(const ExportJob& run, bool header, bool footer, bool titlePage);
// A header, footer or title-page text with the reset to the body format behind it; with sectionBreak the
// text ends its section, and the report's section, which holds the header and footer, follows.
QString insertText(const ExportJob& run, const QString& text, const QString& style, bool titlePage,
                   bool sectionBreak);
// The RTF of a short styled text: paragraph and run words and escaped characters, without braces.
QString addText(const ExportJob& run, const QString& text, const QString& style, bool noParagraphBreaks);
// Appends the export's gathered text to body.
void addBody(const ExportJob& run);

} // namespace RTFModule
