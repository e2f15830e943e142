// Writes the sample project that ships with the program: a short story of our own, saved by the
// program's own writer from a main window offscreen, so the file always has the current layout.

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldModel.h"
#include "editor/ElementTable.h"
#include "editor/ScreenplayParagraphs.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "mainwindow/ProjectFileHost.h"
#include "platform/EventYield.h"
#include "platform/SpecialFolder.h"
#include "program/ProgramLayers.h"
#include "project/MethodsProjectRecords.h"
#include "undo/UndoableListbox.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace ElementTable;

// One script paragraph: the kind of element it is, and its text. The order within a step matters,
// since a character's name has to come directly before the parenthetical or dialogue it
// introduces.
struct Paragraph
{
    // One of the ElementTable constants, such as SceneHeading or Dialogue.
    int element;
    const char* text;
};

// One outline step as literal data; fillProject turns each into a list row. The strings are
// decoded as UTF-8, so the source must stay in that encoding.
struct Step
{
    const char* title;
    const char* content;
    // An initializer_list only refers to its elements. The arrays behind these live as long as
    // story does because story is brace-initialised at namespace scope; a Step filled by later
    // assignment would be left pointing at a dead array.
    std::initializer_list<Paragraph> script;
    // May be empty, as in "The Storm"; the row then gets an empty notes cell.
    const char* notes;
};

// Array order is story order: fillProject numbers the steps from it, so moving an entry renumbers
// the outline.
const Step story[] = {
    {"The Last Ferry",
     "Mara, a ferry pilot, makes the final crossing before the harbour closes for the winter.",
     {{SceneHeading, "EXT. HARBOUR - DAWN"},
      {Action, "Fog over grey water. A small ferry idles at the pier. MARA (40s), oilskin coat, unties the "
               "last rope."},
      {Character, "MARA"},
      {Dialogue, "Last run of the year. Anyone who wants the island, get aboard."}},
     "Open quiet and cold: the town is emptying for the season."},
    {"A Passenger Too Many",
     "A boy with no ticket is found hiding among the crates; he says his father waits on the island.",
     {{SceneHeading, "INT. FERRY - CARGO HOLD - DAY"},
      {Action, "Between the crates, a pair of muddy boots. TEO (10) looks up, caught."},
      {Character, "TEO"},
      {Parenthetical, "(quickly)"},
      {Dialogue, "My dad's the lighthouse keeper. He said to come."},
      {Character, "MARA"},
      {Dialogue, "The lighthouse has been dark for two years."}},
     "Plant the dark lighthouse early."},
    {"The Storm",
     "Halfway across, a storm turns the crossing dangerous; Teo helps Mara keep the ferry on course.",
     {{SceneHeading, "INT. FERRY - WHEELHOUSE - DAY"},
      {Action, "Rain hammers the glass. The compass swings. Mara fights the wheel."},
      {Character, "MARA"},
      {Dialogue, "Hold the light steady on the chart. Steady, Teo."},
      {Transition, "CUT TO:"}},
     ""},
    {"The Dark Lighthouse",
     "On the island the lighthouse is empty, but the lamp room holds a letter addressed to Teo.",
     {{SceneHeading, "INT. LIGHTHOUSE - LAMP ROOM - NIGHT"},
      {Action, "Dust on the great lens. On the sill, an envelope in careful handwriting: TEO."},
      {Character, "TEO"},
      {Dialogue, "He knew I'd come."}},
     "The letter should explain without explaining everything."},
    {"Light Again",
     "Together they light the lamp, and across the water the town sees the lighthouse burn for the first "
     "time in years.",
     {{SceneHeading, "EXT. ISLAND - LIGHTHOUSE - NIGHT"},
      {Action, "The beam sweeps out over the sea. Far off, the windows of the town answer, one by one."},
      {Transition, "FADE OUT."}},
     "End on the image, not on a line."},
};

// The script text of a step and the style string the editor would store beside it.
std::pair<QString, QString> styledScript(const Step& step)
{
    // Parallel lists: the element at an index belongs to the paragraph at the same index, so both
    // grow together in the loop.
    QStringList paragraphs;
    QList<int> elements;
    for (const Paragraph& paragraph : step.script) {
        paragraphs << QString::fromUtf8(paragraph.text);
        elements << paragraph.element;
    }
    // A throwaway model does the formatting. Text and style are read from the same loaded model,
    // so the style string describes exactly the text returned with it.
    CanvasFieldModel field;
    ScreenplayParagraphs::load(field, paragraphs, elements);
    return {field.Text(), field.getStyle()};
}

// The cover page as a writer fills it in: the new project's page with the title and the author typed
// over their placeholders.
void fillTitlePage(CanvasField& page)
{
    // The values are read when the function runs, so Methods::ProjectTitle and Methods::Author
    // must already be set.
    const std::pair<const char*, QString> filled[] = {{"Project Title", Methods::ProjectTitle},
                                                      {"Project Author", Methods::Author}};
    for (const auto& [placeholder, text] : filled) {
        // The page text is searched afresh for each placeholder because the previous replacement
        // may have moved what follows: "Project Title" has 13 characters and "The Last Ferry" 14,
        // a shift of one. A placeholder that isn't found is skipped.
        const qsizetype at = page.Text().indexOf(QLatin1String(placeholder));
        if (at < 0)
            continue;
        // indexOf counts from 0 while the selection start is given from 1: a title placeholder
        // found at index 0 is selected with start 1 and length 13.
        page.setSelection(static_cast<int>(at) + 1, static_cast<int>(qstrlen(placeholder)), false);
        page.Insert(text, QStringLiteral("Typing"), false);
    }
}

// Fills the project's globals first, then the lists. The title page step reads the title and
// author back from those globals, so they can't move below it.
void fillProject(OutlineWindow& window)
{
    Methods::ProjectTitle = QStringLiteral("The Last Ferry");
    Methods::Author = QStringLiteral("Storyloom");
    Methods::Genre = QStringLiteral("Drama");
    Methods::Theme = QStringLiteral("What we keep burning for the people we lose");
    Methods::Logline = QStringLiteral("On the last crossing of the year, a ferry pilot and a stowaway boy "
                                      "relight an abandoned lighthouse.");
    Methods::CreationDate = QStringLiteral("1/1/2026");
    // Comes before fillTitlePage, which needs the placeholders on the page to find where to type.
    window.titlePagePanel().setTitlePage(QString());

    UndoableListbox& steps = *window.OutlineList;
    // The window starts with an empty step; clearing the list makes the story's first step the
    // first row.
    steps.DeleteAllRows();
    int number = 0;
    for (const Step& step : story) {
        const auto [script, style] = styledScript(step);
        // Twelve cells, addressed by position. Those not assigned below, such as 2, 4 and 5, stay
        // null strings.
        QStringList row(12);
        // Incremented before use, so the five steps read "1." to "5.".
        row[0] = QStringLiteral("%1.").arg(++number);
        row[1] = QString::fromUtf8(step.title);
        row[3] = QString::fromUtf8(step.content);
        row[6] = script;
        row[7] = style;
        row[8] = QString::fromUtf8(step.notes);
        row[11] = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");
        steps.AddRow(row);
    }
    // Selects the first step, the row that main's setFieldsData call and the save then work on.
    steps.setListIndex(0);

    fillTitlePage(*window.titlePagePanel().TPField);

    UndoableListbox& tasks = *window.STList;
    tasks.DeleteAllRows();
    tasks.AddRow({QString(), QStringLiteral("Decide what the letter says"), QString(),
                  QStringLiteral("Keep it short; the image carries the ending."), QString(), QString()});
    tasks.AddRow({QString(), QStringLiteral("Give Mara a reason to take the boy back"), QString(), QString(),
                  QString(), QString()});
    tasks.setCellCheck(1, 0, true);
    tasks.setListIndex(0);

    UndoableListbox& characters = *window.characterPanel().CharacterList;
    characters.DeleteAllRows();
    // The name stands alone in the first cell and again at the head of the data in the second, so
    // renaming a character means changing both.
    characters.AddRow({QStringLiteral("MARA"), QStringLiteral("MARA") + Methods::getEmptyCharacterData(),
                       QStringLiteral("QWERTYUIOP")});
    characters.AddRow({QStringLiteral("TEO"), QStringLiteral("TEO") + Methods::getEmptyCharacterData(),
                       QStringLiteral("ASDFGHJKLZ")});
}

} // namespace

// Exits with 0 once the project is written, 1 if the save didn't succeed and 2 for a wrong
// argument count, so a build step can rely on the code.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.slp\n", argv[0]);
        return 2;
    }
    // Declared before app so that it is destroyed after it: the folder is deleted only once the
    // application object is gone.
    const QTemporaryDir sandbox;
    App app(argc, argv);
    using SpecialFolder::Kind;
    // All four folders point into the temporary one, and this happens before MakePreferences, so
    // the run neither picks up nor alters the settings of whoever runs the build.
    for (const Kind kind : {Kind::Preferences, Kind::ApplicationData, Kind::Documents, Kind::Temporary})
        SpecialFolder::setOverride(kind, sandbox.path());
    EventYield::setEnabled(false);
    // A fixed value, so that nothing computed from it depends on the display of the machine
    // running the build.
    CanvasFieldGlobals::screenDPI = 72;
    app.MakePreferences();
    app.setMainWindowHost(std::make_unique<OutlineWindowHost>());
    ProgramLayers::install();
    Methods::Controls = true;
    // A build never waits on a message box: a failure is printed and the build stops on the exit code.
    MsgWindow::setModalRunner([](MsgWindow& box) {
        std::fprintf(stderr, "%s\n", qPrintable(box.TitleText->text()));
        // Answers the box in the user's place. The exit code doesn't come from here but from the
        // check after the save.
        box.Button1->click();
    });

    OutlineWindow& window = OutlineWindow::instance();
    window.KeyboardTimer->stop();
    fillProject(window);
    // Saving stores the shown page's fields into the selected row, and the fields still hold the empty
    // step the window started with: they take the first step of the story before the save.
    window.setFieldsData(true, true);
    // Made absolute, so a relative argument is resolved once, against the current directory.
    const QString output = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    // Clears away an earlier result, so that the existence check below can't mistake it for this
    // run's file. Having nothing to remove is fine.
    QFile::remove(output);
    window.Document = FolderItem(output);
    // Set by hand so the flag carries information afterwards: it is known to be true going into
    // the save, and finding it false means the save cleared it.
    Methods::ProjectModified = true;
    window.upperLayers().projectFile().saveFile(false);
    // Both signs are required: the modified flag cleared and a file present at the output path.
    if (Methods::ProjectModified || !QFileInfo::exists(output)) {
        std::fprintf(stderr, "The sample project could not be written to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
