#include "project/FactorPanel.h"

#include "controls/CustomBevelButton.h"
#include "controls/CustomSlider.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FlagGuard.h"

#include <QRadioButton>

namespace {

// The rows of the factor button's menu that a reset puts back.
constexpr int isolateFactorRow = 0;
constexpr int userViewRow = 2;
constexpr int stepMarkerRow = 6;

} // namespace

namespace FactorPanel {

void reset(OutlineWindow& window)
{
    CustomBevelButton& button = *window.zeruDezeriPanel().FactorButton;
    window.zeruDezeriPanel().IsolateFactor = false;
    button.SelectedMenu = isolateFactorRow;
    button.setMenuText(1);
    window.zeruDezeriPanel().StepMarkerVisible = true;
    button.SelectedMenu = stepMarkerRow;
    button.setMenuText(1);
    {
        // The slider stays at 0 instead of taking the current step's level.
        const FlagGuard setting(window.zeruDezeriPanel().settingSlider, true);
        window.zeruDezeriPanel().FactorSlider->setValue(0);
        window.zeruDezeriPanel().factorButtons.front()->setChecked(true);
    }
    button.CheckedMenu = userViewRow;
    button.setMenuValue(userViewRow);
    window.zeruDezeriPanel().FactorSlider->setEnabled(true);
    window.generateFactorGraph();
    window.setFactorKey(0);
}

} // namespace FactorPanel
