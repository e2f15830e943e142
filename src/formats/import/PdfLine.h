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
    // 0 over the whole page; 2k - 1 and 2k the left and the right column of the page's k-th pair of
    // speeches set side by side.
    int column = 0;
    // The tallest of its words' boxes, about its font's size; 0 when not known.
    double height = 0;
    // A step's number, left out, stands right above it: it opens a paragraph of the step.
    bool opensStep = false;
    // It goes on with the numbered step's title above it, which the wrap cut: one line of the text with it.
    bool goesOnTitle = false;
};
