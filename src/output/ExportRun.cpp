/*
 * Runs an export from reset to finalising and turns its result into a file or a message. write
 * makes a guard object, resets the run, gathers, and then either writes out or refuses; the
 * guard's destructor restores the busy state if an exception cuts this short. Writers encode their
 * text with plainText and save it with commit, whose failure reason stays in the run for
 * showFailure to add. The remaining methods supply titles, a column number and message texts.
 */
#include "output/ExportRun.h"

#include "app/App.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/UtilityModule.h"
#include "output/ExportModule.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FailureTrail.h"
#include "platform/TextEncoding.h"

namespace {

const QByteArray byteOrderMark("\xEF\xBB\xBF");

QString unlessBlank(const QString& value, const QString& fallback)
{
    return value.trimmed().isEmpty() ? fallback : value;
}

} // namespace

bool ExportRun::encodesWhole(const TextEncoding& encoding, const QString& text)
{
    for (qsizetype k = 0; k < text.size(); ++k) {
        // A surrogate pair is tested as one character, and k then skips its second half. A high
        // surrogate at the very end of the text is tested alone.
        const qsizetype length = text.at(k).isHighSurrogate() && k + 1 < text.size() ? 2 : 1;
        if (text.at(k).unicode() >= 0x80 && !encoding.canEncode(QStringView(text).mid(k, length)))
            return false;
        k += length - 1;
    }
    return true;
}

void ExportRun::write(ExportJob& run, const char* trail, const QString& kind, const QString& extension,
                      const std::function<void()>& gather, const std::function<void()>& writeOut)
{
    withTrail(trail, [&] {
        // A reason left by an earlier run would otherwise be added to this run's messages.
        run.exportWriteFailure.clear();
        if (run.ExportFile.AbsolutePath().isEmpty()) {
            ExportModule::errorMessage(run);
            return;
        }
        ExportRun writing;
        writing.reset(run);
        gather();
        if (holdsNothing(run))
            refuseNothingToExport(run);
        else
            writeOut();
        // Runs after a refusal as well as after a write.
        writing.finalize(run, kind, extension);
    });
}

bool ExportRun::holdsNothing(const ExportJob& run)
{
    return (run.gathered.text.isEmpty() || run.exportHeadingsOnly) && !run.exportTitlePage;
}

void ExportRun::refuseNothingToExport(const ExportJob& run)
{
    showFailure(run, QStringLiteral("Export Failed."),
                QStringLiteral("There is nothing to export for the chosen characters and steps."));
}

ExportRun::~ExportRun()
{
    if (!mArmed)
        return;
    Methods::ProcessingData = false;
    if (App::instance().hasMainWindowHost())
        Methods::ShowStatusBar(true);
}

void ExportRun::reset(ExportJob& run)
{
    // Armed before resetExport, so a failure inside that call still gets the destructor's
    // clean-up.
    mArmed = true;
    run.exportWrittenAsUTF8 = false;
    run.exportHeadingsOnly = false;
    run.exportTitlePage = false;
    ExportModule::resetExport(run);
}

void ExportRun::finalize(const ExportJob& run, const QString& kind, const QString& extension)
{
    // Disarmed first, so the destructor does not repeat what finalizeExport does.
    mArmed = false;
    ExportModule::finalizeExport(run, kind, extension);
}

bool ExportRun::commit(ExportJob& run, const QByteArray& bytes)
{
    AtomicFileWriter writer(run.ExportFile.AbsolutePath());
    writer.write(bytes);
    if (!writer.commit()) {
        run.exportWriteFailure = writer.errorString();
        return false;
    }
    // This method only sets the flag; a failed write leaves it as it was.
    run.exportCommitted = true;
    return true;
}

QByteArray ExportRun::plainText(ExportJob& run, const QString& text, bool bom)
{
    const TextEncoding system = UtilityModule::systemEncoding();
    // With a UTF-8 or null system encoding the text goes out as UTF-8 without a mark, whatever bom
    // says, and exportWrittenAsUTF8 keeps its value.
    if (!run.unicodeEncoding && (system.id() == TextEncoding::Id::UTF8 || system.isNull()))
        return text.toUtf8();
    if (!run.unicodeEncoding && encodesWhole(system, text))
        return system.encode(text);
    // A character the system encoding lacks is never lost: the file is Unicode, as that mode writes it.
    run.exportWrittenAsUTF8 = !run.unicodeEncoding;
    // In Unicode mode the caller's bom decides; in the fallback the mark is added regardless of
    // it.
    const bool markNeeded = bom || !run.unicodeEncoding;
    return (markNeeded ? byteOrderMark : QByteArray()) + text.toUtf8();
}

void ExportRun::showFailure(const ExportJob& run, const QString& message, const QString& explanation)
{
    const QString told = withWriteFailure(run, explanation);
    Methods::showMsgBox(QStringLiteral("Export Failed."), message, told, 0, QStringLiteral("&OK"), nullptr,
                        false);
}

void ExportRun::showBuildFailure(const ExportJob& run, const QString& document)
{
    const QString notCreated = document + QStringLiteral(" could not be created.");
    if (run.ExportFile.Exists())
        showFailure(run, QStringLiteral("Error: ") + notCreated,
                    QStringLiteral("If the document is already open please close it and try again."));
    else
        showFailure(run, QStringLiteral("Export Failed."), notCreated);
}

QString ExportRun::withWriteFailure(const ExportJob& run, const QString& explanation)
{
    const QString& reason = run.exportWriteFailure;
    // With no reason kept, the explanation stands alone without an extra line break.
    return reason.isEmpty() ? explanation : explanation + u'\n' + reason;
}

int ExportRun::outlineColumn(const ExportJob& run)
{
    if (run.gathered.action == QLatin1String("Script"))
        return 6;
    if (run.gathered.action == QLatin1String("Notes"))
        return 8;
    // Every action other than Script and Notes ends here, not just Outline.
    return 3;
}

QString ExportRun::projectTitle()
{
    return unlessBlank(Methods::ProjectTitle, QStringLiteral("Untitled Project"));
}

QString ExportRun::projectAuthor()
{
    return unlessBlank(Methods::Author, QStringLiteral("Project Author"));
}

QString ExportRun::tasksTitle()
{
    const QString title = projectTitle();
    const QString date = Methods::CreationDate.isEmpty() ? Methods::CurrentDate : Methods::CreationDate;
    return title + QStringLiteral(" - DiravAdaro ") + date;
}
