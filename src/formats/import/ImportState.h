#pragma once

#include "platform/FolderItem.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

// The options and working values of one import, from the click on Import in the import dialog to the
// end of the import run. The options outlive a run: paste as script cleans its lines with the last
// import's outline and split switches. The line context carried from one classified line to the next
// (last line, last element, indent and paragraph flags, open parenthetical) is ScriptLineContext's,
// shared with paste as script.
struct ImportState
{
    // Options set by the import dialog.
    FolderItem importFile;
    QString importFileType;
    QString importEncoding;
    bool importOutline = false;
    bool splitImportData = false;

    // Options taken from the preferences at the start of a run.
    QString importFont;
    bool importCharacters = false;
    bool sortCharacters = false;
    QString emptyCharData;

    // Flags of the FDX import, cleared at the start of every run.
    bool titlePageReset = false;
    bool marginsReset = false;
    bool HFReset = false;
    bool MCReset = false;
    bool sceneNumbersReset = false;
    bool gotSceneNumbers = false;

    // Working values of the text-to-steps pass.
    QStringList lineArray;
    int lineCount = 0;
    QString stepText;
    QString stepStyle;
    QString stepTitle;
    QString nextStepTitle;
    int charCount = 0;
    // The lines of a PDF that print its numbered steps' titles, those not met yet first.
    QStringList stepTitles;
    // The next step opens with its printed title, the step being written did: its first scene heading is
    // its first paragraph, not the start of another step.
    bool nextStepTitled = false;
    bool stepTitled = false;

    // The dialog that asked for the run: its messages are shown over it, and a successful run closes
    // it. Held weakly, since the writer may close it before the deferred run starts.
    QPointer<QWidget> dialog;

    // The program's one import state.
    static ImportState& shared();
};
