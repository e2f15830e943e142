#include "WriterSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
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

// File > Export as a writer walks it: the kind, its pages with Back and Next, the export posted to the
// main window and run while the wizard stays open, then Close.

namespace {

bool isExportWizard(QWidget& modal)
{
    return qobject_cast<ExportWindow*>(&modal) != nullptr;
}

} // namespace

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
