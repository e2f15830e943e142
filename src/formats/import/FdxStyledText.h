#pragma once

#include "formats/import/FdxReading.h"

#include <QString>

class XmlNode;

// The styled text that the FDX paragraphs of a step or of the title page make: paragraphs joined by
// carriage returns, a break record on each return, and a run record where the character style starts or
// changes, so that plain runs after plain runs cost nothing.
class FdxStyledText
{
public:
    // The carriage return and its break record in front of every paragraph but the first; an empty run
    // met before any text keeps that first paragraph as an empty line.
    void beginParagraph(const FdxReading::ParagraphFormat& format);
    // Appends a "Text" run, in capitals for "AllCaps"; false when the run holds no text node.
    bool addRun(const XmlNode& run);

    bool isEmpty() const { return mText.isEmpty(); }
    const QString& text() const { return mText; }
    const QString& style() const { return mStyle; }

private:
    QString mText;
    QString mStyle;
    FdxReading::ParagraphFormat mFormat;
    bool styledRun = false;
    bool leadingEmptyRun = false;
};
