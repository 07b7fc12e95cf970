// The set-up recipes of the level set pieces: mostly clip-animated objects of
// the pools that need a fixed turn, another part or particle system of their
// pool entry, a clip started at once, particle colours by world theme,
// particles switched by quality, or a mirror by tile value.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/media/Animation.h"
#include "engine/media/ParticleSystem.h"
#include "level/LevelDesigner.h"
#include "obstacles/TileSetupBlocks.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "state/BallShared.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"
#include "track/TilePool.h"

namespace game::TileSetup {

namespace {

using A = TileTypes::AnimType;
using Quality = DeviceQualityChecker::Quality;

// The world turn of each posed addition.
engine::Vector3 PosedAdditionTurn(A animType) {
    // Kinds that share a turn share a case. A kind of a PosedAddition row without a case, such as
    // Bean_769_Level63_Move_Left, reaches the default and is turned to world zero, which replaces
    // whatever turn its addition had.
    switch (animType) {
        case A::EnemeyLaserBlock:
            return {-90, 0, 0};
        case A::BigBean:
        case A::BeanLv40ShowButton:
        case A::BeanLv44ShootBall:
        case A::JumpTile_01:
        case A::Color_Start:
        case A::EnemyLv32HorizontalLever:
            return {90, 180, 0};
        case A::EnemyLv34Snow:
        case A::BeanLv32StartReverse:
        case A::BeanLv32EndReverse:
            return {0, 0, 180};
        case A::BackwardQueryLv26shangpoLeft:
        case A::BeanLv28BouncePlate:
            return {0, 180, 0};
        case A::BackwardQueryLv26shangpoRight:
            return {0, 180, 180};
        case A::Bean_768_Level63_Move_Right:
            return {0, 90, -90};
        // Half a turn ends in the same place either way round, so -180 about y gives the same pose
        // as the 180 of the BigBean group.
        case A::EnemyLv28NetDie:
            return {90, -180, 0};
        case A::EnemyLv32VerticalLever:
            return {0, -90, 90};
        default:
            return {0, 0, 0};
    }
}

// The clip a turning tile plays as soon as it is shown.
std::string_view TurningClip(A animType) {
    // TurnTileCenter has no case of its own and takes the default, as would a new kind added to
    // the TurningTile row.
    switch (animType) {
        case A::TurnTileLeft1:
            return "left1_s";
        case A::TurnTileLeft2:
            return "left2_s";
        case A::TurnTileRight1:
            return "right1_s";
        case A::TurnTileRight2:
            return "right2_s";
        default:
            return "center_s";
    }
}

// The ball's quality: its role base's, or the device's before a role is set
// up.
Quality BallQuality() {
    // Both the ball and its role base can still be missing when a tile is set up, so both are
    // tested before the quality is read.
    const auto& ball = shared::GameManager::theBall;
    if (ball && ball->m_ballBase) return ball->m_ballBase->m_quality;
    return DeviceQualityChecker::GetDeviceQuality();
}

// Without a pool entry the tile is left as it was, turn included. With one, exactly one of the two
// particle handles is filled, chosen by kind.
void SetUpPooledParticles(Tile& tile) {
    TilePool* entry = TakePoolEntry(tile);
    if (!entry) return;
    SetWorldEuler(tile.AdditionTransform(), {0, 0, 0});
    // EnemyBatSwarm, Fireworks and Enemy_1040_Level87 take the other branch and read TileParticle.
    if (tile.animType == A::ParticlesLv44Lihua)
        tile.AnimParticleSystem = entry->AnimParticleSystem;
    else
        tile.TileParticle = entry->TileParticle;
}

// Hands the tile the parts of its entry that its kind needs. Fields a kind does not need are not
// cleared here, they keep what they held before.
void SetUpPoolParts(Tile& tile) {
    TilePool* entry = TakePoolEntry(tile);
    if (!entry) return;
    switch (tile.animType) {
        case A::BeanLv42ClownDown:
            tile.AnimTransform = entry->AnimTransform;
            tile.AltAnimTransform = entry->AltAnimTransform;
            break;
        case A::EnemyLv42Circle:
            tile.AnimTransform = entry->AnimTransform;
            break;
        // The entry is taken and nothing more. The empty case has to stay, since the default would
        // copy an AltAnimTransform.
        case A::BeanDouableJumpTile:
            break;
        case A::Enemy_703_Level57_qiaoban_leftalive:
        case A::Enemy_704_Level57_qiaoban_rightalive:
            SetWorldEuler(tile.AdditionTransform(), {0, 180, 0});
            tile.AltAnimTransform = entry->AltAnimTransform;
            break;
        default:  // the four corner pieces of world 44
            tile.AltAnimTransform = entry->AltAnimTransform;
            break;
    }
}

// The zero turn of the pipe and the candle comes before the entry is taken, so it is applied even
// when the pool gives none. The particles need the entry and are skipped then.
void SetUpPooledClipParticlesOff(Tile& tile) {
    const bool pipeOrCandle =
        tile.animType == A::Bean_603_Level50_PipeIn || tile.animType == A::Enemy_647_Level52_lazhu;
    if (pipeOrCandle) SetWorldEuler(tile.AdditionTransform(), {0, 0, 0});
    TilePool* entry = TakePooledClip(tile);
    if (!entry) return;
    // The shapes of world 71 light their "Particle" system, the others their
    // "particles".
    const bool shapeOf71 = !pipeOrCandle && tile.animType != A::EnemyLv42Door;
    // Either system ends up in the tile's AnimParticleSystem, so later code has one field to look
    // at. EnemyLv42Door gives shapeOf71 false and reads AnimParticleSystem, while
    // Enemy_837_Level71_sanjiaoxing gives true and reads TileParticle.
    tile.AnimParticleSystem = shapeOf71 ? entry->TileParticle : entry->AnimParticleSystem;
    ParticlesOff(tile.AnimParticleSystem);
}

// Gathers the particle objects of the entry on the tile, colours them for the current world and
// leaves them switched off for later use.
void SetUpExtendingTile(Tile& tile) {
    TilePool* entry = TakePoolEntry(tile);
    if (!entry) return;
    // The addition keeps its turn.
    tile.newAnimTrasFromAnimation = entry->newAnimTrasFromAnimation;
    if (tile.newAnimTrasFromAnimation) tile.newAnimTrasFromAnimation->Play("0");
    // A tile that is set up again would otherwise keep the parts of its previous entry in front of
    // the new ones.
    tile.extendPartices.clear();
    for (const auto& part : entry->ParticeSystems)
        if (part) tile.extendPartices.push_back(part->gameObject());
    const engine::Color colour = LevelDesigner::ExtendTileColorFor(LevelDesigner::CurrentWorldThemeNumber());
    for (const auto& part : tile.extendPartices) {
        // A part without a particle system gets no colour but is still switched off.
        if (auto particles = part->GetComponent<engine::ParticleSystem>()) particles->startColor = colour;
        part->SetActive(false);
    }
}

// Particles are only ever switched off here. At high quality they stay as they are, so an object
// whose particles were switched off before does not get them back from this recipe.
void SetUpQualityParticles(Tile& tile) {
    // The turn stands before the quality test because BeanBack6Tile needs it at every quality.
    if (tile.animType == A::BeanBack6Tile) SetWorldEuler(tile.AdditionTransform(), {-90, 0, 0});
    if (BallQuality() == Quality::High) return;
    const auto addition = tile.AdditionTransform();
    if (!addition) return;
    const std::string_view path = tile.animType == A::BeanJump10Tile
                                      ? "state01/jiduan/lizi"
                                      : "state01/level_30_fantanban/tx_back/lizi";
    SetActive(addition->Find(path), false);
}

void SetUpFirePlace(Tile& tile) {
    const auto addition = tile.AdditionTransform();
    SetWorldEuler(addition, {0, 180, 180});
    // A missing addition gives an empty handle here instead of a call on null.
    const auto fires = addition ? addition->Find("state01") : engine::Ref<engine::Transform>();
    // One flag drives both fires, so they never get the same state: world 43 turns blue_fire on
    // and red_fire off, and another world, say 44, does the reverse.
    const bool blue = LevelDesigner::CurrentWorldThemeNumber() == 43;
    SetActive(ChildNamed(fires, "blue_fire"), blue);
    SetActive(ChildNamed(fires, "red_fire"), !blue);
}

}  // namespace

// Works on the addition alone and takes nothing from the pool.
const Recipe PosedAddition{"posed addition", [](Tile& tile) {
                               SetWorldEuler(tile.AdditionTransform(), PosedAdditionTurn(tile.animType));
                           }};

// The clip is handed to the tile but not started. Of the three kinds in its row only
// EnemyVerticalCannon has a turn of its own.
const Recipe PosedPooledClip{"posed pooled clip", [](Tile& tile) {
                                 TilePool* entry = TakePoolEntry(tile);
                                 if (!entry) return;
                                 const auto& addition = tile.AdditionTransform();
                                 SetWorldEuler(addition, tile.animType == A::EnemyVerticalCannon
                                                             ? engine::Vector3{-90, 0, 0}
                                                             : engine::Vector3{90, 180, 0});
                                 // EnemyPanda keeps the local position it came with, the other
                                 // kinds are moved back to their parent's origin.
                                 if (tile.animType != A::EnemyPanda) SetLocalPosition(addition, {0, 0, 0});
                                 tile.newAnimTrasFromAnimation = entry->newAnimTrasFromAnimation;
                             }};

const Recipe SunkPooledObject{"sunk pooled object", [](Tile& tile) {
                                  if (!TakePoolEntry(tile)) return;
                                  const auto& addition = tile.AdditionTransform();
                                  SetLocalPosition(addition, {0, 0, -0.6f});
                                  // This zero is local to the addition, so the child follows both
                                  // the shift of -0.6 and the turn set after it.
                                  SetLocalPosition(addition->Find("state01"), {0, 0, 0});
                                  SetWorldEuler(addition, {90, 0, 0});
                              }};

const Recipe PooledParticles{"pooled particles", SetUpPooledParticles};

const Recipe PoolParts{"pool parts", SetUpPoolParts};

// The geometry itself becomes the slider transform, so whatever moves the slider moves the tile's
// geometry. Without a clip from the pool the old slider transform stays.
const Recipe PooledSliderClip{"pooled slider clip", [](Tile& tile) {
                                  if (TakePooledClip(tile)) tile.SliderTransform = tile.GeoTransform();
                              }};

// The tile value decides, not the kind: 645 flips the x scale to -1. Another value writes a plain
// scale of 1, which also undoes a flip left on a reused object.
const Recipe MirroredPooledClip{"mirrored pooled clip", [](Tile& tile) {
                                    if (!TakePooledClip(tile)) return;
                                    SetLocalScale(tile.AdditionTransform(), tile.TypeVal == 645
                                                                                ? engine::Vector3{-1, 1, 1}
                                                                                : engine::Vector3{1, 1, 1});
                                }};

const Recipe PooledClipParticlesOff{"pooled clip, particles off", SetUpPooledClipParticlesOff};

// The clip handle is tested apart from the entry, since an entry may come without a clip to play.
const Recipe TurningTile{"turning tile", [](Tile& tile) {
                             if (!TakePooledClip(tile) || !tile.newAnimTrasFromAnimation) return;
                             tile.newAnimTrasFromAnimation->Play(TurningClip(tile.animType));
                         }};

const Recipe ExtendingTile{"extending tile", SetUpExtendingTile};

const Recipe QualityParticles{"quality particles", SetUpQualityParticles};

const Recipe FirePlace{"fire place", SetUpFirePlace};

}  // namespace game::TileSetup
