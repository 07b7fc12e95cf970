/*
 * Resets each listed hook, skipping those whose reset is null.
 */
#include "tests/support/Hooks.h"

#include "tests/support/HookSlots.h"

namespace test {

void ResetHooks() {
    for (const HookSlot& slot : HookSlots())
        if (slot.reset) slot.reset();
}

}  // namespace test
