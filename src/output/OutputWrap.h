#pragma once

#include "app/charProps.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <functional>

class WidthTables;

// The layout of a gathered text into lines and pages, the same for print, preview and PDF: each back end
// hands in its own text, records, wrap tables, page and switches and receives its own results. Lines
// break after a break character by the unzoomed wrap tables; in a screenplay with smart breaks a page
// keeps headings with their action and cues with their speech and splits prose between sentences.
// Everything is in whole pixels of the unzoomed page, positions 1-based as in the records.
class OutputWrap
{
public:
    struct Page
    {
        int width = 0;
        int height = 0;
        int leftMargin = 0;
        int rightMargin = 0;
        int topMargin = 0;
        int bottomMargin = 0;
        // How far the header band reaches below the top margin and the footer band above the bottom one.
        int headerOffset = 0;
        int footerOffset = 0;
    };

    struct Inputs
    {
        const QString& text;
        // Read for the formats; every character's line, and every non-return's element and alignment,
        // are written into them for the renderer.
        QList<charProps>& props;
        WidthTables& widths;
        int lineHeight = 0;
        // The width of "(" a parenthetical's later lines lose: whole on print, with its fraction on PDF.
        double bracketWidth = 0;
        // The width of "H", the room kept at each side when the right margin is narrower; the export keeps
        // its fraction until the body width is truncated.
        double hWidth = 0;
        Page page;
        bool scriptMode = false;
        bool smartBreaks = false;
        bool sceneNumbers = false;
        // The break record of the paragraph holding a position.
        std::function<int(int)> lastBreak;
    };

    struct Results
    {
        QList<int>& nLines;
        QList<int>& PageAtLine;
        int& lines;
        int& Pages;
        QList<int>& styledLines;
        QList<int>& sceneNumbers;
    };

    OutputWrap(Inputs inputs, Results results);

    void run();

private:
    enum class Variant
    {
        SetUp,
        ParagraphEnd,
        SmartBreak
    };

    void setUp();
    void readElementMargins();
    void formatParagraph(int carrier, Variant variant);
    void step();
    void trackSentence(char16_t c);
    bool isBreakCandidate(char16_t c) const;
    int width(int position);
    void wrapLine();
    void placeCharacter();
    void endParagraph();
    void keepWithBookkeeping();
    void closeStyledLine();
    void recordLine(int line, int start);
    void breakPage();
    bool smartBreak();
    void resumeAt(int carrier);
    void splitAt(int start);
    void endRun();
    void numberScenes();

    char16_t code(int position) const;
    charProps& record(int position);
    // The paragraph format kept on the record at position, a break or the record that formats the first.
    const CharFormats::Entry& formatOn(int position);
    int lineOf(int position);

    Inputs in;
    Results out;
    QString upperData;

    int textLength = 0;
    int textTop = 0;
    int textBottom = 0;
    int lineBottom = 0;
    int lineNo = 1;
    int lineWidth = 0;
    int marginBase = 0;
    int paraLM = 0;
    int paraRM = 0;
    int paraElement = 0;
    int paraAlignment = 0;
    int lineAdvance = 0;
    std::array<int, 8> elementWidth{};
    std::array<int, 8> elementLM{};
    std::array<int, 8> elementRM{};

    int pos = 1;
    int nextChar = -1;
    int lastBreak = 0;
    int runWidth = 0;
    int nextWidth = 0;
    bool measureUpper = false;
    int periodPos = 0;
    int sentenceStart = 0;
    bool lineHasStyle = false;

    int paraCarrier = 0;
    int headingCarrier = 0;
    int cueCarrier = 0;
    bool parenAfterCue = false;
    int keepWith = 0;

    int lastSmartBreak = 0;
    // Every position a smart break has set the walk back to: two moves may take turns without end, so a
    // move to a position moved to before is not taken again.
    QSet<int> smartBreakTargets;
    // The lines in styledLines, so a look-up costs no walk of the list.
    QSet<int> styled;
};
