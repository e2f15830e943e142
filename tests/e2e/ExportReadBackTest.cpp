#include "HtmlPage.h"
#include "PrintDaySession.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "dialogs/output/OutputWizard.h"
#include "editor/CanvasField.h"
#include "formats/import/RtfTextReader.h"
#include "formats/import/WindowImportTarget.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FolderItem.h"
#include "platform/Listbox.h"
#include "support/PdfText.h"
#include "support/ScheduleFileRecords.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// Every kind in every format the export wizard offers, with the options a writer ticks, each file opened
// by a reader of its own format: poppler for PDF, libxml2's HTML parser for every page written,
// xmllint and the program's own import for Final Draft, the program's imports for RTF and plain text, a
// walk over the scheduling file's records, the reference library for a reference outline and the image
// reader for the graph. Where a reader can see an option, it is looked for: the title page on page 1,
// the header on every page, scene numbers on the headings, a bookmark for every step.

namespace {

enum class Reader
{
    pdf,
    html,
    finalDraft,
    rtf,
    text,
    schedule,
    reference,
    picture,
};

struct Export
{
    QRadioButton* OutputWizard::*kind;
    const char* name;
    const char* format;
    const char* extension;
    Reader reader;
    // The options the writer ticks on the kind's option page, by their keys.
    const char* ticks = "";
};

const Export exports[] = {
    {&OutputWizard::OutlineRadioButton, "Outline", "text", "txt", Reader::text, "header parent numbering"},
    {&OutputWizard::OutlineRadioButton, "Outline", "rtf", "rtf", Reader::rtf,
     "titlepage header footer parent powerview"},
    {&OutputWizard::OutlineRadioButton, "Outline", "pdf", "pdf", Reader::pdf,
     "titlepage header footer bookmarks parent key powerview"},
    {&OutputWizard::OutlineRadioButton, "Outline", "html", "html", Reader::html, "parent key powerview"},
    {&OutputWizard::OutlineRadioButton, "Outline", "slr", "slr", Reader::reference, "outlinescript"},
    {&OutputWizard::ScriptRadioButton, "Script", "text", "txt", Reader::text, "layout header scenenumbering"},
    {&OutputWizard::ScriptRadioButton, "Script", "rtf", "rtf", Reader::rtf, "titlepage header footer"},
    {&OutputWizard::ScriptRadioButton, "Script", "pdf", "pdf", Reader::pdf,
     "titlepage header footer bookmarks scenenumbering"},
    {&OutputWizard::ScriptRadioButton, "Script", "html", "html", Reader::html, "scenenumbering"},
    {&OutputWizard::ScriptRadioButton, "Script", "fdx", "fdx", Reader::finalDraft,
     "titlepage header footer scenenumbering"},
    // The scheduling file is written from the step page, before any option.
    {&OutputWizard::ScriptRadioButton, "Script", "sex", "sex", Reader::schedule},
    {&OutputWizard::NotesRadioButton, "Notes", "text", "txt", Reader::text, "header numbering"},
    {&OutputWizard::NotesRadioButton, "Notes", "rtf", "rtf", Reader::rtf,
     "titlepage header footer powerview"},
    {&OutputWizard::NotesRadioButton, "Notes", "pdf", "pdf", Reader::pdf,
     "titlepage header footer bookmarks powerview"},
    {&OutputWizard::NotesRadioButton, "Notes", "html", "html", Reader::html, "powerview"},
    {&OutputWizard::TasksRadioButton, "Tasks", "text", "txt", Reader::text, "label header uppercase"},
    {&OutputWizard::TasksRadioButton, "Tasks", "rtf", "rtf", Reader::rtf, "label header bold"},
    {&OutputWizard::TasksRadioButton, "Tasks", "pdf", "pdf", Reader::pdf, "label header bold"},
    {&OutputWizard::TasksRadioButton, "Tasks", "html", "html", Reader::html, "label bold"},
    {&OutputWizard::ProfileRadioButton, "Profile", "text", "txt", Reader::text, "basic bio arc notes"},
    {&OutputWizard::ProfileRadioButton, "Profile", "rtf", "rtf", Reader::rtf, "basic bio arc notes"},
    {&OutputWizard::ProfileRadioButton, "Profile", "pdf", "pdf", Reader::pdf, "basic bio arc notes"},
    {&OutputWizard::ProfileRadioButton, "Profile", "html", "html", Reader::html, "basic bio arc notes"},
    {&OutputWizard::ArcRadioButton, "Arc", "text", "txt", Reader::text, "both numbering"},
    {&OutputWizard::ArcRadioButton, "Arc", "rtf", "rtf", Reader::rtf, "both numbering"},
    {&OutputWizard::ArcRadioButton, "Arc", "pdf", "pdf", Reader::pdf, "both key powerview"},
    {&OutputWizard::ArcRadioButton, "Arc", "html", "html", Reader::html, "both numbering"},
    {&OutputWizard::FactorRadioButton, "ZeruDezeri", "jpg", "jpg", Reader::picture},
    {&OutputWizard::FactorRadioButton, "ZeruDezeri", "bmp", "bmp", Reader::picture},
};

bool ticked(const Export& e, const char* key)
{
    return QString::fromLatin1(e.ticks).split(u' ').contains(QLatin1String(key));
}

bool isKind(const Export& e, const char* kind)
{
    return qstrcmp(e.name, kind) == 0;
}

// A scene heading as it is laid out: INT. or EXT. first, after the scene's number when it has one.
const QRegularExpression sceneHeading(QStringLiteral("^(\\d+[A-Z]?\\s+)?(INT|EXT)[./]"));

// The headings among the lines that carry no scene number before them.
QStringList unnumberedHeadings(const QStringList& lines)
{
    QStringList unnumbered;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = sceneHeading.match(line.trimmed());
        if (match.hasMatch() && match.captured(1).isEmpty())
            unnumbered << line;
    }
    return unnumbered;
}

int headingCount(const QStringList& lines)
{
    int count = 0;
    for (const QString& line : lines)
        count += sceneHeading.match(line.trimmed()).hasMatch() ? 1 : 0;
    return count;
}

} // namespace

class ReadBackSession : public PrintDaySession
{
protected:
    void readBack(const Export& e, const QString& file)
    {
        switch (e.reader) {
        case Reader::pdf:
            readPdf(e, PdfText(file));
            break;
        case Reader::html: {
            const WrittenPages written(QFileInfo(file).path());
            EXPECT_EQ(written.faults, QStringList());
            EXPECT_TRUE(written.pages.contains(QFileInfo(file).fileName()));
            EXPECT_FALSE(written.text.trimmed().isEmpty());
            expectReportHolds(e, written.text);
            if (ticked(e, "scenenumbering")) {
                EXPECT_EQ(unnumberedHeadings(written.text.split(u'\n')), QStringList());
            }
            break;
        }
        case Reader::finalDraft:
            EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file}), 0);
            importAndReturn(file, finalDraftRow);
            break;
        case Reader::rtf:
            readRtf(e, file);
            importAndReturn(file, richTextRow);
            break;
        case Reader::text: {
            const QStringList lines = QString::fromUtf8(bytesOf(file)).split(u'\n');
            expectReportHolds(e, lines.join(u' '));
            if (ticked(e, "header")) {
                EXPECT_TRUE(lines.value(0).contains(Methods::ProjectTitle)) << lines.value(0).toStdString();
            }
            if (ticked(e, "scenenumbering")) {
                EXPECT_GT(headingCount(lines), 0);
                EXPECT_EQ(unnumberedHeadings(lines), QStringList());
            }
            importAndReturn(file, plainTextRow);
            break;
        }
        case Reader::schedule:
            expectScheduleLayout(bytesOf(file));
            break;
        case Reader::reference:
            openInLibrary(file);
            break;
        case Reader::picture:
            EXPECT_FALSE(QImage(file).isNull());
            break;
        }
    }

    void readPdf(const Export& e, const PdfText& pdf)
    {
        ASSERT_TRUE(pdf.isValid());
        EXPECT_EQ(pdfFaults(pdf), QStringList());
        const int body = ticked(e, "titlepage") ? 2 : 1;
        ASSERT_GE(pdf.pageCount(), body);
        EXPECT_FALSE(pdf.pageText(body).trimmed().isEmpty());
        if (ticked(e, "titlepage")) {
            EXPECT_EQ(pdf.pageText(1).simplified(), titlePageText());
        }
        QStringList lines;
        for (int page = body; page <= pdf.pageCount(); ++page) {
            SCOPED_TRACE(QStringLiteral("page %1").arg(page).toStdString());
            const QStringList onPage = pdf.pageLines(page);
            lines << onPage;
            // The script's header is its page number, and its header and footer start on its second page;
            // the other kinds' headers name the project.
            const bool furnished = !isKind(e, "Script") || page > body;
            if (ticked(e, "header") && isKind(e, "Script") && furnished) {
                EXPECT_TRUE(onPage.contains(QStringLiteral("%1.").arg(page - body + 1)));
            } else if (ticked(e, "header") && furnished) {
                EXPECT_TRUE(onPage.value(0).contains(Methods::ProjectTitle)) << onPage.value(0).toStdString();
            }
            if (ticked(e, "footer") && furnished) {
                EXPECT_TRUE(onPage.value(onPage.size() - 1).contains(footerText))
                    << onPage.join(u'\n').toStdString();
            }
        }
        if (ticked(e, "scenenumbering")) {
            EXPECT_GT(headingCount(lines), 0);
            EXPECT_EQ(unnumberedHeadings(lines), QStringList());
        }
        expectReportHolds(e, lines.join(u' '));
        // Every step's heading is bookmarked (the bookmarks' pages are checked above).
        if (ticked(e, "bookmarks")) {
            EXPECT_GE(pdf.outline().size(), window().OutlineList->ListCount());
        }
    }

    void readRtf(const Export& e, const QString& file)
    {
        WindowImportTarget progress(window());
        const QString text = RtfTextReader::GetRTFText(bytesOf(file), progress).simplified();
        expectReportHolds(e, text);
        if (ticked(e, "titlepage")) {
            EXPECT_TRUE(text.contains(titlePageText())) << text.left(400).toStdString();
        }
        if (ticked(e, "header") && !isKind(e, "Script")) {
            EXPECT_TRUE(text.contains(Methods::ProjectTitle));
        }
        if (ticked(e, "footer")) {
            EXPECT_TRUE(text.contains(footerText)) << text.left(400).toStdString();
        }
    }

    // The outline, exported into the library folder, is listed in the library; opened from there as the
    // writer opens it (a double click on its row), its steps come back in the reference step list.
    void openInLibrary(const QString& file)
    {
        showPage(OutlinePages::library);
        Listbox& library = *window().referencePanel().LibraryList;
        const QString saveInfo = FolderItem::fromAbsolutePath(file).SaveInfo();
        int row = -1;
        for (int r = 0; r < library.ListCount(); ++r)
            if (library.Cell(r, saveInfoColumn) == saveInfo)
                row = r;
        ASSERT_GE(row, 0) << "the library does not list the outline";
        clickRow(library, row);
        const QPoint at = library.visualItemRect(library.topLevelItem(row)).center();
        QTest::mouseDClick(library.viewport(), Qt::LeftButton, {}, at);
        settle();
        const Listbox& steps = *window().OutlineList;
        const Listbox& reference = *window().ReferenceList;
        ASSERT_EQ(reference.ListCount(), steps.ListCount());
        for (int step = 0; step < steps.ListCount(); ++step)
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ(reference.Cell(step, column), steps.Cell(step, column))
                    << "step " << step << " column " << column;
        // The project remembers the outline it has open in the library.
        EXPECT_TRUE(choose(QStringLiteral("FileSave")));
        settle();
    }

    QString titlePageText() const { return window().titlePagePanel().TPField->Text().simplified(); }

    // On the Characters page the writer puts each project character into the first step (the Add
    // button's menu) and answers its first arc question in the answer field.
    void answerArcs()
    {
        OutlineWindow& w = window();
        showPage(OutlinePages::characters);
        clickRow(*w.OutlineList, 0);
        for (int row = 0; row < w.characterPanel().CharacterList->ListCount(); ++row) {
            const QString name = w.characterPanel().CharacterList->Cell(row, 0);
            clickRow(*w.characterPanel().CharacterList, row);
            clickButton(*w.characterPanel().characterToolbar, QStringLiteral("addChar"));
            ASSERT_TRUE(choosePopUpItem({name + QStringLiteral(" to Current Step")}));
            settle();
            ASSERT_EQ(w.characterPanel().StepCharacterList->Cell(
                          w.characterPanel().StepCharacterList->ListIndex(), 0),
                      name);
            click(*w.characterPanel().CharacterField1);
            type(arcAnswer(name));
            settle();
        }
        click(*w.characterPanel().CharacterList->viewport());
        settle();
    }

    static QString arcAnswer(const QString& name)
    {
        return name + QStringLiteral(" wants the crossing over");
    }

    // With every character ticked, the profile names each project character and the arc report holds
    // every answer the writer gave.
    void expectReportHolds(const Export& e, const QString& text) const
    {
        const Listbox& characters = *window().characterPanel().CharacterList;
        for (int row = 0; row < characters.ListCount(); ++row) {
            const QString name = characters.Cell(row, 0);
            const QString held = isKind(e, "Arc") ? arcAnswer(name) : isKind(e, "Profile") ? name : QString();
            EXPECT_TRUE(text.simplified().contains(held)) << held.toStdString();
        }
    }

    static constexpr int saveInfoColumn = 6;
    const QString footerText = QStringLiteral("Table read draft");

    // The scheduling file walked record by record: the magic, the header record of 21 category names, each
    // scene's heading, cast and length records under its number, and the end mark closing the file.
    static void expectScheduleLayout(const QByteArray& bytes)
    {
        const ScheduleFile file = readScheduleFile(bytes);
        ASSERT_TRUE(file.opensWithMagic);
        ASSERT_FALSE(file.records.isEmpty());
        EXPECT_EQ(file.read, bytes.size()) << "the file goes on after its end mark, or a record overruns it";
        const ScheduleFileRecord& endMark = file.records.last();
        EXPECT_EQ(endMark.tag, ScheduleFileRecord::endTag);
        EXPECT_EQ(endMark.length, 0u);
        quint32 scenes = 0;
        for (qsizetype k = 0; k + 1 < file.records.size(); ++k) {
            const ScheduleFileRecord& record = file.records[k];
            ASSERT_EQ(record.tag, 0x23u);
            if (k == 0) {
                EXPECT_EQ(record.type, 0u);
                EXPECT_EQ(record.length, 0xE2u);
                EXPECT_EQ(record.payload.count('\0'), 21);
                continue;
            }
            if (record.type == 1)
                ++scenes;
            EXPECT_EQ(record.scene, scenes);
            if (record.type == 1) {
                EXPECT_EQ(record.payload.count('\t'), 2);
                EXPECT_TRUE(record.payload.endsWith('\0'));
            } else if (record.type == 2) {
                EXPECT_TRUE(record.payload.startsWith(QByteArray(2, '\0')));
            } else {
                ASSERT_EQ(record.type, 3u);
                ASSERT_EQ(record.payload.size(), 4);
                EXPECT_LT(static_cast<quint8>(record.payload.at(3)), 8);
            }
        }
        EXPECT_GT(scenes, 0u);
    }

    // The file comes in as a new project; the day's project is opened again after it.
    void importAndReturn(const QString& file, int row)
    {
        const Told refused = importThroughDialog(file, row);
        EXPECT_EQ(refused.text, QString()) << refused.title.toStdString();
        EXPECT_GT(window().OutlineList->ListCount(), 0);
        answerSavePrompt(1);
        openFile(project);
    }

    QString project;
};

WRITER_SCENARIO_OF(ReadBackSession, ExportReadBack, everyKindInEveryFormatOpensInItsReader)
{
    PrefContainer& prefs = App::instance().prefs();
    prefs.PutBoolean(QStringLiteral("launchExport"), false);
    openSample(OutlinePages::outline);
    answerArcs();
    // The footer the writer set in the header and footer dialog, styled as the header; the project keeps
    // it.
    for (const char* kind : {"Outline", "Script", "Notes"}) {
        const QString name = QLatin1String(kind);
        prefs.PutString(name + QStringLiteral("Footer"), footerText);
        prefs.PutString(name + QStringLiteral("FProps"), prefs.GetString(name + QStringLiteral("HProps")));
    }
    project = QDir(documents()).filePath(QStringLiteral("Day.slp"));
    saveAs(project);
    const QString folder = QDir(documents()).filePath(QStringLiteral("Exports"));
    for (const Export& e : exports) {
        SCOPED_TRACE(
            QStringLiteral("%1 as %2").arg(QLatin1String(e.name), QLatin1String(e.format)).toStdString());
        // Each export in a folder of its own, so that the pages an HTML export split into are its own;
        // the reference outline goes into the library.
        const QString name = QLatin1String(e.name) + QLatin1Char('.') + QLatin1String(e.extension);
        const QString into = e.reader == Reader::reference
                                 ? Methods::LibraryFolder.AbsolutePath()
                                 : QDir(folder).filePath(QLatin1String(e.name) + QLatin1String(e.format));
        QDir().mkpath(into);
        const QString file = QDir(into).filePath(name);
        const QStringList ticks = QString::fromLatin1(e.ticks).split(u' ', Qt::SkipEmptyParts);
        const Told told = exportTicking(e.kind, QLatin1String(e.format), file, ticks);
        EXPECT_EQ(told.title, QStringLiteral("File Export Successful.")) << told.text.toStdString();
        if (told.title == QLatin1String("File Export Successful."))
            readBack(e, file);
    }
}
