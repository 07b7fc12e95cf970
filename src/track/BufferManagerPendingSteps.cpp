// The step of BufferManager that the row display builds: until then the
// starting rows are not shown, which is said once.

#include "framework/Debuger.h"
#include "track/BufferManager.h"

namespace game {

void BufferManager::DisplayStartingRows(int, bool) {
    static bool said = false;
    if (said) return;
    said = true;
    Debuger::LogWarning("BFMN: WARNING: DisplayStartingRows does nothing yet: rows are not shown");
}

}  // namespace game
