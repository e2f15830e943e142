#pragma once

#include "platform/FailureGuarded.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class HPSocket;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// Checks for a newer version while the user watches, tells the outcome and offers the update.
class UpdateWindow : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    UpdateWindow();
    ~UpdateWindow() override;

    // The open update window, or a new one.
    static UpdateWindow& instance();
    bool closedForGood() const { return mClosed; }

    // How an address is opened in the web browser; tests record it instead.
    static void setBrowser(std::function<void(const QUrl&)> browser);

    QLabel* StatusText;
    QProgressBar* ProgressBar1;
    QPushButton* CancelButton;
    HPSocket* hp;
    QTimer* UpdateTimer;

    QString currentVersion;
    bool wantToClose = false;
    bool closing = false;

    void checkForUpdate();
    void hp_PageReceived(const QUrl& address, int status, const QString& headers, const QString& content);
    void hp_Error(int code);
    void UpdateTimer_Action();
    void askUpdate(bool newMajor, bool webUpdate, bool directUpdate);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void Event_Open();
    void Event_Close();
    void tellAndClose(const QString& heading, const QString& explanation);
    void openPage(const QString& page);

    bool mOpened = false;
    bool mClosed = false;
};
