#include "project/ProjectReader.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsMessages.h"
#include "app/MethodsRecent.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/MethodsWindows.h"
#include "app/OpenableFile.h"
#include "app/PrefContainer.h"
#include "app/RecoveredCopy.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "project/MethodsReader.h"
#include "project/OpenElsewhere.h"
#include "project/ProjectCodec.h"
#include "project/ProjectFileLock.h"
#include "project/ProjectFileStamp.h"
#include "project/ProjectReset.h"
#include "project/ProjectWindowTitle.h"
#include "project/reference/ReferenceOutlines.h"
#include "text/SpellingModule.h"
#include "undo/UndoableListbox.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <optional>
#include <utility>
#include <variant>

namespace {

// The file's bytes, or why they cannot be read: only what can be read and is no project is called
// incompatible, so a path that has gone or a permission the system refuses is not taken for a damaged
// project.
std::variant<QByteArray, ProjectCodec::RefusalMessage> fileBytes(const FolderItem& file)
{
    const QString cannotOpen = QStringLiteral("Can't Open File.");
    if (const QString refused = OpenableFile::refusal(file); !refused.isEmpty())
        return ProjectCodec::RefusalMessage{cannotOpen, refused};
    QFile stream(file.AbsolutePath());
    if (!stream.open(QIODevice::ReadOnly))
        return ProjectCodec::RefusalMessage{cannotOpen, QStringLiteral("The file cannot be read: ") +
                                                            stream.errorString()};
    return stream.readAll();
}

// An open through the chooser is the writer's own gesture in the window; the opens of start-up and of a
// file handed over by another copy come by themselves.
DesktopKeyboard::Opening openingFor(const QString& source)
{
    const bool chosen = source.compare(QLatin1String("Menu"), Qt::CaseInsensitive) == 0 ||
                        source.compare(QLatin1String("Toolbar"), Qt::CaseInsensitive) == 0;
    return chosen ? DesktopKeyboard::Opening::forTheWriter : DesktopKeyboard::Opening::byItself;
}

void refuse(const ProjectCodec::RefusalMessage& message, OutlineWindow& window, const QString& source)
{
    Methods::showMsgBox(message.title, message.title, message.text, 1, QStringLiteral("&OK"), &window, false,
                        openingFor(source));
}

// Another running copy has the file open, where its changes and these would meet: the writer chooses
// before anything is read. Nothing when the open stops here; otherwise how the file is to be held.
std::optional<ProjectFileLock::Hold> howToHold(const FolderItem& file, OutlineWindow& window,
                                               const QString& source)
{
    using ProjectFileLock::Hold;
    const ProjectFileLock::Holder holder = ProjectFileLock::heldElsewhere(file);
    if (!holder)
        return Hold::Mark;
    const int answer = OpenElsewhere::ask(window, file, holder,
                                          QStringLiteral("Open it read-only, open it anyway, or cancel?"),
                                          {{QStringLiteral("Open &Read-Only"), QMessageBox::AcceptRole},
                                           {QStringLiteral("Open &Anyway"), QMessageBox::DestructiveRole},
                                           {QStringLiteral("&Cancel"), QMessageBox::RejectRole}},
                                          0, openingFor(source));
    if (answer == 1)
        return Hold::TakeOver;
    if (answer == 0)
        return Hold::ReadOnly;
    return std::nullopt;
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
        working->redrawField(true, true);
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
    focusShownField();
}

void Methods::OpenOutline(const FolderItem& file, const QString& source)
{
    withTrail("Open Project File: Failed - Methods.OpenOutline", [&] {
        OutlineWindow& window = OutlineWindow::instance();
        {
            const FlagGuard processing(Methods::ProcessingData, true);
            const std::optional<ProjectFileLock::Hold> how = howToHold(file, window, source);
            if (!how)
                return;
            prepare(window);
            const ProjectCodec::Version running = ProjectCodec::Version::running();
            const auto bytes = fileBytes(file);
            if (const auto* unreadable = std::get_if<ProjectCodec::RefusalMessage>(&bytes)) {
                refuse(*unreadable, window, source);
                return;
            }
            const ProjectCodec::Decoded decoded =
                ProjectCodec::decode(std::get<QByteArray>(bytes), running, ProjectCodec::password());
            if (decoded.refusal != ProjectCodec::Refusal::None) {
                refuse(ProjectCodec::refusalMessage(decoded.refusal, running), window, source);
                return;
            }
            ProjectReader reader(window, source);
            if (decoded.legacy)
                reader.readLegacy(decoded.fields);
            else
                reader.readCurrent(decoded.fields);
            reader.finish(file, decoded.version);
            ProjectFileStamp::take(file, std::get<QByteArray>(bytes));
            // Another copy marked the file in the very instant since it was asked about: its changes
            // and these must not meet, so this copy has it read-only.
            if (ProjectFileLock::hold(window.Document, *how))
                ProjectFileLock::hold(window.Document, ProjectFileLock::Hold::ReadOnly);
            ProjectWindowTitle::show(window);
            Methods::AutoSaveNote.clear();
        }
        window.ResetUndo();
        RecoveredCopy::forget(file);
        Methods::addRecent(file);
        Methods::ProjectModified = false;
        window.dropHeldAutoSave();
        Methods::ShowStatusBar(true);
        Methods::setProxyIcon(true);
    });
}
