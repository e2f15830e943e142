#pragma once

#include "platform/FailureGuarded.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Shows the whole error log, oldest report first, for the writer to copy into a message to support.
// It reads the log once as it opens and never writes it.
class LogWindow : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    LogWindow();
    ~LogWindow() override;

    static LogWindow& instance();
    static bool isOpen();
    bool closedForGood() const { return mClosed; }

    QPlainTextEdit* LogField = nullptr;
    QPushButton* OKButton = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* CopyButton = nullptr;

    // Puts the whole log on the clipboard, whatever part of it is selected.
    void CopyButton_Action();

protected:
    void done(int result) override;

private:
    void Event_Open();

    bool mClosed = false;
};
