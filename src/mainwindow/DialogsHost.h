#pragma once

#include <QString>

// What the main window asks of the dialogs layer above it: the modal windows its commands open.
class DialogsHost
{
public:
    static constexpr const char* interfaceName = "DialogsHost";
    virtual ~DialogsHost() = default;

    // "ElementWindow.showModal": the element formats dialog.
    virtual void showElementWindow() = 0;
    // "ACWindow.showModal": the auto-complete lists dialog.
    virtual void showACWindow() = 0;
    // "CharacterWindow.showModal": the character wizard.
    virtual void showCharacterWindow() = 0;
    // "CharacterWindow.closeSaved": ends an open character wizard before the project is saved.
    virtual void closeSavedCharacterWindow() = 0;
    // "CharacterWindow.keepChanges": at a shutdown, ends an open character wizard without a question, its
    // changes put into the project where they can be.
    virtual void keepCharacterChanges() = 0;
    // "LayoutWindow.showModal": the page layout dialog.
    virtual void showLayoutWindow() = 0;
    // "MoreWindow.showModal": the mores and continueds dialog.
    virtual void showMoreWindow() = 0;
    // "HFWindow.showModal": the header and footer dialog.
    virtual void showHFWindow() = 0;
    // "CardWindow.showModal": the step cards dialog.
    virtual void showCardWindow() = 0;
    // "ProjectWindow.showModal": the project information dialog.
    virtual void showProjectWindow() = 0;
    // "SupportWindow.showModal": the support dialog.
    virtual void showSupportWindow() = 0;
    // "ImportWindow.showModal": the import dialog.
    virtual void showImportWindow() = 0;
    // "OutlineWindow.wordStats": the word count table of the open project.
    virtual void wordStats() = 0;
    // "OutlineWindow.showTipWindow": the tip of the day, when there are tips to show.
    virtual void showTipWindow() = 0;

    // "Methods.loadTemplate": the structure text of a template file, or "!INVALID!" when it cannot be read.
    virtual QString loadTemplate(const QString& path) = 0;
    // "Methods.saveTemplate": the structure into a template file the user picks.
    virtual void saveTemplate(const QString& structure) = 0;
    // "PVMenuItem.NewTemplate": the structure editor on empty lists, once the event that asked is over.
    virtual void newTemplate() = 0;
    // "PVMenuItem.EditTemplate": the structure editor on the shown structure, once the event is over.
    virtual void editTemplate() = 0;
    // "ShellServices.showGettingStarted": the getting-started tour.
    virtual void showGettingStarted() = 0;
};
