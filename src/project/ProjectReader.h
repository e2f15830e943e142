#pragma once

#include "project/ProjectCodec.h"

#include <QString>
#include <QStringList>

class CanvasField;
class FolderItem;
class OutlineWindow;
class SectionFields;
class UndoableListbox;

// Rebuilds the main window from the fields of a project file that passed its checks: the project fields
// and the steps; then the lists and document settings of a current file, or the conversion of a legacy
// one; then the window's panels, modes and carets. Sources by stage: ProjectReaderFields.cpp,
// ProjectReaderSettings.cpp, ProjectReaderLegacy.cpp, ProjectReaderRestore.cpp.
class ProjectReader
{
public:
    // The source tag of the open ("ClickedFile" for the opens of start-up).
    ProjectReader(OutlineWindow& window, QString source);

    // A current-layout body, split at the field separator.
    void readCurrent(const QStringList& body);
    // The text of a legacy file, split at the field separator.
    void readLegacy(const QStringList& fields);
    // The closing steps of a load: the step count, the title, the file and the saved reference outline.
    void finish(const FolderItem& file, const ProjectCodec::Version& version);

private:
    // A legacy text as a cell: line feeds gone, each Tab as ten spaces, its length kept in the system
    // encoding.
    static QString cleanLegacyText(QString text);
    // The fixed style of a converted title: bold Scene Heading text from position 1.
    static const QString& legacyTitleStyle();

    // --- the project fields and the steps (both layouts) ---
    void takeCurrentFields(const QStringList& body);
    void takeLegacyFields();
    void emptyWindow();
    void startProgress(int stepCount);
    void fillSteps(const QStringList& stepFields, int perStep);
    void fillCurrentStep(const QStringList& stepFields, qsizetype first);
    void fillLegacyStep(const QStringList& stepFields, qsizetype first);
    void ensureOneStep();
    void ensureOneTask();

    // --- the lists and settings of a current file ---
    void readLists();
    void selectTask(double saved);
    void resetPowerView();
    void readCharacters();
    void applyViewFlags(const SectionFields& settings);
    void applyZoom(const QString& zoom);
    void applySections();
    void applyHighlight(const QString& digits);
    void applyCards(const SectionFields& settings);
    void selectStep(double saved);
    void showActiveField(int code);
    void showField(int page, CanvasField& focus, int code);
    void focusShownField();

    // --- the conversion of a legacy file ---
    void convertLegacy();
    void takeLegacyNotes();
    void selectLegacyStep();
    void readLegacyTasks();
    void readLegacyPowerView();
    void resetLegacySettings();
    void resetLegacyHeaderFooter();

    // --- the window after a load (both layouts) ---
    void restoreWindow();
    void showStepListWhereDue();
    void restoreScriptView();
    void restoreSelectionStarts();
    // The six saved carets (title, content, script, notes, task title, task text); none for a legacy file.
    QStringList selectionStarts() const;

    OutlineWindow& mWindow;
    QString mSource;
    bool mLegacy = false;
    // The body (current) or the file's fields (legacy), as the stages read them.
    QStringList mFields;
    int mStepCount = 0;
    // The file held no step, so the reader gave the project the empty step of a new one.
    bool mAddedEmptyStep = false;
    // The field the file's focus code shows, and that code; null when it shows none.
    CanvasField* mShownField = nullptr;
    int mShownCode = 0;
};
