#include "project/ProjectReader.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsMessages.h"
#include "app/MethodsRecent.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "project/MethodsReader.h"
#include "project/ProjectCodec.h"
#include "project/ProjectReset.h"
#include "project/reference/ReferenceOutlines.h"
#include "text/SpellingModule.h"
#include "undo/UndoableListbox.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace {

QByteArray fileBytes(const FolderItem& file)
{
    // A file that cannot be opened reads as empty, which no header check passes.
    QFile stream(file.AbsolutePath());
    return !file.isNull() && stream.open(QIODevice::ReadOnly) ? stream.readAll() : QByteArray();
}

// Before anything is read: the floating windows that work on the open project close.
void prepare(OutlineWindow& window)
{
    SpellingModule::ignoredList.clear();
    CanvasFieldGlobals::ACOff();
    ProjectReset::closeSearchWindows(window);
}

// Section 7 names the reference outline that was open, as Base64 of its save info from version 3.1.2
// on and as a plain path before.
FolderItem savedReference(const QString& section, const ProjectCodec::Version& version)
{
    if (section.isEmpty())
        return {};
    const bool base64 = version.major >= 3 && version.minor >= 1 && (version.minor >= 2 || version.bug >= 2);
    if (!base64)
        return FolderItem::fromAbsolutePath(section);
    QString compact = section;
    compact.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return FolderItem::fromSaveInfo(QString::fromUtf8(QByteArray::fromBase64(compact.toLatin1())));
}

// A received file can aim its section 7 anywhere: only an existing reference outline file is opened.
bool isReferenceOutline(const FolderItem& file)
{
    const QFileInfo info(file.AbsolutePath());
    return !file.isNull() && info.isAbsolute() && info.isFile() &&
           info.suffix().compare(QLatin1String("slr"), Qt::CaseInsensitive) == 0;
}

} // namespace

ProjectReader::ProjectReader(OutlineWindow& window, QString source)
    : mWindow(window), mSource(std::move(source))
{}

void ProjectReader::finish(const FolderItem& file, const ProjectCodec::Version& version)
{
    OutlineWindow& w = mWindow;
    if (CanvasField* working = CanvasFieldGlobals::WorkingCanvasField) {
        const FlagGuard spelling(working->spelling().updateSpell, true);
        working->redrawField(true);
    }
    Methods::Steps = w.OutlineList->ListCount();
    w.stepFields().setStepCanvas(Methods::CurrentStep);
    const QString name = file.Name();
    w.setWindowTitle(QStringLiteral("Storyloom - ") + name + QStringLiteral("[*]"));
    Methods::CurrentProject = name;
    if (mLegacy) {
        // A converted project has no file of the current layout yet: its next save asks for one.
        w.Document = FolderItem();
        if (Methods::ProjectTitle.isEmpty())
            Methods::ProjectTitle = name;
    } else {
        const FolderItem reference = savedReference(ProjectCodec::field(mFields, 7), version);
        if (isReferenceOutline(reference))
            ReferenceOutlines::OpenReference(w, QStringLiteral("SavedOutline"), reference.SaveInfo());
        w.Document = file;
    }
    if (w.referencePanel().RefScriptView) {
        if (App::instance().prefs().GetBoolean(QStringLiteral("PageView"))) {
            w.referencePanel().RefSceneField->refreshField(false);
        } else {
            w.referencePanel().RefSceneField->setView(QStringLiteral("PrintWrap"));
            w.referencePanel().RefSceneField->ScriptFormat = false;
        }
    }
    w.setListBoxes();
    w.commandSurface().updateFontMenu();
}

void Methods::OpenOutline(const FolderItem& file, const QString& source)
{
    withTrail("Open Project File: Failed - Methods.OpenOutline", [&] {
        OutlineWindow& window = OutlineWindow::instance();
        {
            const FlagGuard processing(Methods::ProcessingData, true);
            prepare(window);
            const ProjectCodec::Version running = ProjectCodec::Version::running();
            const ProjectCodec::Decoded decoded =
                ProjectCodec::decode(fileBytes(file), running, ProjectCodec::password());
            if (decoded.refusal != ProjectCodec::Refusal::None) {
                const auto message = ProjectCodec::refusalMessage(decoded.refusal, running);
                Methods::showMsgBox(message.title, message.title, message.text, 0, QStringLiteral("&OK"),
                                    &window, false);
                return;
            }
            ProjectReader reader(window, source);
            if (decoded.legacy)
                reader.readLegacy(decoded.fields);
            else
                reader.readCurrent(decoded.fields);
            reader.finish(file, decoded.version);
        }
        window.ResetUndo();
        Methods::addRecent(file);
        Methods::ProjectModified = false;
        window.dropHeldAutoSave();
        Methods::ShowStatusBar(true);
        Methods::setProxyIcon(true);
    });
}
