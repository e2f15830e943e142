/*
 * Filters what is typed or pasted into the page number field. A paste is filtered on its own path;
 * any other key goes to the owner's KeyDown first, then to the length check, and last to
 * QLineEdit.
 */
#include "dialogs/headerfooter/FirstPageField.h"

#include "editor/CanvasField.h"
#include "editor/FieldInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>

FirstPageField::FirstPageField(QWidget* parent) : FailureGuarded<QLineEdit>(parent)
{
    setFrame(true);
    // Dropped text would enter without passing the filter.
    setAcceptDrops(false);
}

int FirstPageField::roomLeft() const
{
    // Selected text counts as room because input replaces it: 123 with 23 selected leaves 2. A
    // stored 1234 with no selection gives -1.
    return typedLimit - int(text().size()) + int(selectedText().size());
}

void FirstPageField::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteFiltered(QGuiApplication::clipboard()->text());
        return;
    }
    const QString key = FieldInput::editorKey(*event);
    if (KeyDown && !key.isEmpty() && KeyDown(key)) {
        event->accept();
        return;
    }
    // Only printable text is measured, so editing and arrow keys still work in a full field.
    const bool typesText = !event->text().isEmpty() && event->text().at(0).isPrint();
    if (typesText && roomLeft() < int(event->text().size())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// A paste keeps what still fits and only the characters a key could have typed.
void FirstPageField::pasteFiltered(const QString& text)
{
    // isDigit also accepts digits of other scripts, and the limit of 128 leaves just 0 to 9.
    // Pasting a1b2345 into an empty field collects 12345 and inserts 123.
    QString digits;
    for (const QChar c : text)
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
    digits.truncate(std::max(roomLeft(), 0));
    if (!digits.isEmpty())
        insert(digits);
}

// Its own context menu would paste around the filter.
bool FirstPageField::guardedEvent(QEvent* event)
{
    if (event->type() == QEvent::ContextMenu) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}
