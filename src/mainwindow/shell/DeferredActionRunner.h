#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>

class OutlineWindow;
struct ExportJob;
class WindowTimer;

// The window's deferred actions: a command that must not run inside the handler that asks for it (a
// menu that opens a window, a field's focus event) posts its action's name on the window's glitch timer,
// and the timer runs the action's routine on its next turn. One part per main window, a child of it,
// reached through OutlineWindow::deferredActions(); the window keeps the names other layers call as
// forwards.
class DeferredActionRunner : public QObject
{
    Q_OBJECT

public:
    explicit DeferredActionRunner(OutlineWindow& window);
    ~DeferredActionRunner() override;

    // Posts a deferred action; a second post before it runs replaces the first.
    void runGlitchTimer(const QString& action);
    // Posts an export's deferred action with the job the export wizard made for it; the action runs that
    // job, and a second post replaces both.
    void runExport(const QString& action, std::shared_ptr<ExportJob> job);
    void GlitchTimer_Action();
    // The names a deferred action may carry, in the order the dispatcher tests them.
    static QStringList deferredActionNames();
    // The action is posted and has not run yet.
    bool isPending(QLatin1StringView action) const;

    // The routines the toolbar and the Help menu also run at once.
    void showPrintWizard();
    void showGettingStarted();

    // The timer that runs the posted action on its next turn; the window makes it among its controls.
    WindowTimer* GlitchTimer = nullptr;
    // The action posted last, cleared by a reader that takes it over (the preferences' deferred page).
    QString GlitchAction;
    // The job posted with the pending export action; the action takes it when it runs.
    std::shared_ptr<ExportJob> postedExport;

private:
    struct Entry;
    static std::span<const Entry> entries();
    static const Entry* find(const QString& name);
    void run(const Entry& action);

    void openRequestedFile();
    void showPrefsWindow();
    void showProjectInfo();
    void showHeaderFooter();
    void showWordCount();
    void showPreviewZoom();
    void showSpotlight();
    // The spotlight collections the spotlight window and the wizards' pages defer to the timer.
    void parseSpotlightWindow();
    void parseExportSpotlight();
    void parsePrintSpotlight();
    void importChosenFile();
    void newProjectFile();
    void exportReferenceOutline(ExportJob& run);
    void offerAutoSave();
    void closeAC();
    void pasteAsScript();
    void highlightColourChanged();
    void showLastZoom();
    void autoSaveNow();
    void openClickedFile();
    void openLastProject();

    OutlineWindow& mWindow;
    // The writer's keys wait for the posted action: a command they wait for posted it.
    bool mHoldsKeys = false;
};
