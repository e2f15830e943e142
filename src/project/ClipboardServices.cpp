/*
 * Registers three CanvasField operations under fixed names in the window's services, each taking
 * the field to act on.
 */
#include "project/ClipboardServices.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"

namespace ClipboardServices {

void install(OutlineWindow& window)
{
    const auto onField = [&window](const char* name, void (CanvasField::*operation)()) {
        window.services.set<void, CanvasField*>(
            QLatin1String(name), std::function<void(CanvasField*)>([operation](CanvasField* field) {
                // The member pointer is captured by value, so the service outlives install; a null
                // field is ignored.
                if (field)
                    (field->*operation)();
            }));
    };
    onField("CanvasField.Cut", &CanvasField::Cut);
    onField("CanvasField.Copy", &CanvasField::Copy);
    onField("CanvasField.Paste", &CanvasField::Paste);
}

} // namespace ClipboardServices
