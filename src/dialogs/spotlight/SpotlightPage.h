#pragma once

#include "dialogs/spotlight/SpotlightView.h"

#include <QList>
#include <QRect>
#include <QStringList>

// The spotlight page of an output wizard: the spotlight's menus and preview placed on the wizard's page
// panel, its collection reporting in the main window's status bar and writing the spotlight lines record
// the spotlight print and exports read. dataAvailable tells the wizard's finishing buttons whether the
// last collection found dialogue.
class SpotlightPage : public SpotlightView
{
    Q_OBJECT

public:
    enum class Wizard
    {
        Export,
        Print
    };

    // A page of the wizard's panel (at 190, 35 in the wizard): its controls stand where the wizard's
    // layout places them.
    SpotlightPage(Wizard wizard, QWidget* panelPage);

    // Fills the character and talking-to menus, as the wizard's creation does.
    void open();

    // The canvas under the wizards' name for it.
    SpotlightCanvas* spotlightCanvas() const { return DialogueCanvas; }

    bool dataAvailable = false;
    // The lines of the last collection and the y of each in the preview, kept parallel: the spotlight
    // print and exports of the wizard's runs write the lines.
    QStringList spotlightLines;
    QList<int> spotlightLinesY;

protected:
    SpotlightCollector::Sinks runSinks() override;
    void runEnded() override;
    void runShown(const SpotlightLines& lines) override;
    // The wizard's page cannot grow: a menu that no longer fits its row goes on a row below.
    void placeMenus(const QList<int>& widths) override;

private:
    // The wizard's places for the menus and the canvas, on the page.
    QList<QRect> mMenuPlaces;
    QRect mCanvasPlace;
};
