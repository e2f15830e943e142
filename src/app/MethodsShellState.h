#pragma once

// The module flags that the main window's start-up, page switch and keyboard poll share with the rest of
// the program.
namespace Methods {

// No tip has been shown since launch.
inline bool TipsDone = false;
// While True a double-click in the library opens nothing (the library is being filled).
inline bool JustOpenedRef = false;
// The program itself is changing a list or menu index; change handlers then do nothing.
inline bool IndexChange = false;
// The next page switch leaves the find, spell-check and symbol windows as they are (set by minimising).
inline bool noWindowUpdate = false;
// Ctrl is down at this keyboard tick.
inline bool ControlFlag = false;
// The spelling dictionary and the thesaurus loaded.
inline bool gotDictionary = false;
inline bool gotThesaurus = false;
// A project opened at launch is to show its title page once the splitter is placed.
inline bool setTitlePageFromFile = false;
// The help-tag window is open.
inline bool helpTagOpen = false;

} // namespace Methods
