#pragma once

#include "platform/FailureGuarded.h"

#include <QWidget>

// The pale yellow panel that explains SmartSearch, laid over the find window like a sheet. A click on it
// or any key closes it.
class SmartSearchSheet : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    explicit SmartSearchSheet(QWidget* parent);
    ~SmartSearchSheet() override;

    static constexpr int sheetWidth = 433;
    static constexpr int sheetHeight = 209;

    // Shows the sheet over the window (at most one at a time).
    static void showOver(QWidget& window);
    // Closes the open sheet, if any.
    static void closeOpen();

    // The explanation of a topic; only "smartSearch" has one.
    static QString infoText(const QString& topic);
    // The panel for a topic: pale yellow, the text from x 10, its first baseline at y 23, wrapped 20
    // pixels narrower than the panel.
    static QImage showInfo(const QString& topic, QSize size);

    void Event_Close();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage mPanel;
    bool mClosed = false;
};
