#pragma once

#include "dialogs/output/OutputWizard.h"

#include <memory>

struct ExportJob;

// The export wizard: the file format first, then the kind's pages, then the export.
class ExportWindow : public OutputWizard
{
    Q_OBJECT

public:
    ExportWindow();
    ~ExportWindow() override;

    // The open wizard; a closed one is replaced by a fresh one in its first state.
    static ExportWindow& instance();
    static bool exists();

    PreferencePane* formatCanvas = nullptr;
    // The job of the last export this wizard started, with its choices; the posted action runs it.
    std::shared_ptr<const ExportJob> job;
    // The kind chosen ("Outline", "Script", "Notes", "Profile", "Arc", "Spotlight", "ZeruDezeri", "Tasks")
    // and the options ticked on the wizard's pages, which the job it starts takes; the pages' const
    // lookups reach the options too.
    QString exportAction;
    mutable Dictionary<QVariant> exportDictionary;

    void setValues() override;
    // Makes the export's job with the wizard's choices, asks for the target and posts the kind's export
    // with the job to the main window; a cancelled save posts nothing.
    void runExport();

protected:
    QString& kind() override;
    QString windowName() const override { return QStringLiteral("ExportWindow"); }
    QString verb() const override { return QStringLiteral("Export"); }
    int pageFor(int position) const override;
    QString trailFor(const QString& kind) const override;
    PreferencePane* paneOnPage(int page) const override;
    PreferencePane* formatPane() const override { return formatCanvas; }
    Dictionary<QVariant>& options() const override;
    OptionPage optionPage() const override;
    bool outputsEarly() const override;
    bool skipsStepPage() const override;
    bool splitRoleShown() const override;
    void finish() override { runExport(); }

private:
    // The lists' checks and the spotlight's choice as the export reads them, copied into every run.
    void copyTicks(ExportJob& run) const;

    bool mOpenRun = false;
};
