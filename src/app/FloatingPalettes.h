#pragma once

class QWidget;

// The open floating palettes (find, spell check, thesaurus, symbols, auto-complete), in the order they
// joined. A palette joins when it is made and leaves when it is destroyed; hiding it keeps it here.
class FloatingPalettes
{
public:
    static void join(QWidget* palette);

    // Read afresh on every pass of a walk, which so sees the palettes made or ended meanwhile.
    static int count();
    static QWidget* at(int index);
};
