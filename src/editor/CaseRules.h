#pragma once

#include <QList>
#include <QString>

// A re-cased text with, for each character of the source (a code point: one or two UTF-16 units), the
// length of what replaced it, so each new character can take its source character's format.
struct CaseMapping
{
    QString text;
    QList<int> pieceLengths;
};

// The case rules of the editor's case commands, by the program's case tables (UnicodeStuff).
namespace CaseRules {

// Each character mapped alone; a form longer than its character leaves the character as it is, so the
// length never changes.
CaseMapping upper(const QString& text);
CaseMapping lower(const QString& text);
// Every word capitalised and the rest in small letters; an apostrophe starts a word, and "'S " goes back
// to "'s ".
CaseMapping title(const QString& text);
// Small letters to capitals and capitals to small letters; a longer form is taken whole.
CaseMapping toggle(const QString& text);

} // namespace CaseRules
