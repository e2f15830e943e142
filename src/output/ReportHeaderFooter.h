#pragma once

#include <QString>

// The header and footer a report kind keeps in the preferences, with their style strings, and the step
// list column of the kind's step texts (3 content, 6 script, 8 notes; 0 and nothing read for other kinds).
struct ReportHeaderFooter
{
    int column = 0;
    QString header;
    QString headerStyle;
    QString footer;
    QString footerStyle;

    static ReportHeaderFooter of(const QString& kind);
};
