#include "OutputSession.h"
#include "ProjectView.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/output/OutputWizard.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "project/ProjectCodec.h"
#include "undo/UndoableListbox.h"

#include <QDir>

#include <random>

// Damaged and foreign files through File > Import: each is refused with a message and the open project
// stays as it was saved, or it comes in whole as a new project; nothing ends the program or hangs it.

namespace {

constexpr qsizetype noiseBytes = 50 * 1024 * 1024;

const QString noData = QStringLiteral("There is no data to import.");
const QString binary = QStringLiteral("Storyloom cannot import binary files, only plain text files.");
const QString notFinalDraft = QStringLiteral("This is not a valid Final Draft document.");
const QString cannotOpenPdf = QStringLiteral("This file is damaged or is not a PDF document.");
const QString notReadable =
    QStringLiteral("Please ensure the file is not being used by another application.");
// The file came in as a new project.
const QString imported;

// The same noise on every run, so that a failure can be run again.
QByteArray noise()
{
    std::mt19937 generator(20261218);
    QByteArray bytes(noiseBytes, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

QByteArray flippedInTheMiddle(QByteArray bytes)
{
    const qsizetype middle = bytes.size() / 2;
    bytes[middle] = static_cast<char>(bytes.at(middle) ^ 0xFF);
    return bytes;
}

struct BadInput
{
    QString file;
    int fileTypeRow;
    QString refusal;
};

} // namespace

class BadInputSession : public OutputSession
{
protected:
    QString doc(const QString& name) const { return QDir(documents()).filePath(name); }

    // The sample's script exported in each format the import reads, and the damaged copies made of it.
    void writeInputs()
    {
        App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
        for (const char* format : {"text", "rtf", "pdf", "fdx"}) {
            const QString good = doc(QStringLiteral("Good.") + extensionOf(format));
            const Told told =
                exportThroughWizard(&OutputWizard::ScriptRadioButton, QLatin1String(format), good);
            ASSERT_EQ(told.title, QStringLiteral("File Export Successful."))
                << format << ": " << told.text.toStdString();
            const QByteArray bytes = bytesOf(good);
            ASSERT_FALSE(bytes.isEmpty()) << format;
            const QString extension = extensionOf(format);
            writeBytes(doc(QStringLiteral("Half.") + extension), bytes.left(bytes.size() / 2));
            writeBytes(doc(QStringLiteral("Flipped.") + extension), flippedInTheMiddle(bytes));
            writeBytes(doc(QStringLiteral("Empty.") + extension), {});
        }
        const QByteArray random = noise();
        writeBytes(doc(QStringLiteral("Noise.bin")), random);
        writeBytes(doc(QStringLiteral("Noise.rtf")), random);
        // A page number alone: the import strips it as page furniture and is left with no step.
        writeBytes(doc(QStringLiteral("Numbers.txt")), "12.\n");
        QDir().mkpath(doc(QStringLiteral("Scenes")));
        // Files of one format under the name of another.
        for (const auto& [from, to] :
             {std::pair{"Good.pdf", "Disguised.txt"}, std::pair{"Good.fdx", "Disguised.rtf"},
              std::pair{"Good.rtf", "Disguised.pdf"}, std::pair{"Good.txt", "Disguised.fdx"}})
            writeBytes(doc(QLatin1String(to)), bytesOf(doc(QLatin1String(from))));
    }

    static QString extensionOf(const char* format)
    {
        return qstrcmp(format, "text") == 0 ? QStringLiteral("txt") : QLatin1String(format);
    }

    // File > Save As, and the project file's sections as a reader deciphers them (the cipher's nonce is
    // new on every save, so only the deciphered text can be the same twice).
    QStringList savedAs(const QString& path)
    {
        saveAs(path);
        const ProjectCodec::Decoded decoded =
            ProjectCodec::decode(bytesOf(path), ProjectCodec::Version::running(), ProjectCodec::password());
        EXPECT_EQ(decoded.refusal, ProjectCodec::Refusal::None) << path.toStdString();
        return decoded.fields;
    }

    // The saved project, opened again after an import that replaced it.
    void reopen(const QString& project)
    {
        answerSavePrompt(1);
        openFile(project);
        EXPECT_TRUE(modalsAnswered());
    }
};

WRITER_SCENARIO_OF(BadInputSession, ImportBadInput, isRefusedOrComesInWholeAndTheProjectStaysAsSaved)
{
    openSample(OutlinePages::script);
    writeInputs();
    if (::testing::Test::HasFatalFailure())
        return;
    const QString project = doc(QStringLiteral("Day.slp"));
    saveAs(project);
    const QStringList content = ProjectView::content(window());

    const BadInput cases[] = {
        {QStringLiteral("Half.txt"), plainTextRow, imported},
        {QStringLiteral("Flipped.txt"), plainTextRow, imported},
        {QStringLiteral("Empty.txt"), plainTextRow, noData},
        {QStringLiteral("Numbers.txt"), plainTextRow, noData},
        {QStringLiteral("Noise.bin"), plainTextRow, binary},
        {QStringLiteral("Scenes"), plainTextRow, notReadable},
        {QStringLiteral("Disguised.txt"), plainTextRow, binary},
        {QStringLiteral("Half.rtf"), richTextRow, imported},
        {QStringLiteral("Flipped.rtf"), richTextRow, imported},
        {QStringLiteral("Empty.rtf"), richTextRow, noData},
        {QStringLiteral("Noise.rtf"), richTextRow, noData},
        {QStringLiteral("Scenes"), richTextRow, notReadable},
        {QStringLiteral("Disguised.rtf"), richTextRow, noData},
        {QStringLiteral("Half.pdf"), pdfRow, cannotOpenPdf},
        {QStringLiteral("Flipped.pdf"), pdfRow, imported},
        {QStringLiteral("Empty.pdf"), pdfRow, cannotOpenPdf},
        {QStringLiteral("Noise.bin"), pdfRow, cannotOpenPdf},
        {QStringLiteral("Scenes"), pdfRow, notReadable},
        {QStringLiteral("Disguised.pdf"), pdfRow, cannotOpenPdf},
        {QStringLiteral("Half.fdx"), finalDraftRow, notFinalDraft},
        {QStringLiteral("Flipped.fdx"), finalDraftRow, notFinalDraft},
        {QStringLiteral("Empty.fdx"), finalDraftRow, notFinalDraft},
        {QStringLiteral("Noise.bin"), finalDraftRow, notFinalDraft},
        {QStringLiteral("Scenes"), finalDraftRow, notReadable},
        {QStringLiteral("Disguised.fdx"), finalDraftRow, notFinalDraft},
    };
    int saves = 0;
    for (const BadInput& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 as row %2").arg(c.file).arg(c.fileTypeRow).toStdString());
        const QStringList before = savedAs(doc(QStringLiteral("Before %1.slp").arg(++saves)));
        const Told told = importThroughDialog(doc(c.file), c.fileTypeRow);
        EXPECT_EQ(told.text, c.refusal) << told.title.toStdString();
        if (!told.text.isEmpty()) {
            EXPECT_TRUE(told.title.endsWith(QLatin1String("Import Failed"))) << told.title.toStdString();
            EXPECT_EQ(ProjectView::content(window()), content);
            EXPECT_EQ(savedAs(doc(QStringLiteral("After %1.slp").arg(saves))), before);
        } else {
            EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - ") + c.file.section(u'.', 0, 0));
            EXPECT_GT(window().OutlineList->ListCount(), 0);
            reopen(project);
            EXPECT_EQ(ProjectView::content(window()), content);
        }
    }
}
