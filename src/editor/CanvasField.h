#pragma once

#include "editor/CanvasFieldModel.h"
#include "editor/ComposedRows.h"
#include "editor/FieldCaret.h"
#include "editor/FieldEditPass.h"
#include "editor/FieldInput.h"
#include "editor/FieldOptions.h"
#include "editor/FieldPageSettings.h"
#include "editor/FieldSpelling.h"
#include "editor/FieldUndo.h"
#include "editor/FieldViewport.h"
#include "editor/autocomplete/FieldCompletion.h"
#include "editor/clipboard/FieldClipboard.h"
#include "editor/contextmenu/FieldContextMenu.h"
#include "editor/editing/FieldEditing.h"
#include "editor/format/FieldFormatting.h"
#include "editor/render/FieldRenderer.h"
#include "editor/scenes/FieldScenes.h"
#include "editor/scenes/FieldSteps.h"
#include "platform/FailureGuarded.h"
#include "undo/ChangeAction.h"
#include "undo/UndoProvider.h"

#include <QLine>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CanvasFieldTimer;
class FieldTimer;
class GuardedReplacement;
class Ruler;
class Graphics;
class Picture;
class typingTimer;
class UndoStack;

// The self-drawn styled text control; every text field of the program is one. The text model, the
// records and the wrapper live in CanvasFieldModel; this class adds the control: set-up, pictures,
// focus, timers, scroll bars and the events it raises to its owner (as signals).
//
// Sources by concern: CanvasField.cpp (control events, refresh, page information), CanvasFieldSetup.cpp
// (set-up, defaults, reset, font tables), CanvasFieldLoad.cpp (loading and taking text); everything else
// is a part the field owns and reaches through its accessor.
class CanvasField : public FailureGuarded<QWidget>, public CanvasFieldModel, public UndoProvider
{
    Q_OBJECT

public:
    explicit CanvasField(QWidget* parent = nullptr);
    ~CanvasField() override;

    using CanvasFieldModel::Text;
    // Replaces the whole text; with resetScroll the field also scrolls to the top and redraws whole.
    void setText(const QString& text, bool resetScroll);

    // --- set-up and reset ---
    // Runs once: on first show, or earlier when an owner or a test asks for it.
    void Event_Open();
    bool isOpen() const { return opened; }
    void reset();
    void createFontArrays();

    // --- loading and taking text ---
    void setTextAndStyle(const QString& text, const QString& style);
    void setTextForStyle(const QString& text);
    void updateText();

    // --- focus, refresh and redraw ---
    void refreshField(bool forceRedraw);
    // With keepWholeLayout, tables that hold the whole layout of the text as it is fitted now are kept:
    // a project just read has laid its scripts out as it loaded them.
    void redrawField(bool takeFocus, bool keepWholeLayout = false);
    void setFieldFocus();
    void setTimer(bool blinkOn);
    void callFieldChange();
    void setMode();
    void updateFont(const QString& fontName);

    // --- geometry, views and the scroll check (FieldViewport) ---
    FieldViewport& viewport() { return mViewport; }
    const FieldViewport& viewport() const { return mViewport; }
    int getLeftMargin() const { return mViewport.getLeftMargin(); }
    int getRightMargin() const { return mViewport.getRightMargin(); }
    void verticalScroll(int delta) { mViewport.verticalScroll(delta); }
    void Resize() { mViewport.Resize(); }
    void setView(const QString& view) { mViewport.setView(view); }
    void setZoom(float zoom) { mViewport.setZoom(zoom); }
    void setSize(int size) { mViewport.setSize(size); }
    using QWidget::setFont;
    void setFont(const QString& name) { mViewport.setFont(name); }
    void setMargin(double left, double right, double top, double bottom, bool redraw)
    {
        mViewport.setMargin(left, right, top, bottom, redraw);
    }
    int controlWidth() const override { return width(); }

    // --- rendering and the picture chain (FieldRenderer) ---
    FieldRenderer& renderer() { return mRenderer; }
    const FieldRenderer& renderer() const { return mRenderer; }
    void SetPic() { mRenderer.SetPic(); }
    void drawTextPic() { mRenderer.drawTextPic(); }
    void updatePic(bool all) { mRenderer.updatePic(all); }
    // --- width look-ups ---
    double getStringWidth(int position, bool caps) { return mRenderer.getStringWidth(position, caps); }

    // --- caret services, formatting, elements and typing the key path reaches ---
    void setAlignment(int alignment) { mFormatting.setAlignment(alignment); }
    void setElement(int element) { mFormatting.elements().setElement(element); }
    void addText(const QString& text) { mEditing.addText(text); }
    // Inserts in place of the selection as one edit named by the action ("Insert" when empty).
    void Insert(const QString& text, const QString& actionName, bool focus)
    {
        mEditing.Insert(text, actionName, focus);
    }

    // --- undo (FieldUndo) ---
    void Undo(const std::shared_ptr<UndoableAction>& action) override { mUndo.Undo(action); }
    void FireModifiedEvent(const std::shared_ptr<UndoableAction>& action, const QString& menuText) override
    {
        mUndo.FireModifiedEvent(action, menuText);
    }
    void EndCurrentAction() override { mUndo.EndCurrentAction(); }
    QString ClassName() const override { return QStringLiteral("UndoableCanvasField"); }
    FieldUndo& undo() { return mUndo; }
    const FieldUndo& undo() const { return mUndo; }

    // --- the flags of the edit and render passes, and the owner's settings ---
    FieldEditPass& editPass() { return mEditPass; }
    const FieldEditPass& editPass() const { return mEditPass; }
    FieldOptions& options() { return mOptions; }
    const FieldOptions& options() const { return mOptions; }

    // --- state the control keeps beside the model ---
    int CaretHeight = 0;
    // The rows a line's picture holds above and below the line's own room, for the font's ink that
    // reaches past it (accents over capitals, tails below the baseline): the line is drawn whole and
    // reaches into its neighbours' room, as type does on a page.
    struct InkMargins
    {
        int above = 0;
        int below = 0;
    };
    int Lineheight = 1; // never below 1: the screen walk and the divisions by it rely on that
    int ascent = 0;
    InkMargins inkMargins; // of the line pictures the last render drew
    bool showACWindow = false;
    bool SmartReplace = false;

    // --- page settings: bands, labels, scene numbers, borders and the watermark ---
    FieldPageSettings& pageSettings() { return mPageSettings; }
    const FieldPageSettings& pageSettings() const { return mPageSettings; }

    // --- headers, footers, the labels on a page's edges and the watermark (FieldPageBands) ---
    void setHTextAndStyle(const QString& text, const QString& style)
    {
        mRenderer.pageBands().setHTextAndStyle(text, style);
    }
    void setFTextAndStyle(const QString& text, const QString& style)
    {
        mRenderer.pageBands().setFTextAndStyle(text, style);
    }
    void setHeaderFooter(bool showHeader, bool showFooter)
    {
        mRenderer.pageBands().setHeaderFooter(showHeader, showFooter);
    }
    int getHeaderOffset(bool zoomed) const override { return mRenderer.pageBands().getHeaderOffset(zoomed); }
    int getFooterOffset(bool zoomed) const override { return mRenderer.pageBands().getFooterOffset(zoomed); }
    // Shows a text in an empty field; a font named with it becomes the field's font.
    void showWaterMark(const QString& text, const QString& fontName);

    // --- the ruler (FieldRulerLink) ---
    Ruler* myRuler() const { return mViewport.rulerLink().myRuler(); }

    // --- the clipboard and the Edit menu (FieldClipboard) ---
    FieldClipboard& clipboard() { return mClipboard; }
    // The field's own handlers of the Edit menu's commands, reached while the field has the focus;
    // each answers false (the command goes no further).
    bool _EditClear_Action() { return mClipboard._EditClear_Action(); }
    bool _EditPaste_Action() { return mClipboard._EditPaste_Action(); }
    bool _EditCut_Action() { return mClipboard._EditCut_Action(); }
    bool _EditCopy_Action() { return mClipboard._EditCopy_Action(); }
    bool _EditSelectAll_Action() { return mClipboard._EditSelectAll_Action(); }
    // The field's own part of a menu update: Cut, Copy, Clear, Paste and Select All.
    void Event_EnableMenuItems() { mClipboard.Event_EnableMenuItems(); }
    // Pastes other programs' plain text as screenplay paragraphs, each line classified.
    virtual void pasteScript() { mClipboard.pasteScript(); }
    // Puts the selection on the system clipboard and, with one format record per character, on the
    // editor's own clipboard; a screenplay fragment takes its speaker's cue and brackets along.
    virtual void Copy() { mClipboard.Copy(); }
    void Cut() { mClipboard.Cut(); }
    // Pastes the system clipboard's text: the editor's own copy with its formats, other text plain.
    virtual void Paste() { mClipboard.Paste(); }
    // Pastes the editor's own clipboard: its text fitted to the paragraphs where it lands, with the
    // copied styles, elements and paragraph formats, as one undo entry.
    virtual void PasteStyled(const QString& text) { mClipboard.PasteStyled(text); }

    // --- typing, deleting, inserting, fitting typed text into a line and the edit rules (FieldEditing) ---
    FieldEditing& editing() { return mEditing; }
    const FieldEditing& editing() const { return mEditing; }

    // --- the picture chain: line, text and selection pictures, and the back buffer the control shows ---
    QString getPageInfo() const;
    void gotoPage(int page);
    void reportLineMismatch() const override;
    // The line pictures follow the lines an edit moved, and the lines an edit, a load or an Undo laid out
    // anew take their spelling marks before they are drawn, but for a typed character inside a word: its
    // line waits for the typing timer's free tick.
    void linesLaidOut(const QString& movedBy) override;
    // What follows a whole redraw outside the pictures: the ruler, and the selection's owners told.
    void afterWholeRedraw();
    // The watermark's height on the text picture at most.
    int watermarkHeightLimit() const;
    void DeselectText() { mCaret.DeselectText(); }
    bool SelectionVisible = false;

    CanvasFieldTimer* myTimer = nullptr;
    typingTimer* myTypingTimer = nullptr;

    // --- the mouse, the keys, the caret keys, focus and drag and drop (FieldInput) ---
    FieldInput& input() { return mInput; }
    // Messages from mouse and key handlers wait for the event loop; tests record them instead.
    std::function<void(const QString& explanation)> showFieldError;
    // --- caret and selection (FieldCaret); typing, deleting and key dispatch (FieldEditing, FieldInput) ---
    FieldCaret& caret() { return mCaret; }
    const FieldCaret& caret() const { return mCaret; }
    void updateCharPos(int position, bool focus) { mCaret.updateCharPos(position, focus); }
    void setSelection(int start, int length, bool redraw) { mCaret.setSelection(start, length, redraw); }
    // The element shortcuts (FieldInput).
    void setShortCut(int number) { mInput.setShortCut(number); }
    void checkKeyCode() { mInput.checkKeyCode(); }
    // --- scenes, with the full script's steps nested in them (FieldScenes, FieldSteps) ---
    FieldScenes& scenes() { return mScenes; }
    int EditableTextLength() const { return mScenes.steps().EditableTextLength(); }
    void setStepTextAndStyle(const QString& text, const QString& style, int step, int stepCount,
                             int caretPosition)
    {
        mScenes.steps().setStepTextAndStyle(text, style, step, stepCount, caretPosition);
    }
    QString getStepText(int step) const { return mScenes.steps().getStepText(step); }
    QString getStepStyle(int step) const { return mScenes.steps().getStepStyle(step); }
    void restoreStepMode(const QString& text, const QString& style, int pos, int type)
    {
        mScenes.steps().restoreStepMode(text, style, pos, type);
    }
    void selectScene(int position, bool quiet) { mScenes.selectScene(position, quiet); }
    void setSceneNumbering(bool left, bool right) { mScenes.setSceneNumbering(left, right); }
    void moveScene(int scenePos, int targetPos, int page) { mScenes.moveScene(scenePos, targetPos, page); }
    // --- going to a scene (FieldHeadingAnimation) ---
    // Puts the caret at a scene (or at caretPosition when 1 or more) and plays the heading's highlight.
    void gotoScene(int sceneStart, int caretPosition);
    void drawSlugLinePic() { mRenderer.headingAnimation().drawSlugLinePic(); }
    void resetSlugTimer() { mRenderer.headingAnimation().resetSlugTimer(); }
    FieldTimer* sluglineTimer() { return mRenderer.headingAnimation().sluglineTimer(); }
    // --- screenplay elements (the formatting's FieldElements; the shortcuts are FieldInput's) ---
    QString getElementInfo() const { return mInput.getElementInfo(); }
    QString getShortcuts() const { return mInput.getShortcuts(); }
    void updateElements() { mFormatting.elements().updateElements(); }
    void updateStyle() { mFormatting.updateStyle(); }
    void ClearSelection(const QString& action) { mEditing.ClearSelection(action); }
    void ToggleSelectionBold() { mFormatting.ToggleSelectionBold(); }
    void ToggleSelectionItalic() { mFormatting.ToggleSelectionItalic(); }
    void ToggleSelectionUnderline() { mFormatting.ToggleSelectionUnderline(); }
    void setFormat(bool slug) { mFormatting.setFormat(slug); }

    // --- drag and drop of text (FieldInput) ---
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // --- live spelling (FieldSpelling) and replace all (FieldEditing) ---
    // Re-checks the lines in view after the word lists changed.
    void spellUpdate() { mSpelling.spellUpdate(); }
    FieldSpelling& spelling() { return mSpelling; }
    const FieldSpelling& spelling() const { return mSpelling; }
    // Replaces every occurrence of the find text as one undo entry "Replace All", each re-cased like
    // the occurrence it replaces, and reports the count; source "Find" or "Spell" names the caller, and
    // the report sits over the caller's window (the field's own window without one).
    void replaceAll(const QString& findText, const QString& replacement, bool wholeWord, bool matchCase,
                    const QString& source, QWidget* callerWindow = nullptr)
    {
        mEditing.replaceAll(findText, replacement, wholeWord, matchCase, source, callerWindow);
    }

    // --- auto-complete (FieldCompletion) ---
    FieldCompletion& completion() { return mCompletion; }
    void tabAC() { mCompletion.tabAC(); }
    void enterAC() { mCompletion.enterAC(); }
    void rePosAC() { mCompletion.rePosAC(); }

    // --- the context menu (FieldContextMenu) ---
    FieldContextMenu& contextMenu() { return mContextMenu; }

Q_SIGNALS:
    void SetControls();
    void Open();
    void GotFocus();
    void LostFocus();
    void ChangeField();
    void TextChange();
    void SelChange();
    // After a layout that follows an edit of the paragraphs whose report is not yet taken.
    void ParagraphsChange();
    void FieldModified();
    // At the end of every replay of an undo record.
    void UndoAction();
    void UpdateStatusBar(const QString& text);
    // After every paint of the control, whatever it showed, with the painter still open on it.
    void Paint(QPainter& g);
    void MouseEnter();
    void MouseExit();
    // Mouse events raised after the field's own work.
    void MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    void MouseMove(int x, int y);
    void SingleClick();
    void DoubleClickAction();
    // Events of the key dispatch.
    bool KeyNotValid(const QString& key);
    void KeyDown(const QString& key);
    void UpdateField(const QString& what);
    // A context-menu entry the field does not carry out itself (the owner's CustomMenu entries).
    void MenuAction(const QString& itemText);

protected:
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Mouse events of the control, handed to the Event_ handlers.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Keys reach the field's dispatch; Tab reaches the field first and its Ctrl keys win over shortcuts.
    bool guardedEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    FieldSpelling mSpelling{*this};
    FieldUndo mUndo{*this};
    FieldPageSettings mPageSettings;
    FieldEditPass mEditPass;
    FieldOptions mOptions;
    FieldViewport mViewport{*this};
    FieldInput mInput{*this};
    FieldCompletion mCompletion{*this};
    FieldScenes mScenes{*this};
    FieldContextMenu mContextMenu{*this};
    FieldEditing mEditing{*this};
    FieldClipboard mClipboard{*this};
    FieldCaret mCaret{*this};
    FieldFormatting mFormatting{*this};
    FieldRenderer mRenderer{*this, *this};
    ChangeAction* typingRecord() const override { return mUndo.typingAction.get(); }
    friend class FieldUndo;
    friend class FieldViewport;
    friend class FieldInput;
    friend class FieldCompletion;
    friend class FieldPageBands;
    friend class FieldHeadingAnimation;
    friend class FieldSteps;
    friend class FieldScenes;
    friend class FieldContextMenu;
    friend class FieldEditing;
    friend class FieldClipboard;
    friend class FieldCaret;
    friend class FieldFormatting;
    friend class FieldElements;
    friend class FieldRenderer;
    friend class GuardedReplacement;
    mutable bool mismatchBoxPending = false;
    void emptyField();
    void setEmptyRanges();
    void applySetupDefaults();

    bool opened = false;

    // Helpers of the editing sources.
    void showLoadedText(bool scrollToCaret);

    void reportFieldError(const QString& explanation);

    // Used only by the field's own sources, grouped as the public sections above.
    void resetForData();
    bool fixedPitchFont = false;

    // --- character and paragraph formatting (FieldFormatting) ---
public:
    FieldFormatting& formatting() { return mFormatting; }
    const FieldFormatting& formatting() const { return mFormatting; }
    void ToggleSelectionStrikeOut() { mFormatting.ToggleSelectionStrikeOut(); }
    void SetSelColor(ColorValue colour) { mFormatting.SetSelColor(colour); }
    void ToggleCase() { mFormatting.ToggleCase(); }
    void setLineSpacing(int value) { mFormatting.setLineSpacing(value); }
    void setSpaceBefore(int value) { mFormatting.setSpaceBefore(value); }
    void setLM(float inches) { mFormatting.setLM(inches); }
    void setRM(float inches) { mFormatting.setRM(inches); }

private:
};
