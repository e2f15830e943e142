#pragma once

#include "app/App.h"
#include "app/PrefContainer.h"
#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "undo/ChangeAction.h"
#include "undo/UndoWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include <functional>

// A text written with "|" for each paragraph break.
inline QString para(const QString& text)
{
    QString result = text;
    return result.replace(QLatin1Char('|'), QChar(13));
}

// A Boolean preference switched for the life of a test and put back afterwards.
struct PreferenceSwitch
{
    PreferenceSwitch(const QString& name, bool value)
        : name(name), old(App::instance().prefs().GetBoolean(name))
    {
        App::instance().prefs().PutBoolean(name, value);
    }
    ~PreferenceSwitch() { App::instance().prefs().PutBoolean(name, old); }

    QString name;
    bool old;
};

// An undo window holding one multi-line, undoable field, shown offscreen, driven by key events. Typing
// is not capitalised unless a test asks for it.
struct TypingFieldHost
{
    explicit TypingFieldHost(const std::function<void(CanvasField&)>& settings = {})
    {
        KeyboardState::instance().clear();
        window.resize(500, 400);
        field = new CanvasField(&window);
        window.setCentralWidget(field);
        field->Multiline = true;
        field->Undoable = true;
        field->AllowSelection = true;
        if (settings)
            settings(*field);
        window.show();
        field->Event_Open();
    }

    // Loads a text and puts the caret at a position (or selects from there) without recording anything.
    void load(const QString& text, int caret, int selection = 0)
    {
        field->setText(text, true);
        field->updateCharPos(caret, false);
        if (selection > 0)
            field->setSelection(caret, selection, false);
        uMgr().Reset();
    }

    // The history's current entry, or null when everything is undone.
    std::shared_ptr<ChangeAction> currentEntry()
    {
        auto& stack = uMgr();
        return stack.index >= 0 ? std::dynamic_pointer_cast<ChangeAction>(stack.actions[stack.index])
                                : nullptr;
    }

    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
        QCoreApplication::sendEvent(field, &release);
    }

    void type(const QString& text)
    {
        for (const QChar c : text) {
            if (c == QChar(13))
                key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            else
                key(c.toUpper().unicode(), Qt::NoModifier, QString(c));
        }
    }

    UndoStack& uMgr() { return *window.uMgr; }

    // The records run parallel to the text and, without a selection (whose caret may stand at either
    // end), SelStart = nLines(currentline) + charPos - 1.
    bool consistent() const
    {
        const int lineStart = field->nLines.value(field->currentline, -1000);
        const int recordCount = field->Text().isEmpty() ? 1 : static_cast<int>(field->Text().size());
        const bool caretInStep = field->TextSelected || field->SelStart == lineStart + field->charPos - 1;
        return caretInStep && field->propsBound() == recordCount;
    }

    PreferenceSwitch capitals{QStringLiteral("autoCapitalize"), false};
    UndoWindow window;
    CanvasField* field = nullptr;
};
