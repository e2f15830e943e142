#pragma once

#include "platform/XmlDocument.h"

#include <QString>

#include <memory>

class CanvasField;
class ImportTarget;
class OutlineWindow;
class XmlNode;
struct ImportState;

// Reads a Final Draft script (FDX) into the open project. The file is parsed once and its root checked
// before anything changes (read), so a file that is not an FDX script, or one the run refuses for its
// length, leaves the project exactly as it was; apply then brings the read script in.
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

    // Counts, parses and judges the file as GetFinalDraftText does, without changing the project; a script
    // of more text than the import takes is counted only as far as the most, and not parsed.
    QString read();
    // The first half of read: counts and judges the file without building its tree; the same results,
    // and the counts below.
    QString count();
    // The second half of read, after count gave "<SUCCESS>" for a script within the limit: builds the
    // file's tree for apply. "<SUCCESS>", or "<INVALID>" when the file no longer parses.
    QString parse();
    // The characters the script read holds, its title page included, as the import lays them out.
    qsizetype textLength() const { return characters; }
    // The count stopped past the most before the end of the file.
    bool countStopped() const { return stopped; }
    // The script read, its title page left aside, holds a character other than white space.
    bool holdsText() const { return scriptText; }
    // Empties the project and fills it from the script read; only after read gave "<SUCCESS>" for a script
    // within the limit.
    void apply();

    // "0.00" when a paragraph's margin is its element's own as the element formats hold it (compared as
    // text), otherwise the margin itself; both through validateMargin.
    static QString getElementMargin(const QString& margin, int element, bool left);

private:
    void setImportElements(const XmlNode& root);
    void readParagraphFormat(const XmlNode& format, int element);
    void walk(const XmlNode& root);
    void parseXMLNode(const XmlNode& section);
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
    qsizetype characters = 0;
    bool stopped = false;
    bool scriptText = false;
};
