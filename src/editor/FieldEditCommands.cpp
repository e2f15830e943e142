#include "editor/FieldEditCommands.h"

#include "editor/CanvasField.h"
#include "platform/CommandRouter.h"

void FieldEditCommands::route(CanvasField& field)
{
    CanvasField* f = &field;
    CommandRouter::registerHandler(f, QStringLiteral("EditClear"), [f] { return f->_EditClear_Action(); });
    CommandRouter::registerHandler(f, QStringLiteral("EditPaste"), [f] { return f->_EditPaste_Action(); });
    CommandRouter::registerHandler(f, QStringLiteral("EditCut"), [f] { return f->_EditCut_Action(); });
    CommandRouter::registerHandler(f, QStringLiteral("EditCopy"), [f] { return f->_EditCopy_Action(); });
    CommandRouter::registerHandler(f, QStringLiteral("EditSelectAll"),
                                   [f] { return f->_EditSelectAll_Action(); });
}
