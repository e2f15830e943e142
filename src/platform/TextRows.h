#pragma once

class Graphics;
class QFont;

// The rows one line of text takes in a font: from the line's top to its baseline, and to the next line's
// top. They are the font's ascent and height, widened to what it inks (Graphics::TextInkRows), so that
// neither an accent over a capital nor a tail below the baseline reaches past them.
struct TextRows
{
    int ascent = 0;
    int height = 0;

    // In the drawing state's current font.
    static TextRows of(Graphics& g);
    // In a font as a widget draws it, its size in pixels.
    static TextRows of(const QFont& font);

    // The baseline of the line centred in a band of bandHeight rows from top.
    int centredBaseline(int top, int bandHeight) const { return top + (bandHeight - height) / 2 + ascent; }

private:
    static TextRows measured(const QFont& font);
};
