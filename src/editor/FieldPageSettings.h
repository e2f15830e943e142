#pragma once

#include "app/charProps.h"

#include <QList>
#include <QString>

// What a field puts on its pages around the text: the header and footer bands, the continuation labels,
// the scene numbers, the borders of its box and the watermark. The field draws them; the project, the
// dialogs and the output read and write them. A change shows at the field's next redraw.
struct FieldPageSettings
{
    // --- headers and footers ---
    bool hasHeader = false, hasFooter = false, ShowHeader = false, ShowFooter = false;
    bool HOnFirstPage = false, FOnFirstPage = false;
    int HFirstPage = 0;
    int HLM = 0, HRM = 0, FLM = 0, FRM = 0, HFontSize = 0, FFontSize = 0;
    int HAlignment = 0, FAlignment = 0;
    // The band texts with one record per character, index k - 1 for character k.
    QString Header, Footer;
    QList<charProps> HeaderProps, FooterProps;

    // --- continuation labels at page edges; the program's default settings ---
    bool showSTop = true, showSBottom = true, showDTop = true, showDBottom = true;
    bool numberContinueds = true;
    QString STopLabel = QStringLiteral("CONTINUED:");
    QString SBottomLabel = QStringLiteral("(CONTINUED)");
    QString DTopLabel = QStringLiteral("(cont'd)");
    QString DBottomLabel = QStringLiteral("(MORE)");

    // --- scene numbers ---
    bool sceneNumberBold = false;
    float sceneNumberLM = 0; // pixels at 100 % zoom
    float sceneNumberRM = 0;

    // --- the box and the watermark ---
    bool borderLeft = false, borderRight = false, borderTop = false, borderBottom = false;
    QString watermark;
};
