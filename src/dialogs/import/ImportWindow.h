#pragma once

#include "platform/FailureGuarded.h"

#include <QDialog>

class PreferencePane;
class QComboBox;
class QLabel;
class QPushButton;
class picCanvas;

// The import options: file type, the text encoding of a plain-text file, a new outline or a new
// script, split into steps or not. Import offers to save a modified project, asks for the file, fills
// the import state and posts the deferred action "Import"; the dialog stays open while the import
// runs, which shows its refusals over it and closes it once the project is built. Every opening builds
// a fresh dialog.
class ImportWindow : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    ImportWindow();
    ~ImportWindow() override;

    // The open dialog, or a new one in its opening state.
    static ImportWindow& instance();
    static bool isOpen();
    bool closedForGood() const { return mClosed; }

    picCanvas* headerCanvas = nullptr;
    PreferencePane* upgradeCanvas = nullptr;
    QPushButton* ImportButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QComboBox* EncodingMenu = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QComboBox* FileTypeMenu = nullptr;

    void upgradeCanvas_Open();
    void upgradeCanvas_KeyDown(const QString& key);
    void ImportButton_Action();
    void CancelButton_Action();
    void FileTypeMenu_Change();
    void drawHeader();

protected:
    void done(int result) override;

private:
    void Layout();
    void CreateControls();
    QComboBox* makeMenu(const QStringList& rows, const QRect& rect);
    QLabel* makeLabel(const QString& text, const QRect& rect);
    QPushButton* makeButton(const QString& caption, const QRect& rect);
    void bindControls();
    void Event_Open();
    void Event_Close();
    // The chosen key of the option pane's radio items; sets the split option on the way.
    QString readOptions();
    void chooseAndPost(const QString& chosenKey);

    bool mClosed = false;
};
