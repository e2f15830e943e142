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
    // Every one of its words is set in a bold face.
    bool bold = false;
    // It opens a paragraph of the step: a step's number, left out, stands right above it, or it is an
    // outline's step title or the line under one.
    bool opensStep = false;
    // It goes on with the numbered step's title above it, which the wrap cut: one line of the text with it.
    bool goesOnTitle = false;
    // It opens with the next step's number, as an outline prints a numbered step's title.
    bool numbered = false;
};
