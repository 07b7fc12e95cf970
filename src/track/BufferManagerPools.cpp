// The static pool operations of BufferManager: filling the set, takes and
// gives, parking, reclaiming and making copies.

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/media/ParticleSystem.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "framework/QvLogic.h"
#include "framework/QvTest.h"
#include "framework/StringBuffer.h"
#include "numeric/EnumUtils.h"
#include "scene_helpers/QvFollowItem.h"
#include "scene_helpers/TransformUtilsFind.h"
#include "screen_registry/ViewTools.h"
#include "state/FinishManagerShared.h"
#include "state/GameManagerShared.h"
#include "state/TileShared.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"
#include "track/ParticleRecycler.h"
#include "track/TilePool.h"

namespace game {

namespace {
// Callers join these texts with string literals by +, which needs a std::string operand on one
// side.
std::string Str(int value) {
    return std::to_string(value);
}

std::string BufferManagerPoolsNameText(PrefabName name) {
    return EnumUtils::ToString(name, false);
}

// Both the take and the give path use this text when the pool found under a name holds another
// type, so the two cases read alike in the log.
std::string NoPoolMessage(const PrefabID& geoType) {
    return "BFMN: WARNING: Unable to find a geoBuffer for '" + geoType.ToString() +
           "' type geometry - please define one to allow buffering of this type of geo)";
}

// Decides which copies AddTilePool examines. A copy of another type gets no entry in additionDic.
bool IsTileBound(PrefabType type) {
    return type == PrefabType::Pickup || type == PrefabType::Enemy || type == PrefabType::Bean ||
           type == PrefabType::BackwardQuery;
}

bool IsExtendTile(PrefabName name) {
    return name == PrefabName::EnemyExtendTile1 || name == PrefabName::EnemyExtendTile2 ||
           name == PrefabName::EnemyExtendTile3 || name == PrefabName::EnemyExtendTile4;
}

// Turns a search without a result into an empty list, so the list fields of a TilePool can be
// looped over without a test.
TilePool::TransformList Listed(std::optional<TransformUtils::TransformList> found) {
    return found ? std::move(*found) : TilePool::TransformList{};
}

// Gives an empty reference when the name is not in the map or is mapped to nothing, so a template
// need not contain the named part.
template <class T>
engine::Ref<T> ComponentOf(const ViewTools::GameObjectsByName& byName, std::string_view name) {
    auto it = byName.find(name);
    if (it == byName.end() || !it->second) return {};
    return it->second->GetComponent<T>();
}

// Walks the tree depth first. The node it is called on is switched whatever its own state, but an
// inactive child is skipped together with everything below it, so emitters under a hidden branch
// keep the setting they had.
void SwitchEmitters(engine::Transform& node, bool enable) {
    node.gameObject()->ForEachComponent([enable](engine::Component* component) {
        if (auto* emitter = engine::detail::ComponentAs<engine::ParticleEmitter>(component))
            emitter->emit = enable;
    });
    for (int i = 0; i < node.childCount(); ++i) {
        auto child = node.GetChild(i);
        if (child->gameObject()->activeInHierarchy()) SwitchEmitters(*child, enable);
    }
}
}  // namespace

// ---- the set ----

void BufferManager::Initialize() {
    // The counters are cleared ahead of the read of the set, so the early return below leaves them
    // at zero and not at the figures of an earlier run.
    totalGeosCreated = 0;
    totalTilesBufferedNow = 0;
    totalTilesDestroyed = 0;
    std::vector<PrefabName> keys;
    try {
        keys = geoBuffers().keys();
    } catch (const std::exception& e) {
        // No common list to read: nothing to fill, and the next read of the
        // set tries again.
        engine::Log::Error(std::string("BFMN: ERROR: No geoBuffers to fill: ") + e.what());
        return;
    }
    int types = 0;
    for (PrefabName key : keys) {
        const GeoBuffer* pool = geoBuffers().find(key) ? geoBuffers().find(key)->get() : nullptr;
        if (!pool || !pool->AppliesToCurrentWorld()) continue;
        // One pool that cannot be filled (its template, or the fallback
        // ground, missing) must not leave the others empty.
        try {
            // FillBuffer reports 0 for a pool that is already filled, so the total counts what
            // this call made, while types still goes up. With a fresh pool of 10 and a filled one
            // of 4 the result is 10 geos of 2 types. When FillBuffer throws, neither figure
            // changes.
            totalGeosCreated += FillBuffer(key);
            ++types;
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("BFMN: ERROR: Could not fill a geoBuffer: ") + e.what());
        }
    }
    if (totalGeosCreated > 0 && debugPreBuffering)
        Debuger::Log("BFMN: DEBUG: PrefBuffered " + Str(totalGeosCreated) + " geos of " + Str(types) +
                     " types");
}

// Fills one pool and returns its size. The step number in the error text tells how far it came: 0
// is the look-up and the filled test, 1 the fill itself, 2 the read of the size.
int BufferManager::FillBuffer(PrefabName name) {
    int step = 0;
    try {
        GeoBuffer& pool = *geoBuffers().at(name);
        // A filled pool is left as it is, which lets Initialize run again without filling it
        // twice.
        if (pool.IsFilled) return 0;
        step = 1;
        pool.Fill();
        step = 2;
        return pool.Size;
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        // The cause is appended as text at the end, so nested failures read as one chain from the
        // outermost call inward. The type of the first exception is lost on the way; callers can
        // rely on std::runtime_error alone.
        throw std::runtime_error(
            "===>BufferManager.FillBuffer==>" + Str(step) + "==>name:" + BufferManagerPoolsNameText(name) +
            "==>worldNum:" + Str(shared::GameManager::WorldNum()) + ":" +
            engine::text::FormatFloat(shared::FinishManager::ProgressPercent()) + "==>" + e.what());
    }
}

// ---- takes and gives ----

engine::Ref<engine::Transform> BufferManager::GetGeo(PrefabType prefabType, PrefabName prefabName) {
    return GetGeo(PrefabID(prefabType, prefabName), false);
}

engine::Ref<engine::Transform> BufferManager::GetGeo(const PrefabID& prefabType, bool) {
    return GetGeoFromBuffer(prefabType);
}

// Pools are looked up by name alone, then the pool's full id is compared with the one asked for. A
// mismatch is logged and answered with an empty reference, while a failure in the look-up, the
// fill or the take is thrown. Callers therefore have to handle both outcomes.
engine::Ref<engine::Transform> BufferManager::GetGeoFromBuffer(const PrefabID& geoType) {
    int step = 0;
    try {
        GeoBuffer& pool = *geoBuffers().at(geoType.prefabName);
        if (!(pool.Type == geoType)) {
            Debuger::LogError(NoPoolMessage(geoType));
            return {};
        }
        step = 1;
        // A take that comes before Initialize has filled this pool, or after its fill failed
        // there, fills it on the spot. The cost of making the copies then falls on this one call.
        if (pool.IsNotFilled()) {
            Debuger::Log("BFMN: ERROR: Attempt to get geo " + geoType.ToString() +
                         " from Buffer before that buffer was filled with geo,  Filling buffer now.");
            pool.Fill();
        }
        step = 2;
        // An empty result is logged below and still returned, so a caller must test it before use.
        auto copy = pool.Get();
        step = 3;
        if (!copy)
            Debuger::Log("BFMN: WARNING: Recieved null geo from apparently NON-empty geoBuffer: " +
                         pool.ToString());
        return copy;
    } catch (const std::exception& e) {
        const std::string name = BufferManagerPoolsNameText(geoType.prefabName);
        Debuger::LogError("QZ not get" + name);
        // Steps in this text: 0 is the look-up and the id comparison, 1 the late fill, 2 the take,
        // 3 the time after it.
        throw std::runtime_error(
            "==>BufferManager.GetGeoFromBuffer==>" + Str(step) + "==>prefabName:" + name +
            "==>!geoFound:==>worldNum:" + Str(shared::GameManager::WorldNum()) + "==>" + e.what());
    }
}

void BufferManager::GiveGeo(const engine::Ref<engine::Transform>& givenGeo,
                            const PrefabID& givenGeoPrefabId) {
    GiveGeo(givenGeo, givenGeoPrefabId, false);
}

void BufferManager::GiveGeo(const engine::Ref<engine::Transform>& givenGeo, const PrefabID& givenGeoPrefabId,
                            bool hideGivenGeo) {
    GiveGeoToBuffer(givenGeoPrefabId, givenGeo, hideGivenGeo);
}

// Returns false when the pool took the geo and true when the pool under that name has another id,
// so true is the exceptional case. There is no catch here: a failing look-up or Give reaches the
// caller directly, and neither counter has moved by then.
bool BufferManager::GiveGeoToBuffer(const PrefabID& geoType, const engine::Ref<engine::Transform>& geoToAdd,
                                    bool hideGeo) {
    GeoBuffer& pool = *geoBuffers().at(geoType.prefabName);
    if (pool.Type == geoType) {
        pool.Give(geoToAdd, hideGeo);
        ++totalTilesBufferedNow;
        return false;
    }
    Debuger::LogWarning(NoPoolMessage(geoType));
    QueueForDestruction(geoToAdd);
    ++totalTilesDestroyed;
    return true;
}

void BufferManager::QueueForDestruction(const engine::Ref<engine::Transform>& geoToDestroy) {
    if (!geoToDestroy)
        Debuger::Log("BFMN: Attempt to destroy null gameObject");
    else
        Debuger::LogWarning("BFMN: Removing unneeded: " + geoToDestroy->gameObject()->name);
}

// ---- parking ----

void BufferManager::HoldGeo(const engine::Ref<engine::Transform>& geoToHold, bool hideHeldGeo) {
    // The order matters. Moving the geo under the holder comes first, so the active state of its
    // former parent no longer counts. The emitters are switched off next, while the geo is still
    // active: SwitchEmitters skips children that are not active in the hierarchy, and after
    // SetActive(false) that would be every child. Each of the three steps copes with a null geo.
    ParentToGroup(geoToHold, hideHeldGeo);
    TryToggle(geoToHold, false);
    if (geoToHold) geoToHold->gameObject()->SetActive(false);
}

// Hangs the geo under the one shared holder. With moveGeo it also goes to the holder's origin with
// no rotation; without it the pose stays as SetParent leaves it.
void BufferManager::ParentToGroup(const engine::Ref<engine::Transform>& geoToParent, bool moveGeo) {
    if (geoToParent) {
        auto inspection = QvTest::Instance();
        const std::string& name = geoToParent->gameObject()->name;
        // The trace is written only while a QvTest instance exists and the geo's name contains its
        // test text. It reports the parent the geo is leaving, so it has to stand ahead of
        // SetParent.
        if (inspection && name.find(inspection->test_prefab_name) != std::string::npos) {
            auto parent = geoToParent->parent();
            StringBuffer trace;
            trace.append("回收 " + name + " : " + engine::text::FormatBool(bool(parent)));
            if (parent) {
                auto tile = parent->gameObject()->GetComponent<shared::Tile>();
                trace.append("tile = null)" + engine::text::FormatBool(!tile));
                if (tile && tile->followItem) trace.append("gfi!=null");
            }
            engine::Log::Error(trace.getMessage());
        }
    }
    // The holder is made at the first call and reused afterwards. It is kept across scene loads
    // because the parked geos hang under it and would go with it. A null geo also causes it to be
    // made, since that test comes later.
    if (!bufferedGeoParent) {
        auto holder = engine::GameObject::Create(std::string(bufferedGeoParentName));
        holder->transform()->SetPosition(bufferedGeoParentPos);
        engine::DontDestroyOnLoad(holder);
        bufferedGeoParent = holder->transform();
    }
    if (!geoToParent) {
        Debuger::LogError("BFMN: ERROR: Attempted to parent Null geo to Buffer Parent Group");
        return;
    }
    if (QvLog::LOG_TILE_MOVE && geoToParent->parent())
        engine::Log::Error("将" + geoToParent->gameObject()->name + "移至 " +
                           bufferedGeoParent->gameObject()->name);
    // Called while the geo still has its old parent; after SetParent the link to the tile it stood
    // on would be gone.
    if (auto logic = QvLogic::Instance(); logic && logic->FOLLOW_ITEM_LOGIC)
        QvFollowItem::ReleaseOfFirstHasTile(geoToParent);
    geoToParent->SetParent(bufferedGeoParent, true);
    // These are local values, so they are set after the change of parent. Set earlier, they would
    // be relative to the old parent and not to the holder.
    if (moveGeo) {
        geoToParent->SetLocalPosition(engine::Vector3::zero());
        geoToParent->SetLocalEulerAngles(engine::Vector3::zero());
    }
}

void BufferManager::TryToggle(const engine::Ref<engine::Transform>& geoToToggle, bool enable) {
    if (geoToToggle) SwitchEmitters(*geoToToggle, enable);
}

// A partial reclaim first lets the root pool do its ReclaimRoot and then passes over all pools,
// the root pool included. A full reclaim goes straight to that pass. An exception ends the work at
// once, so the pools after the failing one are not reached.
void BufferManager::Reclaim(bool fullReclaim) {
    int step = 0;
    int cycleIndex = 0;
    // Only a starting value for the error text, printed when the failure comes before the first
    // key is read.
    PrefabName key = PrefabName::Root;
    try {
        const std::vector<PrefabName> keys = geoBuffers().keys();
        if (!fullReclaim) {
            bool foundRoot = false;
            for (cycleIndex = 0; cycleIndex < static_cast<int>(keys.size()); ++cycleIndex) {
                step = 2;
                key = keys[static_cast<size_t>(cycleIndex)];
                GeoBuffer& pool = *geoBuffers().at(key);
                step = 3;
                // The search ends at the first pool marked as root, so ReclaimRoot runs at most
                // once in a call.
                if (pool.IsRootBuffer) {
                    pool.ReclaimRoot();
                    foundRoot = true;
                    break;
                }
            }
            // A missing root pool is logged but does not stop the work; the general pass below
            // still runs.
            if (!foundRoot) {
                step = 4;
                Debuger::Log(
                    "BFMN: ERROR: Was unable to find Tile Root buffer to trigger reclaimation of tiles");
            }
        }
        for (cycleIndex = 0; cycleIndex < static_cast<int>(keys.size()); ++cycleIndex) {
            step = 5;
            key = keys[static_cast<size_t>(cycleIndex)];
            GeoBuffer& pool = *geoBuffers().at(key);
            step = 6;
            pool.Reclaim(fullReclaim);
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        // Steps here: 0 is the read of the keys, 2 and 3 the search for the root pool and its
        // reclaim, 5 the look-up in the general pass and 6 the pool's own Reclaim. Step 6 with
        // cycleIndex 2 thus means that the third pool failed while reclaiming.
        throw std::runtime_error("===>BufferManager.Reclaim==>" + Str(step) + "==>cycleIndex:" +
                                 Str(cycleIndex) + "==>geoBuffersKey:" + BufferManagerPoolsNameText(key) +
                                 "==>worldNum:" + Str(shared::GameManager::WorldNum()) + "==>" + e.what());
    }
}

// ---- copies ----

engine::Ref<engine::Transform> BufferManager::CreateGeo(const PrefabID& prefabId) {
    if (!Prefabs) throw std::runtime_error("the templates are not loaded (Prefabs is none)");
    const Template* found = nullptr;
    // Two cases are kept apart from here on. An id that is not in the table falls back to the
    // plain ground tile, while an id that is listed with an empty template ends in an exception.
    if (TemplateMap* inner = Prefabs->find(prefabId.prefabType)) found = inner->find(prefabId.prefabName);
    if (!found) {
        Debuger::Log("BFMN: ERROR: Prefab " + prefabId.ToString() +
                     " is NOT defined in BufferManager.OnEnable()!");
        // Only the template is replaced, not the id. An unknown Enemy name yields a copy of TileO
        // that AddTilePool below still treats as an Enemy. When the fallback itself is not in the
        // table, this look-up fails and no copy is made.
        found = &Prefabs->at(PrefabType::Ground).at(PrefabName::TileO);
    }
    if (!*found) {
        // Looked up again because the empty template may be the fallback's, in which case the
        // requested type may have no map at all and the count is given as 0.
        const TemplateMap* inner = Prefabs->find(prefabId.prefabType);
        engine::Log::Error("创建" + BufferManagerPoolsNameText(prefabId.prefabName) +
                           "失败 prefabId.prefabType = " + EnumUtils::ToString(prefabId.prefabType, false) +
                           " : Prefabs[prefabId.prefabType].Count " +
                           Str(inner ? static_cast<int>(inner->size()) : 0));
        if (inner)
            for (const auto& [name, entry] : *inner)
                engine::Log::Error("Prefabs[prefabId.prefabType] " + BufferManagerPoolsNameText(name) +
                                   " : " + (entry ? entry->name : std::string("null")));
        throw std::runtime_error("no template to copy for " + prefabId.ToString());
    }
    auto copy = engine::Instantiate(*found);
    if (!copy) throw std::runtime_error("the template of " + prefabId.ToString() + " could not be copied");
    copy->tag = std::string(bufferedTag);
    // An effect's recycler comes with its copy, not with its first firing
    // during play; it does nothing until an effect arms it.
    if (prefabId.prefabType == PrefabType::Particles && !copy->GetComponent<ParticleRecycler>())
        copy->AddComponent<ParticleRecycler>();
    // Uses the copy's own transform as the key, so each copy gets its own entry and the template
    // gets none.
    AddTilePool(copy->transform(), prefabId);
    engine::DontDestroyOnLoad(copy);
    return copy->transform();
}

// Searches a copy's named parts once, at creation, and keeps the results in additionDic under its
// transform. A transform that already has an entry keeps it, and the entry stays until
// RemoveFromTilePool erases it.
void BufferManager::AddTilePool(const engine::Ref<engine::Transform>& AdditionTransform,
                                const PrefabID& prefabId) {
    if (!IsTileBound(prefabId.prefabType) || !AdditionTransform || additionDic.contains(AdditionTransform))
        return;
    const auto& root = AdditionTransform;
    // One walk over the copy serves the three component look-ups further down.
    const ViewTools::GameObjectsByName byName = ViewTools::CollectAllGameObjects(root->gameObject());
    auto pool = std::make_shared<TilePool>();
    // The two searches for "part" differ only in the last argument; the list made with true goes
    // to the field for the order by number.
    pool->AnimPartTransforms = Listed(TransformUtils::FindAll("part", root, false));
    pool->AnimPartTransformsSortByNum = Listed(TransformUtils::FindAll("part", root, true));
    pool->AnimTransformArr = Listed(TransformUtils::FindAll("anim", root, false));
    pool->AnimTransform = TransformUtils::Find("anim", root);
    pool->AltAnimTransform = TransformUtils::Find("altAnim", root);
    pool->ShadowTransform = TransformUtils::Find("shadow", root);
    pool->ShadowAltTransform = TransformUtils::Find("shadowAlt", root);
    pool->PickupTransform = TransformUtils::Find("pickup", root);
    // For other names ParticeSystems stays as a new TilePool has it, and this search is saved.
    if (IsExtendTile(prefabId.prefabName))
        pool->ParticeSystems = Listed(TransformUtils::FindAll("tx_shensuo", root, false));
    pool->newAnimTrasFromAnimation = ComponentOf<engine::Animation>(byName, "part1");
    pool->AnimParticleSystem = ComponentOf<engine::ParticleEmitter>(byName, "particles");
    pool->TileParticle = ComponentOf<engine::ParticleEmitter>(byName, "Particle");
    // Stored last, so an exception in one of the searches leaves no half-filled entry behind.
    additionDic.emplace(AdditionTransform, std::move(pool));
}

// A null key is ignored, and a transform without an entry, such as one of a type that is not tile
// bound, changes nothing.
void BufferManager::RemoveFromTilePool(const engine::Ref<engine::Transform>& key) {
    if (key) additionDic.erase(key);
}

void BufferManager::PrintCreationDebug(const PrefabID& prefabType, std::string_view geoTransformName) {
    if (showCapacityWarnings)
        Debuger::Log("BFMN: Needed to create new " + prefabType.ToString() +
                     " type: " + std::string(geoTransformName));
}

}  // namespace game
