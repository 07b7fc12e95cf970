/*
 * Runs a pool as a ring over a fixed row of slots. ConfigureGeoBuffer makes the slots empty and
 * must come first, Fill then puts one new copy in each, and from there on Get and Give change only
 * indices, counters and the copies' parked state. What a take returns depends on the ring position
 * alone, not on what was given back last. The two methods share givenBack, a sorted list of keys:
 * Give adds a key and Get removes it, so a second give in a row can be told from the first.
 */
#include "track/GeoBuffer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "framework/StringBuffer.h"
#include "framework/TextAlign.h"
#include "numeric/EnumUtils.h"
#include "state/GameManagerShared.h"
#include "state/TileShared.h"

namespace game {

namespace {
// Worlds a pool may name: 0 to 94.
constexpr int kWorldNumbers = 94;

std::string GeoBufferStr(int value) {
    return std::to_string(value);
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// The active nodes below a copy tagged as pooled copies, gathered before any
// is moved away: a snapshot reused between takes, so a take allocates
// nothing once it has grown.
std::vector<engine::Ref<engine::Transform>>& BufferedBelow(const engine::Ref<engine::Transform>& copy) {
    // Kept, with room for a large copy's inner copies from the start.
    static std::vector<engine::Ref<engine::Transform>> found = [] {
        std::vector<engine::Ref<engine::Transform>> made;
        made.reserve(64);
        return made;
    }();
    // One vector serves all calls, so a result holds only until the next call and must be used up
    // before then. Clearing it keeps the capacity.
    found.clear();
    struct Walk {
        static void Children(const engine::Transform& node,
                             std::vector<engine::Ref<engine::Transform>>& out) {
            for (int i = 0; i < node.childCount(); ++i) {
                auto child = node.GetChild(i);
                auto object = child->gameObject();
                // An inactive child is skipped with its whole subtree, so a tagged copy under a
                // switched-off parent is not gathered.
                if (!object->activeInHierarchy()) continue;
                if (object->CompareTag(BufferManager::bufferedTag)) out.push_back(child);
                // The walk goes on below a tagged child as well: a copy nested in another copy
                // gets its own entry, after the outer one.
                Children(*child, out);
            }
        }
    };
    Walk::Children(*copy, found);
    return found;
}
}  // namespace

BufferManager::GeoBuffer::GeoBuffer(const PrefabID& bufferType, int bufferSize) {
    ConfigureGeoBuffer(bufferType, bufferSize, std::nullopt);
}

BufferManager::GeoBuffer::GeoBuffer(const PrefabID& bufferType, int bufferSize,
                                    const std::vector<int>& worldRestrictions) {
    ConfigureGeoBuffer(bufferType, bufferSize, worldRestrictions);
}

// Starts with Size empty slots and the counters at 0, so the first CreateGeo writes to slot 0.
// Passing no list leaves the pool unrestricted, while passing an empty list switches the
// restriction on and matches no world.
void BufferManager::GeoBuffer::ConfigureGeoBuffer(const PrefabID& bufferType, int bufferSize,
                                                  const std::optional<std::vector<int>>& worldRestrictions) {
    Type = bufferType;
    // The size is cast to size_t for the slots below, where a negative value would turn into a
    // huge count.
    if (bufferSize < 0) {
        Debuger::LogError("BFMN: ERROR: Negative size " + GeoBufferStr(bufferSize) + " for geoBuffer " +
                          bufferType.ToString() + ", using 0");
        bufferSize = 0;
    }
    Size = bufferSize;
    storedGeo.emplace(static_cast<size_t>(Size));
    HasWorldRestrictions = worldRestrictions.has_value();
    WorldRestrictions.clear();
    if (worldRestrictions && worldRestrictions->size() == 1 && worldRestrictions->front() < 0) {
        // A single -k: every world 0 to 94 but k.
        const int excluded = -worldRestrictions->front();
        // For -3, i = 0, 1, 2 go in as they are and i = 3 to 93 go in as 4 to 94, which makes 94
        // entries without 3. World 0 cannot be left out this way, since only a value below 0 gets
        // here. A list of two or more values is taken as it stands.
        for (int i = 0; i < kWorldNumbers; ++i) WorldRestrictions.push_back(i < excluded ? i : i + 1);
    } else if (worldRestrictions) {
        WorldRestrictions = *worldRestrictions;
    }
    Name = Type.ToString();
    currentIndex = MathUtils::Index(0, Size - 1, 0);
    returnedIndex = MathUtils::Index(0, Size - 1, 0);
    TotalActive = 0;
    TotalAvailable = 0;
    FewestAvailable = 0;
    IsFilled = false;
    IsRootBuffer = Type.prefabType == PrefabType::Root && Type.prefabName == PrefabName::Root;
}

std::vector<engine::Ref<engine::Transform>>& BufferManager::GeoBuffer::Slots() {
    // Slots are absent after Clear, and Get and Reclaim depend on this throw. ReclaimRoot and
    // Reset test storedGeo themselves and return quietly instead.
    if (!storedGeo) throw std::runtime_error("the geoBuffer has no slots (storedGeo is none)");
    return *storedGeo;
}

bool BufferManager::GeoBuffer::AppliesToCurrentWorld() const {
    if (!HasWorldRestrictions) return true;
    return std::ranges::find(WorldRestrictions, shared::GameManager::WorldNum()) != WorldRestrictions.end();
}

// Each CreateGeo call moves TotalAvailable on by one, so a new pool of Size 3 goes 0, 1, 2, 3. If
// one call throws, IsFilled stays false and the copies made before it remain in their slots.
void BufferManager::GeoBuffer::Fill() {
    if (IsFilled) {
        Debuger::LogError("BFMN: ERROR: Attempt to reundantly fill already filled buffer: " +
                          Type.ToString());
        return;
    }
    for (int i = 0; i < Size; ++i) CreateGeo();
    // Room for every copy given back at once, made while the pool fills.
    givenBack.reserve(static_cast<size_t>(Size));
    IsFilled = true;
    // The low mark has to start from the full count; left at 0 it would move only once takes
    // outran the copies.
    FewestAvailable = TotalAvailable;
}

void BufferManager::GeoBuffer::CreateGeo() {
    int step = 0;
    const int availableOnEntry = TotalAvailable;
    const int slotCount = storedGeo ? static_cast<int>(storedGeo->size()) : 0;
    try {
        // The step number goes into the error text to show where creation stopped: 0 while the
        // copy is being made, 2 while it is being parked, 3 while it is being put in its slot.
        auto copy = BufferManager::CreateGeo(Type);
        step = 2;
        HoldGeo(copy, true);
        step = 3;
        auto& slots = Slots();
        if (TotalAvailable < 0 || TotalAvailable >= static_cast<int>(slots.size()))
            throw std::out_of_range("slot " + GeoBufferStr(TotalAvailable) + " is outside the " +
                                    GeoBufferStr(slotCount) + " slots of the geoBuffer");
        slots[static_cast<size_t>(TotalAvailable)] = copy;
        // Counted last, so a failed creation leaves TotalAvailable pointing at the same slot.
        ++TotalAvailable;
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        const std::string prefabName = EnumUtils::ToString(Type.prefabName, false);
        StringBuffer hints;
        hints.append("出问题的是 " + prefabName +
                     "物件，但如果本关卡没有用，可以在bufferManager case 里删掉");
        hints.append(
            "另外注意，有时该prefabType在 Tile.ConfigureEnemy()中因为 if "
            "了LevelDesigner.CurrentWorldThemeNumber "
            "主题ID，所以虽然怪是同一个怪，但是引用的prefabType不一至，导致没有对应上等原因");
        hints.append(
            "所以要检查当前关的主题ID 在 Tile.ConfigureEnemy() case DangerType后，有没有if "
            "LevelDesigner.CurrentWorldThemeNumber ");
        hints.appendOfColorRed("正常不会出错，一般是因偷懒在BufferManager里多case合并导致");
        QvLog::Log(hints);
        // The first exception is logged above and its text is carried at the end of this one,
        // which passes through Fill to the caller.
        throw std::runtime_error(
            "===>GeoBuffer.CreateGeo==>" + GeoBufferStr(step) + "==>PrefabName:" + prefabName +
            "==>TotalAvailable:" + GeoBufferStr(availableOnEntry) + "==>storedGeoLength" +
            GeoBufferStr(slotCount) + "==>worldNum:" + GeoBufferStr(shared::GameManager::WorldNum()) + "==>" +
            e.what());
    }
}

engine::Ref<engine::Transform> BufferManager::GeoBuffer::Get() {
    auto& slots = Slots();
    // A pool of Size 0 has no slot for any index, so a take from it ends in the throw below.
    const int at = currentIndex.Value();
    if (at < 0 || at >= static_cast<int>(slots.size()))
        throw std::out_of_range("slot " + GeoBufferStr(at) + " is outside the " +
                                GeoBufferStr(static_cast<int>(slots.size())) + " slots of the geoBuffer");
    engine::Ref<engine::Transform> copy = slots[static_cast<size_t>(at)];
    // The ring moves on before the copy is looked at, so an empty slot also uses up a step and is
    // counted as a take.
    currentIndex.Append();
    // Parking deactivated it; it is handed out for use.
    if (copy) {
        copy->gameObject()->SetActive(true);
        // Taking the key out lets the next Give of this copy count again. The key is missing when
        // the ring came round to a copy that was never given back.
        const auto given = std::lower_bound(givenBack.begin(), givenBack.end(), copy.key());
        if (given != givenBack.end() && *given == copy.key()) givenBack.erase(given);
    }
    TryToggle(copy, true);
    ++TotalActive;
    --TotalAvailable;
    // With Size 2, three takes and no give bring TotalAvailable from 2 to -1, and the low mark
    // keeps -1: the pool was one copy short.
    if (TotalAvailable < FewestAvailable) FewestAvailable = TotalAvailable;
    // An empty slot comes back as an empty handle, and the steps below would dereference it.
    if (!copy) return copy;
    // Pooled copies hung into this one (an addition under its tile, pieces
    // gathered by a moving tile) go back to the holding object where they
    // stand.
    for (const auto& inner : BufferedBelow(copy)) HoldGeo(inner, false);
    // A copy still on the track at most 9 rows behind the ball, or ahead of
    // it, is pulled away before it is placed again. Parking switches its
    // emission off, and it is handed out for use, so it is switched back on.
    const float reuseLimit = static_cast<float>(shared::GameManager::BallRowNum()) - 9.0f;
    // With the ball in row 50 the limit is 41: a copy at y 41.5 is pulled away first, while one at
    // exactly 41 is not, as the comparison is strict.
    if (copy->position().y > reuseLimit) {
        if (debugReuseWarnings)
            Debuger::LogWarning("BFMN: Geo Buffer not large enough - reusing active geo for " + Name);
        HoldGeo(copy, true);
        copy->gameObject()->SetActive(true);
        TryToggle(copy, true);
    }
    return copy;
}

// Parks the copy and corrects the counters. The ring position for takes is left alone, so the copy
// is handed out again only when currentIndex reaches its slot.
bool BufferManager::GeoBuffer::Give(const engine::Ref<engine::Transform>& geoToAdd, bool hideGeo) {
    if (!geoToAdd) {
        Debuger::LogWarning("BFMN: Geo Buffer Warning: Attempt to add null geometry to geoBuffer: " +
                            ToString());
        return false;
    }
    // A copy given back twice with no take between is the caller's fault:
    // said, and the second give does nothing.
    const auto given = std::lower_bound(givenBack.begin(), givenBack.end(), geoToAdd.key());
    // The binary search needs givenBack in ascending order. With keys 3, 7, 9, giving 7 finds an
    // equal key and is refused, while giving 8 stops at 9 and goes in before it, which keeps the
    // order.
    if (given != givenBack.end() && *given == geoToAdd.key()) {
        Debuger::LogWarning(
            "BFMN: Geo Buffer Warning: Attempt to give back geometry already given back to "
            "geoBuffer: " +
            ToString() + " (" + geoToAdd->gameObject()->name + ")");
        return false;
    }
    givenBack.insert(given, geoToAdd.key());
    HoldGeo(geoToAdd, hideGeo);
    --TotalActive;
    ++TotalAvailable;
    returnedIndex.Append();
    if (IsRootBuffer) {
        // Only the tile-root pool pays for this lookup. A tile still marked in use is reset here,
        // so that the next take does not hand it out with its old state.
        auto tile = geoToAdd->gameObject()->GetComponent<shared::Tile>();
        if (tile && tile->IsInUse) {
            Debuger::LogWarning("BFMN: Geo Buffer recevied non-reset Tile.  Resetting now: (" +
                                geoToAdd->gameObject()->name + ")");
            tile->ResetTile();
        }
    }
    return false;
}

void BufferManager::GeoBuffer::Reclaim(bool moveOffscreen) {
    // An unfilled pool may hold empty slots or none at all, so there is nothing to park.
    if (!IsFilled) return;
    for (const auto& copy : Slots()) HoldGeo(copy, moveOffscreen);
    currentIndex.Reset();
}

void BufferManager::GeoBuffer::ReclaimRoot() {
    if (!storedGeo) return;
    for (size_t cycle = 0; cycle < storedGeo->size(); ++cycle) {
        const auto& copy = (*storedGeo)[cycle];
        const bool slotEmpty = copy == nullptr;
        // The empty-slot test comes first so that an empty handle is never dereferenced; both
        // results are kept for the error text.
        const bool objectGone = slotEmpty || !copy->gameObject();
        engine::Ref<shared::Tile> tile =
            objectGone ? nullptr : copy->gameObject()->GetComponent<shared::Tile>();
        try {
            // Thrown inside the try so that a missing tile gets the same detailed message as a
            // failing ResetTile. The first failure ends the loop, with the tiles before it already
            // reset.
            if (!tile) throw std::runtime_error("the tile root holds no tile to reset");
            tile->ResetTile();
        } catch (const std::exception& e) {
            throw std::runtime_error(
                "===>BufferManager.ReclaimRoot==>Name:" + EnumUtils::ToString(Type.prefabName, false) +
                "==>cycleIndex:" + GeoBufferStr(static_cast<int>(cycle)) +
                "==>ifStoredGeoNull:" + BoolText(slotEmpty) + "==>ifGameObjNull:" + BoolText(objectGone) +
                "==>ifTileNull:" + BoolText(!tile) +
                "==>worldNum:" + GeoBufferStr(shared::GameManager::WorldNum()) + "==>" + e.what());
        }
    }
}

// Destroys the objects but keeps the slot row and the counters. ConfigureGeoBuffer is what sets
// those anew.
void BufferManager::GeoBuffer::Reset() {
    givenBack.clear();
    if (IsFilled) {
        currentIndex.Reset();
        IsFilled = false;
    }
    if (!storedGeo) return;
    for (const auto& copy : *storedGeo) {
        if (!copy || !copy->gameObject()) continue;
        // Must run before Destroy, while the copy's object still exists.
        RemoveFromTilePool(copy);
        engine::Destroy(copy->gameObject());
    }
}

// Lets go of the handles without destroying the objects behind them; Reset is the method that
// destroys.
void BufferManager::GeoBuffer::Clear() {
    givenBack.clear();
    storedGeo.reset();
    IsFilled = false;
}

std::string BufferManager::GeoBuffer::GetAsString(bool includeName, bool fullInfo) const {
    std::string text = includeName ? TextAlign::Left(Name, 20) + ": " : std::string();
    // With a low mark of 4 and Size 12 this gives "  4,  12".
    if (IsFilled)
        text += TextAlign::Right(GeoBufferStr(FewestAvailable), 3) + ", " +
                TextAlign::Right(GeoBufferStr(Size), 3);
    else
        text += TextAlign::Right(GeoBufferStr(Size), 3);
    if (fullInfo)
        text += "\n" + TextAlign::Right(currentIndex.ToString(), 3) + ", " +
                TextAlign::Right(returnedIndex.ToString(), 3);
    return text;
}

}  // namespace game
