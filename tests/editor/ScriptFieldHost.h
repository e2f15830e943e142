#pragma once

#include "TypingFieldHost.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "editor/RecordEdits.h"
#include "platform/Picture.h"
#include "support/StoredFormat.h"

#include <QImage>
#include <QList>

// Break records in the form the element operations write them: the element with its format and "0.00"
// margins.
inline void giveFormat(const CanvasField& field, charProps& record, int element)
{
    record.setElement(element);
    record.setAlignment(field.getAlignment(element));
    record.setSpacebefore(field.getSpaceBefore(element));
    record.setLinespacing(static_cast<float>(field.getLineSpacing(element)));
    record.setLM(QStringLiteral("0.00"));
    record.setRM(QStringLiteral("0.00"));
}

// The field drawn from nothing: no line picture, back buffer or selection picture kept from before.
inline QImage drawnFromScratch(CanvasField& f)
{
    f.renderer().oldLineProps.clear();
    f.renderer().spareLinePictures.clear();
    f.renderer().bgPic.reset();
    f.renderer().seltextpic.reset();
    f.renderer().seltextOnLine = f.renderer().selLinePics = f.renderer().oldSelectionDict =
        Dictionary<QVariant>();
    f.editPass().Redraw = true;
    f.renderer().renderText(true);
    f.SetPic();
    return f.renderer().screenImage().copy();
}

// A script field (ScriptFormat on) in an undo window, at 72 pixels per inch, with the Return elements
// of the program's defaults.
struct ScriptFieldHost : TypingFieldHost
{
    explicit ScriptFieldHost(const std::function<void(CanvasField&)>& settings = {})
        : TypingFieldHost([&](CanvasField& f) {
              f.ScriptFormat = true;
              if (settings)
                  settings(f);
          })
    {
        CanvasFieldGlobals::screenDPI = 72;
        const int returns[] = {0, 2, 2, 5, 5, 2, 1, 2};
        for (int e = 0; e < ElementTable::elementCount; ++e)
            field->elementDict.setValue(ElementTable::keyName(e) + QLatin1String("Return"), returns[e]);
    }
    ~ScriptFieldHost() { CanvasFieldGlobals::ACOff(); }

    // Loads a text written with "|" for its breaks; elements[0] is the first paragraph's, then one for the
    // paragraph after each break. The caret goes to a position, or a selection starts there.
    void script(const QString& text, const QList<int>& elements, int caret, int selection = 0)
    {
        field->setText(para(text), true);
        const QList<int> heads = paragraphHeads();
        for (int k = 0; k < heads.size() && k < elements.size(); ++k)
            giveFormat(*field, RecordEdits(*field).paragraphRecord(heads[k]), elements[k]);
        field->Pages = 0;
        field->wrapText(QString(), false, field->textLength());
        field->renderer().renderText(true);
        field->updateCharPos(caret, false);
        if (selection > 0)
            field->setSelection(caret, selection, false);
        uMgr().Reset();
    }

    // The position of each paragraph's format record: 1, then every break.
    QList<int> paragraphHeads() const
    {
        QList<int> heads{1};
        for (int p = 2; p <= field->textLength(); ++p)
            if (field->charAt(p) == QChar(13))
                heads << p;
        return heads;
    }

    QList<int> elements() const
    {
        QList<int> found;
        for (int head : paragraphHeads())
            found << storedFormat(field->wholeRecord(head)).element;
        return found;
    }

    QString text() const { return QString(field->Text()).replace(QChar(13), QLatin1Char('|')); }

    QString undoText()
    {
        auto& stack = uMgr();
        return stack.index >= 0 ? stack.actions[stack.index]->menuText : QString();
    }

    int undoCount() { return uMgr().index + 1; }
};

// The fourteen fields undo keeps of every record, for comparing a field before and after.
inline QList<charProps> recordCopies(const CanvasField& field)
{
    QList<charProps> copies;
    for (int p = 1; p <= field.propsBound(); ++p) {
        charProps copy;
        FieldUndo::applyFormat(copy, field.wholeRecord(p));
        copies << copy;
    }
    return copies;
}

inline bool sameRecords(const QList<charProps>& a, const QList<charProps>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype k = 0; k < a.size(); ++k) {
        const charProps& x = a[k];
        const charProps& y = b[k];
        if (!sameStoredFormat(x, y) || x.bold != y.bold || x.italic != y.italic ||
            x.underline != y.underline || x.textcolor != y.textcolor || x.strikeout != y.strikeout ||
            x.hasStyle != y.hasStyle || x.isLineBreak != y.isLineBreak || x.stepNumber != y.stepNumber) {
            return false;
        }
    }
    return true;
}
