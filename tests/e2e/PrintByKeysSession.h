#pragma once

#include "BesideAnotherProgram.h"
#include "SampleProjectSession.h"

#include <functional>
#include <vector>

class PrintWindow;
class PreviewWindow;

// File > Print by the writer's real keys on a real desktop, beside another program: from the places in the
// project where a writer works, through the print wizard to its preview and back.
class PrintByKeysSession : public BesideAnotherProgram<SampleProjectSession>
{
protected:
    // How the writer closes the preview: by the window manager's key, or by the Close button of its
    // toolbar, the one way where no window manager runs.
    enum class Closing
    {
        altF4,
        closeButton,
    };

    struct Place
    {
        const char* name;
        // Puts the caret where the writer works before Ctrl+P; the control that has it.
        std::function<CanvasField&()> reach;
        Closing closing;
    };

    static bool isPrintWizard(QWidget& modal);
    static PreviewWindow& preview();

    // The first step's title, a later step's title, a later step's script step by step and the full script.
    std::vector<Place> places();
    // The closing of the place, or the Close button where no window manager runs.
    Closing closingAt(const Place& place) const;
    CanvasField& titleAtStep(int row);
    CanvasField& scriptAtStep(int row, bool fullScript);
    // The script chosen and the wizard's pages turned by Alt+N up to its last, where Alt+R opens the preview.
    void walkToPreview(PrintWindow& wizard);
    void close(Closing closing);
    // The main window has the keys back with the caret in the field, and a real letter lands there; the
    // other program never had the keyboard meanwhile.
    void expectTheCaretBackIn(CanvasField& field);
    // A real click on the middle of the preview toolbar's button.
    void clickOnToolbar(const QString& name);
};
