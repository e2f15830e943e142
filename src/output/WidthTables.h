#pragma once

#include "app/charProps.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <functional>

class Graphics;

// The character widths of one font in its four measuring styles (0 regular, 1 bold, 2 italic, 3 bold
// italic underlined): tables of 257 entries by character code, entry 0 never measured, and the widths of
// the characters above them, each measured the first time a lookup meets it and kept until the next build.
class WidthTables
{
public:
    // The width of one character (a surrogate pair for a character above U+FFFF) in a style, as the table
    // keeps it: whole for the wrap and the print, the face's own fraction for a proportional PDF face.
    using Measure = std::function<double(const QString& character, int style)>;

    static constexpr int tableSize = 257;

    // Empties every table to its entry 0 and sets how the characters above them are measured.
    void reset(Measure measureWide);
    void append(int style, double width);
    QList<double>& table(int style) { return mTables.at(style); }

    // The width of the character at index of text in a style; a low surrogate adds none, and before the
    // first build nothing measures.
    double width(const QString& text, qsizetype index, int style);
    // The width of the character at a 1-based position, read in the style of its record; 0 for a position
    // outside the text or beyond bound, the upper bound of the records.
    double widthAt(const QString& text, const QList<charProps>& records, int bound, int position);

    // The style flags a measuring style turns on, the underline only with both others.
    static void setStyle(Graphics& g, int style);
    // Measures whole widths on a Graphics the caller owns, in the font and size given, leaving its drawing
    // state as it was.
    static Measure onGraphics(std::function<Graphics&()> graphics, const QString& font, double size);
    // Measures on a small off-screen picture of its own.
    static Measure onPicture(const QString& font, double size);

private:
    std::array<QList<double>, 4> mTables;
    QHash<quint64, double> mWide;
    Measure mMeasureWide;
};
