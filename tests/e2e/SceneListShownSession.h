#pragma once

#include "SampleProjectSession.h"

#include <QImage>
#include <QList>
#include <QStringList>

#include <functional>
#include <vector>

class Listbox;
class SceneListPanel;

// A session that checks, after each gesture in the full script and once the window has caught up, that the
// scene list holds in every cell, hidden ones too, what the same rows filled afresh hold and the rows a
// whole scan of the script finds, and that the screen shows what the list draws anew.
class SceneListShownSession : public SampleProjectSession
{
protected:
    struct Gesture
    {
        const char* what;
        std::function<void()> make;
    };

    SceneListPanel& panel() const;
    Listbox& sceneList() const;
    // Every cell of every row.
    QList<QStringList> cells() const;
    // The cells of the rows a whole scan of the script finds: no icon text, the number, the heading, the
    // step, the start, and the step again on a step's first row.
    QList<QStringList> scannedCells() const;
    // The list's rows as the screen shows them now, before anything draws them again.
    QImage shownRows() const;
    // The window once its deferred work is done and the repaints that work posted have run.
    void settleAndPaint();
    void expectAsFilledAfresh();
    void playAndCheck(const std::vector<Gesture>& gestures);

    // The element box hands the keyboard back to the script once the offscreen platform has run its events.
    void chooseAndComeBack(int element);
    void addHeadingAfterStepsFirstLine(int step, const QString& heading);
    void cutStepsFirstLine(int step);
};
