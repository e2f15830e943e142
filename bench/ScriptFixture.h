#pragma once

#include "undo/UndoWindow.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class CanvasField;
class CanvasFieldModel;
class QElapsedTimer;
class VerticalScrollbar;

// The benchmarks' shared fixture: a long screenplay of many steps and scenes, made the same way every
// run (a fixed seed), with the style string a project file would store beside it.
namespace ScriptFixture {

struct Script
{
    QString text;
    QString style;
    // One step per scene, as the main window's step rows hold them: each step's script text (column 6)
    // and style string (column 7).
    QStringList stepTexts;
    QStringList stepStyles;
    // The full script of those steps: each step's text closed by its end marker, and its style string.
    QString fullText;
    QString fullStyle;
};

// About 1,650 characters make a page of US Letter script; 150 pages are about 250,000 characters.
Script makeScript(int pages);
// The script of that many pages, made on first use and shared by every row that asks for that size.
const Script& script(int pages);
// The 150-page script the editor's benchmarks share.
const Script& longScript();

// One paragraph of sentences, that many characters long and without a line break, as a plain text file of
// that size imports: words, sentence ends and dashes, so smart breaks find their places.
QString oneParagraph(int characters);

// An undo window of 800 x 1000 holding an undoable, selectable script field and its scroll bar, not yet
// opened: the benchmark sets what it needs before opening the field.
struct FieldWindow
{
    FieldWindow();

    UndoWindow window;
    CanvasField* field = nullptr;
    VerticalScrollbar* bar = nullptr;
};

// A window of 700 x 800 holding a script field in page layout with smart breaks and one-inch margins,
// and its scroll bar, the field opened as the script window opens one.
struct PageFieldWindow
{
    PageFieldWindow();

    QWidget window;
    CanvasField* field = nullptr;
    VerticalScrollbar* bar = nullptr;
};

// The time the timer has run, in milliseconds with their fraction.
double elapsedMs(const QElapsedTimer& timer);

// When STORYLOOM_BENCH_KEEP names a folder, a copy of the written file under that name there, so the
// files two builds write from the same fixture can be compared byte for byte.
void keepOutput(const QString& file, const QString& name);

// The sample that fraction of the way through the sorted samples: 0.5 the median, 0.99 the 99th percentile.
double percentile(std::vector<double> samples, double fraction);

// The position after the n-th paragraph of the element from the middle of the field on. The count wraps
// round, so a short script gives every n a real paragraph; a field with none gives its end.
int paragraphEndFromMiddle(const CanvasFieldModel& field, int element, int nth);

// Gives every record of a loaded full script the number of its step (1 for the first), each step ending
// with its end marker.
void numberSteps(CanvasFieldModel& field);

} // namespace ScriptFixture
