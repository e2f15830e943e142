/*
 * Hands out one import state, built on the first call.
 */
#include "formats/import/ImportState.h"

ImportState& ImportState::shared()
{
    static ImportState state;
    return state;
}
