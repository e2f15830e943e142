#pragma once

#include "editor/FieldWindowHost.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

// The deferred actions the fields post while one of these lives, each as note writes it down (the
// action's name unless a test wants the state it was posted in too).
class PostedActions
{
public:
    using Note = std::function<QString(const QString& action)>;

    explicit PostedActions(Note note = {}) : mNote(std::move(note)), mOuter(std::exchange(watcher(), this)) {}
    ~PostedActions() { watcher() = mOuter; }
    PostedActions(const PostedActions&) = delete;
    PostedActions& operator=(const PostedActions&) = delete;

    static void post(const QString& action)
    {
        if (PostedActions* current = watcher())
            current->names << (current->mNote ? current->mNote(action) : action);
    }

    QStringList names;

private:
    static PostedActions*& watcher()
    {
        static PostedActions* current = nullptr;
        return current;
    }

    Note mNote;
    PostedActions* mOuter;
};

// The main window as the fields reach it, for the programs of the layers below it, which have none:
// what is posted goes to the watching PostedActions and runs nowhere, and there is no first character
// field.
class StandInFieldWindow final : public FieldWindowHost
{
public:
    void postDeferredAction(const QString& action) override { PostedActions::post(action); }
    CanvasField* characterFieldOne() override { return nullptr; }

    // Installs the stand-in for the rest of the program.
    static void provide() { install(std::make_unique<StandInFieldWindow>()); }
};
