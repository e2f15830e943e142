#include "app/RecoveredCopy.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsFolders.h"
#include "app/MethodsMessages.h"
#include "app/PrefContainer.h"
#include "platform/FailureTrail.h"
#include "platform/FolderItem.h"

#include <QDir>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace RecoveredCopy {
namespace {

const QString copyKey = QStringLiteral("RecoveredCopy");
const QString projectKey = QStringLiteral("RecoveredProject");

PrefContainer& prefs()
{
    return App::instance().prefs();
}

} // namespace

void remember(const FolderItem& copy, const QString& projectName)
{
    withTrail("RecoveredCopy.remember", [&] {
        prefs().PutString(copyKey, copy.SaveInfo());
        prefs().PutString(projectKey, projectName);
        Methods::ensurePreferenceFolder();
        prefs().Write();
    });
}

void offer()
{
    withTrail("RecoveredCopy.offer", [&] {
        const QString saved = prefs().GetString(copyKey);
        if (saved.isEmpty())
            return;
        const FolderItem copy = FolderItem::fromSaveInfo(saved);
        const QString project = prefs().GetString(projectKey);
        // Asked once: whatever the answer, the copy stays where it is and the next start asks nothing.
        prefs().PutString(copyKey, QString());
        prefs().PutString(projectKey, QString());
        if (copy.isNull() || !copy.Exists())
            return;
        MainWindowHost& host = App::instance().mainWindowHost();
        QMessageBox dialog(&host.window());
        dialog.setIcon(QMessageBox::Question);
        dialog.setTextFormat(Qt::PlainText);
        dialog.setWindowTitle(QStringLiteral("Recovered Changes"));
        dialog.setText(QStringLiteral("Storyloom was closed with unsaved changes to \"") + project +
                       QStringLiteral("\". Open the recovered copy?"));
        dialog.setInformativeText(QStringLiteral("The copy is kept as \"") +
                                  QDir::toNativeSeparators(copy.AbsolutePath()) + QStringLiteral("\"."));
        QPushButton* open = dialog.addButton(QStringLiteral("&Open"), QMessageBox::AcceptRole);
        QPushButton* later = dialog.addButton(QStringLiteral("&Not Now"), QMessageBox::RejectRole);
        dialog.setDefaultButton(open);
        dialog.setEscapeButton(later);
        Methods::runQuestion(dialog);
        if (dialog.clickedButton() == open)
            host.OpenFile(copy.SaveInfo(), QStringLiteral("Recent"));
    });
}

} // namespace RecoveredCopy
