#pragma once

#include <QString>
#include <QStringList>

// The dictionary behind the spelling checks. The spelling thread installs the loaded one
// (SpellingModule::installEngine); tests install their own word lists.
class SpellingEngine
{
public:
    virtual ~SpellingEngine() = default;

    virtual bool accepts(const QString& word) const = 0;
    // Whether the dictionary holds the word exactly as given, letter case included.
    virtual bool holdsExactly(const QString&) const { return false; }
    // At most limit suggestions for the word, the likeliest first, in the word's own letter case.
    virtual QStringList suggestionsFor(const QString& word, int limit) const = 0;
};
