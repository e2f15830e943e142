#pragma once

#include <QHash>
#include <QString>

// The advance of a space in the fonts a PDF names ("ABCDEF+LiberationSans-Bold", "Arial,Bold",
// "TimesNewRomanPSMT"), in units of the font size. A page's text holds no space to measure, so the
// advance comes from the installed family the name stands for, the one the program itself draws that
// name with. Each name is looked up once.
class PdfFontSpaces
{
public:
    double perEm(const QString& pdfFontName);

private:
    QHash<QString, double> known;
};
