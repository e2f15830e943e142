#pragma once

#include "formats/import/PdfLine.h"
#include "formats/import/PdfLineAssembler.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ImportTarget;
class PdfRunSource;
struct PdfPage;
struct PdfRun;

// Reads a PDF page by page as positioned text runs, joins the runs that share a baseline into lines from
// left to right (a space where a gap separates them, three where a scene number's column does; each
// column of speeches set side by side a line of its own), leaves out a word drawn again over itself, and
// hands each page's lines to the line assembly, the first page as a title page when it holds no scene
// heading of the script that follows it, no line at a cue's or a speech's indent and no paragraph of the
// body wrapped on it, and its words in blocks centred or set right (two blocks side by side on shared
// baselines read one after the other), with the header band
// the pages share, and whether the writer types two spaces after a sentence. The result is the page
// text, or "<NOT A PDF>" for a file that cannot be parsed, "<PASSWORD REQUIRED>" for a locked one, or
// "<EXTRACTION NOT ALLOWED>".
class PdfTextExtractor
{
public:
    PdfTextExtractor(bool importOutline, ImportTarget& progress);

    QString extract(const PdfRunSource& source);

    // The PDF file at the path, through poppler; the lines of the steps' titles it prints go to
    // stepTitles, as the text holds them.
    static QString GetPDFText(const QString& path, bool importOutline, ImportTarget& progress,
                              QStringList& stepTitles);

    // The lines of the text extract() gave that print a numbered step's title, in order.
    QStringList stepTitles() const;

private:
    void readPage(const PdfPage& read, int page, int pages);
    void placeRuns(const QList<PdfRun>& runs);
    bool isTitlePage(double pageWidth) const;
    bool readsAsTitleBlocks(const QList<PdfRun>& runs, double pageWidth);
    void startLinesAfresh();
    void placeRun(const PdfRun& run);
    void noteSentenceGap(int gap, double spaceWidth);
    bool joinsMark(const QString& text, bool spaced, int y);
    void placeText(const QString& text, int x, int y, int dy, bool bold);
    void closeLine(int x, int y);

    ImportTarget& progress;
    PdfLineAssembler::Assembly assembly;
    QString lineBuffer;
    QList<pdfLine> pageLines;
    int lineStartX = 0;
    int lastRunX = 0;
    int lastRunWidth = 0;
    int baselineY = 0;
    int pendingX = 0;
    int pendingY = 0;
    // The column of the runs in lineBuffer (PdfRun::column).
    int lineColumn = 0;
    // The tallest run in lineBuffer (PdfRun::height).
    double lineHeight = 0;
    // Every run in lineBuffer is set bold (PdfRun::bold).
    bool lineBold = true;
    // The baseline of the page mark that stands last in lineBuffer.
    std::optional<int> markY;
};
