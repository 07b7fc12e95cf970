#pragma once
// The game's upward hooks as the build lists them: hook_lister scans the
// headers under src/ and writes HookSlots.cpp into the build folder, so a
// hook declared in any header is on this list without anyone adding it.

#include <vector>

namespace test {

struct HookSlot {
    const char* name;   // qualified: game::shared::CameraControl::ResetTimeHandler
    const char* where;  // the declaring header and line, from src/
    bool (*isSet)();
    // Empties a hook whose default is empty; null for a hook defined in a
    // source file, which may start with a value there.
    void (*reset)();
};

const std::vector<HookSlot>& HookSlots();

}  // namespace test
