#pragma once

#include <QHash>
#include <QString>

#include <memory>

// A PDF document of the PDF library (libharu) and the text face selected in it. Faces are the TrueType
// files of the family FontFamilies chooses for a name, found through fontconfig, embedded, and text
// reaches the library as UTF-8.
class PdfDocument
{
public:
    PdfDocument();
    ~PdfDocument();

    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Style codes: 0 regular, 1 italic, 2 bold, 7 bold and italic, drawn underlined.
    struct Selection
    {
        QString name;
        int style = 0;
        double size = 0;
        bool embed = true;
        int codePage = 0;
    };

    // Selects the face of the family name in a style at size (in points); 0 when selected, negative when
    // no face of that family and style loads, the previous selection then kept. The code page is taken
    // as given: every face reads its text as UTF-8, so no page limits the characters.
    int SetFont(const QString& name, int style, double size, bool embed, int codePage);
    // The width of text in points in the selected face; 0 before any face is selected.
    double GetTextWidth(const QString& text) const;
    // The face last selected, for putting it back after measuring in another.
    const Selection& selection() const { return mSelection; }

private:
    struct Library;
    // The library's face of a family and style, loaded on first use; null when it does not load.
    void* face(const QString& family, int style, bool embed);

    std::unique_ptr<Library> mLibrary;
    QHash<QString, void*> mFaces;
    void* mFace = nullptr;
    Selection mSelection;
};
