#pragma once
// The building blocks the set-up recipes are made of, and the recipes
// themselves by family: the generic ones (TileSetup.cpp), the classic
// obstacles (TileSetupClassic.cpp), the level set pieces
// (TileSetupSetPieces.cpp) and the footprints that depend on the tile
// (TileSetupFootprints.cpp). The set-up table (TileSetupTable.cpp) names them.
//
// Every pose helper does nothing for a missing part: a template without a
// part a recipe needs is a content error, and it leaves that pose out.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "obstacles/TileSetup.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class Tile;
class TilePool;

namespace TileSetup {

// ---- finding parts ----

// The first part under the tile's addition with that name, any case; none
// when the tile has no addition or the addition no such part.
engine::Ref<engine::Transform> FindPart(const Tile& tile, std::string_view name);
// Every part under the addition (the addition included) whose name begins
// with the prefix, in scene order or by the number after it; empty when none.
std::vector<engine::Ref<engine::Transform>> FindParts(const Tile& tile, std::string_view prefix,
                                                      bool sortByNumber = false);
// The same in scene order, written over `parts` in its own storage: a tile
// shown again finds its parts without allocating.
void FindParts(const Tile& tile, std::string_view prefix, std::vector<engine::Ref<engine::Transform>>& parts);
// The direct child of the part with exactly that name; none when missing.
engine::Ref<engine::Transform> ChildNamed(const engine::Ref<engine::Transform>& part, std::string_view name);
// The direct children of the part, in order.
std::vector<engine::Ref<engine::Transform>> ChildrenOf(const engine::Ref<engine::Transform>& part);

// ---- the pool entry ----

// The pool entry of the tile's addition; none when the pools hold none.
std::shared_ptr<TilePool> PoolEntryOf(const Tile& tile);
// The pool reference: the entry stored in m_tilePool; none (and nothing
// stored) without one.
TilePool* TakePoolEntry(Tile& tile);
// The pooled clip: the entry stored, the addition turned to world (0, 0, 0)
// and the entry's clip component stored; none (and nothing done) without an
// entry.
TilePool* TakePooledClip(Tile& tile);

// ---- poses ----

void SetWorldEuler(const engine::Ref<engine::Transform>& part, engine::Vector3 euler);
void SetLocalEuler(const engine::Ref<engine::Transform>& part, engine::Vector3 euler);
void SetLocalPosition(const engine::Ref<engine::Transform>& part, engine::Vector3 position);
void SetLocalScale(const engine::Ref<engine::Transform>& part, engine::Vector3 scale);
// Deactivates the object of the particle system (routines switch it on).
void ParticlesOff(const engine::Ref<engine::ParticleEmitter>& particles);
void SetActive(const engine::Ref<engine::Transform>& part, bool active);

// ---- the recipes ----

// Generic.
extern const Recipe ErrorRecipe, RegistrationOnly, PooledClip;
// The classic obstacles.
extern const Recipe SuperJumper, RiserParts, CrusherParts, UprightAnimPart, Slasher, Roller, Wyrm, Floater,
    Tower, Building, Tesla, PalmTree, Pyramid, Pillar, Laser, FloodLaser, Pickup, Turbine, RadioTower, Turret,
    Switcher, BlockRow, CounterTurnedBlock, ShintoGate, TrackLaser, LaserBar, FallingFloater, TakeBack,
    Snaker, RoadUp;
// The level set pieces.
extern const Recipe PosedPooledClip, PosedAddition, PooledParticles, ExtendingTile, TurningTile, FirePlace,
    SunkPooledObject, QualityParticles, PoolParts, PooledClipParticlesOff, MirroredPooledClip,
    PooledSliderClip;
// The footprints by tile: a pooled clip whose footprint depends on the exact
// kind or the floor, and the gyroscope's by direction.
extern const Recipe PooledClipByTile, Gyroscope;

// Reads a footprint of the recipes' own tables; a text that does not read is
// a programming error, logged, and gives no footprint.
Footprint FootprintOf(std::string_view text, std::string_view owner);

}  // namespace TileSetup

}  // namespace game
