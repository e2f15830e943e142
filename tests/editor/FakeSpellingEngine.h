#pragma once

#include "app/MethodsShellState.h"
#include "platform/FlagGuard.h"
#include "text/SpellingEngine.h"
#include "text/SpellingModule.h"

#include <QSet>

#include <memory>

// A dictionary of a few words, installed for the life of a test with the dictionary counted as loaded.
class FakeSpellingEngine : public SpellingEngine
{
public:
    bool accepts(const QString& word) const override { return words.contains(word); }
    QStringList suggestionsFor(const QString& word, int) const override
    {
        return {QStringLiteral("the"), QStringLiteral("tea")};
    }

    QSet<QString> words;
};

struct InstalledSpelling
{
    explicit InstalledSpelling(const QStringList& known)
    {
        engine->words = QSet<QString>(known.begin(), known.end());
        SpellingModule::installEngine(engine);
    }
    ~InstalledSpelling() { SpellingModule::installEngine(nullptr); }

    std::shared_ptr<FakeSpellingEngine> engine = std::make_shared<FakeSpellingEngine>();
    FlagGuard<bool> loaded{Methods::gotDictionary, true};
};
