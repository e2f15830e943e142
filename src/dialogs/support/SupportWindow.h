#pragma once

#include "platform/FailureGuarded.h"

#include <QDateTime>
#include <QDialog>
#include <QUrl>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

// The program's version, the support text, the support e-mail address and web site as links, and, when
// the error log was written in the last 30 days, the way into the log viewer.
class SupportWindow : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    SupportWindow();
    ~SupportWindow() override;

    static SupportWindow& instance();
    static bool isOpen();
    bool closedForGood() const { return mClosed; }

    // "Version:   3.10.0".
    static QString versionText(int major, int minor, int bug);
    // Shown for a log modified less than 30 whole days before now, or in the future.
    static bool recentLog(const QDateTime& now, const QDateTime& modified);
    // The link addresses from the settings "SupportEmail" and "SupportWebHost"; empty when not set.
    static QUrl emailAddress();
    static QUrl webAddress();
    // How a link is handed to the desktop; tests record it instead.
    static void setLinkOpener(std::function<void(const QUrl&)> opener);

    QLabel* StaticText1 = nullptr;
    QLabel* VersionText = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText7 = nullptr;
    QFrame* Separator1 = nullptr;
    QFrame* Separator2 = nullptr;
    QPushButton* OKButton = nullptr;
    QLabel* EmailText = nullptr;
    QLabel* WebText = nullptr;
    QPushButton* LogButton = nullptr;

    void LogButton_Action();

protected:
    void done(int result) override;

private:
    void CreateControls();
    QLabel* makeLabel(const QString& text, const QRect& rect);
    QFrame* makeSeparator(const QRect& rect);
    QLabel* makeLink(const QUrl& address, const QString& text, const QRect& rect);
    void Event_Open();
    void Event_Close();

    bool mClosed = false;
};
