#include "mainwindow/steps/StepFields.h"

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

StepFields::StepFields(OutlineWindow& window) : QObject(&window), mWindow(window) {}

void StepFields::install()
{
    const auto on = [this](CanvasField* field, auto signal, auto handler) {
        connect(field, signal, this, handler);
    };
    on(TitleField, &CanvasField::SetControls, &StepFields::TitleField_SetControls);
    on(SceneField, &CanvasField::SetControls, &StepFields::SceneField_SetControls);
    on(NotesField, &CanvasField::SetControls, &StepFields::NotesField_SetControls);
    on(TitleField, &CanvasField::Open, &StepFields::TitleField_Open);
    on(SceneField, &CanvasField::Open, &StepFields::SceneField_Open);
    on(NotesField, &CanvasField::Open, &StepFields::NotesField_Open);
    on(TitleField, &CanvasField::TextChange, &StepFields::TitleField_TextChange);
    on(SceneField, &CanvasField::TextChange, &StepFields::SceneField_TextChange);
    on(NotesField, &CanvasField::TextChange, &StepFields::NotesField_TextChange);
    on(TitleField, &CanvasField::SelChange, &StepFields::TitleField_SelChange);
    on(SceneField, &CanvasField::SelChange, &StepFields::SceneField_SelChange);
    on(NotesField, &CanvasField::SelChange, &StepFields::NotesField_SelChange);
    on(TitleField, &CanvasField::GotFocus, &StepFields::TitleField_GotFocus);
    on(SceneField, &CanvasField::GotFocus, &StepFields::SceneField_GotFocus);
    on(NotesField, &CanvasField::GotFocus, &StepFields::NotesField_GotFocus);
    on(TitleField, &CanvasField::LostFocus, &StepFields::TitleField_LostFocus);
    on(SceneField, &CanvasField::LostFocus, &StepFields::SceneField_LostFocus);
    on(NotesField, &CanvasField::LostFocus, &StepFields::NotesField_LostFocus);
    on(TitleField, &CanvasField::ChangeField, &StepFields::TitleField_ChangeField);
    on(TitleField, &CanvasField::MouseDown, &StepFields::TitleField_MouseDown);
    on(SceneField, &CanvasField::MouseDown, &StepFields::SceneField_MouseDown);
    on(NotesField, &CanvasField::MouseDown, &StepFields::NotesField_MouseDown);
    on(SceneField, &CanvasField::KeyDown, &StepFields::SceneField_KeyDown);
    for (CanvasField* field : {TitleField, SceneField, NotesField}) {
        on(field, &CanvasField::FieldModified, &StepFields::stepField_FieldModified);
        connect(field, &CanvasField::MenuAction, this,
                [this, field](const QString& item) { stepField_MenuAction(field, item); });
    }
}

// ---------------------------------------------------------------------------------------------------
// Creation

void StepFields::TitleField_SetControls()
{
    TitleField->contextMenu().CustomMenu << extraMenuEntries;
}

void StepFields::SceneField_SetControls()
{
    SceneField->viewport().setVerticalScrollbar(OutlineScrollbar);
    SceneField->contextMenu().CustomMenu << extraMenuEntries;
}

void StepFields::NotesField_SetControls()
{
    NotesField->viewport().setVerticalScrollbar(NotesScrollbar);
    NotesField->contextMenu().CustomMenu << extraMenuEntries;
}

void StepFields::TitleField_Open()
{
    openOutlineField(TitleField);
    // Typing in the still empty title starts bold.
    const FlagGuard setUp(Methods::ProjectModified, Methods::ProjectModified);
    TitleField->ToggleSelectionBold();
}

void StepFields::SceneField_Open()
{
    openOutlineField(SceneField);
}

// The outline page's fields take the font and size the format menus show.
void StepFields::openOutlineField(CanvasField* field)
{
    // Setting a field up is no edit of the project.
    const FlagGuard setUp(Methods::ProjectModified, Methods::ProjectModified);
    field->options().BorderColor = frameColour;
    field->TextFont = mWindow.commandSurface().FontMenu->currentText();
    field->setSize(mWindow.commandSurface().SizeMenu->currentText().toInt());
}

void StepFields::NotesField_Open()
{
    NotesField->options().BorderColor = frameColour;
}

// ---------------------------------------------------------------------------------------------------
// Changes of text, format and selection

void StepFields::stepField_FieldModified()
{
    Methods::ProjectModified = true;
}

// The PowerView and the cards show every step's title and content, so any text change makes them stale.
void StepFields::markTextChanged(CanvasField* field)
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

void StepFields::TitleField_TextChange()
{
    // A full script without script format shows the titles.
    if (mWindow.scriptPage().ScriptField->FullContentMode && !mWindow.scriptPage().ScriptField->ScriptFormat)
        Methods::setViews[script] = false;
    markTextChanged(TitleField);
}

void StepFields::SceneField_TextChange()
{
    markTextChanged(SceneField);
}

void StepFields::NotesField_TextChange()
{
    markTextChanged(NotesField);
}

void StepFields::selectionChanged(CanvasField* field)
{
    mWindow.commandSurface().checkClipBoard();
    mWindow.commandSurface().setCutCopy(field->TextSelected);
    mWindow.commandSurface().updateStyleTB(field);
    if (field != TitleField && field != mWindow.storyTaskPanel().STTitleField) {
        mWindow.commandSurface().updateAlignmentTB(field);
    } else if (mWindow.commandSurface().topToolbar &&
               !mWindow.commandSurface().topToolbar->ButtonSelected(QStringLiteral("left"))) {
        // A step's or a task's title is always left-aligned.
        mWindow.commandSurface().topToolbar->SelectButton(QStringLiteral("left"), true, true);
        for (const char* other : {"center", "right", "justified"})
            mWindow.commandSurface().topToolbar->SelectButton(QLatin1String(other), false, true);
    }
    checkReplaceButton(field);
}

// Replace would put the replacement over a selection that is not the found text.
void StepFields::checkReplaceButton(CanvasField* field)
{
    if (!Methods::FindOpen || !field->TextSelected)
        return;
    const QString findText = mWindow.upperLayers().find().findText();
    if (field->SelText.compare(findText, Qt::CaseInsensitive) != 0 &&
        mWindow.upperLayers().find().replaceEnabled())
        mWindow.upperLayers().find().setReplaceEnabled(false);
}

void StepFields::TitleField_SelChange()
{
    selectionChanged(TitleField);
}

void StepFields::SceneField_SelChange()
{
    selectionChanged(SceneField);
}

void StepFields::NotesField_SelChange()
{
    selectionChanged(NotesField);
}

// ---------------------------------------------------------------------------------------------------
// Entering a field

// An empty title (in the row or the field) takes the typing style remembered for titles.
void StepFields::takeTitleStyle()
{
    const int row = mWindow.OutlineList->ListIndex();
    if (row < 0 ||
        (!mWindow.OutlineList->Cell(row, StepRow::Title).isEmpty() && !TitleField->Text().isEmpty()))
        return;
    applyTitleStyle();
}

void StepFields::rememberTitleStyle()
{
    StyleBold = TitleField->SelBold;
    StyleItalic = TitleField->SelItalic;
    StyleUnderline = TitleField->SelUnderline;
    StyleColor = QColor::fromRgb(TitleField->SelColor);
}

void StepFields::applyTitleStyle()
{
    TitleField->SelBold = StyleBold;
    TitleField->SelItalic = StyleItalic;
    TitleField->SelUnderline = StyleUnderline;
    TitleField->SelColor = StyleColor.rgb() & 0xFFFFFF;
}

void StepFields::pauseSpellCheck()
{
    if (Methods::SpellOpen)
        mWindow.upperLayers().spelling().resumeSpellCheck();
}

void StepFields::takeSearchField(CanvasField* field)
{
    if (contextualClick() && mWindow.SelectedText)
        Methods::SearchField = field;
}

// Only one of the outline page's fields shows a selection and fresh spelling marks at a time.
void StepFields::tidyOutlineField(CanvasField* other)
{
    if (other->spelling().liveSpell) {
        other->spelling().updateSpell = true;
        other->refreshField(true);
    }
    // A field left by a key of its own (Tab) is still in that key, whose whole redraw shows the caret: the
    // field without the keyboard shows its text alone.
    if (other->TextSelected)
        other->DeselectText();
    other->drawTextPic();
}

void StepFields::pointPaletteAt(CanvasField* field)
{
    if (Methods::symbolOpen)
        ImplicitInstance<SymbolWindow>::get().CurrentField = field;
}

void StepFields::TitleField_MouseDown(int, int)
{
    mWindow.ActiveField = 1;
    takeTitleStyle();
    takeSearchField(TitleField);
    pauseSpellCheck();
}

void StepFields::SceneField_MouseDown(int, int)
{
    mWindow.ActiveField = 2;
    takeSearchField(SceneField);
    pauseSpellCheck();
}

void StepFields::NotesField_MouseDown(int, int)
{
    pauseSpellCheck();
}

// The font and size menus follow the field that takes the keys, also when it takes them with no page
// change (the window coming back after a dialog).
void StepFields::TitleField_GotFocus()
{
    mWindow.ActiveField = 1;
    tidyOutlineField(SceneField);
    takeTitleStyle();
    pauseSpellCheck();
    pointPaletteAt(TitleField);
    mWindow.commandSurface().updateFontMenu();
}

void StepFields::SceneField_GotFocus()
{
    mWindow.ActiveField = 2;
    tidyOutlineField(TitleField);
    pauseSpellCheck();
    pointPaletteAt(SceneField);
    mWindow.commandSurface().updateFontMenu();
}

void StepFields::NotesField_GotFocus()
{
    mWindow.ActiveField = 4;
    pauseSpellCheck();
    pointPaletteAt(NotesField);
    mWindow.commandSurface().updateFontMenu();
}

// ---------------------------------------------------------------------------------------------------
// Leaving a field

// A field whose page is stale still holds an earlier step: it must not overwrite the current one.
bool StepFields::writeBackField(CanvasField* field, int page, int textColumn, bool capitals)
{
    if (mWindow.SelectedText)
        mWindow.commandSurface().setCutCopy(false);
    const int row = mWindow.OutlineList->ListIndex();
    if (Methods::ProcessingData || row < 0 || row >= mWindow.OutlineList->ListCount() ||
        !Methods::setViews.value(page, false))
        return false;
    mWindow.OutlineList->setCell(row, textColumn, capitals ? field->Text().toUpper() : field->Text());
    mWindow.OutlineList->setCell(row, textColumn + 1, field->getStyle());
    return true;
}

void StepFields::TitleField_LostFocus()
{
    writeBackField(TitleField, outline, StepRow::Title, TitleField->SlugFormat);
    Methods::ShowStatusBar(true);
}

void StepFields::SceneField_LostFocus()
{
    writeBackField(SceneField, outline, StepRow::Content, false);
}

void StepFields::NotesField_LostFocus()
{
    if (writeBackField(NotesField, notes, StepRow::Notes, false))
        mWindow.outlineSteps().UpdateListbox();
}

// ---------------------------------------------------------------------------------------------------
// Return and Tab between title and content, and the extra menu entries

void StepFields::TitleField_ChangeField()
{
    SceneField->setFieldFocus();
}

void StepFields::SceneField_KeyDown(const QString& key)
{
    if (key == QChar(9))
        TitleField->setFocus();
}

void StepFields::stepField_MenuAction(CanvasField* field, const QString& item)
{
    mWindow.commandSurface().menuCall(field, item);
}
