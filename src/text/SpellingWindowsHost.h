#pragma once

#include "platform/InstalledInterface.h"

#include <QString>

class QWidget;

// What the spelling module and the fields' context menu need of the spell-check and thesaurus windows,
// which sit in the dialogs layer above: that layer installs its implementation when main() installs it.
class SpellingWindowsHost : public InstalledInterface<SpellingWindowsHost>
{
public:
    static constexpr const char* interfaceName = "SpellingWindowsHost";
    virtual ~SpellingWindowsHost() = default;

    // The spell-check window while it is open, the parent of the module's messages in window mode; else null.
    virtual QWidget* spellCheckWindow() = 0;
    // A word learned goes through the open spell-check window's list, else straight into the user words.
    virtual void learnWord(const QString& word) = 0;
    // Shows Methods::thesWord in the thesaurus window, opening it if need be.
    virtual void showThesaurus() = 0;
};
