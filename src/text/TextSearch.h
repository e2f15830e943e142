#pragma once

#include "app/charProps.h"

#include <QString>

#include <vector>

// Finding and replacing a text inside stored texts: the pure part of the project's find next and
// replace all. Letter case is compared by the program's case tables, one character for one; whole
// words stand between the characters UtilityModule::isWordSplit accepts, or the text's ends.
namespace TextSearch {

class Matcher
{
public:
    Matcher(const QString& findText, bool wholeWord, bool matchCase);

    // The 0-based index of the first occurrence at or after from, or -1.
    qsizetype indexIn(const QString& text, qsizetype from = 0) const
    {
        return indexIn(text, searchable(text), from);
    }
    // The same over a text prepared once by searchable(), for repeated searches of one text.
    qsizetype indexIn(const QString& text, const QString& searchable, qsizetype from) const;
    QString searchable(const QString& text) const;
    // Whether the text is the find text under the letter-case rule (a selection left by a hit).
    bool equals(const QString& text) const;
    qsizetype length() const { return mFind.size(); }

private:
    bool standsAlone(const QString& text, qsizetype at) const;

    QString mFind;
    QString mNeedle;
    bool mWholeWord;
    bool mMatchCase;
};

// The replacement in the case pattern of the occurrence: in capitals where the occurrence equals its
// capitals, with a capital first where its first character is one, else as typed.
QString inCasePattern(const QString& occurrence, const QString& replacement);

// Replaces every occurrence in the text, left to right without overlaps and without searching the
// replacements again, and keeps the style records (element 0 the template, element k character k)
// aligned: a replacement takes the character style of its occurrence's first character, paragraph
// breaks keep their records, and a new first character becomes a plain paragraph start with the first
// paragraph's format. Returns the number of replacements; the text and records change only then.
int replaceIn(QString& text, std::vector<charProps>& records, const Matcher& matcher,
              const QString& replacement);

} // namespace TextSearch
