#pragma once

#include "output/CapitalsCopy.h"
#include "output/GatheredText.h"
#include "output/WidthTables.h"
#include "platform/FolderItem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class Picture;

// One export's state: the export wizard makes it with its choices and posts it with the kind's deferred
// action, which hands it to the writer; every step of the run reads it from there, so no export sees
// what the last one left.
struct ExportJob
{
    // Steps, story tasks and characters ticked in the export wizard's lists, by row (an unlisted row is
    // not exported); the factors ticked in its factor list, Action first.
    QList<bool> exportSteps;
    QList<bool> exportTaskTicks;
    QList<bool> exportCharacterTicks;
    std::array<bool, 13> exportFactors{};
    // The wizard's spotlight character, and the keys of the characters ticked in its character list in row
    // order; they name the suggested file. The spotlight's listener, empty when none is chosen, heads the
    // spotlight with its character.
    QString exportSpotlightCharacter;
    QString exportSpotlightListener;
    QStringList exportCharacterKeys;
    // The lines of the wizard's last spotlight collection, which the spotlight exports write.
    QStringList spotlightLines;
    // The chosen format's extension with its dot, set with the target (a reference outline's choice keeps
    // it as it was).
    QString exportExtension;
    // The export wizard's "Split into multiple HTML pages".
    bool splitHTML = true;
    // Plain text is written as Unicode (the preference's second choice), set by the export's reset.
    bool unicodeEncoding = false;

    // Set by a writer once its file is committed whole in this run, so a run that committed nothing reports
    // nothing.
    bool exportCommitted = false;
    // The system's reason ("No space left on device") the file of this run could not be written, which every
    // failed export's message ends with; empty while no write failed.
    QString exportWriteFailure;
    // Set by the gatherers when their report holds its headings alone (step numbers and PowerView headings
    // over blank steps, no task with a word in it, no step a chosen character answered in), which the
    // writers take for an empty report.
    bool exportHeadingsOnly = false;
    // Set by the paged outline writers (RTF, PDF, FDX) when the title page is ticked and the writer filled
    // it: the document then holds something, however blank its steps.
    bool exportTitlePage = false;
    // Set by a plain-text writer whose file went out as UTF-8 because the system encoding cannot hold all of
    // it; the success message then says so, even when the file is opened.
    bool exportWrittenAsUTF8 = false;

    // The target the wizard chose for the run.
    FolderItem ExportFile;

    // The text the run gathered, with its kind (the wizard's choice: "Outline", "Script", "Notes",
    // "Profile", "Arc", "Spotlight", "ZeruDezeri" or "Tasks"), options, header and footer; the break
    // record before each scene heading the wrap found, in text order (index 0 holds 0).
    GatheredText gathered;
    QList<int> sceneNumbers;
    // True when the export uses the editor's fonts (set by the export's reset): a step number's period is
    // then drawn in the system font.
    bool useCustomFont = false;

    // The page's size and margins in pixels at zoom 1, the body font and size and the header and footer
    // sizes, set by the export's reset; the body's line height, set with the width tables.
    int pageWidth = 612;
    int pageHeight = 792;
    int leftMargin = 0;
    int rightMargin = 0;
    int TopMargin = 0;
    int BottomMargin = 0;
    QString exportFont;
    int exportSize = 12;
    // The title page's font and size (the title-page field's), taken by the export's reset and its writer.
    QString titlePageFont;
    int titlePageSize = 12;
    int hSize = 12;
    int fSize = 12;
    // The header's and footer's left and right margins in pixels, set by the export's reset.
    int hLM = 0;
    int hRM = 0;
    int fLM = 0;
    int fRM = 0;
    int lineHeight = 0;

    // Scene numbers of a Script export whose "scenenumbering" option is on, and the sides they stand on;
    // set by the export's reset. Scene numbers in bold, and the left number's distance from the left page
    // edge and the right one's from the right page edge, in page units.
    bool exportSceneNumbers = false;
    bool exportSceneNumberLeft = false;
    bool exportSceneNumberRight = false;
    bool exportSceneNumberBold = false;
    float exportSceneNumberLM = 0;
    float exportSceneNumberRM = 0;

    // Character widths (ExportModuleWidths.cpp), one family for the export's pagination and its indenting
    // with spaces, measured on the picture kept in exportPic with its font and size set.
    WidthTables exportWidths;
    int bracketWidth = 0;
    int spaceWidth = 0;
    std::shared_ptr<Picture> exportPic;
    CapitalsCopy exportCapitals;

    // The line table the writers read (ExportModuleWrap.cpp): the first position of every line with the
    // end after the last, the page of every line, both with a placeholder 0. Line i is the text from
    // nLines[i] up to nLines[i + 1].
    QList<int> nLines;
    QList<int> PageAtLine;
    int lines = 0;
    int Pages = 0;
};
