#pragma once

#include "app/charProps.h"

#include <QList>
#include <QString>
#include <QStringView>

// The colour table of one RTF document. Entry 0 is the table's implicit automatic colour, never written
// and never found; the colours added take the numbers 1, 2, 3 ... that "\cf" names.
class RtfColor
{
public:
    RtfColor();

    // The colour at index 1 to count; black for any other index.
    ColorValue getcolor(int index) const;
    // Replaces the table with the colours of a colour-table group's inside (from just after its opening
    // brace); always True.
    bool parse(QStringView text);
    // The highest index in use: 0 for a new table, -1 after a parse that stored nothing.
    int count() const { return static_cast<int>(c.size()) - 1; }
    // The lowest index from 1 holding the colour; 0 when none does.
    int getid(ColorValue colour) const;
    // Appends the colour, also when the table holds it already.
    void addcolor(ColorValue colour);
    QString getstring() const;

    QList<ColorValue> c;
};
