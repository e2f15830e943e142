#pragma once

#include "app/charProps.h"
#include "editor/elements/FieldElements.h"

#include <QString>

#include <functional>

class CanvasField;
class CanvasFieldModel;
struct CaseMapping;

// A field's character style and paragraph format: the typing style and the caret paragraph's format kept
// in step with the caret for the owner's toolbar, the style and case commands over the selection, and the
// paragraph commands over the paragraphs the caret or the selection touches. The values themselves are
// the model's (SelBold ... SelRM), as every edit reads them. A paragraph's screenplay element is part of
// its format, so the elements are made and owned here.
class FieldFormatting
{
public:
    explicit FieldFormatting(CanvasField& field);

    FieldElements& elements() { return mElements; }
    const FieldElements& elements() const { return mElements; }

    // --- the typing style (FieldFormatting.cpp) ---
    void setStyle();
    // A caret placed with its typing style kept: the paragraph it stands in is taken all the same, and the
    // owner hears of it when that is another paragraph, or another format, than the one it shows.
    void followCaretParagraph();
    // Takes the typing style at the caret again and redraws.
    void updateStyle();
    void saveTypingStyle();
    void checkStyle();
    // Scene-heading format on or off (SlugFormat): the text is shown and measured in capitals while on.
    void setFormat(bool slug);
    // The same switch without redrawing or taking the focus, for an owner that fills the field afresh next.
    void setSlugFormat(bool slug);
    // Set for a new element's paragraph under the ResetElementStyle preference: the next typing style taken
    // at the text's end is the field's default.
    bool resetStyle = false;

    // --- character styles (FieldFormattingToggles.cpp) ---
    void ToggleSelectionBold();
    void ToggleSelectionItalic();
    void ToggleSelectionUnderline();
    void ToggleSelectionStrikeOut();
    void SetSelColor(ColorValue colour);
    void PlainText();

    // --- case (FieldFormattingCase.cpp) ---
    void Uppercase();
    void Lowercase();
    void TitleCase();
    void ToggleCase();

    // --- paragraph formats (FieldFormattingParagraphs.cpp) ---
    void setAlignment(int alignment);
    void setLineSpacing(int value);
    void setSpaceBefore(int value);
    void setLM(float inches);
    void setRM(float inches);

private:
    void loadTypingStyle(int position);
    void loadStyleFrom(const CharacterFields& record);
    void loadDefaultStyle();
    // The format of the caret's paragraph into SelAlignment ... SelRM and the ruler; tells whether it is
    // another paragraph, or another format, than the one loaded last.
    bool loadParagraphFormat(int position);
    void reportSelChange();
    // Whether a record carries a style of its own by the field's default colour.
    bool carriesStyle(const CharacterFields& record) const;
    void toggleStyle(const char* trail, const QString& menuText, bool CanvasFieldModel::*typingFlag,
                     bool CanvasFieldModel::*saved, void (*setField)(CharacterFields&, bool));
    // Changes the records of the selected range, recording one entry; breaks after position 1 only
    // with allRecords.
    void restyleSelection(int last, const QString& menuText, bool allRecords, bool recordEmpty,
                          const std::function<void(CharacterFields&)>& change);
    void showRestyled(int wrapBound, bool render);
    // The break records the caret or selection touches get one value, as one undoable entry; answers
    // the first break.
    int formatParagraphs(const QString& menuText, bool skipFinalBreak, bool withStep,
                         const std::function<void(charProps&)>& write);
    bool formatsParagraphs() const;
    void showReformatted(int firstBreak);
    void setIndent(const char* trail, void (charProps::*setSide)(const QString&), const QString& current,
                   float inches);
    // The selection replaced by its re-cased text, each character keeping its format.
    void recase(const char* trail, const QString& menuText,
                const std::function<CaseMapping(const QString&)>& rule);
    // A re-cased range of the same length written over the old one in place.
    void recaseInPlace(int start, const QString& text);

    CanvasField& mField;
    FieldElements mElements{mField};
    // The record that holds the format loaded last: the paragraph the owner shows.
    int mParagraphRecord = 0;
};
