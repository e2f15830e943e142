/*
 * Writes requests to the main window down as lines of text in one shared list, in the order they
 * arrive, so a test can compare the whole sequence with the one it expects.
 */
#pragma once

#include "support/StandInMainWindowServices.h"

#include <QStringList>
#include <QWidget>

// Main window services that record what a replay asks of the main window, installed for a test's life
// with RecordedMainWindow.
struct RecordingMainWindowServices : StandInMainWindowServices
{
    explicit RecordingMainWindowServices(const QWidget* mainWindow = nullptr) : mainWindow(mainWindow) {}

    // With no main window given the answer is false even for a null window, which the bare
    // comparison would take for a match.
    bool isMainWindow(const QWidget* window) const override { return mainWindow && window == mainWindow; }
    void SaveData() override { calls << QStringLiteral("SaveData"); }
    void resumeSpellCheck() override { calls << QStringLiteral("resume"); }
    void setScriptMode(bool userSwitch, bool showView, bool joinSteps, bool resetCaret, bool caretInStep,
                       bool leaveFullScript, int page) override
    {
        QString call = QStringLiteral("setScriptMode ");
        // One letter per flag in parameter order: true, false, true, false, false, false with page
        // 3 gives "setScriptMode TFTFFF 3".
        for (bool flag : {userSwitch, showView, joinSteps, resetCaret, caretInStep, leaveFullScript})
            call += flag ? QLatin1Char('T') : QLatin1Char('F');
        calls << call + QLatin1Char(' ') + QString::number(page);
    }
    void replayScriptModeChange(int page) override
    {
        calls << QStringLiteral("replayScriptModeChange ") + QString::number(page);
    }

    const QWidget* mainWindow;
    QStringList calls;
};
