/*
 * Builds the controls of one page of the window in two calls and keeps them in the panel's
 * members. createFactorControls has to run first: keys are appended to factorKeys in factor order,
 * six in the first call and seven in the second, so a key's index matches that of its button in
 * factorButtons. Names, positions and tab numbers are computed from the factor's index in one name
 * table.
 */
#include "mainwindow/zerudezeri/ZeruDezeriPanel.h"

#include "controls/CustomBevelButton.h"
#include "controls/CustomSlider.h"
#include "controls/picCanvas.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Canvas.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {

constexpr int factorPage = 5;
// The page's tab numbers run on from here: slider 31, buttons 32 to 44, keys 45 to 57, options
// button 58, Canvas1 59 and FactorCanvas 60.
constexpr int firstFactorTab = 31;
// The keys the second creation step makes before the third takes over.
constexpr int keysInSecondStep = 6;

// The order matters: the index counts from 0 and gives row, button id and tab number, whereas
// chosenFactor counts from 1, so Action is 0 here and 1 there.
constexpr const char* factorNames[] = {"Action",   "Comedy",  "Conflict", "Fantasy", "Gore",
                                       "Mystery",  "Passion", "Romance",  "Scare",   "Shock",
                                       "Tearjerk", "Tension", "Twist"};
constexpr int factorCount = static_cast<int>(std::size(factorNames));

// Gives names such as "ActionButton" and "ActionKey"; the help mode groups this page's controls by
// these two endings, so changing them loses the shared explanations.
QByteArray factorControlName(int factor, const char* kind)
{
    return QByteArray(factorNames[factor]) + kind;
}

} // namespace

// The slider, the thirteen factor buttons and the first keys, the second creation step's share.
void ZeruDezeriPanel::createFactorControls()
{
    OutlineControls& controls = mWindow.outlineControls();
    FactorSlider =
        controls.make<CustomSlider>("FactorSlider", {140, 118, 403, 23}, Lock::Left | Lock::Top | Lock::Right,
                                    factorPage, firstFactorTab);
    FactorSlider->setOrientation(Qt::Horizontal);
    FactorSlider->setRange(0, 10);
    FactorSlider->setValue(0);
    FactorSlider->setSingleStep(1);
    FactorSlider->setPageStep(1);
    FactorSlider->setTracking(true);
    FactorSlider->setTickPosition(QSlider::NoTicks);
    controls.recordBinding(FactorSlider, "MouseEnter");
    controls.recordBinding(FactorSlider, "MouseUp");
    controls.recordBinding(FactorSlider, "ValueChanged");

    // One group: selecting a factor clears the one selected before.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int factor = 0; factor < factorCount; ++factor) {
        const QByteArray name = factorControlName(factor, "Button");
        // Rows are 27 apart: the last, factor 12, starts at 101 + 324 = 425 and ends at 445, just
        // above the options button at 452.
        auto* button = controls.make<QRadioButton>(name.constData(), {23, 101 + 27 * factor, 78, 20},
                                                   Lock::None, factorPage, firstFactorTab + 1 + factor);
        QFont font = button->font();
        font.setPixelSize(12);
        button->setFont(font);
        button->setText(QLatin1String(factorNames[factor]));
        button->setChecked(factor == 0);
        group->addButton(button, factor);
        controls.recordBinding(button, "Action");
        factorButtons.push_back(button);
    }
    createFactorKeys(0, keysInSecondStep);
}

void ZeruDezeriPanel::createFactorKeys(int first, int last)
{
    OutlineControls& controls = mWindow.outlineControls();
    for (int factor = first; factor < last; ++factor) {
        const QByteArray name = factorControlName(factor, "Key");
        // Two lower and four shorter than the button in the same row, so both share a middle: 103
        // + 8 and 101 + 10 are 111 for factor 0.
        auto* key = controls.make<picCanvas>(name.constData(), {105, 103 + 27 * factor, 16, 16}, Lock::None,
                                             factorPage, firstFactorTab + 1 + factorCount + factor);
        key->setFocusPolicy(Qt::NoFocus);
        factorKeys.push_back(key);
    }
}

// The last keys, the options button, the banner and the graph, the third creation step's share.
void ZeruDezeriPanel::createFactorGraph()
{
    OutlineControls& controls = mWindow.outlineControls();
    createFactorKeys(keysInSecondStep, factorCount);
    const int nextTab = firstFactorTab + 1 + 2 * factorCount;
    FactorButton =
        controls.make<CustomBevelButton>("FactorButton", {20, 452, 82, 25}, Lock::None, factorPage, nextTab);
    QFont font = FactorButton->font();
    font.setPixelSize(12);
    FactorButton->setFont(font);
    FactorButton->setText(QStringLiteral("Options"));
    FactorButton->setFocusPolicy(Qt::NoFocus);
    controls.recordBinding(FactorButton, "Open");
    controls.recordBinding(FactorButton, "Action");

    // This canvas, the slider and the graph share left edge, width and locks; change them together
    // to keep them aligned.
    Canvas1 = controls.make<picCanvas>("Canvas1", {140, 92, 403, 22}, Lock::Left | Lock::Top | Lock::Right,
                                       factorPage, nextTab + 1);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    controls.recordBinding(Canvas1, "Paint");
    FactorCanvas =
        controls.makeCanvas("FactorCanvas", {140, 144, 403, 339}, Lock::Left | Lock::Top | Lock::Right,
                            factorPage, nextTab + 2, {"Open", "Paint"});
}
