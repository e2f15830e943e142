#pragma once

#include "dialogs/output/OutputWizard.h"

#include <memory>

struct PrintRun;

// The print wizard: the kind's pages, then a print or a preview.
class PrintWindow : public OutputWizard
{
    Q_OBJECT

public:
    PrintWindow();
    ~PrintWindow() override;

    // The open wizard; a closed one is replaced by a fresh one in its first state.
    static PrintWindow& instance();
    static bool exists();

    QPushButton* PreviewButton = nullptr;
    // The run the wizard started last, with the choices it set on it.
    std::shared_ptr<PrintRun> job;
    // The kind chosen ("Outline", "Script", "Notes", "Profile", "Arc", "Spotlight", "ZeruDezeri", "Tasks")
    // and the options ticked on the wizard's pages, which the run it starts takes; the pages' const
    // lookups reach the options too.
    QString printAction;
    mutable Dictionary<QVariant> printDictionary;

    void PreviewButton_Action();
    // A print the preview asked for runs once the wizard is active again.
    void Event_Activate();
    void setValues() override;

    void print();
    void printPreview();

protected:
    QString& kind() override;
    QString windowName() const override { return QStringLiteral("PrintWindow"); }
    QString verb() const override { return QStringLiteral("Print"); }
    int pageFor(int position) const override;
    QString trailFor(const QString& kind) const override;
    PreferencePane* paneOnPage(int page) const override;
    Dictionary<QVariant>& options() const override;
    OptionPage optionPage() const override;
    bool outputsEarly() const override;
    void finish() override { print(); }
    // Preview is offered exactly while Next prints.
    void followCaption() override;
    bool guardedEvent(QEvent* event) override;

private:
    // The lists' checks as the print reads them, copied into every run, the preview's Print included.
    void copyTicks(PrintRun& run) const;
    void run(bool preview);

    bool mOpenRun = false;
};
