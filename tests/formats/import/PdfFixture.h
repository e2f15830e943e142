#pragma once

#include <QList>
#include <QString>

// A PDF written at test time with libharu: lines of Courier 12 at given baselines (PDF units, y up) on
// US Letter pages, optionally locked by a user password or without the permission to copy.
namespace PdfFixture {

struct Line
{
    QString text;
    double x = 0;
    double y = 0;
    // Added to every character's advance: below 0 the line is drawn narrower than its font's pitch.
    double charSpace = 0;
};

enum class Protection
{
    None,
    UserPassword,
    NoCopying,
};

// Each inner list is one page; true when the file was written.
bool write(const QString& path, const QList<QList<Line>>& pages, Protection protection = Protection::None);

// A one-page PDF written out by hand, for what libharu refuses to write (a page box or a text position
// billions of units out): the page box as its four numbers ("0 0 612 792") and the page's content stream,
// its text in Courier as font /F1, with the font's character map to Unicode when one is given.
bool writeByHand(const QString& path, const QByteArray& mediaBox, const QByteArray& content,
                 const QByteArray& toUnicode = {});

} // namespace PdfFixture
