#pragma once

#include "dialogs/output/OutputWizard.h"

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

    void setValues() override;
    // Asks for the target and posts the kind's export to the main window; a cancelled save posts nothing.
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
    // The lists' checks as the export reads them, copied before every run.
    void copyTicks() const;

    bool mOpenRun = false;
};
