/*
 * Keeps the shared context in a function-local static, built on first use.
 */
#include "editor/ScriptLineContext.h"

ScriptLineContext& ScriptLineContext::shared()
{
    static ScriptLineContext context;
    return context;
}
