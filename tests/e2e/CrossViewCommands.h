#pragma once

#include "CrossViewSession.h"

#include <functional>
#include <optional>

// The commands of a cross-view walk that go through the menus, the console and the floating windows:
// Find & Replace, Spelling, the step commands, Save and Open. Each acts as the writer does and changes the
// model as the writer expects; what it did is handed back as a reproduction reads it, nothing when it
// found nothing to act on.
class CrossViewCommands : public CrossViewSession
{
protected:
    // Find & Replace on the script page, searched from step 1: Replace All, or Find then Replace.
    void findAndReplace(const QString& found, const QString& replacement, bool all);
    // Tools > Spelling from the first step, the word replaced where it is questioned, or everywhere.
    void replaceBySpelling(const QString& found, const QString& replacement, bool all);

    QString addStep();
    QString copyStep();
    QString pasteStep();
    QString moveStep(bool up);
    // Delete Step of the last step or of the step holding the caret.
    QString deleteStep(bool last);
    // With the full script shown, Copy Step and Paste Step or Add Step on the outline page, then back to the
    // script and Undo.
    QString stepCommandThenUndo(bool paste);
    // Saved, then the same file opened with File > Open.
    QString reopenHere();
    // Saved, closed by File > New, and opened again: the file holds every step as the walk left it, and
    // each view of the script shows it so.
    void reopen();

    QString mProject;

private:
    void toStepCommandPage();
    void addingStep(const std::function<void()>& command, const Step& added);
    void questionUntil(const QString& found);

    bool mTipShown = false;
    std::optional<Step> mCopied;
};
