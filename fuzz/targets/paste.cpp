// Paste and drops into the real main window's script field: any text on the clipboard is pasted plain,
// as script and (once the field's own copy of it) styled, and any text dropped goes in at the caret,
// without fault.
// Input: one byte that places the caret and the selection, then the text (UTF-8).
#include "FuzzProgram.h"

#include "editor/CanvasField.h"
#include "platform/DragItem.h"
#include "project/MethodsReader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

constexpr qsizetype longestText = 4096;
const QString scene = QStringLiteral("INT. HOUSE - DAY\rShe waits.\r\rJOHN\r(quietly)\rHello.\r");

CanvasField& scriptField()
{
    CanvasField& field = *FuzzProgram::window().scriptPage().ScriptField;
    if (!field.isOpen())
        field.Event_Open();
    return field;
}

void load(CanvasField& field, const QString& text, int caret)
{
    field.setTextAndStyle(text, Methods::createStyle(text));
    field.setSelection(1 + caret % (static_cast<int>(text.size()) + 1), 0, false);
}

void pasteAll(CanvasField& field, const QString& text, int caret)
{
    QGuiApplication::clipboard()->setText(text);
    load(field, scene, caret);
    field.Paste();
    load(field, scene, caret);
    field.pasteScript();
    load(field, scene, caret);
    field.clipboard().pasteChoice();

    // Styled: the field's own copy of the text, pasted back into the scene.
    load(field, text, 0);
    const int length = static_cast<int>(field.Text().size());
    if (length > 0) {
        const int start = 1 + caret % length;
        field.setSelection(start, 1 + (caret * 7) % (length - start + 1), false);
        field.Copy();
        load(field, scene, caret);
        field.Paste();
    }

    load(field, scene, caret);
    QMimeData dropped;
    dropped.setText(text);
    const DragItem item = DragItem::fromMimeData(&dropped);
    field.input().Event_DropObject(&item, 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, true);
    OutlineWindow& window = FuzzProgram::window();
    window.setElementDictionary(window.scriptPage().ScriptField);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int caret = data[0];
    const QString text = QString::fromUtf8(fuzzInput(data + 1, size - 1)).left(longestText);
    try {
        pasteAll(scriptField(), text, caret);
        FuzzProgram::settle();
    } catch (...) {
        FuzzProgram::failureReported(std::current_exception());
    }
    return 0;
}
