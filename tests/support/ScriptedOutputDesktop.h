#pragma once

#include "output/OutputDesktop.h"

#include <QString>

#include <functional>
#include <memory>

// The desktop's print and save dialogs and its opener answered as the test says, so that nothing modal
// opens. An operation the test gives no answer goes to the desktop behind this one (the program's, or an
// outer test's), and is cancelled where there is none.
class ScriptedOutputDesktop final : public OutputDesktop
{
public:
    explicit ScriptedOutputDesktop(OutputDesktop* behind) : mBehind(behind) {}

    std::function<std::unique_ptr<PrintPage>()> printerPage;
    std::function<QString(const QString& title, const QString& suggested)> savePath;
    std::function<void(const QString& path)> opening;

    std::unique_ptr<PrintPage> runPrintDialog(QWidget* parent) override
    {
        if (printerPage)
            return printerPage();
        return mBehind ? mBehind->runPrintDialog(parent) : nullptr;
    }
    QString chooseSaveFile(const QString& title, const QString& folder, const QString& suggested,
                           const QString& filter) override
    {
        if (savePath)
            return savePath(title, suggested);
        return mBehind ? mBehind->chooseSaveFile(title, folder, suggested, filter) : QString();
    }
    void openExportedFile(const QString& path, DesktopOpener::Outcome outcome) override
    {
        if (opening)
            opening(path);
        else if (mBehind)
            mBehind->openExportedFile(path, std::move(outcome));
    }

private:
    OutputDesktop* mBehind;
};

// A scripted desktop in front of the one installed (the program's, or none below the dialogs layer) for
// the life of this object; that one stands alone again after.
class ScopedOutputDesktop
{
public:
    ScopedOutputDesktop()
    {
        auto scripted = std::make_unique<ScriptedOutputDesktop>(
            OutputDesktop::installed() ? &OutputDesktop::current() : nullptr);
        mScripted = scripted.get();
        mBehind = OutputDesktop::exchange(std::move(scripted));
    }
    ~ScopedOutputDesktop() { OutputDesktop::exchange(std::move(mBehind)); }
    ScopedOutputDesktop(const ScopedOutputDesktop&) = delete;
    ScopedOutputDesktop& operator=(const ScopedOutputDesktop&) = delete;

    ScriptedOutputDesktop& operator*() const { return *mScripted; }
    ScriptedOutputDesktop* operator->() const { return mScripted; }

private:
    ScriptedOutputDesktop* mScripted = nullptr;
    std::unique_ptr<OutputDesktop> mBehind;
};
