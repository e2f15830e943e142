#pragma once

#include "controls/ScriptStyleHost.h"

#include <memory>
#include <vector>

// The editor's reading of a script's style string stood in for, for the controls on their own. It counts
// its reads and starts a paragraph at the text's start and after each carriage return, with the elements
// a test lists, in turn; with none listed it marks nothing, so every paragraph reads as general.
class StandInScriptStyle final : public ScriptStyleHost
{
public:
    int reads = 0;
    std::vector<int> paragraphElements;

    void readStyle(std::vector<charProps>& records, const QString& text, const QString&) override
    {
        ++reads;
        size_t paragraph = 0;
        for (qsizetype k = 0; k < text.size() && paragraph < paragraphElements.size(); ++k)
            if (k == 0 || text[k] == QChar(13)) {
                records[size_t(k) + 1].isLineBreak = true;
                records[size_t(k) + 1].setElement(paragraphElements[paragraph++]);
            }
    }
};

// Installs a fresh stand-in, so that no test sees another's reads.
inline StandInScriptStyle& installStandInScriptStyle()
{
    auto standIn = std::make_unique<StandInScriptStyle>();
    StandInScriptStyle& installed = *standIn;
    ScriptStyleHost::install(std::move(standIn));
    return installed;
}
