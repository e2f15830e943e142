#pragma once

#include "mainwindow/FindHost.h"

class FindWindow;
class OutlineWindow;

// The find-and-replace window as a main window asks for it: made by the openers, acted on only while open.
class FindDialog final : public FindHost
{
public:
    explicit FindDialog(OutlineWindow& window) : mWindow(window) {}

    void showFind(int tab) override;
    CanvasField* smartField() override;

    void updateControls(int page) override;
    void close() override;
    void hide() override;
    void show() override;
    void setFocus() override;
    void fillSteps() override;
    void fillPages() override;
    int findPanel() override;
    bool gotoStepChosen() override;
    QString findText() override;
    bool replaceEnabled() override;
    void setReplaceEnabled(bool on) override;
    void disableReplaceUnless(const QString& selected) override;

    QWidget* window() override;
    bool fromCurrentStep() override;
    void setStartOverEnabled(bool on) override;
    CanvasField* findField() override;
    void setSearchField(bool enableReplace) override;

    void closeHelpTag() override;

private:
    // The open find window; none once it has closed, so a question never makes a new one.
    static FindWindow* openWindow();

    OutlineWindow& mWindow;
};
