#pragma once

#include "PrintDaySession.h"

#include <QList>
#include <QString>
#include <QStringList>

// A session that reads the scene numbers of the script wherever the writer finds them: beside the script,
// in the scene list, on the printed and exported pages and in the Final Draft file.
class NumberedScenesSession : public PrintDaySession
{
protected:
    // A scene as it is shown: its number and its heading, empty for an emptied one.
    using Scene = QStringList;

    // The scenes of the lines in their order: a line led by a scene number, the heading after it, the
    // number it repeats at its end left off; an emptied heading is its number alone.
    static QList<Scene> numberedLines(const QStringList& lines);
    // The lines of every page, as poppler reads them.
    static QStringList pdfLines(const QString& path);
    // A Final Draft paragraph as its reader sees it, once xmllint has found the file well-formed: type,
    // scene number ("" for none) and text.
    static QList<QStringList> fdxParagraphs(const QString& path);
    // Each Scene Heading paragraph of the Final Draft file, with its number.
    static QList<Scene> fdxScenes(const QString& path);

    // Each heading the script draws a scene number beside, with that number.
    QList<Scene> drawnScenes() const;
    // Every row of the scene list.
    QList<Scene> listedScenes() const;

    // The words of the line that holds the scene's continued label, each once, in order.
    QStringList labelWords(const QStringList& lines) const;
    // The labels the view draws at the top of the page, as labelWords reads a page.
    QStringList viewedPageTop(int page) const;
    // The page's scene label and number, printed and exported, against the view's.
    void expectPageTopsAsViewed(int page, const QStringList& viewed);

    // File > Print of the script with its scene numbers, the print dialog answered with a PDF file.
    void printScript(const QString& pdf);
    // The script printed to a PDF file of its own, its path.
    QString printedScript();
    // The script exported in the format, the options ticked, into a folder of its own.
    QString exportScript(const QString& format, const QString& extension, const QStringList& ticks);

private:
    // Each file goes to a name of its own.
    int files = 0;
};
