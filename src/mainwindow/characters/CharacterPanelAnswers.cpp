/*
 * Connects the four answer fields to the window and moves text between them and StepCharacterList.
 * setCharData loads the selected row's answers and remembers its key in answersKey; when a field
 * loses focus, its text goes back to the row that answersRow finds by that key. Columns 1 to 4 of
 * the list match fields 1 to 4, and column 5 holds the key. Without a selected row the fields are
 * emptied, made read-only and given a hint.
 */
#include "mainwindow/characters/CharacterPanel.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/PrefContainer.h"
#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

#include <array>

namespace {

QString preferredFont()
{
    const PrefContainer& prefs = App::instance().prefs();
    return prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont"))
               ? QStringLiteral("Arial")
               : prefs.GetString(QStringLiteral("DSFont"));
}

} // namespace

void CharacterPanel::registerAnswerHandlers()
{
    // The handlers keep copies of these pointers, so the page's fields and all four scrollbars
    // must exist before this runs.
    const std::array<VerticalScrollbar*, 4> bars = {C1Scrollbar, C2Scrollbar, C3Scrollbar, C4Scrollbar};
    const auto fields = answerFields();
    for (int n = 1; n <= 4; ++n) {
        CanvasField* field = fields[n - 1];
        const auto on = [this, field](auto signal, auto handler) {
            connect(field, signal, this, std::move(handler));
        };
        on(&CanvasField::SetControls, [field, bar = bars[n - 1]] {
            field->viewport().setVerticalScrollbar(bar);
            field->contextMenu().CustomMenu << QStringLiteral("SmartSearch");
        });
        on(&CanvasField::Open, [field] {
            const FlagGuard setUp(Methods::ProjectModified, Methods::ProjectModified);
            field->options().BorderColor = 0x7F9DB9;
            field->TextFont = preferredFont();
        });
        on(&CanvasField::SelChange, [this, field] {
            w.commandSurface().checkClipBoard();
            w.commandSurface().setCutCopy(field->TextSelected);
        });
        on(&CanvasField::GotFocus, [this, field, n] {
            // Fields 1 to 4 count as 10 to 13 here; deleteCharacter relies on 10 being the first
            // answer.
            w.ActiveField = 9 + n;
            // A field that takes the focus clears selections left in the other answers, so cut and
            // copy have one selection to act on.
            for (CanvasField* other : answerFields()) {
                if (other != field && other->TextSelected) {
                    other->DeselectText();
                    other->drawTextPic();
                }
            }
            setCharCanvas();
            field->TextColor = 0;
            field->refreshField(true);
        });
        on(&CanvasField::LostFocus, [this, field, n] {
            if (w.SelectedText)
                w.commandSurface().setCutCopy(false);
            // The row is looked up by key, not by the selection, which may already have moved to
            // another character. If the row is gone, or data is being processed, the text is not
            // written.
            if (const int row = answersRow(); !Methods::ProcessingData && row >= 0)
                StepCharacterList->setCell(row, n, field->Text());
            field->TextColor = 0xA0A0A0;
            field->refreshField(true);
            setCharCanvas();
        });
        on(&CanvasField::TextChange, [] { Methods::ProjectModified = true; });
        on(&CanvasField::MouseDown, [this, n] { w.ActiveField = 9 + n; });
    }
    // The last answer sends Tab round to the first and Shift+Tab back to the third.
    connect(CharacterField4, &CanvasField::KeyDown, this, [this](const QString& key) {
        if (key != QChar(9))
            return;
        const bool shift = KeyboardState::instance().shift();
        (shift ? CharacterField3 : CharacterField1)->setFocus(Qt::TabFocusReason);
    });
}

void CharacterPanel::setCharData()
{
    withTrail("OutlineWindow.setCharData", [&] {
        const UndoableListbox& step = *StepCharacterList;
        const int selected = step.ListIndex();
        if (selected < 0) {
            answersKey.clear();
            lockAnswerFields(true);
            return;
        }
        // LostFocus files text under this key, so it has to change together with the texts loaded
        // below.
        answersKey = step.Cell(selected, 5);
        // Showing a step character's answers is no edit of the project.
        const FlagGuard loading(Methods::ProjectModified, Methods::ProjectModified);
        const auto fields = answerFields();
        for (int n = 1; n <= 4; ++n)
            fields[n - 1]->setText(step.Cell(selected, n), true);
        unlockAnswerFields();
    });
}

int CharacterPanel::answersRow() const
{
    const UndoableListbox& step = *StepCharacterList;
    // An empty key means no character's answers are shown; it must not match a row whose key cell
    // is empty.
    if (answersKey.isEmpty())
        return -1;
    for (int row = 0; row < step.ListCount(); ++row)
        if (step.Cell(row, 5) == answersKey)
            return row;
    return -1;
}

bool CharacterPanel::showsOtherAnswers() const
{
    const int selected = StepCharacterList->ListIndex();
    // With row 2 selected while the answers of row 0 are shown, this is true. It is also true when
    // the shown character has left the list and another row is selected.
    return selected >= 0 && selected != answersRow();
}

void CharacterPanel::lockAnswerFields(bool emptyThem)
{
    for (CanvasField* field : answerFields()) {
        // With emptyThem false the text stays and the fields only turn read-only under the hint.
        if (emptyThem)
            field->reset();
        field->ReadOnly = true;
        field->showWaterMark(answerHint, QStringLiteral("Arial"));
    }
}

void CharacterPanel::unlockAnswerFields()
{
    const auto fields = answerFields();
    const QString font = preferredFont();
    // The first field stands for all four: an empty name is passed when it already has the
    // preferred font.
    const QString chosen = fields[0]->TextFont != font ? font : QString();
    for (CanvasField* field : fields) {
        field->ReadOnly = false;
        field->showWaterMark(QString(), chosen);
    }
}
