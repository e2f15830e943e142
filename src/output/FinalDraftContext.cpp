/*
 * Copies the values an FDX export needs out of the live script and title page fields, so that the
 * writing code can work from one value. fromHost picks the fields, fromFields reads them, and
 * element and pageInches then answer from the copy alone.
 */
#include "output/FinalDraftContext.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "output/OutputHost.h"

FinalDraftContext FinalDraftContext::fromHost(bool withTitlePage)
{
    return fromFields(OutputHost::scriptField(), withTitlePage ? &OutputHost::titlePageField() : nullptr);
}

FinalDraftContext FinalDraftContext::fromFields(const CanvasFieldModel& script,
                                                const CanvasFieldModel* titlePage)
{
    FinalDraftContext context;
    context.pageWidth = script.PageWidth;
    // A field that opens sets the resolution when it is still unset; the fields may not have opened yet.
    context.screenDPI = CanvasFieldGlobals::screenDPI >= 1 ? CanvasFieldGlobals::screenDPI : 72;
    // The index is the element code itself, so elements[3] holds what the field answers for code
    // 3.
    for (int code = 0; code < static_cast<int>(context.elements.size()); ++code) {
        FdxElementFormat& format = context.elements[static_cast<size_t>(code)];
        format.alignment = script.getAlignment(code);
        format.spaceBefore = script.getSpaceBefore(code);
        format.lineSpacing = script.getLineSpacing(code);
        format.LM = script.getElementLM(code);
        format.RM = script.getElementRM(code);
    }
    if (titlePage) {
        context.titlePageText = titlePage->Text();
        // The blank record the list starts with goes first, because the loop copies the field's
        // own record 0 too; left in, it would shift the records one place from their characters.
        context.titlePageProps.clear();
        for (int index = 0; index <= titlePage->propsBound(); ++index)
            context.titlePageProps.append(titlePage->wholeRecord(index));
    }
    return context;
}

FdxElementFormat FinalDraftContext::element(int code) const
{
    return code >= 0 && code < static_cast<int>(elements.size()) ? elements[static_cast<size_t>(code)]
                                                                 : FdxElementFormat{};
}

float FinalDraftContext::pageInches() const
{
    return static_cast<float>(pageWidth) / static_cast<float>(screenDPI);
}
