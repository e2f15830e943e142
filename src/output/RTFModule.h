#pragma once

#include "app/charProps.h"
#include "output/RTFModuleScanner.h"
#include "output/RTFRun.h"

#include <QList>
#include <QString>
#include <QStringView>

// The RTF writer: one document at a time from the export's gathered text, its header, footer and title
// page. Lengths are in twips, font sizes in half-points.
namespace RTFModule {

// Back to plain black text: the next run words write every change from it.
void resetStyle(RTFRun& run);

// Decodes a style string into one record per character of text, appended to props after a blank leading
// record: element i belongs to character i (1-based, UTF-16 units). A character listed in lineBreaks is
// flagged as a paragraph break; every record starts with the margin texts given. A record outside the
// text fails out of bounds; a record without "|" or with a short flag row is skipped.
void setProps(QStringView text, const QString& style, QList<charProps>& props, QStringView lineBreaks,
              const QString& initialLM, const QString& initialRM);

// The whole document for the export's gathered text (ExportModule): head, optional title page, header
// and footer groups, body.
QString buildRTF(RTFRun& run, bool header, bool footer, bool titlePage);
// A header, footer or title-page text with the reset to the body format behind it; with sectionBreak the
// text ends its section, and the report's section, which holds the header and footer, follows.
QString insertText(RTFRun& run, const QString& text, const QString& style, bool titlePage, bool sectionBreak);
// The RTF of a short styled text: paragraph and run words and escaped characters, without braces.
QString addText(RTFRun& run, const QString& text, const QString& style, bool noParagraphBreaks);
// Appends the export's gathered text to the run's body.
void addBody(RTFRun& run);

} // namespace RTFModule
