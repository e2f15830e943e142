#pragma once

#include "app/charProps.h"

#include <QString>

struct RTFRun;

// The control words that the body and the short-text writers of RTFModule share: a paragraph's
// alignment and spacing, and a character's run words against the format the run wrote last.
class RtfRunWords
{
public:
    // Spacing is measured in the body's font size (points), whatever size the text is shown in.
    explicit RtfRunWords(RTFRun& run);

    // A margin in inches as twips less the page margin; the products are doubles truncated toward zero,
    // so "1.20" is 1727 twips, not 1728.
    static int indent(const QString& inches, int pageMargin);

    static void addAlignment(QString& words, int alignment);
    // "\sl" and "\sb". A spacing code without a meaning of its own repeats the number written last.
    void addSpacing(QString& words, const CharFormats::Entry& format);
    // Colour, bold, italic, underline and strike-out where they differ from the format written last; a
    // colour met for the first time joins the document's colour table.
    void addRun(QString& words, const charProps& record);
    void remember(const charProps& record);

private:
    RTFRun& mRun;
    int mBodySize;
    int mSpacing = 0;
};
