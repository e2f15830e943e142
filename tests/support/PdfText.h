#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

namespace poppler {
class document;
}

// A PDF file as a reader sees it, for tests of what the program prints and exports: its pages, each
// page's text and words with their boxes, the fonts and the document information (poppler-cpp), the
// outline's titles with their destination pages (qpdf's JSON, as poppler-cpp gives no destinations), and
// what the command-line readers say of it and copy out of it.
class PdfText
{
public:
    struct Word
    {
        QString text;
        QRectF box;               // points, from the page's top-left corner
        QList<QRectF> characters; // each character's box in the order of text, as box
    };
    struct OutlineEntry
    {
        QString title;
        int page = 0; // counted from 1; 0 when the entry has no page
        int depth = 0;
    };

    explicit PdfText(const QString& path);
    ~PdfText();

    bool isValid() const;
    int pageCount() const;
    // Pages are counted from 1, as a reader numbers them.
    QString pageText(int page) const;
    // The page's text in its printed layout, one entry per printed line, blank lines left out.
    QStringList pageLines(int page) const;
    QList<Word> words(int page) const;
    QStringList fonts() const;
    // The fonts the file names without carrying them, which a reader without them would substitute.
    QStringList unembeddedFonts() const;
    QString info(const QString& key) const;
    QList<OutlineEntry> outline() const;
    // What qpdf --check, pdfinfo, pdffonts and pdftotext print on standard error or on failing, one
    // entry per line led by the reader's name; empty when every reader takes the file quietly.
    QStringList readerComplaints() const;
    // The whole document's text as pdftotext copies it out, pages ended by form feeds.
    QString copiedText() const;

private:
    QString mPath;
    std::unique_ptr<poppler::document> mDocument;
};
