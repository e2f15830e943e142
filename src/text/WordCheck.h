#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

// The verdict on one word of a text, apart from where the dictionary lives: the caller says whether the
// dictionary holds a word or one of its stems, in the letter case its keys have. Numbers, ordinals, words
// without a letter (a dash, a run of dots), a few regular inflections of dictionary words and the
// accepted-word lists pass.
namespace WordCheck {

// A case-blind membership test over word lists that callers change in place: the folded set is rebuilt
// only when a list is no longer the one it was built from (the shared copies held here tell in O(1)).
class FoldedList
{
public:
    bool contains(const QStringList& list, const QString& word);
    // Whether any of the lists holds the word, given already case-folded; one set serves them all.
    bool containsFolded(std::initializer_list<const QStringList*> lists, const QString& folded);

private:
    std::vector<QStringList> mSources;
    QSet<QString> mFolded;
};

struct Lists
{
    const QStringList& ignored;
    const QStringList& user;
    const QStringList& terms;
    const QStringList& additions;
};

// The five stems of a word, in lookup order; a stem whose ending the word lacks is empty.
std::array<QString, 5> stems(const QString& word);

// Whether a word (typographic apostrophes already counted as typewriter ones) is a whole number or an
// ordinal written with digits ("21st", "13th").
bool isNumber(const QString& word);

bool accepted(const QString& word, const std::function<bool(const QString& key)>& inDictionary,
              const Lists& lists);

} // namespace WordCheck
