#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class Picture;

// One print or preview run's state: the print wizard makes it and sets its choices, the kind's entry
// (PrintModule.h) hands it to every step, and the preview holds it while it renders the job again.
struct PrintRun
{
    // Steps, story tasks and characters ticked in the print wizard's lists, by row; the factors ticked in
    // its factor list, Action first.
    QList<bool> printSteps;
    QList<bool> printTaskTicks;
    QList<bool> printCharacterTicks;
    std::array<bool, 13> printFactors{};
    // The dialogue spotlight's character and the one spoken to ("" for nobody in particular), as the print
    // wizard chose them.
    QString spotlightCharacter;
    QString spotlightTalkingTo;
    // The print wizard that started the run, parent of its message boxes; hidden while the preview is open.
    QPointer<QWidget> printWizard;
    // Set by the preview's Print: the wizard prints again, with the choices of its lists, once active.
    bool doPrint = false;
    // The ZeruDezeri graph the run draws at the page's zoom; a print turns it onto the portrait page.
    std::shared_ptr<Picture> factorGraph;
};
