#include "prefs/PrefsWindow.h"

#include "app/Methods.h"
#include "app/MethodsMessages.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/RuntimeException.h"
#include "prefs/PrefsDialogHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>

using PrefsDialogHelpers::requireFolder;

namespace {

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// A typed folder is taken where its parent folder exists; of a missing folder only the last component is
// made, as start-up does, so a mistyped path never grows a tree of new folders.
bool usableFolder(const FolderItem& item)
{
    if (!item || !QDir::isAbsolutePath(item.AbsolutePath()) || !item.Parent().Directory())
        return false;
    return item.Directory() || (!item.Exists() && QDir(item.Parent().AbsolutePath()).mkdir(item.Name()));
}

// Stores where the field's folder is and makes it the folder in use. Text that names nothing usable (a
// file, a folder under a missing parent, one that cannot be made) keeps the folder in use, its location
// stored again; nothing is shown.
void saveFolder(PrefContainer& prefs, const CanvasField& field, const QString& key, FolderItem& global,
                const char* globalName)
{
    const QString text = field.Text();
    const FolderItem item = isBlank(text) ? FolderItem() : FolderItem::fromAbsolutePath(text);
    if (!usableFolder(item)) {
        prefs.PutString(key, requireFolder(global, globalName).SaveInfo());
        return;
    }
    prefs.PutString(key, item.SaveInfo());
    global = FolderItem::fromSaveInfo(item.SaveInfo());
}

} // namespace

// One operation in three stages, each storing its controls and applying what acts at once; the file is
// written once, at the very end, so a failure in any stage leaves Prefs.dat as it was.
void PrefsWindow::savePrefs()
{
    withTrail("savePrefs", [&] {
        PrefContainer& prefs = PrefsDialogHelpers::store();
        saveLocations(prefs);
        saveGeneralOptions(prefs);
        saveFontsAndSizes(prefs);
        saveSwitches(prefs);
        saveScriptAndViewOptions(prefs);
        writePrefs(prefs);
    });
}

// The stages have put every setting in force, which the dialog cannot take back: a file that cannot be
// written is reported, and OK still closes the dialog over the settings the program now uses.
void PrefsWindow::writePrefs(PrefContainer& prefs)
{
    try {
        prefs.Write();
    } catch (const RuntimeException& failure) {
        if (failure.kind() != RuntimeException::Kind::IO)
            throw;
        Methods::showMsgBox(QStringLiteral("Preferences Not Saved."),
                            QStringLiteral("Preferences Not Saved."),
                            failure.Message.section(QChar(13), 0, 0) +
                                QStringLiteral("\n\nThe changed preferences apply until Storyloom quits."),
                            1, QStringLiteral("&OK"), this, false);
    }
}

void PrefsWindow::saveChecks(PrefContainer& prefs, Keys keys) const
{
    for (const char* key : keys)
        prefs.PutBoolean(QLatin1String(key), mChecks.Value(QLatin1String(key))->isChecked());
}

void PrefsWindow::saveLocations(PrefContainer& prefs)
{
    saveFolder(prefs, *SaveDirectoryField, QStringLiteral("SaveToDirectory"), Methods::ProjectFolder,
               "Methods.ProjectFolder");
    saveFolder(prefs, *BackupField, QStringLiteral("BackupDirectory"), Methods::BackupFolder,
               "Methods.BackupFolder");
    saveFolder(prefs, *TemplateDirectoryField, QStringLiteral("TemplateDirectory"), Methods::TemplateFolder,
               "Methods.TemplateFolder");

    // A blank field keeps the stored template; typed text is taken as it stands, unchecked.
    const QString templateText = DefaultTemplateField->Text();
    if (!isBlank(templateText))
        prefs.PutString(QStringLiteral("DefaultTemplate"),
                        FolderItem::fromAbsolutePath(templateText).SaveInfo());
}

void PrefsWindow::saveGeneralOptions(PrefContainer& prefs)
{
    saveChecks(prefs, {"OpenLastProject", "autoBackup"});
    prefs.PutInteger(QStringLiteral("MaxRecents"), RecentsMenu->currentIndex());
    saveChecks(prefs, {"Tips", "launchExport"});
    // With no chosen code page (the stored one matched no row) the stored value stands.
    if (ExportEncodingMenu->currentIndex() >= 0)
        prefs.PutInteger(
            QStringLiteral("ExportEncoding"),
            PrefsDialogHelpers::tagNumber(ExportEncodingMenu, ExportEncodingMenu->currentIndex()));
    prefs.PutInteger(QStringLiteral("PlainTextEncoding"), PlainTextEncodingMenu->currentIndex());
    saveChecks(prefs, {"AutoSave", "askAutoSave"});
    prefs.PutInteger(QStringLiteral("AutoSaveIndex"), AutoSaveMenu->currentIndex());
    OutlineWindow::instance().setAutoSave();
}
