#pragma once

#include "platform/GuardedApplication.h"
#include "platform/RuntimeException.h"

#include <QPointer>

#include <memory>

// The framework's implicit window instance: the one object of a window class, made on first use and
// owned by the application object until it ends (or until release() closes it for good).
template <typename T> class ImplicitInstance
{
public:
    static T& get()
    {
        if (!pointer()) {
            auto* app = qobject_cast<GuardedApplication*>(QCoreApplication::instance());
            requireObject(app, "application object");
            auto window = std::make_unique<T>();
            pointer() = window.get();
            app->adopt(std::move(window));
        }
        return *pointer();
    }

    static bool exists() { return !pointer().isNull(); }

    static void release()
    {
        if (auto* app = qobject_cast<GuardedApplication*>(QCoreApplication::instance()); app && pointer())
            app->release(pointer());
    }

private:
    static QPointer<T>& pointer()
    {
        static QPointer<T> instance;
        return instance;
    }
};
