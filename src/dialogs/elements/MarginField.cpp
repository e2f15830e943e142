/*
 * Puts margin text through MarginRules before the base field acts on it. Keys go through takeKey,
 * while pastes and drops are tested whole and either handed to CanvasField or dropped.
 */
#include "dialogs/elements/MarginField.h"

#include "dialogs/elements/MarginRules.h"
#include "editor/FieldEditCommands.h"
#include "mainwindow/FieldSettings.h"
#include "platform/SystemClipboard.h"

#include <QDropEvent>
#include <QMimeData>

MarginField::MarginField(QWidget* parent) : CanvasField(parent) {}

void MarginField::setUpForDialog()
{
    FieldSettings settings = editableFieldSettings();
    settings.TextFont = QStringLiteral("System");
    settings.TextSize = 12;
    settings.Multiline = false;
    // Five characters hold the longest formatted value, such as 4.00 with its inch mark.
    settings.Limit = 5;
    settings.CenterVertical = true;
    settings.Padding = 10;
    settings.borderLeft = settings.borderRight = settings.borderTop = settings.borderBottom = true;
    settings.AllowSelection = true;
    settings.AllowOverType = true;
    settings.ReadOnly = false;
    settings.AcceptTabs = false;
    settings.ScriptFormat = false;
    settings.Undoable = false;
    settings.ContextMenu = settings.UndoRedoMenu = settings.EditMenu = false;
    settings.AutoCompletable = false;
    settings.spellMenu = false;
    applyFieldSettings(*this, settings);
    setFocusPolicy(Qt::StrongFocus);
    FieldEditCommands::route(*this);
}

bool MarginField::takeKey(CanvasField& field, const QString& key)
{
    // Empty or longer key texts are refused and leave the field untouched.
    if (key.size() != 1)
        return false;
    const MarginRules::KeyOutcome outcome = MarginRules::filterKey(
        {field.Text(), field.SelLength, field.SelText, field.TextSelected}, key.front());
    // A replacing outcome has typed false, so the field doesn't insert the key a second time. A
    // caret of 0 means that the caret isn't placed here; typing 1 into an empty field gives three
    // characters and caret 3.
    if (outcome.replaces) {
        field.setText(outcome.text, false);
        if (outcome.caret > 0)
            field.updateCharPos(outcome.caret, false);
    }
    return outcome.typed;
}

bool MarginField::selectValue(CanvasField* field)
{
    // The timer may run after Field_LostFocus has cleared its field, hence the null test.
    if (!field || field->Text().isEmpty())
        return false;
    field->setSelection(1, int(field->Text().size()), true);
    return true;
}

void MarginField::formatAll(const QList<MarginField*>& fields, const QStringList& steps)
{
    for (MarginField* field : fields)
        field->setText(MarginRules::fieldForm(field->Text(), steps), false);
}

void MarginField::Paste()
{
    // An empty clipboard text fails the test too, so nothing is replaced by nothing.
    if (MarginRules::acceptsInserted(SystemClipboard::text()))
        CanvasField::Paste();
}

void MarginField::dragEnterEvent(QDragEnterEvent* event)
{
    if (!MarginRules::acceptsInserted(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    CanvasField::dragEnterEvent(event);
}

void MarginField::dropEvent(QDropEvent* event)
{
    // The drop event is tested on its own data, independently of what dragEnterEvent let in.
    if (!MarginRules::acceptsInserted(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    CanvasField::dropEvent(event);
}
