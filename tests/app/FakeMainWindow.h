/*
 * Stands in for the main window and its status bar so that shell code can run without the real
 * ones. Tests set public fields, which the overrides return, and then read back the text lines
 * that the recording methods leave in actions, calls and sections. installFakeMainWindow gives the
 * fake to App and hands the test a plain reference, which is good only while App keeps that host.
 */
#pragma once

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/StatusBarTarget.h"
#include "platform/FolderItem.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"

#include <QMainWindow>

#include <memory>

// Records what the status texts do to the bar, one line per call.
class RecordingStatusBar : public StatusBarTarget
{
public:
    explicit RecordingStatusBar(int width = 600, int height = 22) : mWidth(width), mHeight(height) {}

    void reset() override { calls << QStringLiteral("reset"); }
    // The value is kept as given, without a check against the maximum, and Value() returns it.
    // reset() only adds its line and leaves the value alone.
    void setValue(int value) override
    {
        mValue = value;
        calls << QStringLiteral("setValue %1").arg(value);
    }
    int Value() const override { return mValue; }
    void setMaximum(int maximum) override { calls << QStringLiteral("setMaximum %1").arg(maximum); }
    // Only index 0 updates label, while each call is logged. Setting "Ready" at index 1 adds the
    // line setLabel 1 "Ready" and leaves label as it was.
    void setLabel(const QString& text, int index) override
    {
        if (index == 0)
            label = text;
        calls << QStringLiteral("setLabel %1 \"%2\"").arg(index).arg(text);
    }
    // Builds one line from position, text and width, then adds a word for each option. Note that
    // "fixed" marks a section that does not resize. Text "Step 3" at position 0, width 80, not
    // resizing and clickable with the tag "Go" gives: 0 "Step 3" 80 fixed click "Go". The colour
    // is recorded only with hoverHighlight, and the unnamed argument not at all.
    void addSection(const QString& text, int position, int width, bool resize, bool resizeToFit,
                    bool clickable, const QString& helpTag, bool hoverHighlight, const QString&,
                    const QString& bgColor) override
    {
        QString line = QStringLiteral("%1 \"%2\" %3").arg(position).arg(text).arg(width);
        if (!resize)
            line += QStringLiteral(" fixed");
        if (resizeToFit)
            line += QStringLiteral(" fit");
        if (clickable)
            line += QStringLiteral(" click \"%1\"").arg(helpTag);
        if (hoverHighlight)
            line += QStringLiteral(" button ") + bgColor;
        sections << line;
        calls << QStringLiteral("addSection");
    }
    void resetSections(bool changeColor) override
    {
        // Empties sections but not calls, so sections holds what the bar shows now and calls holds
        // the full history.
        sections.clear();
        calls << (changeColor ? QStringLiteral("resetSections purple")
                              : QStringLiteral("resetSections grey"));
    }
    void setProgressActive(bool active) override
    {
        calls << QStringLiteral("ProgressActive %1").arg(active ? "True" : "False");
    }

    // The picture canvas: keeps the picture it is given and counts how often it is drawn at once.
    int Width() const override { return mWidth; }
    int Height() const override { return mHeight; }
    void setPic(std::shared_ptr<Picture> pic) override { picture = std::move(pic); }
    void drawPic() override { ++draws; }

    QString label;
    QStringList sections;
    QStringList calls;
    std::shared_ptr<Picture> picture;
    int draws = 0;

private:
    int mValue = 0;
    int mWidth;
    int mHeight;
};

// A main window with the lists and values the shell reads, all set directly by the tests.
class FakeMainWindow : public MainWindowHost
{
public:
    // The lists are built with mWindow.get(), so mWindow has to be initialised before them.
    // Members are initialised in the order of their declaration, not in the order written here.
    FakeMainWindow()
        : mWindow(std::make_unique<QMainWindow>()), outline(new Listbox(mWindow.get(), 12)),
          scenes(new Listbox(mWindow.get(), 5)), references(new Listbox(mWindow.get())),
          characters(new Listbox(mWindow.get(), 3)), library(new Listbox(mWindow.get())),
          tasks(new Listbox(mWindow.get()))
    {
        mWindow->setGeometry(100, 100, 780, 525);
    }

    // Independent of exists(): with windowExists false this still returns a window, so callers
    // have to ask exists() themselves.
    QMainWindow& window() override { return shownWindow ? *shownWindow : *mWindow; }
    bool exists() const override { return windowExists; }
    FolderItem document() const override { return documentFile; }
    void startUpThread() override { actions << QStringLiteral("startUpThread"); }
    void runGlitchTimer(const QString& action) override { actions << action; }
    void OpenFile(const QString& saveInfo, const QString& tag) override
    {
        // Logs the name of the file that the save info leads to, not the save info itself. Both
        // values go into one arg call, so a name containing "%2" is not replaced by the tag.
        actions << QStringLiteral("OpenFile %1 %2").arg(FolderItem::fromSaveInfo(saveInfo).Name(), tag);
    }
    // These four do nothing and leave no line in actions, so a test cannot tell from the fake
    // whether they were called.
    void SaveData() override {}
    void keepUnsavedWork() override {}
    void updateToolbarsFromTitle() override {}
    void focusTitleForNewProject() override {}
    void checkUpdate() override { actions << QStringLiteral("checkUpdate"); }
    void showLayoutWindow() override { actions << QStringLiteral("showLayoutWindow"); }

    StatusBarTarget& statusBar() override { return statusBarOverride ? *statusBarOverride : bar; }
    int visiblePage() const override { return page; }
    int listPanel() const override { return listShown; }
    Listbox& outlineList() override { return *outline; }
    Listbox& sceneList() override { return *scenes; }
    Listbox& referenceList() override { return *references; }
    Listbox& characterList() override { return *characters; }
    Listbox& libraryList() override { return *library; }
    Listbox& storyTaskList() override { return *tasks; }
    bool scriptFullContentMode() const override { return fullContent; }
    bool scriptFormat() const override { return screenplay; }
    int scriptStepAtCaret() const override { return stepAtCaret; }
    QString scriptPageInfo() const override { return QStringLiteral("Page 2 of 9"); }
    QString scriptElementInfo() const override { return QStringLiteral("[Tab] Character  [Return] Action"); }
    bool refSceneScriptFormat() const override { return refScreenplay; }
    QString refScenePageInfo() const override { return QStringLiteral("Page 1 of 3"); }
    QString titlePagePageInfo() const override { return QStringLiteral("Page 1 of 1"); }
    bool isolateFactor() const override { return isolate; }
    QString refTitle() const override { return reference; }
    QString pvSection(int step) const override
    {
        // Step 7 is the only one with a section, which lets tests cover both a filled and an empty
        // answer.
        return step == 7 ? QStringLiteral("Act Two (Midpoint)") : QString();
    }
    std::optional<FocusedFieldState> focusedField() const override { return field; }

    RecordingStatusBar bar;
    QStringList actions;
    bool windowExists = true;
    // A window or status bar of the test's own in place of the fake's.
    QMainWindow* shownWindow = nullptr;
    StatusBarTarget* statusBarOverride = nullptr;
    FolderItem documentFile;
    int page = 0;
    int listShown = 0;
    bool fullContent = false;
    bool screenplay = false;
    int stepAtCaret = 1;
    bool refScreenplay = false;
    bool isolate = false;
    QString reference;
    // Empty means that no field has the focus.
    std::optional<FocusedFieldState> field;

private:
    // Stands ahead of the list pointers on purpose. Moved below them, it would still be
    // uninitialised when the constructor passes it to the lists.
    std::unique_ptr<QMainWindow> mWindow;

public:
    Listbox* outline;
    Listbox* scenes;
    Listbox* references;
    Listbox* characters;
    Listbox* library;
    Listbox* tasks;
};

// Installs a fresh fake main window for the length of a test.
inline FakeMainWindow& installFakeMainWindow()
{
    auto fake = std::make_unique<FakeMainWindow>();
    // Taken before the move, which empties the local pointer but leaves the object at its address,
    // so the reference stays usable afterwards.
    FakeMainWindow& reference = *fake;
    App::instance().setMainWindowHost(std::move(fake));
    return reference;
}

// Installs a fresh fake main window for one scope and removes it again.
class InstalledFakeMainWindow
{
public:
    InstalledFakeMainWindow() : mFake(&installFakeMainWindow()) {}
    // Removes whatever host App holds at that moment, so scopes of this class do not nest: the
    // inner one's end leaves no host for the outer one.
    ~InstalledFakeMainWindow() { App::instance().setMainWindowHost(nullptr); }

    // A copy would remove the host a second time, possibly while the other object is still in use.
    InstalledFakeMainWindow(const InstalledFakeMainWindow&) = delete;
    InstalledFakeMainWindow& operator=(const InstalledFakeMainWindow&) = delete;

    FakeMainWindow* operator->() const { return mFake; }

private:
    FakeMainWindow* mFake;
};
