#pragma once

#include "text/SpellingWindowsHost.h"

// The spell-check and thesaurus windows, as the spelling module and the fields' context menu reach them.
class SpellingWindowsLink final : public SpellingWindowsHost
{
public:
    QWidget* spellCheckWindow() override;
    void learnWord(const QString& word) override;
    void showThesaurus() override;
};
