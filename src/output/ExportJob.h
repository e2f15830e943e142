#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// One export's state: the export wizard makes it with its choices and posts it with the kind's deferred
// action, which hands it to the writer; every step of the run reads it from there, so no export sees
// what the last one left.
struct ExportJob
{
    // Steps, story tasks and characters ticked in the export wizard's lists, by row (an unlisted row is
    // not exported); the factors ticked in its factor list, Action first.
    QList<bool> exportSteps;
    QList<bool> exportTaskTicks;
    QList<bool> exportCharacterTicks;
    std::array<bool, 13> exportFactors{};
    // The wizard's spotlight character, and the keys of the characters ticked in its character list in row
    // order; they name the suggested file. The spotlight's listener, empty when none is chosen, heads the
    // spotlight with its character.
    QString exportSpotlightCharacter;
    QString exportSpotlightListener;
    QStringList exportCharacterKeys;
    // The lines of the wizard's last spotlight collection, which the spotlight exports write.
    QStringList spotlightLines;
    // The chosen format's extension with its dot, set with the target (a reference outline's choice keeps
    // it as it was).
    QString exportExtension;
    // The export wizard's "Split into multiple HTML pages".
    bool splitHTML = true;
    // Plain text is written as Unicode (the preference's second choice), set by the export's reset.
    bool unicodeEncoding = false;

    // Set by a writer once its file is committed whole in this run, so a run that committed nothing reports
    // nothing.
    bool exportCommitted = false;
    // The system's reason ("No space left on device") the file of this run could not be written, which every
    // failed export's message ends with; empty while no write failed.
    QString exportWriteFailure;
    // Set by a plain-text writer whose file went out as UTF-8 because the system encoding cannot hold all of
    // it; the success message then says so, even when the file is opened.
    bool exportWrittenAsUTF8 = false;
};
