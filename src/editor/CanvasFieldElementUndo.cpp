#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsFolders.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "platform/Listbox.h"
#include "undo/FormatElementsAction.h"
#include "undo/UndoStack.h"

#include <array>

// The replay of changed element formats: every step's style string, the field's element table, the
// preferences and their file go back together, and the open script is reloaded with them.

namespace {

// The number the leading digits of a text spell, 0 when it starts with none.
int leadingNumber(QStringView text)
{
    int value = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

// One element's packed format: alignment, line spacing, space before and Return one digit each, the
// shortcut (one or two digits), then the two margins in their last eight characters.
struct PackedFormat
{
    int alignment = 0;
    int lineSpacing = 0;
    int spaceBefore = 0;
    int returnTo = 0;
    int shortcut = 0;
    QString LM;
    QString RM;
};

PackedFormat unpack(const QString& packed)
{
    const QStringView text(packed);
    const qsizetype marginsAt = std::max<qsizetype>(text.size() - 8, 0);
    const auto digit = [&](qsizetype at) { return at < marginsAt ? leadingNumber(text.mid(at, 1)) : 0; };
    return {.alignment = digit(0),
            .lineSpacing = digit(1),
            .spaceBefore = digit(2),
            .returnTo = digit(3),
            .shortcut = marginsAt > 4 ? leadingNumber(text.mid(4, marginsAt - 4)) : 0,
            .LM = text.mid(marginsAt, 4).trimmed().toString(),
            .RM = text.mid(marginsAt + 4, 4).trimmed().toString()};
}

} // namespace

void CanvasField::replayFormatElements(const FormatElementsAction& record)
{
    auto inverse = std::make_shared<FormatElementsAction>(this, record.pos, record.length, record.newStyle,
                                                          record.oldStyle);
    for (int element = 0; element < ElementTable::elementCount; ++element) {
        inverse->oldSummary(element) = record.newSummary(element);
        inverse->newSummary(element) = record.oldSummary(element);
    }
    if (UndoStack* stack = undoStack())
        stack->Record(inverse, QString());

    Listbox& steps = App::instance().mainWindowHost().outlineList();
    for (int row = 0; row < record.oldStyle.size() && row < steps.ListCount(); ++row)
        steps.setCell(row, 7, record.oldStyle.at(row));

    std::array<PackedFormat, ElementTable::elementCount> formats;
    for (int element = 0; element < ElementTable::elementCount; ++element)
        formats[element] = unpack(record.oldSummary(element));
    const auto keyOf = [](int element, const char* suffix) -> QString {
        return ElementTable::keyName(element) + QLatin1String(suffix);
    };
    for (int element = 0; element < ElementTable::elementCount; ++element) {
        const PackedFormat& f = formats[element];
        elementDict.setValue(keyOf(element, "Alignment"), static_cast<double>(f.alignment));
        elementDict.setValue(keyOf(element, "LS"), static_cast<double>(f.lineSpacing));
        elementDict.setValue(keyOf(element, "SB"), static_cast<double>(f.spaceBefore));
        elementDict.setValue(keyOf(element, "Return"), static_cast<double>(f.returnTo));
        elementDict.setValue(keyOf(element, "SK"), static_cast<double>(f.shortcut));
        elementDict.setValue(keyOf(element, "LM"), f.LM);
        elementDict.setValue(keyOf(element, "RM"), f.RM);
    }
    PrefContainer& prefs = App::instance().prefs();
    for (int element = 0; element < ElementTable::elementCount; ++element) {
        const PackedFormat& f = formats[element];
        prefs.PutInteger(keyOf(element, "Alignment"), f.alignment);
        prefs.PutInteger(keyOf(element, "LS"), f.lineSpacing);
        prefs.PutInteger(keyOf(element, "SB"), f.spaceBefore);
        prefs.PutInteger(keyOf(element, "Return"), f.returnTo);
        prefs.PutInteger(keyOf(element, "SK"), f.shortcut);
        prefs.PutString(keyOf(element, "LM"), f.LM);
        prefs.PutString(keyOf(element, "RM"), f.RM);
    }
    Methods::ensurePreferenceFolder();
    prefs.Write();

    reloadForElements();
    restoreSelectionAfterReload(record.length > 0, record.pos, record.length);
    setFocus();
}
