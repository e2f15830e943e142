// The style string reader: any text and style string load without fault, and the string written after
// loading one loads to the same field, so writing it again gives the same string.
// Input: the text, a NUL byte, then the style string (both UTF-8).
#include "FuzzSupport.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasFieldModel.h"
#include "editor/ElementTable.h"
#include "platform/EventYield.h"

namespace {

constexpr qsizetype longestText = 4096;

QString loaded(const QString& text, const QString& style)
{
    CanvasFieldModel field;
    field.ScriptFormat = true;
    field.Multiline = true;
    ElementTable::fillFallback(field.elementDict);
    field.createProps(0);
    field.SelStart = 1;
    field.setTextValue(text);
    if (!text.isEmpty()) {
        field.SelStart += static_cast<int>(text.size());
        field.buildCharProps(text, QStringLiteral("add"));
    }
    field.applyStyleString(style);
    return field.getStyle();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    EventYield::setEnabled(false);
    CanvasFieldGlobals::screenDPI = 72;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzzInput(data, size);
    const qsizetype separator = input.indexOf('\0');
    if (separator < 0)
        return 0;
    const QString text = QString::fromUtf8(input.left(separator)).left(longestText);
    const QString style = QString::fromUtf8(input.mid(separator + 1));
    const QString written = loaded(text, style);
    FUZZ_REQUIRE(loaded(text, written) == written);
    return 0;
}
