#pragma once

#include "formats/import/ImportTarget.h"

class OutlineWindow;

// The main window as the project an import fills: the script field's element formats, the character
// list with the characters panel's keys, the step list and the status bar's progress display.
class WindowImportTarget : public ImportTarget
{
public:
    explicit WindowImportTarget(OutlineWindow& window);

    int alignment(int element) override;
    int spaceBefore(int element) override;
    int lineSpacing(int element) override;
    QString newCharacterKey() override;
    void addCharacterRow(const QString& name, const QString& record, const QString& key) override;
    int stepCount() override;
    void addStepRow(const QString& label) override;
    void setStepCell(int row, int column, const QString& text) override;
    void beginProgress(int maximum) override;
    void advanceProgress() override;
    void endProgress() override;

private:
    OutlineWindow& window;
};
