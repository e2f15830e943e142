#pragma once

#include "platform/XmlDocument.h"

#include <QString>

#include <memory>
#include <vector>

class CanvasField;
class ImportTarget;
class OutlineWindow;
class XmlNode;
struct ImportState;

// Reads a Final Draft script (FDX) into the open project. The file is read once, counted, judged and its
// tree built in the one pass, before anything changes (count), so a file that is not an FDX script, or one
// the run refuses for its length or for holding no text, leaves the project exactly as it was; apply then
// brings the parsed script in. The reading streams the file, and the tree keeps only what the walk reads,
// so memory never holds the file itself. The script's paragraphs are judged and counted by that reading
// but not kept: the walk reads them from the file again one at a time, so the tree stays small however
// long the script.
// An accepted file empties the project; its paragraphs become steps, and each group of document
// settings it carries (element formats, header and footer, title page, page margins, auto-complete
// lists, mores and continueds, scene-number options) replaces the project's. A group the file does not
// carry is reset after the walk. Sections apply in document order, as they stand in the file.
class FinalDraftImport
{
public:
    FinalDraftImport(OutlineWindow& window, ImportState& state, ImportTarget& target);

    // "<SUCCESS>", "<INVALID>" for a file that is not a well-formed FDX script, or the empty text when
    // the import state names no existing file. Reads and applies at once.
    QString GetFinalDraftText();

    // Reads, counts and judges the file as GetFinalDraftText does, without changing the project: the same
    // results, the counts below, and for a script within the limit its tree, kept for apply. A script of
    // more text than the import takes is read and counted only as far as the most.
    QString count();
    // The characters the script counted holds, its title page included, as the import lays them out.
    qsizetype textLength() const { return characters; }
    // The count stopped past the most before the end of the file.
    bool countStopped() const { return stopped; }
    // The script counted, or its title page, holds a character other than white space: a title page alone
    // is a project's title page.
    bool holdsText() const { return anyText; }
    // Empties the project and fills it from the script read, then lets the tree go; only once after
    // count gave "<SUCCESS>" for a script within the limit.
    void apply();

    // "0.00" when a paragraph's margin is its element's own as the element formats hold it (compared as
    // text), otherwise the margin itself; both through validateMargin.
    static QString getElementMargin(const QString& margin, int element, bool left);

private:
    void setImportElements(const XmlNode& root);
    void readParagraphFormat(const XmlNode& format, int element);
    void walk(const XmlNode& root);
    void parseXMLNode(const XmlNode& section);
    void readContent(const XmlNode& content);
    void resetUnsetGroups();

    void readHeaderAndFooter(const XmlNode& section);
    void readTitlePage(const XmlNode& section);
    void readPageLayout(const XmlNode& section);
    void readSmartType(const XmlNode& section);
    void readMoresAndContinueds(const XmlNode& section);
    void readSceneNumberOptions(const XmlNode& section);

    OutlineWindow& window;
    ImportState& state;
    ImportTarget& target;
    CanvasField& script;
    std::unique_ptr<XmlDocument> document;
    // How many "Paragraph" children each of the root's "Content" elements holds, in document order, and
    // how many of them the walk has read.
    std::vector<int> contentParagraphs;
    int contentsRead = 0;
    qsizetype characters = 0;
    bool stopped = false;
    bool anyText = false;
};
