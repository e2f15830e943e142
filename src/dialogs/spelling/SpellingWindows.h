#pragma once

#include "mainwindow/SpellingHost.h"

// The spell-check and thesaurus windows, as the main window's commands, fields and lists reach them.
class SpellingWindows final : public SpellingHost
{
public:
    void showSpellCheckWindow() override;
    void closeSpellCheckWindow() override;
    void hideSpellCheckWindow() override;
    void setSpellFieldMenu(int entry) override;
    void checkSelected(const QString& selection) override;
    void selectSpellStart() override;
    void resumeSpellCheck() override;
    void updateSpellControls(int page) override;
    bool spellCheckStarted() override;

    void showThesWindow() override;
    void hideThesWindow() override;
    void closeThesWindow() override;
    CanvasField* thesFindField() override;
    void checkThesaurus(const QString& word, bool inSpellWindow) override;
};
