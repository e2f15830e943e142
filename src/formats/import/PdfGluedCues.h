#pragma once

#include <QString>
#include <QStringList>

// A program that does not take a cue of more than one word ("DR. BENNETT") for one prints it as action,
// its speech drawn on after it on its baseline with no space between: "DR. BENNETTWill.". No writer's line
// reads so: words in capitals whose last runs straight into a word that opens with a capital and goes on
// in small letters, or into a parenthetical, or whose extension's bracket closes right before one ("A GIRL'S
// VOICE (O.S.)There's"). A plural of capitals ("DVDs") is one word. A cue found so is known from then on:
// its speech may open with a word of one capital ("DR. BENNETTA pleasure.").
class PdfGluedCues
{
public:
    // How many characters the cue the text opens with holds, 0 where it opens with none.
    qsizetype cueIn(const QString& text);

private:
    QStringList known;
};
