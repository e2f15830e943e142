#pragma once

#include "app/charProps.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStringView>

class AutoCompleteWindow;
class CanvasField;

// The part of the editor-wide state that only the editor layer uses; the values other layers read sit
// in app/CanvasFieldGlobals.h.
namespace CanvasFieldGlobals {

// The field under the mouse and the field with the keyboard focus. Held weakly: a field may go with its
// window while it is stored here.
inline QPointer<CanvasField> ActiveCanvasField;
inline QPointer<CanvasField> WorkingCanvasField;

// The editor's styled clipboard: the text of its last copy and one record per character of it. A record
// keeps the paragraph fields the copy took from the field's record of its character: a break's are its
// paragraph's format, a character's those it was typed with, which a paste lays on the pasted characters.
inline QString clipText;
inline QList<charProps> clipProps;
inline bool breakLeft = false;
inline bool breakRight = false;
inline bool clipAddedCharacter = false;
inline bool clipAddedLeftBracket = false;
inline bool clipAddedRightBracket = false;
inline QString clipAddedText;

// Entry k is the character of code k (0 to 256) whose widths the fields' width tables hold.
inline QStringList fontArray;
// The phrases that open a shot, for the import's line classifier; filled by resetAC.
inline QStringList shotList;

// Auto-complete state shared by the fields and the popup.
inline bool ACOpen = false;
inline QPointer<CanvasField> ACField;
inline bool autoCompleting = false;
inline bool ACActive = false;
inline int ACBreak = -1;
inline bool ACElements = false;
inline bool ACCharacterNames = false;
inline QString ACText;
inline QStringList ACList;
inline int ACLength = 0;
inline bool settingAC = false;
inline bool wasAutoCompleting = false;
inline bool wasElements = false;
inline QStringList ACIntros, ACLocations, ACTimes, ACTransitions, ACCharacters, ACExtensions;
inline QString ACIntroSeparator, ACTimeSeparator;

// The auto-complete popup, made on first show beside the window of the field it serves.
inline QPointer<AutoCompleteWindow> AutoCompleteWin;

// Ends auto-complete: no suggestion, no element choice. An open popup closes on a later turn (closeAC),
// never inside this call, which dialogs make while they open.
void ACOff();
// The close ACOff asked for: closes the popup and repaints ACField. Does nothing when no close is pending.
void closeAC();
// Cancels a pending close, for a popup that opens again before it runs.
void withdrawCloseAC();
// Closes the popup window at once.
void closeACWin();
// The lists, separators and grey suggestion colour of a new project; the colour is stored as "ACColor".
void resetAC();
// Fills (unless positionOnly), sizes, titles and places the popup at x and y (pixels) from the top left of
// the main window, showing or closing it. Width 0 lets the entries decide.
void showACWin(int x, int y, int width, bool positionOnly);
// The popup's highlighted row, -1 when it is not open.
int ACSelectedRow();

// A page start's identity, new each time for the life of the program: never noPageMark nor the
// placeholder.
PageMark generateID();
void initializeFonts();
void resetClipboard();
// The element code of an element letter ("G" to "H", any case), -1 for anything else.
int getElementIndex(const QString& letter);

// The codecs of style strings: flags as digits, colours as nine digits (red, green, blue).
bool getBoolean(int value);
int getBooleanValue(bool flag);
// Reads the first nine characters as three three-digit components; a non-digit reads as 0 and a
// component above 255 as 255, so no component spills into its neighbour.
ColorValue getColor(QStringView digits);
QString getColorValue(ColorValue colour);

} // namespace CanvasFieldGlobals
