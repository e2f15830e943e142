#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class CanvasField;

// A field's auto-complete: the offers made while typing (character names, extensions, scene intros,
// locations, times and transitions), accepting one, and the lists learning every finished paragraph. The
// offer itself (ACText, ACList, the popup) is program-wide, as only the focused field offers at a time.
class FieldCompletion
{
public:
    explicit FieldCompletion(CanvasField& field);

    // --- offers while typing (FieldCompletion.cpp) ---
    void autoComplete(const QString& key);
    // The first position of the caret's paragraph (after its break record, or 1).
    int caretParagraphStart() const;
    // The element number stored under a "...Return" key of the element formats.
    int returnElement(const QString& key) const;
    // Opens the popup under the caret's line for ACList.
    void showACListAtCaret();
    // Makes a whole list the offer of this field, its first entry the suggestion (ACBreak untouched).
    void offerACList(const QStringList& entries);
    // The space a typed key gives at a scene heading's start, or none when the intros are offered instead.
    QString checkSpace();
    // Closes an open list or inline offer that nothing keeps active.
    void closeIdleAutoComplete();

    // --- accepting an offer (FieldCompletionAccept.cpp) ---
    void tabAC();
    void enterAC();
    // Inserts auto-complete text at the caret as one "Auto-Complete" edit: like pasted text without smart
    // spacing, laid out through the paragraph. A break element of 0 or more formats the last inserted
    // character's paragraph; the step runs between the layout and the redraw.
    void insertACText(const QString& text, int breakElement, bool sceneList,
                      const std::function<void()>& step);

    // --- Tab in a heading or a cue (FieldCompletionHeadingOffer.cpp) ---
    void setTimeAC();
    void setExtensionAC();
    QString checkExtension() const;

    // --- learning (FieldCompletionLearning.cpp) ---
    void addAC();

    // --- the speaker guess, the character list and the popup's place (FieldCompletionSpeaker.cpp) ---
    void setCharacterAC();
    void showACCharacters();
    void rePosAC();

private:
    // The popup under the caret's line; moving only shifts one already open.
    void placePopupAtCaret(bool moving);
    void completeScriptParagraph(const QString& key);
    void switchTypedElement(int element, const QString& paragraph, const QString& key);
    // After an accepted part of a scene heading: offers the locations or times, or hands over to the
    // time offer (then answers false: that offer owns the rest).
    bool continueHeading(bool& offered);

    CanvasField& mField;
};
