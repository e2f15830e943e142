#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The font table of one RTF document. Entry 0 is a placeholder, never written and never matched by a
// font number; entries added take the numbers 1, 2, 3 ... that "\f" names. Names compare without regard
// to letter case.
class RtfFont
{
public:
    RtfFont();

    // Appends the entries of a font-table group's inside (from just after its opening brace); True when
    // the table's closing brace was reached.
    bool parse(QStringView text);
    int count() const { return static_cast<int>(name.size()) - 1; }
    // The installed font to show a font number with: the entry's own name, else its family's stand-in,
    // else "System".
    QString getfont(int fontNumber) const;
    QString getfont(int fontNumber, const QStringList& installedFonts) const;
    // The charset of the first entry with that number; 0 when none has it.
    int getcharset(int fontNumber) const;
    // The number of the first entry of that name; 0 when none (an empty name included).
    int getid(const QString& fontName) const;
    // Appends the font with the next number, also when the table holds it already.
    void addfont(const QString& fontName);
    QString getstring() const;

    QStringList name;
    QList<int> id;
    QStringList family;
    QList<int> charset;

private:
    void appendEntry(const QString& fontName, int fontId, const QString& fontFamily, int fontCharset);
    int indexOfNumber(int fontNumber) const;
};
