#pragma once

#include "app/charProps.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One step of the outline as the dialogue spotlight reads it.
struct SpotlightRow
{
    QString title;
    QString script;
    QString style;
};

// What the spotlight's three menus choose.
struct SpotlightFilters
{
    enum class Extensions
    {
        Include,
        Exclude,
        VoiceOverOnly
    };

    // The chosen character as the menu shows it; empty when none is chosen.
    QString character;
    // The person spoken to; empty when none is chosen or the menu is disabled.
    QString talkingTo;
    Extensions extensions = Extensions::Include;

    // The extensions menu's row: 0 include, 1 exclude, anything else voice-over only.
    static Extensions extensionsForRow(int row);
};

// How the collected lines are measured: the one text height a line takes, and the height of a text
// wrapped at a width. The windows measure in the script field's font; tests put in fixed figures.
struct SpotlightMetrics
{
    std::function<int()> lineHeight;
    std::function<int(const QString& text, int width)> stringHeight;

    // The script's font and size measured on a scratch picture as wide as the canvas.
    static SpotlightMetrics forFont(const QString& font, int size, int canvasWidth);
};

// The collected dialogue: one entry per line, parallel, with the y of each line's first baseline and the
// height it was measured at.
struct SpotlightLines
{
    QStringList lines;
    QList<int> ys;
    QList<int> heights;
    int lineHeight = 0;
    int pictureHeight = 0;
    // False when the only line is the no-dialogue line.
    bool dialogueFound = false;
};

// The dialogue spotlight's collection: everything the chosen character says, step by step, under the
// extension and talking-to filters. One engine serves the spotlight window and both output wizards;
// each owner names itself in the failure trail and chooses where progress and lines go.
class SpotlightCollector
{
public:
    // The owner's state the collection reads and writes.
    struct Owner
    {
        // "SpotlightWindow", "ExportWindow" or "PrintWindow": the class named in failure trails.
        QString className;
        // The names the talking-to menu offers afterwards; emptied at the start, filled by the match test.
        QStringList& characterNames;
        // The records of the step under examination; the last step's stay until the next run.
        std::vector<charProps>& scriptProps;
        // True while the run came from a talking-to choice: the match test gathers no names.
        bool talkingToAction = false;
        // The window's copy of the style decoder keeps no records for an empty script; the wizards' keeps
        // the template record.
        bool emptyScriptHasTemplate = false;
    };

    // Where a run reports: progress over the total script length, and each line as it is written.
    struct Sinks
    {
        std::function<void(int total)> progressStart;
        std::function<void(int length)> progressStep;
        std::function<void(const QString& line, int y)> lineWritten;
    };

    static constexpr int textLeft = 10;
    static constexpr int firstY = 20;
    static inline const QString noDialogue = QStringLiteral("No dialogue available.");

    SpotlightCollector(Owner& owner, SpotlightMetrics metrics, Sinks sinks = {});

    // Collects every row for a canvas of that size; the lines wrap at the width less 20. The caller adds
    // its own parseScript trail; setProps and getMatch add theirs under the owner's class name.
    SpotlightLines collect(const QList<SpotlightRow>& rows, const SpotlightFilters& filters, int canvasWidth,
                           int canvasHeight);

    // The paragraph marks and element codes of a step's script, one record per UTF-16 position counted
    // from 1; index 0 is the template record. Records the text cannot hold are skipped.
    static void setProps(std::vector<charProps>& props, const QString& text, const QString& style,
                         bool emptyScriptHasTemplate);

    // Whether a block of the speaker's passes the talking-to filter; with no person chosen it gathers the
    // nearest other speakers of the block's scene into characterNames.
    static bool getMatch(int sceneInStep, int cueIndex, const QString& speaker, const QString& talkingTo,
                         const QStringList& cues, QStringList& characterNames, bool talkingToAction);

private:
    struct Step;

    void collectStep(Step& step);
    void listCues(Step& step);
    void walkBlocks(Step& step);
    bool plainCue(Step& step, int k);
    void extensionCue(Step& step, int k);
    void gather(Step& step, int k);
    void endBlock(Step& step);
    void append(const QString& line);
    QString trail(const char* method) const;

    Owner& mOwner;
    std::vector<charProps>& mProps;
    SpotlightMetrics mMetrics;
    Sinks mSinks;

    // The run's working data.
    QString mSpeaker;
    QString mTalkingTo;
    SpotlightFilters::Extensions mMode = SpotlightFilters::Extensions::Include;
    QStringList mVoiceOverForms;
    QStringList mOpeners;
    SpotlightLines mResult;
    int mWrapWidth = 0;
    int mY = firstY;
};
