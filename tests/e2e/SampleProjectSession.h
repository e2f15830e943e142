#pragma once

#include "WriterSession.h"

class CanvasField;
class FindWindow;
class QPushButton;
class SpellCheckWindow;

// A session over the sample project, opened as the writer opens it (Help > Sample Project), in the
// program with the resources the build made and yielding in its long loops as main() leaves it (the
// test programs turn yielding off).
class SampleProjectSession : public WriterSession
{
protected:
    bool usesBuiltResources() const override { return true; }
    // Help > Sample Project, then the page in front.
    void openSample(int page);
    CanvasField& scriptField() const;
    // A click into the script, then the caret to its start.
    void caretToTop();
    // The caret at the start of the step's first line of the full script, moved there by the arrows.
    void toStartOfStep(int step);
    // The caret at the end of the script of the step in that row of the outline page, in the view chosen: in
    // the full script, moved there by the arrows from the next step's start.
    void toEndOfStep(int row, bool fullScript);
    // Options > Script View > Full Script or Step By Step, and the view shown once it is done.
    void chooseView(bool fullScript);
    // Saved under a new name in the documents folder and opened again, the full script shown.
    void saveAndReopenInTheFullScript(const QString& name);
    // Replaces the field's text as a person does: everything selected by the keys and typed over.
    void typeOver(CanvasField& field, const QString& text);
    // A long action of the words again and again pasted at the caret, enough to run its scene onto another
    // page.
    void pasteALongAction(const QString& words = QStringLiteral("The ferry waits in the fog. "));
    // The element chosen in the element box above the script, its list opened by a click and the item
    // reached by the keys.
    void chooseElement(int element);
    // Find & Replace opened on the script page, the word and its replacement typed, and Replace All
    // pressed; answers the window, left open.
    FindWindow& replaceAll(const QString& found, const QString& replacement);
    // Tools > Spelling, once its window is up.
    SpellCheckWindow& openSpelling();
    // A click on one of the Spelling window's buttons, which act once the click is over, and what it
    // started.
    void pressInSpelling(QPushButton& button);
};
