#pragma once

#include <QString>

// One line of a PDF page: its text (never a carriage return) and where it starts, in PDF units with y
// growing upwards, both rounded to whole units.
struct pdfLine
{
    QString text;
    int x = 0;
    int y = 0;
};
