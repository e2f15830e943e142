/*
 * Implements the DialogsHost interface for one main window, so that code holding only the
 * interface can open dialogs without including their headers. Each override is a separate command
 * and no order of calls is kept here.
 */
#pragma once

#include "mainwindow/DialogsHost.h"

class OutlineWindow;

// The modal windows a main window's commands open, each made afresh or brought back as it was left.
class DialogWindows final : public DialogsHost
{
public:
    explicit DialogWindows(OutlineWindow& window) : mWindow(window) {}

    void showElementWindow() override;
    void showACWindow() override;
    void showCharacterWindow() override;
    void closeSavedCharacterWindow() override;
    void keepCharacterChanges() override;
    void showLayoutWindow() override;
    void showMoreWindow() override;
    void showHFWindow() override;
    void showCardWindow() override;
    void showProjectWindow() override;
    void showSupportWindow() override;
    void showImportWindow() override;
    void wordStats() override;
    void showTipWindow() override;

    QString loadTemplate(const QString& path) override;
    void saveTemplate(const QString& structure) override;
    void newTemplate() override;
    void editTemplate() override;
    void showGettingStarted() override;

private:
    // Held by reference and not owned: the main window must outlive this object, and a reference
    // member also rules out assigning one DialogWindows to another.
    OutlineWindow& mWindow;
};
