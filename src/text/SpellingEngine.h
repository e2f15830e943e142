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
    // At most limit suggestions for the word, the likeliest first.
    virtual QStringList suggestionsFor(const QString& word, int limit) const = 0;
};
