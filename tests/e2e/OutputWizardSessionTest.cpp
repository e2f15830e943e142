#include "WriterSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "controls/PreferencePane.h"
#include "controls/PreferencePaneItem.h"
#include "controls/picCanvas.h"
#include "dialogs/output/ExportWindow.h"
#include "output/ExportModule.h"
#include "platform/Listbox.h"
#include "support/ScriptedOutputDesktop.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>

// File > Export as a writer walks it: the kind, its pages with Back and Next, the export posted to the
// main window and run while the wizard stays open, then Close.

namespace {

bool isExportWizard(QWidget& modal)
{
    return qobject_cast<ExportWindow*>(&modal) != nullptr;
}

// The first of the pane's formats that is so; -1 for none.
template <typename Test> int firstFormat(const PreferencePane& pane, Test is)
{
    const auto& formats = pane.Sections.front()->Items;
    const auto found =
        std::find_if(formats.begin(), formats.end(), [&is](const auto& format) { return is(*format); });
    return found == formats.end() ? -1 : int(found - formats.begin());
}

int chosenFormat(const PreferencePane& pane)
{
    return firstFormat(pane, [](const PreferencePaneItem& format) { return format.isOn(); });
}

int formatWithTheKeyboard(const PreferencePane& pane)
{
    return firstFormat(pane, [](const PreferencePaneItem& format) { return format.HasFocus; });
}

// The band of the pane's format in pane pixels.
QRect formatBand(PreferencePane& pane, int format)
{
    int top = PreferencePaneSection::headerHeight;
    const auto& formats = pane.Sections.front()->Items;
    for (int at = 0; at < format; ++at)
        top += formats[std::size_t(at)]->ControlHeight();
    return {0, top, pane.width(), formats[std::size_t(format)]->ControlHeight()};
}

// Whether every pixel of a row across the band, inside its ends, stands out from the unfocused pane by
// at least a third of the range in one channel.
bool rowStandsOut(const QImage& focused, const QImage& unfocused, int y, const QRect& band)
{
    for (int x = band.left() + 8; x < band.right() - 8; ++x) {
        const QColor a = focused.pixelColor(x, y);
        const QColor b = unfocused.pixelColor(x, y);
        const int most = std::max(
            {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        if (most < 85)
            return false;
    }
    return true;
}

} // namespace

// The File Format page from the keyboard: Tab lands on the format chosen, framed so that it shows, and Down
// moves one format on, on the wizard's first showing and after a change of kind alike, so that the same
// keys pick the same format by either road.
WRITER_SCENARIO(OutputWizardSession, theKeysStartAtTheChosenFormatAndShowWhereTheyAre)
{
    answerModal(QStringLiteral("the export wizard"), isExportWizard, [this](QWidget& modal) {
        auto& wizard = static_cast<ExportWindow&>(modal);
        PreferencePane& pane = *wizard.formatCanvas;
        activate(wizard);
        const auto tabToThePane = [&] {
            for (int tabs = 0; tabs < 20 && focused() != &pane; ++tabs)
                press(Qt::Key_Tab);
            return focused() == &pane;
        };
        for (const char* road : {"as the wizard opens", "after a change of kind"}) {
            SCOPED_TRACE(road);
            const int chosen = chosenFormat(pane);
            ASSERT_GE(chosen, 0);
            ASSERT_LT(chosen + 1, pane.Sections.front()->Count()) << "no format after the chosen one";
            ASSERT_TRUE(tabToThePane()) << "Tab never reaches File Format";
            EXPECT_EQ(formatWithTheKeyboard(pane), chosen);

            const QImage framed = pane.grab().toImage();
            press(Qt::Key_Tab);
            const QImage unframed = pane.grab().toImage();
            const QRect band = formatBand(pane, chosen);
            EXPECT_TRUE(rowStandsOut(framed, unframed, band.top() + 2, band) &&
                        rowStandsOut(framed, unframed, band.bottom() - 2, band))
                << "no frame shows where the keyboard is";

            ASSERT_TRUE(tabToThePane());
            press(Qt::Key_Down);
            press(Qt::Key_Space);
            EXPECT_EQ(chosenFormat(pane), chosen + 1) << "one Down, one format on";
            click(*wizard.ScriptRadioButton);
            click(*wizard.OutlineRadioButton);
        }
        click(*wizard.ClosePushButton);
    });
    ASSERT_TRUE(choose(QStringLiteral("FileExport")));
    EXPECT_TRUE(waitUntil([this] { return modalsAnswered() && !ExportWindow::exists(); }));
}

WRITER_SCENARIO(OutputWizardSession, theGraphIsExportedWithTheFactorsLeftTicked)
{
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    const QString target = documents() + QStringLiteral("/Graph.jpg");
    const ScopedOutputDesktop desktop;
    desktop->savePath = [&](const QString&, const QString&) { return target; };
    std::array<bool, 13> factors{};
    answerModal(QStringLiteral("the export wizard"), isExportWizard, [this, &factors](QWidget& modal) {
        auto& wizard = static_cast<ExportWindow&>(modal);
        EXPECT_EQ(wizard.indexArray.value(0), QStringLiteral("Export Outline > Save As"));
        EXPECT_TRUE(wizard.headerCanvas->myPic);
        click(*wizard.FactorRadioButton);
        click(*wizard.NextButton);
        EXPECT_EQ(wizard.pagePanel->currentWidget(), wizard.FactorListbox->parentWidget());
        EXPECT_TRUE(wizard.checkAllCheckbox->isChecked());
        click(*wizard.checkAllCheckbox);
        click(*wizard.checkAllCheckbox);
        click(*wizard.NextButton);
        ASSERT_TRUE(wizard.job);
        factors = wizard.job->exportFactors;
    });
    answerMessage(QStringLiteral("File Export Successful."));
    answerModal(QStringLiteral("the export wizard, still open"), isExportWizard,
                [this](QWidget& modal) { click(*static_cast<ExportWindow&>(modal).ClosePushButton); });
    ASSERT_TRUE(choose(QStringLiteral("FileExport")));
    EXPECT_TRUE(waitUntil([] { return !ExportWindow::exists(); }));
    settle();
    EXPECT_TRUE(modalsAnswered());
    EXPECT_EQ(factors, (std::array<bool, 13>{true, true, true, true, true, true, true, true, true, true, true,
                                             true, true}));
    EXPECT_EQ(QImage(target, "JPG").size(), QSize(700, 525));
}
