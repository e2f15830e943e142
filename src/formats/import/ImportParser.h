#pragma once

#include "formats/import/AutoCompleteHarvest.h"
#include "formats/import/ScreenplayLineClassifier.h"

#include <QString>

#include <optional>

class ImportTarget;
struct ImportState;
struct ScriptLineContext;

// Turns the whole extracted text of an import into step rows: each line is cleaned of page furniture,
// classified (a screenplay element in a script, a title line or not in an outline), joined to the
// paragraph it continues or added as a paragraph of its own with its format record, and the steps are
// cut at scene headings (script) or title lines (outline) when the import splits. Character cues add
// project characters, and a script's headings, cues and transitions feed the auto-complete lists.
class ImportParser
{
public:
    // context is the line context shared with paste as script.
    ImportParser(ImportState& state, ScriptLineContext& context, ImportTarget& target);

    // stepTitles: the lines of the text that print a step's title, in order (a PDF's).
    void parseData(const QString& text, const QStringList& stepTitles = {});
    // True when a line of the text is left once its page furniture is stripped, as the pass strips it: a
    // text of blank lines and furniture alone holds no step. Reads the text alone, nothing else changes.
    bool holdsText(const QString& text) const;
    // One line of state.lineArray; true when the step built so far is complete.
    bool parseElement(int index);

    // The record that opens every title: bold Scene Heading.
    static const QString titleStyle;

private:
    void startLines(const QString& text, const QStringList& stepTitles);
    void parseLine(int index, int& step);
    void endOutlineStep(int& step);
    void endScriptStep(int index, int& step);
    void writeSingleStep(int textColumn);
    void addTitledRow(int step, const QString& title);
    QString finishedStepText() const;
    QString openingRecord();

    QString keptLine(const QString& raw, QString& lastLineText) const;
    bool isPdf() const;
    // listedTitle: the line is the next of the titles a PDF's layout set (takesListedTitle).
    int elementOf(QString& line, bool listedTitle);
    QString paragraphRecord(int position, int element);
    bool closeStepWith(const QString& line, int element, bool last);
    bool takesStepTitle(const QString& raw);
    bool takesListedTitle(const QString& raw);
    bool openTitledStep(const QString& title, bool last);
    // opensParagraph: the line is no wrapped line of the paragraph above, whatever its element.
    void addLine(const QString& line, int element, int previous, bool opensParagraph);

    ImportState& state;
    ScriptLineContext& context;
    ImportTarget& target;
    const ScreenplayLineClassifier classifier;
    // The run's harvest, made when the pass starts, after the reset has put the lists back to their defaults.
    std::optional<AutoCompleteHarvest> harvest;
    // The printed step title the last kept line was, which the heading under it may repeat.
    QString titleAbove;
    // An outline's PDF whose layout set its step titles: they are its title lines, whatever their case, and
    // no line it did not set apart is one (a cue in capitals over its speech).
    bool titlesListed = false;
};
