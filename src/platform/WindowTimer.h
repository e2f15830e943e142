#pragma once

#include <QTimer>

// The framework's timer: a period and one of three modes. Setting a mode other than Off (re)starts the
// countdown; a single-shot timer is Off again once it has fired.
class WindowTimer : public QTimer
{
    Q_OBJECT

public:
    enum class Mode
    {
        Off,
        Single,
        Multiple,
    };

    WindowTimer(QObject* parent, Mode mode, int period);

    Mode mode() const;
    void setMode(Mode mode);
    int Period() const { return interval(); }
    void setPeriod(int milliseconds) { setInterval(milliseconds); }
};
