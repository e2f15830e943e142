#pragma once

#include "app/charProps.h"
#include "editor/SceneIndex.h"
#include "output/FinalDraftContext.h"

#include <QHash>
#include <QList>
#include <QString>

class XMLStringGenerator;
struct ExportJob;

// Writes the Paragraph and Text elements of an FDX text walk: the script content and the title page
// (walk), and the pieces the header and footer share with them. Characters gather in a run while their
// style and colour stay the same and reach the document in one escaped append per run.
class FdxParagraphWriter
{
public:
    enum class Kind
    {
        Script,
        TitlePage,
    };

    // The five of a Paragraph's eight format attributes that vary (FirstIndent, Leading and StartsNewPage
    // never do), as written.
    struct Format
    {
        QString alignment;
        QString leftIndent;
        QString rightIndent;
        QString spaceBefore;
        QString spacing;
    };

    // The five values a run keeps the same for all its characters; plain black by default.
    struct RunStyle
    {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikeout = false;
        ColorValue colour = 0;

        static RunStyle of(const charProps& record);
        bool operator==(const RunStyle&) const = default;
        // "Bold+Italic+Underline+Strikeout" for the flags set, in that order; empty for none.
        QString styleText() const;
        // Black is "#000000000000"; any other colour four digits a component, each times 255.
        QString colourText() const;
    };

    FdxParagraphWriter(XMLStringGenerator& xs, const ExportJob& run, const FinalDraftContext& context,
                       Kind kind);

    // One Paragraph per paragraph start of the records, and an empty one first for a text that starts
    // with a return; positions count UTF-16 units from 1, record n describing character n, and characters
    // past the last record are left out. An empty Paragraph holds an empty Text.
    void walk(const QString& text, const QList<charProps>& props);

    // "1" single, "1.5" one and a half, "2" for anything else.
    static QString spacingText(float lineSpacing);
    static void writeFormat(XMLStringGenerator& xs, const Format& format);
    // Opens a run: with the seven font attributes when it is styled or coloured, else bare, so its text
    // follows the start tag on the same line either way.
    static void openRun(XMLStringGenerator& xs, const QString& style, const QString& colour,
                        const QString& font, int size);

private:
    void startParagraph(int position, const charProps& record);
    // The paragraph formatted by the record at position, 0 for an emptied first paragraph's.
    void openParagraph(int position, const charProps& record);
    void closeParagraph();
    bool hasOwnFormat(const CharFormats::Entry& own, const FdxElementFormat& element) const;
    Format ownFormat(const CharFormats::Entry& own, const FdxElementFormat& element);
    QString rightIndent(const QString& rightMargin);
    void writeCharacter(QChar character, const RunStyle& style);
    void finishRun();

    XMLStringGenerator& xs;
    const FinalDraftContext& context;
    Kind kind;
    QString font;
    int size;
    bool sceneNumbers;
    SceneIndex scenes{false};
    int element = 0;
    bool paragraphOpened = false;
    bool paragraphHasRun = false;
    bool runOpen = false;
    QString run;
    RunStyle previous;
    // The right indent of each right margin met, as written: the page is the same for the whole walk, and
    // parsing and formatting the number again for every paragraph was some five per cent of an export.
    QHash<QString, QString> rightIndents;
};
