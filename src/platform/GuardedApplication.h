#pragma once

#include <QApplication>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

// The last net for failures: our widgets and slots stop their own failures before Qt's frames
// (FailureGuarded, FailureBoundary); one that still escapes is caught in notify(), handed to the
// unhandled-failure handler, and the program keeps running.
class GuardedApplication : public QApplication
{
    Q_OBJECT

public:
    // Receives the failure that escaped an event handler; returns whether it was handled.
    using FailureHandler = std::function<bool(const std::exception_ptr&)>;

    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs the handler for a failure caught outside notify (start-up steps called from main).
    static void reportFailure(const std::exception_ptr& failure);

    static void setFailureHandler(FailureHandler handler);

    // Takes an object that lives until the application ends (the implicit window instances); they are
    // destroyed, newest first, while the application can still tear widgets down.
    void adopt(std::unique_ptr<QObject> object);
    // Destroys one adopted object now; nothing when it is not adopted.
    void release(QObject* object);

    ~GuardedApplication() override;

private:
    std::vector<std::unique_ptr<QObject>> mAdopted;

    static FailureHandler& failureHandler();
};
