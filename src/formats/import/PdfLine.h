#pragma once

#include <QString>

// One line of a PDF page: its text (never a carriage return), where it starts and where its last word
// ends (0 when not known), in PDF units with y growing upwards, rounded to whole units.
struct pdfLine
{
    QString text;
    int x = 0;
    int y = 0;
    int right = 0;
};
