#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

// A PDF document of the PDF library (libharu), built in memory and saved whole by CloseFile. Faces are
// the TrueType files of the family FontFamilies chooses for a name, found through fontconfig, embedded,
// and text reaches the library as UTF-8. With top-down coordinates every y counts from the page's top
// edge; WriteText's y is the text's baseline, WriteTextBelow's the top of its line box.
class PdfDocument
{
public:
    PdfDocument();
    ~PdfDocument();

    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Style codes: 0 regular, 1 italic, 2 bold, 3 bold and italic; higher bits do not choose the face.
    struct Selection
    {
        QString name;
        int style = 0;
        double size = 0;
        bool embed = true;
        int codePage = 0;
    };
    // ChangeFontStyle's bits.
    static constexpr int underlineBit = 4;
    static constexpr int strikeOutBit = 8;
    // Document information keys.
    enum InfoKey
    {
        Author = 0,
        Creator,
        Keywords,
        Producer,
        Subject,
        Title
    };

    // A colour for SetFillColor: red in bits 0 to 7, green 8 to 15, blue 16 to 23.
    static int RGB(int red, int green, int blue);

    // Starts the document for the file; false when the file cannot be written there. Nothing reaches the
    // file before CloseFile.
    bool CreateNewPDF(const QString& path);
    void SetDocInfo(int key, const QString& text);
    // 1: one column; 1: the viewer shows the bookmarks pane.
    void SetPageLayout(int layout);
    void SetPageMode(int mode);
    // The size of the pages appended from now on, in points.
    void SetPageWidth(double width);
    void SetPageHeight(double height);
    // 1: y counts down from the page's top edge; 0: up from its bottom edge.
    void SetPageCoords(int coords);
    bool Append();
    void EndPage();

    // Selects the face of the family name in a style at size (in points); 0 when selected, negative when
    // no face of that family and style loads, the previous selection then kept. The code page is taken
    // as given: every face reads its text as UTF-8, so no page limits the characters. Every face is
    // embedded, whatever embed asks, so that each reader shows the same text.
    int SetFont(const QString& name, int style, double size, bool embed, int codePage);
    void ChangeFontStyle(int bits);
    void ChangeFontSize(double size);
    // 0 when a face is selected, negative before.
    int GetActiveFont() const;
    bool GetIsFixedPitch() const;
    // The width of text in points in the selected face; 0 before any face is selected.
    double GetTextWidth(const QString& text) const;
    void SetFillColor(int colour);
    // Extra width after every space of the text written; scaling of the glyphs' width in percent.
    void SetWordSpacing(double extra);
    void SetTextScaling(double percent);
    // The text from x on its baseline at y.
    bool WriteText(double x, double y, const QString& text);
    // The text with its line box's top at y: its baseline lies the selected face's ascent below.
    bool WriteTextBelow(double x, double top, const QString& text);
    // How far the selected face reaches above its baseline at its size, in points; 0 before any face.
    double TextAscent() const;
    // Mode 5 fills the box and outlines it in black; any other mode only fills it.
    void Rectangle(double x, double y, double width, double height, int mode);

    // A bookmark to a page (from 1) under a parent (-1: top level); its handle, -1 when it could not be
    // made.
    int AddBookmark(const QString& title, int parent, int page, bool open);
    // Points the bookmark at (left, top) of its page, zoom 0 keeping the viewer's.
    void SetBookmarkDest(int handle, int type, double left, double top, double zoom, double unused);
    // Writes the whole document to the file through a temporary beside it; false when it could not.
    bool CloseFile();
    // The system's reason CreateNewPDF or CloseFile could not write the file; empty when the library failed.
    QString errorString() const { return mError; }

    // The face last selected, for putting it back after measuring in another.
    const Selection& selection() const { return mSelection; }

private:
    struct Library;
    struct Face
    {
        void* font = nullptr;
        bool fixedPitch = false;
    };
    // The library's face of a family and style, loaded on first use; no font when it does not load.
    Face face(const QString& family, int style);
    double pageY(double y) const;
    // Writes the text from x on the baseline; returns the width it took.
    double writeRun(double x, double baseline, const QString& text);
    // One text object holding the text's glyphs from x on the baseline.
    void writeGlyphs(double x, double baseline, const QString& text);
    void drawStyleLines(double x, double baseline, double width);

    std::unique_ptr<Library> mLibrary;
    // The family whose files each name reads, and the faces loaded, looked up once: a line selects its
    // face for every character.
    QHash<QString, QString> mFamilies;
    QHash<QString, Face> mFaces;
    Face mFace;
    Selection mSelection;
    QString mPath;
    QString mError;
    QList<void*> mPages;
    QList<void*> mBookmarks;
    QList<int> mBookmarkPages;
    double mPageWidth = 612;
    double mPageHeight = 792;
    bool mTopDown = false;
    int mStyleBits = 0;
    int mFillColour = 0;
    double mWordSpacing = 0;
    double mTextScaling = 100;
};
