// Steps of BufferManager that the pool lists and the row display build:
// until then the set of pools is the one the program puts together (empty
// at first) and the starting rows are not shown, which is said once.

#include "framework/Debuger.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"

namespace game {

BufferManager::GeoBufferSet& BufferManager::geoBuffers() {
    if (!_geoBuffers) _geoBuffers = std::make_unique<GeoBufferSet>();
    return *_geoBuffers;
}

void BufferManager::SetGeoBuffers(GeoBufferSet set) {
    _geoBuffers = std::make_unique<GeoBufferSet>(std::move(set));
}

void BufferManager::DisplayStartingRows(int, bool) {
    static bool said = false;
    if (said) return;
    said = true;
    Debuger::LogWarning("BFMN: WARNING: DisplayStartingRows does nothing yet: rows are not shown");
}

}  // namespace game
