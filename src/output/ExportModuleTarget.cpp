#include "output/ExportModule.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "output/ExportRun.h"
#include "output/OutputDesktop.h"
#include "platform/FailureTrail.h"
#include "platform/SpecialFolder.h"

#include <QApplication>

#include <optional>

namespace ExportModule {

namespace {

// What the save dialog of an action shows and what the chosen file is called.
struct SaveSettings
{
    QString title;
    QString fileType;
    QString extension; // empty: the action keeps the run's exportExtension as it was
    QString suggested;
};

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A name usable as a file name in the dialog's folder; a NUL would end the name the system sees.
QString fileNamePart(const QString& text)
{
    QString name = UtilityModule::ValidateFileName(text);
    name.remove(QChar(0));
    return name;
}

QString nameBase()
{
    return fileNamePart(ExportRun::projectTitle());
}

// The file type and extension of a format suffix ("TXT", "RTF", "HTML", "PDF").
std::pair<QString, QString> formatOf(const QString& suffix)
{
    if (sameText(suffix, QLatin1String("TXT")))
        return {QStringLiteral("Plain Text File"), QStringLiteral(".txt")};
    if (sameText(suffix, QLatin1String("RTF")))
        return {QStringLiteral("Rich Text Format"), QStringLiteral(".rtf")};
    if (sameText(suffix, QLatin1String("HTML")))
        return {QStringLiteral("HTML Web Document"), QStringLiteral(".html")};
    return {QStringLiteral("Adobe Acrobat PDF"), QStringLiteral(".pdf")};
}

// The one character of a profile or arc export, or none when none or several are ticked.
std::optional<QString> singleCharacter(const ExportJob& run)
{
    if (run.exportCharacterKeys.size() != 1)
        return std::nullopt;
    const QString& key = run.exportCharacterKeys.front();
    return Methods::charDict.HasKey(key) ? std::optional<QString>(Methods::charDict.Value(key))
                                         : std::nullopt;
}

QString outlineTitle(const ExportJob& run)
{
    if (sameText(run.gathered.action, QLatin1String("Outline")))
        return QStringLiteral("Save Outline");
    if (sameText(run.gathered.action, QLatin1String("Script")))
        return QStringLiteral("Save Script");
    if (sameText(run.gathered.action, QLatin1String("Notes")))
        return QStringLiteral("Save Notes");
    return {};
}

SaveSettings characterSettings(const ExportJob& run, const QString& title, const QString& one,
                               const QString& all, const QString& suffix)
{
    const auto [type, extension] = formatOf(suffix);
    const std::optional<QString> name = singleCharacter(run);
    const QString base = name ? one + fileNamePart(*name) : nameBase() + all;
    return SaveSettings{title, type, extension, base + extension};
}

std::optional<SaveSettings> settingsOf(const ExportJob& run, const QString& action)
{
    const QString t = nameBase();
    if (sameText(action, QLatin1String("Reference")))
        return SaveSettings{QStringLiteral("Save Reference Outline"),
                            QStringLiteral("Storyloom Reference"),
                            {},
                            t + QStringLiteral(".slr")};
    if (sameText(action, QLatin1String("ScriptFinalDraft")))
        return SaveSettings{QStringLiteral("Save Script"), QStringLiteral("Final Draft 8"),
                            QStringLiteral(".fdx"), t + QStringLiteral(".fdx")};
    if (sameText(action, QLatin1String("ScriptSchedule")))
        return SaveSettings{QStringLiteral("Save Script"), QStringLiteral("Scheduling Format"),
                            QStringLiteral(".sex"), t + QStringLiteral(".sex")};
    if (sameText(action, QLatin1String("ZeruDezeri"))) {
        // The bitmap stands in for the picture format Qt cannot write.
        const bool bitmap = !run.gathered.options.HasKey(QStringLiteral("jpg")) &&
                            run.gathered.options.HasKey(QStringLiteral("bmp"));
        const QString extension = bitmap ? QStringLiteral(".bmp") : QStringLiteral(".jpg");
        return SaveSettings{QStringLiteral("Save ZeruDezeri Graph"),
                            bitmap ? QStringLiteral("Bitmap") : QStringLiteral("JPEG"), extension,
                            t + QStringLiteral(" - ZeruDezeri") + extension};
    }
    static const QStringList kinds = {QStringLiteral("Outline"), QStringLiteral("Spotlight"),
                                      QStringLiteral("Tasks"), QStringLiteral("Profile"),
                                      QStringLiteral("Arc")};
    for (const QString& kind : kinds) {
        if (!action.startsWith(kind, Qt::CaseInsensitive))
            continue;
        const QString suffix = action.mid(kind.size());
        if (!QStringList{"TXT", "RTF", "HTML", "PDF"}.contains(suffix, Qt::CaseInsensitive))
            return std::nullopt;
        const auto [type, extension] = formatOf(suffix);
        if (kind == QLatin1String("Outline"))
            return SaveSettings{outlineTitle(run), type, extension, t + extension};
        if (kind == QLatin1String("Spotlight"))
            return SaveSettings{QStringLiteral("Save Dialogue Spotlight"), type, extension,
                                QStringLiteral("Dialogue Spotlight - ") +
                                    fileNamePart(run.exportSpotlightCharacter) + extension};
        if (kind == QLatin1String("Tasks"))
            return SaveSettings{QStringLiteral("Save Story Tasks"), type, extension,
                                t + QStringLiteral(" - Story Tasks") + extension};
        if (kind == QLatin1String("Profile"))
            return characterSettings(run, QStringLiteral("Save Profile"),
                                     QStringLiteral("Character Profile - "),
                                     QStringLiteral(" - Character Profiles"), suffix);
        return characterSettings(run, QStringLiteral("Save Arc"), QStringLiteral("Character Arc - "),
                                 QStringLiteral(" - Character Arcs"), suffix);
    }
    return std::nullopt;
}

QString dialogFolder(const QString& action)
{
    if (sameText(action, QLatin1String("Reference")))
        return Methods::LibraryFolder.AbsolutePath();
    const QString documents = SpecialFolder::path(SpecialFolder::Kind::Documents);
    return documents.isEmpty() ? Methods::UserFolder.AbsolutePath() : documents;
}

QString withExtension(const QString& path, const QString& extension)
{
    return extension.isEmpty() || path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

// The file's extension as the settings name it: the dialog's own, or the one its suggestion ends in.
QString chosenExtension(const SaveSettings& settings)
{
    if (!settings.extension.isEmpty())
        return settings.extension;
    return settings.suggested.mid(settings.suggested.lastIndexOf(QLatin1Char('.')));
}

QString successExplanation(const ExportJob& run, const QString& path)
{
    QString explanation = QStringLiteral("Location: ") + path;
    if (run.exportWrittenAsUTF8)
        explanation += QStringLiteral("\n\nThe file was written as UTF-8: the system text encoding cannot "
                                      "hold all of its characters.");
    return explanation;
}

} // namespace

void showMessage(const QString& heading, const QString& explanation)
{
    UtilityModule::DisplayMessage(heading, explanation, QApplication::activeModalWidget());
}

bool getExportFile(ExportJob& run, const QString& action)
{
    return withTrail("ExportModule.getExportFile", [&] {
        run.ExportFile = FolderItem();
        run.exportCommitted = false;
        run.exportWriteFailure.clear();
        const std::optional<SaveSettings> settings = settingsOf(run, action);
        if (!settings)
            return false;
        if (!settings->extension.isEmpty())
            run.exportExtension = settings->extension;
        const QString chosen = OutputDesktop::current().chooseSaveFile(
            settings->title, dialogFolder(action), settings->suggested,
            settings->fileType + QStringLiteral(" (*") + chosenExtension(*settings) + QLatin1Char(')'));
        if (chosen.isEmpty())
            return false;
        // The extension is part of the name the dialog asked about, so an overwrite it confirmed is the
        // one that happens. The older file stays where it is: a writer replaces it only once its new
        // content is whole.
        run.ExportFile = FolderItem(withExtension(chosen, chosenExtension(*settings)));
        return true;
    });
}

// The extension was added when the file was chosen, so the one written is the one the user confirmed.
void finalizeExport(const ExportJob& run, const QString& action, [[maybe_unused]] const QString& extension)
{
    withTrail("ExportModule.finalizeExport", [&] {
        if (App::instance().hasMainWindowHost())
            Methods::ShowStatusBar(true);
        Methods::ProcessingData = false;
        checkExportFile(run, action);
    });
}

void checkExportFile(const ExportJob& run, const QString& action)
{
    withTrail("ExportModule.checkExportFile", [&] {
        // Only this run's commit counts: a file left from an earlier export is no result of this one.
        if (!run.exportCommitted || !run.ExportFile.Exists())
            return;
        savePrefs(run, action);
        const QString path = run.ExportFile.AbsolutePath();
        const bool launch = App::instance().prefs().GetBoolean(QStringLiteral("launchExport")) &&
                            !run.gathered.options.HasKey(QStringLiteral("sex"));
        const QString explanation = successExplanation(run, path);
        // The change of encoding is news the user needs even when the file opens at once.
        const bool told = !launch || run.exportWrittenAsUTF8;
        if (told)
            showMessage(QStringLiteral("File Export Successful."), explanation);
        if (!launch)
            return;
        // A desktop that cannot open the file leaves the user where it is.
        OutputDesktop::current().openExportedFile(path, [told, explanation](bool opened) {
            if (!opened && !told)
                showMessage(QStringLiteral("File Export Successful."), explanation);
        });
    });
}

void errorMessage(const ExportJob& run)
{
    ExportRun::showFailure(
        run, QStringLiteral("Export Failed."),
        QStringLiteral(
            "Target file could not be created.  Please check it is not in use by another program."));
}

} // namespace ExportModule
