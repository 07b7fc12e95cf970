#pragma once
// The game's upward hooks as the build lists them: hook_lister scans the
// headers under src/ and writes HookSlots.cpp into the build folder, so a
// hook declared in any header is on this list without anyone adding it.
// Tests reset hooks through Hooks.h; the hook test reads the list itself.

#include <vector>

namespace test {

struct HookSlot {
    // qualified: game::PropTime::RoutineHostSource, or for a slot of an
    // answers struct game::shared::CameraControl::answers.ResetTimeHandler
    const char* name;
    const char* where;  // the declaring header and line, from src/
    bool (*isSet)();
    // Puts the hook back to its default; null for a hook defined in a
    // source file, which may start with a value there.
    void (*reset)();
};

const std::vector<HookSlot>& HookSlots();

}  // namespace test
