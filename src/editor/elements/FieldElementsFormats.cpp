#include "editor/elements/FieldElements.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "editor/StylePlaces.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Listbox.h"
#include "undo/FormatElementsAction.h"
#include "undo/MainWindowServices.h"
#include "undo/UndoStack.h"

#include <algorithm>
#include <array>

// Re-applying changed element formats: every paragraph record of every step's stored script that still
// carries its element's old format takes the new one, field by field, as one "Format Elements" change.

namespace {

using namespace ElementTable;

constexpr QChar recordEnd(0xAC); // "¬"
constexpr QChar positionEnd(u'|');
constexpr int flagPlaces = 27;

using ElementFormat = FormatElementsAction::ElementFormat;

using Formats = std::array<ElementFormat, elementCount>;

QString key(int element, const char* suffix)
{
    return keyName(element) + QLatin1String(suffix);
}

// The store holds the formats the element formats dialog is replacing.
Formats storedFormats(const PrefContainer& prefs)
{
    Formats formats;
    for (int e = 0; e < elementCount; ++e)
        formats[e] = {.alignment = prefs.GetInteger(key(e, "Alignment")),
                      .spaceBefore = prefs.GetInteger(key(e, "SB")),
                      .lineSpacing = prefs.GetInteger(key(e, "LS")),
                      .LM = prefs.GetString(key(e, "LM")),
                      .RM = prefs.GetString(key(e, "RM")),
                      .returnTo = prefs.GetInteger(key(e, "Return")),
                      .shortcut = prefs.GetInteger(key(e, "SK"))};
    return formats;
}

Formats tableFormats(const Dictionary<QVariant>& table)
{
    Formats formats;
    for (int e = 0; e < elementCount; ++e)
        formats[e] = {.alignment = table.Value(key(e, "Alignment")).toInt(),
                      .spaceBefore = table.Value(key(e, "SB")).toInt(),
                      .lineSpacing = table.Value(key(e, "LS")).toInt(),
                      .LM = table.Value(key(e, "LM")).toString(),
                      .RM = table.Value(key(e, "RM")).toString(),
                      .returnTo = table.Value(key(e, "Return")).toInt(),
                      .shortcut = table.Value(key(e, "SK")).toInt()};
    return formats;
}

bool digitsOnly(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// The places that hold numbers: 1 to 3 and 13 to 19 (counted from 1).
bool numberPlacesHoldDigits(QStringView flags)
{
    for (int place : {1, 2, 3, 13, 14, 15, 16, 17, 18, 19})
        if (!flags.at(place - 1).isDigit())
            return false;
    return true;
}

// One record of a style string rewritten; a record that cannot be read is copied as it stands.
void rewriteRecord(QString& out, QStringView piece, const Formats& before, const Formats& after)
{
    const QList<QStringView> parts = piece.split(positionEnd);
    if (parts.size() < 2 || !digitsOnly(parts[0]) || parts[1].size() < flagPlaces ||
        !numberPlacesHoldDigits(parts[1])) {
        out += piece;
        out += recordEnd;
        return;
    }
    const QStringView flags = parts[1];
    const auto digit = [&](int place) { return flags.at(place - 1).digitValue(); };
    int alignment = digit(13);
    const int element = digit(14);
    int spaceBefore = digit(18);
    int lineSpacing = digit(19);
    QString left = flags.mid(19, 4).toString();
    QString right = flags.mid(23, 4).toString();
    if (digit(15) != 0 && isElement(element)) {
        const ElementFormat& old = before[element];
        const ElementFormat& now = after[element];
        if (alignment == old.alignment)
            alignment = now.alignment;
        if (spaceBefore == old.spaceBefore)
            spaceBefore = now.spaceBefore;
        if (lineSpacing == old.lineSpacing)
            lineSpacing = now.lineSpacing;
        // Places are padded to four characters; the store holds margins as they were typed.
        if (left.trimmed() == old.LM.trimmed())
            left = indentPlace(now.LM);
        if (right.trimmed() == old.RM.trimmed())
            right = indentPlace(now.RM);
    }
    out += QString::number(parts[0].toInt());
    out += positionEnd;
    for (int place : {1, 2, 3})
        out += QString::number(digit(place));
    out += flags.mid(3, 9);
    out += QString::number(alignment) + QString::number(element);
    for (int place : {15, 16, 17})
        out += QString::number(digit(place));
    out += QString::number(spaceBefore) + QString::number(lineSpacing) + left + right;
    out += recordEnd;
}

QString rewriteStyle(const QString& style, const Formats& before, const Formats& after)
{
    QString out;
    out.reserve(style.size());
    for (const QStringView piece : QStringView(style).split(recordEnd, Qt::SkipEmptyParts))
        rewriteRecord(out, piece, before, after);
    return out;
}

} // namespace

void FieldElements::updateElements()
{
    CanvasField& f = mField;
    withTrail("CanvasField.updateElements", [&] {
        std::shared_ptr<FormatElementsAction> action;
        if (f.Undoable) {
            f.undo().EndCurrentAction();
            action = std::make_shared<FormatElementsAction>(&mField, f.SelStart, f.SelLength);
            action->menuText = QStringLiteral("Format Elements");
        }
        const bool keptSelected = f.TextSelected;
        const int keptStart = f.SelStart;
        const int keptLength = f.SelLength;
        const Formats before = storedFormats(App::instance().prefs());
        const Formats after = tableFormats(f.elementDict);

        // Every new style string is made before any row is written, so that a failure leaves every row as
        // it was rather than some rewritten and none undoable.
        Listbox& steps = App::instance().mainWindowHost().outlineList();
        const int rows = steps.ListCount();
        QStringList oldStyles;
        QStringList newStyles;
        for (int row = 0; row < rows; ++row) {
            oldStyles << steps.Cell(row, 7);
            newStyles << rewriteStyle(oldStyles.last(), before, after);
        }
        for (int row = 0; row < rows; ++row)
            steps.setCell(row, 7, newStyles.at(row));

        if (action) {
            action->oldStyle = oldStyles;
            action->newStyle = newStyles;
            for (int e = 0; e < elementCount; ++e) {
                action->oldSummary(e) = FormatElementsAction::pack(before[e]);
                action->newSummary(e) = FormatElementsAction::pack(after[e]);
            }
            if (UndoStack* stack = f.undo().undoStack())
                stack->Record(action, QString());
        }
        reloadForElements();
        restoreSelectionAfterReload(keptSelected, keptStart, keptLength);
    });
}

void FieldElements::reloadForElements()
{
    const FlagGuard reloading(mField.updatingElements, true);
    if (mField.FullContentMode) {
        MainWindowServices::current().setScriptMode(false, false, true, false, false, false, 1);
        return;
    }
    Listbox& steps = App::instance().mainWindowHost().outlineList();
    const int row = steps.ListIndex();
    if (row >= 0)
        // A copy: the load empties the field before it reads the text.
        mField.setTextAndStyle(QString(mField.mText), steps.Cell(row, 7));
}

void FieldElements::restoreSelectionAfterReload(bool selected, int start, int length)
{
    CanvasField& f = mField;
    f.SelStart = std::clamp(start, 1, f.textLength() + 1);
    f.originalselstart = f.SelStart;
    f.SelLength = selected ? std::clamp(length, 0, f.textLength() - f.SelStart + 1) : 0;
    f.SelText = f.mText.mid(f.SelStart - 1, f.SelLength);
    f.TextSelected = f.SelLength > 0;
    if (f.TextSelected) {
        f.startline = f.getLine(f.SelStart);
        f.endline = f.getLine(f.SelStart + f.SelLength - 1);
    }
    f.currentline = f.getLine(f.SelStart);
    f.caret().setCharPos();
    // The reload leaves the scroll bar where it was: the check measures the screen it shows, so that a
    // caret put back above that screen is scrolled to rather than left undrawn.
    f.viewport().takeUpcomingFirstLine();
    f.viewport().scrollCheck(0);
    f.renderer().renderText(true);
    f.caret().setCaret();
    Q_EMIT f.FieldModified();
    f.SetPic();
}
