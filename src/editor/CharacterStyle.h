#pragma once

#include "app/charProps.h"

// The character fields a style string carries from record to record, and that a run of characters shares.
struct CharacterStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    ColorValue colour = 0;
    bool hasStyle = false;

    bool operator==(const CharacterStyle&) const = default;

    bool matches(const CharacterFields& r) const
    {
        return r.bold == bold && r.italic == italic && r.underline == underline && r.strikeout == strikeout &&
               r.textcolor == colour && r.hasStyle == hasStyle;
    }
    void takeFrom(const CharacterFields& r)
    {
        bold = r.bold;
        italic = r.italic;
        underline = r.underline;
        strikeout = r.strikeout;
        colour = r.textcolor;
        hasStyle = r.hasStyle;
    }
    // One record's character fields onto another's, its paragraph fields untouched.
    static void copy(CharacterFields& target, const CharacterFields& source)
    {
        CharacterStyle style;
        style.takeFrom(source);
        style.applyTo(target);
    }
    void applyTo(CharacterFields& r) const
    {
        r.bold = bold;
        r.italic = italic;
        r.underline = underline;
        r.strikeout = strikeout;
        r.textcolor = colour;
        r.hasStyle = hasStyle;
    }
};
