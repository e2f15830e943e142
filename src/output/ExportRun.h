#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

struct ExportJob;
class TextEncoding;

// One run of an export writer over the wizard's job, inside the writer's failure trail ("Export Failed:
// ExportModule.exportScriptSEX"): without a chosen file it says so; else it resets the export, lets the
// writer gather its report and write it out, and finalises the export under the kind key
// ("ExportOutline") and extension. A report that holds nothing (a title page the writer filled is something)
// is refused before anything is written, so a file of that name stays as it was. Once the export is
// reset, the busy state and the status bar are given back on every way out, a failure included.
class ExportRun
{
public:
    static void write(ExportJob& run, const char* trail, const QString& kind, const QString& extension,
                      const std::function<void()>& gather, const std::function<void()>& writeOut);

    ~ExportRun();
    ExportRun(const ExportRun&) = delete;
    ExportRun& operator=(const ExportRun&) = delete;

    // Commits the file whole into ExportFile for the run; False when it could not be written, the system's
    // reason then kept in the run's exportWriteFailure.
    static bool commit(ExportJob& run, const QByteArray& bytes);
    // A plain-text file: UTF-8 with the byte-order mark in Unicode mode (the mark only when bom), else the
    // system encoding; a text the system encoding cannot hold whole is written as UTF-8 with the mark,
    // and the run's exportWrittenAsUTF8 tells the success message so.
    static QByteArray plainText(ExportJob& run, const QString& text, bool bom);
    // Whether every character of the text is written as itself in the encoding.
    static bool encodesWhole(const TextEncoding& encoding, const QString& text);
    // The project's title and author as an export heads its pages with them: "Untitled Project" and
    // "Project Author" while they are blank, otherwise as typed, the blanks around them kept.
    static QString projectTitle();
    static QString projectAuthor();
    // The story tasks' title: the project title, " - DiravAdaro " and its creation date (today's when none).
    static QString tasksTitle();
    // The step column the Outline, Script or Notes report exports: 3, 6 or 8.
    static int outlineColumn(const ExportJob& run);
    // A failed export's message over the export wizard, titled "Export Failed."; a write that failed in
    // this run adds the system's reason as the explanation's last line.
    static void showFailure(const ExportJob& run, const QString& message, const QString& explanation);
    // A back end that built no file: over a file still at the target the file may be open elsewhere, else
    // the document ("PDF", "Final Draft File") could not be created.
    static void showBuildFailure(const ExportJob& run, const QString& document);
    // The explanation of a failed export, with the system's reason as its last line when a write of this
    // run failed.
    static QString withWriteFailure(const ExportJob& run, const QString& explanation);

    // The back ends' steps that every writer of a format shares, over the gathered report, which holds
    // something: the RTF document committed in its code page (ExportModuleRtfWriters.cpp), the PDF with
    // its failure messages (ExportModulePdfWriters.cpp), the HTML pages of the wrapped text
    // (ExportModuleHtmlWriters.cpp), split as the run chose.
    static void writeRTF(ExportJob& run, bool header, bool footer, bool titlePage);
    static void writePDF(ExportJob& run);
    static void writePages(ExportJob& run, const QString& title);

private:
    ExportRun() = default;
    // Nothing gathered, or the headings of a report with nothing under them, and no title page the writer
    // filled opening the document.
    static bool holdsNothing(const ExportJob& run);
    // The one answer of every kind and format to an export that holds nothing, said over the wizard.
    static void refuseNothingToExport(const ExportJob& run);
    // ExportModule::resetExport, and from here on the busy state is this run's to give back.
    void reset(ExportJob& run);
    // ExportModule::finalizeExport with the kind key and extension; it gives the busy state back itself.
    void finalize(const ExportJob& run, const QString& kind, const QString& extension);

    bool mArmed = false;
};
