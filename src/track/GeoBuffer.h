#pragma once
// One ring pool: a fixed set of copies of one template, made by Fill, one per
// slot. A take reads the slot at currentIndex and steps the index on
// (wrapping), so a copy is handed out again when the index comes back to its
// slot, whether or not it was given back; a give only parks the copy and
// keeps count. A copy never leaves its slot, so the available count is
// bookkeeping only and may go negative.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "numeric/Index.h"
#include "track/BufferManager.h"

namespace game {

class BufferManager::GeoBuffer {
public:
    GeoBuffer(const PrefabID& bufferType, int bufferSize);
    // worldRestrictions: the worlds the pool applies in; a single negative
    // value -k means every world 0 to 94 but k.
    GeoBuffer(const PrefabID& bufferType, int bufferSize, const std::vector<int>& worldRestrictions);
    void ConfigureGeoBuffer(const PrefabID& bufferType, int bufferSize,
                            const std::optional<std::vector<int>>& worldRestrictions);

    PrefabID Type;
    int Size = 0;
    // The text of Type, set at configuration.
    std::string Name;
    bool IsFilled = false;
    // Takes minus gives since configuration.
    int TotalActive = 0;
    // Copies created, minus takes, plus gives; during Fill the slot that gets
    // the next copy.
    int TotalAvailable = 0;
    // The lowest TotalAvailable since Fill.
    int FewestAvailable = 0;
    // The tile-root pool (Root.Root, whatever the null mark).
    bool IsRootBuffer = false;
    bool HasWorldRestrictions = false;
    std::vector<int> WorldRestrictions;

    bool IsNotFilled() const { return !IsFilled; }
    bool IsNotRootBuffer() const { return !IsRootBuffer; }

    // Creates Size copies; an error for a pool filled already.
    void Fill();
    // Creates one copy into slot TotalAvailable.
    void CreateGeo();
    // The copy at currentIndex (the ring step).
    engine::Ref<engine::Transform> Get();
    // Parks a copy a caller hands back; always false. A copy given back
    // again before a take hands it out is said and left alone.
    bool Give(const engine::Ref<engine::Transform>& geoToAdd, bool hideGeo);
    // Parks every copy and rewinds the ring; the counters stay.
    void Reclaim(bool moveOffscreen);
    // Resets the tile of every copy (the tile-root pool).
    void ReclaimRoot();
    // Destroys every copy and marks the pool unfilled.
    void Reset();
    // Drops the slots and marks the pool unfilled.
    void Clear();
    bool AppliesToCurrentWorld() const;

    std::string ToString() const { return GetAsString(true, false); }
    std::string ToString(bool includeName) const { return GetAsString(includeName, false); }
    std::string ToString(bool includeName, bool fullInfo) const { return GetAsString(includeName, fullInfo); }
    // "{0,-20}: " with the name, then FewestAvailable and Size (Size alone
    // while unfilled) right-aligned in 3; with fullInfo a line break and the
    // two ring positions.
    std::string GetAsString(bool includeName, bool fullInfo) const;

    // The slots (none after Clear) and the ring positions.
    const std::optional<std::vector<engine::Ref<engine::Transform>>>& StoredGeo() const { return storedGeo; }
    const MathUtils::Index& CurrentIndex() const { return currentIndex; }
    const MathUtils::Index& ReturnedIndex() const { return returnedIndex; }

private:
    std::vector<engine::Ref<engine::Transform>>& Slots();

    std::optional<std::vector<engine::Ref<engine::Transform>>> storedGeo;
    // The handle keys of the copies given back since their last take, in
    // order: the list keeps its room, so gives and takes make no allocation
    // once it has held as many.
    std::vector<uint64_t> givenBack;
    MathUtils::Index currentIndex{0, -1, 0};
    MathUtils::Index returnedIndex{0, -1, 0};
};

}  // namespace game
