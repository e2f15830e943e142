#pragma once

class OutlineWindow;

// The steps a new project, an import and the opening of a project share when they empty the open project.
namespace ProjectReset {

// Closes the find, spelling and thesaurus windows that are open.
void closeSearchWindows(OutlineWindow& window);
// Empties the step, character and task fields.
void emptyFields(OutlineWindow& window);
// The PowerView as a new project shows it: the user view of the default structure.
void resetPowerView(OutlineWindow& window);
// Margins, elements, header and footer, mores and continueds and scene numbering as the reset
// preferences ask.
void resetDocumentSettings(OutlineWindow& window);
// No characters known, none selected, nothing to edit or delete.
void resetCharacterState(OutlineWindow& window);

} // namespace ProjectReset
