#include "mainwindow/OutlineWindow.h"

#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/SymbolWindow.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/SpellingHost.h"
#include "mainwindow/StepRow.h"
#include "platform/FlagGuard.h"
#include "platform/ImplicitInstance.h"
#include "undo/UndoableListbox.h"
#include "undo/UndoablePopupMenu.h"

#include <QGuiApplication>

// The events of the step title, content and notes fields. These handlers add no trail: a failure
// reaches the field that raised the event as it was.

using namespace OutlinePages;

namespace {

const QStringList extraMenuEntries{
    QStringLiteral("SmartSearch"),
    QStringLiteral("Selected Character>Edit Character Profile:Goto Last Step with Character:Goto Next Step "
                   "with Character")};

constexpr ColorValue frameColour = (127u << 16) | (157u << 8) | 185u;

// The field's context menu opens on the right button only, so that is the contextual click.
bool contextualClick()
{
    return QGuiApplication::mouseButtons().testFlag(Qt::RightButton);
}

} // namespace

void OutlineWindow::installStepFields()
{
    const auto on = [this](CanvasField* field, auto signal, auto handler) {
        connect(field, signal, this, handler);
    };
    on(TitleField, &CanvasField::SetControls, &OutlineWindow::TitleField_SetControls);
    on(SceneField, &CanvasField::SetControls, &OutlineWindow::SceneField_SetControls);
    on(NotesField, &CanvasField::SetControls, &OutlineWindow::NotesField_SetControls);
    on(TitleField, &CanvasField::Open, &OutlineWindow::TitleField_Open);
    on(SceneField, &CanvasField::Open, &OutlineWindow::SceneField_Open);
    on(NotesField, &CanvasField::Open, &OutlineWindow::NotesField_Open);
    on(TitleField, &CanvasField::TextChange, &OutlineWindow::TitleField_TextChange);
    on(SceneField, &CanvasField::TextChange, &OutlineWindow::SceneField_TextChange);
    on(NotesField, &CanvasField::TextChange, &OutlineWindow::NotesField_TextChange);
    on(TitleField, &CanvasField::SelChange, &OutlineWindow::TitleField_SelChange);
    on(SceneField, &CanvasField::SelChange, &OutlineWindow::SceneField_SelChange);
    on(NotesField, &CanvasField::SelChange, &OutlineWindow::NotesField_SelChange);
    on(TitleField, &CanvasField::GotFocus, &OutlineWindow::TitleField_GotFocus);
    on(SceneField, &CanvasField::GotFocus, &OutlineWindow::SceneField_GotFocus);
    on(NotesField, &CanvasField::GotFocus, &OutlineWindow::NotesField_GotFocus);
    on(TitleField, &CanvasField::LostFocus, &OutlineWindow::TitleField_LostFocus);
    on(SceneField, &CanvasField::LostFocus, &OutlineWindow::SceneField_LostFocus);
    on(NotesField, &CanvasField::LostFocus, &OutlineWindow::NotesField_LostFocus);
    on(TitleField, &CanvasField::ChangeField, &OutlineWindow::TitleField_ChangeField);
    on(TitleField, &CanvasField::MouseDown, &OutlineWindow::TitleField_MouseDown);
    on(SceneField, &CanvasField::MouseDown, &OutlineWindow::SceneField_MouseDown);
    on(NotesField, &CanvasField::MouseDown, &OutlineWindow::NotesField_MouseDown);
    on(SceneField, &CanvasField::KeyDown, &OutlineWindow::SceneField_KeyDown);
    for (CanvasField* field : {TitleField, SceneField, NotesField}) {
        on(field, &CanvasField::FieldModified, &OutlineWindow::stepField_FieldModified);
        connect(field, &CanvasField::MenuAction, this,
                [this, field](const QString& item) { stepField_MenuAction(field, item); });
    }
}

// ---------------------------------------------------------------------------------------------------
// Creation

void OutlineWindow::TitleField_SetControls()
{
    TitleField->CustomMenu << extraMenuEntries;
}

void OutlineWindow::SceneField_SetControls()
{
    SceneField->myVerticalScrollbar = OutlineScrollbar;
    SceneField->CustomMenu << extraMenuEntries;
}

void OutlineWindow::NotesField_SetControls()
{
    NotesField->myVerticalScrollbar = NotesScrollbar;
    NotesField->CustomMenu << extraMenuEntries;
}

void OutlineWindow::TitleField_Open()
{
    openOutlineField(TitleField);
    // Typing in the still empty title starts bold.
    const FlagGuard setUp(Methods::ProjectModified, Methods::ProjectModified);
    TitleField->ToggleSelectionBold();
}

void OutlineWindow::SceneField_Open()
{
    openOutlineField(SceneField);
}

// The outline page's fields take the font and size the format menus show.
void OutlineWindow::openOutlineField(CanvasField* field)
{
    // Setting a field up is no edit of the project.
    const FlagGuard setUp(Methods::ProjectModified, Methods::ProjectModified);
    field->BorderColor = frameColour;
    field->TextFont = mCommandSurface->FontMenu->currentText();
    field->setSize(mCommandSurface->SizeMenu->currentText().toInt());
}

void OutlineWindow::NotesField_Open()
{
    NotesField->BorderColor = frameColour;
}

// ---------------------------------------------------------------------------------------------------
// Changes of text, format and selection

void OutlineWindow::stepField_FieldModified()
{
    Methods::ProjectModified = true;
}

// The PowerView and the cards show every step's title and content, so any text change makes them stale.
void OutlineWindow::markTextChanged(CanvasField* field)
{
    Methods::ProjectModified = true;
    Methods::setViews[powerView] = false;
    Methods::setViews[cards] = false;
    if (!Methods::SpellOpen)
        return;
    if (Methods::spellCheckField == field)
        Methods::resumeCheck = true;
    else if (field == TitleField && Methods::spellCheckField == SceneField)
        Methods::spellCheckTitle = true;
}

void OutlineWindow::TitleField_TextChange()
{
    // A full script without script format shows the titles.
    if (scriptPage().ScriptField->FullContentMode && !scriptPage().ScriptField->ScriptFormat)
        Methods::setViews[script] = false;
    markTextChanged(TitleField);
}

void OutlineWindow::SceneField_TextChange()
{
    markTextChanged(SceneField);
}

void OutlineWindow::NotesField_TextChange()
{
    markTextChanged(NotesField);
}

void OutlineWindow::selectionChanged(CanvasField* field)
{
    mCommandSurface->checkClipBoard();
    mCommandSurface->setCutCopy(field->TextSelected);
    mCommandSurface->updateStyleTB(field);
    if (field != TitleField && field != mStoryTaskPanel->STTitleField) {
        mCommandSurface->updateAlignmentTB(field);
    } else if (mCommandSurface->topToolbar &&
               !mCommandSurface->topToolbar->ButtonSelected(QStringLiteral("left"))) {
        // A step's or a task's title is always left-aligned.
        mCommandSurface->topToolbar->SelectButton(QStringLiteral("left"), true, true);
        for (const char* other : {"center", "right", "justified"})
            mCommandSurface->topToolbar->SelectButton(QLatin1String(other), false, true);
    }
    checkReplaceButton(field);
}

// Replace would put the replacement over a selection that is not the found text.
void OutlineWindow::checkReplaceButton(CanvasField* field)
{
    if (!Methods::FindOpen || !field->TextSelected)
        return;
    const QString findText = upperLayers().find().findText();
    if (field->SelText.compare(findText, Qt::CaseInsensitive) != 0 && upperLayers().find().replaceEnabled())
        upperLayers().find().setReplaceEnabled(false);
}

void OutlineWindow::TitleField_SelChange()
{
    selectionChanged(TitleField);
}

void OutlineWindow::SceneField_SelChange()
{
    selectionChanged(SceneField);
}

void OutlineWindow::NotesField_SelChange()
{
    selectionChanged(NotesField);
}

// ---------------------------------------------------------------------------------------------------
// Entering a field

// An empty title (in the row or the field) takes the typing style remembered for titles.
void OutlineWindow::takeTitleStyle()
{
    const int row = OutlineList->ListIndex();
    if (row < 0 || (!OutlineList->Cell(row, StepRow::Title).isEmpty() && !TitleField->Text().isEmpty()))
        return;
    TitleField->SelBold = StyleBold;
    TitleField->SelItalic = StyleItalic;
    TitleField->SelUnderline = StyleUnderline;
    TitleField->SelColor = StyleColor.rgb() & 0xFFFFFF;
}

void OutlineWindow::pauseSpellCheck()
{
    if (Methods::SpellOpen)
        upperLayers().spelling().resumeSpellCheck();
}

void OutlineWindow::takeSearchField(CanvasField* field)
{
    if (contextualClick() && SelectedText)
        Methods::SearchField = field;
}

// Only one of the outline page's fields shows a selection and fresh spelling marks at a time.
void OutlineWindow::tidyOutlineField(CanvasField* other)
{
    if (other->spelling().liveSpell) {
        other->spelling().updateSpell = true;
        other->refreshField(true);
    }
    if (other->TextSelected) {
        other->DeselectText();
        other->drawTextPic();
    }
}

void OutlineWindow::pointPaletteAt(CanvasField* field)
{
    if (Methods::symbolOpen)
        ImplicitInstance<SymbolWindow>::get().CurrentField = field;
}

void OutlineWindow::TitleField_MouseDown(int, int)
{
    ActiveField = 1;
    takeTitleStyle();
    takeSearchField(TitleField);
    pauseSpellCheck();
}

void OutlineWindow::SceneField_MouseDown(int, int)
{
    ActiveField = 2;
    takeSearchField(SceneField);
    pauseSpellCheck();
}

void OutlineWindow::NotesField_MouseDown(int, int)
{
    pauseSpellCheck();
}

// The font and size menus follow the field that takes the keys, also when it takes them with no page
// change (the window coming back after a dialog).
void OutlineWindow::TitleField_GotFocus()
{
    ActiveField = 1;
    tidyOutlineField(SceneField);
    takeTitleStyle();
    pauseSpellCheck();
    pointPaletteAt(TitleField);
    mCommandSurface->updateFontMenu();
}

void OutlineWindow::SceneField_GotFocus()
{
    ActiveField = 2;
    tidyOutlineField(TitleField);
    pauseSpellCheck();
    pointPaletteAt(SceneField);
    mCommandSurface->updateFontMenu();
}

void OutlineWindow::NotesField_GotFocus()
{
    ActiveField = 4;
    pauseSpellCheck();
    pointPaletteAt(NotesField);
    mCommandSurface->updateFontMenu();
}

// ---------------------------------------------------------------------------------------------------
// Leaving a field

// A field whose page is stale still holds an earlier step: it must not overwrite the current one.
bool OutlineWindow::writeBackField(CanvasField* field, int page, int textColumn, bool capitals)
{
    if (SelectedText)
        mCommandSurface->setCutCopy(false);
    const int row = OutlineList->ListIndex();
    if (Methods::ProcessingData || row < 0 || row >= OutlineList->ListCount() ||
        !Methods::setViews.value(page, false))
        return false;
    OutlineList->setCell(row, textColumn, capitals ? field->Text().toUpper() : field->Text());
    OutlineList->setCell(row, textColumn + 1, field->getStyle());
    return true;
}

void OutlineWindow::TitleField_LostFocus()
{
    writeBackField(TitleField, outline, StepRow::Title, TitleField->SlugFormat);
    Methods::ShowStatusBar(true);
}

void OutlineWindow::SceneField_LostFocus()
{
    writeBackField(SceneField, outline, StepRow::Content, false);
}

void OutlineWindow::NotesField_LostFocus()
{
    if (writeBackField(NotesField, notes, StepRow::Notes, false))
        UpdateListbox();
}

// ---------------------------------------------------------------------------------------------------
// Return and Tab between title and content, and the extra menu entries

void OutlineWindow::TitleField_ChangeField()
{
    SceneField->setFieldFocus();
}

void OutlineWindow::SceneField_KeyDown(const QString& key)
{
    if (key == QChar(9))
        TitleField->setFocus();
}

void OutlineWindow::stepField_MenuAction(CanvasField* field, const QString& item)
{
    mCommandSurface->menuCall(field, item);
}

void OutlineWindow::resetTitleStyles()
{
    StyleBold = true;
    StyleItalic = false;
    StyleUnderline = false;
    StyleColor = Qt::black;
    mStoryTaskPanel->resetTitleStyle();
}
