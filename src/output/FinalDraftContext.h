#pragma once

#include "app/charProps.h"

#include <QList>
#include <QString>

#include <array>

class CanvasFieldModel;

// One screenplay element's format as the script field holds it.
struct FdxElementFormat
{
    int alignment = 0;
    int spaceBefore = 0;
    int lineSpacing = 0;
    QString LM;
    QString RM;
};

// What the FDX writer reads of the main window, taken once before the document is written: the script
// field's page width and element formats, and the title page field's text and records.
struct FinalDraftContext
{
    int pageWidth = 0; // pixels
    int screenDPI = 72;
    std::array<FdxElementFormat, 8> elements;
    QString titlePageText;
    QList<charProps> titlePageProps{charProps{}};

    // The fields of the main window; the title page field only when the export asks for the title page.
    static FinalDraftContext fromHost(bool withTitlePage);
    static FinalDraftContext fromFields(const CanvasFieldModel& script, const CanvasFieldModel* titlePage);

    // A code outside 0 to 7 has no format of its own, as the field's getters answer for it.
    FdxElementFormat element(int code) const;
    // Single precision, as the page width in inches always was: 595 / 72 is 8.263889.
    float pageInches() const;
};
