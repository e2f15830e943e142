#pragma once

#include "platform/PdfDocument.h"
#include "tools/MenuShortcuts.h"
#include "tools/UserGuideSource.h"

#include <QList>
#include <QString>

// Lays the guide out as a PDF book on Letter pages: a cover, then each chapter from a new page with a
// bookmark of its title, its text wrapped between the margins and a page number at the foot.
class UserGuideWriter
{
public:
    // A family as the program's fonts name it, a style code of PdfDocument, the size and the distance from
    // one line to the next, in points.
    struct Face
    {
        const char* family;
        int style;
        double size;
        double leading;
    };

    UserGuideWriter(QList<UserGuideSource::Chapter> chapters, QList<MenuShortcuts::Entry> shortcuts);

    // Writes the whole book to the file, or fails saying why and leaves any earlier file as it was.
    void write(const QString& path);

private:
    void cover();
    void chapter(const UserGuideSource::Chapter& chapter);
    void block(const UserGuideSource::Block& block);
    void heading(const QString& text);
    void listItem(const QString& text);
    void shortcutTable();
    void tableRow(const QString& command, const QString& shortcut);
    // Writes the text wrapped from x to the right margin, a page break falling between lines.
    void lines(const QString& text, double x, const Face& face);
    void newPage();
    // Starts a new page unless the height still fits above the bottom margin.
    void makeRoom(double height);
    // Selects the face; the lines written after it advance by its leading.
    void use(const Face& face);
    // Writes the text on the current line and stays there.
    void place(double x, const QString& text);
    // Writes one line at the current position and moves below it.
    void writeLine(double x, const QString& text);
    QStringList wrapped(const QString& text, double width) const;

    QList<UserGuideSource::Chapter> mChapters;
    QList<MenuShortcuts::Entry> mShortcuts;
    PdfDocument mPdf;
    Face mFace{};
    int mPage = 0;
    double mY = 0;
};
