// The frame of the tile set-up, its building blocks, the generic recipes and
// the common tail.

#include "obstacles/TileSetup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/media/ParticleSystem.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "numeric/EnumUtils.h"
#include "obstacles/TileAnimator.h"
#include "obstacles/TileSetupBlocks.h"
#include "scene_helpers/TransformUtilsFind.h"
#include "tiles/Tile.h"
#include "track/BufferManager.h"
#include "track/TilePool.h"

namespace game::TileSetup {

// ---- finding parts ----

engine::Ref<engine::Transform> FindPart(const Tile& tile, std::string_view name) {
    // Without a parent the search would take any object of the scene.
    const auto addition = tile.AdditionTransform();
    return addition ? TransformUtils::Find(name, addition) : engine::Ref<engine::Transform>();
}

std::vector<engine::Ref<engine::Transform>> FindParts(const Tile& tile, std::string_view prefix,
                                                      bool sortByNumber) {
    const auto addition = tile.AdditionTransform();
    if (!addition) return {};
    // A search without a result becomes an empty list, so a caller can loop over it without a
    // check.
    return TransformUtils::FindAll(prefix, addition, sortByNumber).value_or(TransformUtils::TransformList{});
}

// This overload refills the caller's vector instead of building a new one. The parts come in the
// order of the walk; there is no sorting by number.
void FindParts(const Tile& tile, std::string_view prefix,
               std::vector<engine::Ref<engine::Transform>>& parts) {
    parts.clear();
    TransformUtils::VisitSubtree(tile.AdditionTransform(), [&](const engine::Ref<engine::Transform>& t) {
        if (TransformUtils::StartsWith(t->gameObject()->name, prefix)) parts.push_back(t);
        // A match gets the same answer as a miss, because all matching parts are wanted, not just
        // the first.
        return false;
    });
}

// Looks at direct children only and wants the exact name, where FindParts goes by prefix through
// the subtree. Of several children with the same name the first one wins.
engine::Ref<engine::Transform> ChildNamed(const engine::Ref<engine::Transform>& part, std::string_view name) {
    if (!part) return {};
    for (int i = 0; i < part->childCount(); ++i)
        if (auto child = part->GetChild(i); child && child->gameObject()->name == name) return child;
    return {};
}

// The list is a copy in child order, so moving children afterwards does not disturb a loop over
// it.
std::vector<engine::Ref<engine::Transform>> ChildrenOf(const engine::Ref<engine::Transform>& part) {
    std::vector<engine::Ref<engine::Transform>> children;
    if (!part) return children;
    for (int i = 0; i < part->childCount(); ++i)
        if (auto child = part->GetChild(i)) children.push_back(child);
    return children;
}

// ---- the pool entry ----

std::shared_ptr<TilePool> PoolEntryOf(const Tile& tile) {
    const auto addition = tile.AdditionTransform();
    if (!addition) return {};
    // find leaves the shared dictionary unchanged on a miss, where operator[] would add an empty
    // entry.
    const auto found = BufferManager::additionDic.find(addition);
    return found == BufferManager::additionDic.end() ? nullptr : found->second;
}

// Without an entry the tile's m_tilePool is not cleared and may still hold that of an earlier use,
// so callers must go by the returned pointer.
TilePool* TakePoolEntry(Tile& tile) {
    auto entry = PoolEntryOf(tile);
    if (!entry) return nullptr;
    tile.m_tilePool = std::move(entry);
    // The local entry has been moved from and is empty by now, so the pointer has to come from the
    // tile.
    return tile.m_tilePool.get();
}

// A null result means that neither the addition's rotation nor the tile's clip field was touched.
TilePool* TakePooledClip(Tile& tile) {
    TilePool* entry = TakePoolEntry(tile);
    if (!entry) return nullptr;
    SetWorldEuler(tile.AdditionTransform(), {0, 0, 0});
    tile.newAnimTrasFromAnimation = entry->newAnimTrasFromAnimation;
    return entry;
}

// ---- poses ----

void SetWorldEuler(const engine::Ref<engine::Transform>& part, engine::Vector3 euler) {
    // The setters in this section skip an empty part, so a recipe can pose a part that the
    // addition lacks without checking first.
    if (part) part->SetEulerAngles(euler);
}

void SetLocalEuler(const engine::Ref<engine::Transform>& part, engine::Vector3 euler) {
    if (part) part->SetLocalEulerAngles(euler);
}

void SetLocalPosition(const engine::Ref<engine::Transform>& part, engine::Vector3 position) {
    if (part) part->SetLocalPosition(position);
}

void SetLocalScale(const engine::Ref<engine::Transform>& part, engine::Vector3 scale) {
    if (part) part->SetLocalScale(scale);
}

void ParticlesOff(const engine::Ref<engine::ParticleEmitter>& particles) {
    if (particles) particles->gameObject()->SetActive(false);
}

void SetActive(const engine::Ref<engine::Transform>& part, bool active) {
    if (part) part->gameObject()->SetActive(active);
}

Footprint FootprintOf(std::string_view text, std::string_view owner) {
    std::string error;
    // Text that does not parse yields an empty footprint, and CreateAnimator skips an empty one:
    // the tile is still set up, but marks no cells.
    if (auto footprint = Footprint::Parse(text, error)) return std::move(*footprint);
    Debuger::LogError("TILE: ERROR: The footprint \"" + std::string(text) + "\" of " + std::string(owner) +
                      " does not read (" + error + "); it marks nothing");
    return {};
}

// ---- the generic recipes ----

const Recipe ErrorRecipe{"error", [](Tile& tile) {
                             // Leaving here skips the message only. CreateAnimator goes on to the
                             // common tail, so the tile is registered all the same.
                             if (!QvLog::LOG_SOUND_ERROR) return;
                             const std::string kind = EnumUtils::ToString(tile.animType, false);
                             Debuger::LogError("TILE: ERROR: Unexpected AnimType of " + kind + " for tile " +
                                               tile.ToString() +
                                               " - please extend function CreateAnimator "
                                               "to allow for " +
                                               kind + " type Animations");
                         }};

// The empty body is enough, as the tail does the registering and CreateAnimator writes any
// footprint.
const Recipe RegistrationOnly{"registration only", [](Tile&) {}};

// The result is dropped on purpose: a tile without a pool entry keeps its clip field and still
// goes through the tail.
const Recipe PooledClip{"pooled clip", [](Tile& tile) { TakePooledClip(tile); }};

// ---- the frame ----

namespace {

// The kinds above this one take the error recipe.
constexpr AnimType kLastSetUpKind = AnimType::AT_Mechanism_1112_Level93_TEST;

void CommonTail(Tile& tile, const Recipe& recipe) {
    if (tile.IsSlider) tile.SliderTransform = tile.GeoTransform();
    // The part may still be the one of an earlier use of the tile object.
    if (!recipe.keepsPose && tile.AnimTransform) {
        tile.AnimTransform->SetLocalPosition({0, 0, 0});
        // The position is local but the rotation is in world space, so the part ends at 270 about
        // x however its parents are turned.
        tile.AnimTransform->SetEulerAngles({270, 0, 0});
    }
    if (tile.ShadowTransform && tile.IsAirbourne) TransformUtils::Hide(tile.ShadowTransform);
    // Registration comes after the pose and shadow steps, so the entry is added for a tile that is
    // already in its starting state.
    TileAnimator::Add(tile.Index, tile.animType, tile.alternateAnim, tile.direction, tile.animValue);
    tile.IsAnimated = true;
}

}  // namespace

void CreateAnimator(Tile& tile) {
    // Two cases leave setup null, a kind above the limit and a kind without a table row, and both
    // fall to the error recipe below.
    const Setup* setup = tile.animType > kLastSetUpKind ? nullptr : Table::Get().SetupOf(tile.animType);
    const Recipe& recipe = setup ? *setup->recipe : ErrorRecipe;
    recipe.run(tile);
    // The pool entry is looked up afresh here, so the condition holds even for a recipe that never
    // took the entry itself.
    if (setup && !setup->footprint.empty() && (!setup->needsPoolEntry || PoolEntryOf(tile)))
        setup->footprint.WriteOn(tile);
    CommonTail(tile, recipe);
}

}  // namespace game::TileSetup
