#pragma once

#include <functional>
#include <memory>
#include <tuple>

class DialogsHost;
class FindHost;
class ImportHost;
class OutlineWindow;
class OutputDialogsHost;
class PreferencesHost;
class ProjectFileHost;
class SpellingHost;

// What the main window needs from the layers above it: one interface per layer that provides it, declared
// here and implemented up there. Each layer hands in how to make its provider when main() installs it;
// every main window makes its own as it opens (or on first use, for a layer installed after it opened).
// A program that puts the layers together calls requireAll() once they are installed, so a missing layer
// fails at start-up with the interface's name, never at a call.
class UpperLayers
{
public:
    template <class Host> using Maker = std::function<std::unique_ptr<Host>(OutlineWindow&)>;

    template <class Host> static void provide(Maker<Host> maker) { makerOf<Host>() = std::move(maker); }
    template <class Host> static bool provided() { return bool(makerOf<Host>()); }
    // Fails naming every interface that no installed layer provides, the lower layers' own included.
    static void requireAll();

    explicit UpperLayers(OutlineWindow& window);
    ~UpperLayers();

    PreferencesHost& preferences() const;
    ImportHost& imports() const;
    ProjectFileHost& projectFile() const;

    DialogsHost& dialogs() const;
    OutputDialogsHost& outputDialogs() const;
    FindHost& find() const;
    SpellingHost& spelling() const;

private:
    template <class Host> static Maker<Host>& makerOf()
    {
        static Maker<Host> maker;
        return maker;
    }
    template <class Host> Host& made() const;

    // One provider of each interface, in the order a failure names them.
    using Hosts =
        std::tuple<std::unique_ptr<PreferencesHost>, std::unique_ptr<DialogsHost>,
                   std::unique_ptr<OutputDialogsHost>, std::unique_ptr<FindHost>, std::unique_ptr<ImportHost>,
                   std::unique_ptr<ProjectFileHost>, std::unique_ptr<SpellingHost>>;

    OutlineWindow& mWindow;
    mutable Hosts mHosts;
};
