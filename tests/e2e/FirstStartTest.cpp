/*
 * Turns tips off in the preferences dialog when no preference file exists yet, then reads the disk
 * to check that OK wrote one.
 */
#include "WriterSession.h"

#include "prefs/PrefsWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

WRITER_SCENARIO(FirstStart, preferencesChosenBeforeTheProgramsFolderExistsAreWritten)
{
    const QString folder = QDir(home()).filePath(QStringLiteral("preferences/Storyloom 3.0"));
    const QString file = QDir(folder).filePath(QStringLiteral("Prefs.dat"));
    ASSERT_FALSE(QFileInfo::exists(file)) << "the first start is the case to try";

    // Set up before the menu item is chosen, so the answer is ready when the modal dialog opens.
    answerModal(
        QStringLiteral("the preferences dialog, tips turned off"),
        [](QWidget& modal) { return qobject_cast<PrefsWindow*>(&modal) != nullptr; },
        [](QWidget& modal) {
            auto& dialog = static_cast<PrefsWindow&>(modal);
            dialog.TipsCheckbox->setChecked(false);
            QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        });
    ASSERT_TRUE(choose(QStringLiteral("OptionsPreferences")));
    EXPECT_TRUE(waitUntil([this] { return modalsAnswered() && !PrefsWindow::isOpen(); }));

    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "no preference file in " << folder.toStdString();
    // The newlines on both sides make this match a whole line: "Tips = 01" or a longer key ending
    // in "Tips" would fail.
    EXPECT_TRUE(written.readAll().contains("\nTips = 0\n"));
}
