#pragma once

struct pdfLine;

// Orders the lines of a PDF page by their baselines (compareY) or by where they start.
class pdfLineComparer
{
public:
    explicit pdfLineComparer(bool compareY);

    // -1, 0 or 1 as a's key is below, equal to or above b's.
    int Compare(const pdfLine& a, const pdfLine& b) const;

private:
    bool compareY;
};
