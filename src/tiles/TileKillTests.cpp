// What the run asks a tile about the ball on it: whether its obstacle kills
// the ball, whether the tile is safe, and what a backward-query tile does
// when the ball reaches it.

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "level/TileVal.h"
#include "numeric/EnumUtils.h"
#include "persistence/UserSettings.h"
#include "state/BallShared.h"
#include "state/FinishManagerShared.h"
#include "state/GameManagerShared.h"
#include "tiles/KillTable.h"
#include "tiles/Tile.h"

namespace game {

namespace {
using Kind = KillTable::Kind;
using BallState = shared::Ball::State;

// Heights: the ball at or above the second floor, and the lowest height at
// which a ball falling from the second floor can still be hit.
constexpr float kSecondFloorHeight = -6.5f;
// Heights grow towards negative z. The comparison is <=, so a falling ball at -2.5 or -3 is
// spared, while one at -2.4 keeps the verdict reached before it.
constexpr float kSecondFloorFallDownHeight = -2.5f;
// How far ahead of a backward-query start the teleport lands.
constexpr float kTeleportForward = 5.0f;
// The bridge is hit at least this far beside it, its edge closer than this.
constexpr float kBridgeHitDistance = 0.3f;
constexpr float kBridgeEdgeHitDistance = 0.2f;

// Compares world positions and dereferences the part, so callers test the transform for null
// first.
float DistanceX(const engine::Ref<engine::Transform>& part, const engine::Vector3& ballPos) {
    return std::fabs(part->position().x - ballPos.x);
}
float DistanceY(const engine::Ref<engine::Transform>& part, const engine::Vector3& ballPos) {
    return std::fabs(part->position().y - ballPos.y);
}

// Needs theBall to be set. ShouldKillBall gets here even when nothing hit, because its fall-down
// check reads the ball's state; QueryEnd takes the reference itself and tests it instead.
shared::Ball& TheBall() {
    return *shared::GameManager::theBall;
}

// The steps of ShouldKillBall, as its failure message numbers them.
enum Step { kPerKindTest = 0, kBeamSwitch = 1, kSliderCheck = 2, kSecondFloorSteps = 3, kGameModeStep = 4 };
}  // namespace

// The first type that is set decides alone, in the order fake, second, own. A fake type of Null
// therefore makes the tile harmless here even when secondDangerType or dangerType would kill.
bool Tile::CanKillBall() const {
    if (fakeDangerType) return *fakeDangerType != DangerType::Null;
    if (secondDangerType) return *secondDangerType != SecondDangerType::Null;
    return dangerType != DangerType::Null;
}

// Runs in stages: the per-kind test gives a hit, the slider check may drop it, the second-floor
// rules may replace it, and the game mode decides what a kill does. It is not a pure query: it can
// set IsFallen, IsAirbourne and secondDangerType, switch the beam or hide the tile, so an extra
// call can change later answers.
bool Tile::ShouldKillBall(bool ballJumping, engine::Vector3 ballPos, DangerType& dangerTypeUsed) {
    const DangerType used = fakeDangerType.value_or(dangerType);
    const auto value = static_cast<TileVal>(TypeVal);
    // Set before anything else can return or fail, so the caller gets the type even when the
    // answer is false.
    dangerTypeUsed = used;
    // Moved forward as the stages pass, so that the error report can say which one failed.
    Step step = kPerKindTest;
    try {
        if (IsHidden) {
            IsFallen = true;
            return false;
        }

        // The per-kind test: the row of the danger type used.
        bool hit = false;
        // A type without a row gives null, which the switch below treats as Never. The cases that
        // read row->value can thus rely on a row being there.
        const KillTable::Row* row = KillTable::RowOf(used);
        const float ballZ = shared::Ball::Position.z;
        // On a second-floor tile this only records which second danger applies and reports no hit;
        // the verdict comes from the second-floor step further down, once the ball is high enough.
        // On other tiles the ordinary test passed in decides. The recorded danger stays on the
        // tile after the call, where CanKillBall reads it too.
        auto secondFloor = [&](SecondDangerType second, bool otherwise) {
            if (!IsSecondFloor) return otherwise;
            secondDangerType = second;
            return false;
        };
        // The Y margin wins when both are set, and X is then not looked at. Without a root or a
        // margin the test passes, leaving the decision to the jump state.
        auto marginPasses = [&] {
            if (RootTransform && hitMarginY) return DistanceY(RootTransform, ballPos) <= *hitMarginY;
            if (RootTransform && hitMarginX) return DistanceX(RootTransform, ballPos) <= *hitMarginX;
            return true;
        };
        // Takes the shared ball position and the root's local x, whereas DistanceX takes the
        // caller's ballPos and the part's world x. The two are not interchangeable when the root's
        // parent is offset.
        auto lateralToRoot = [&] {
            return std::fabs(shared::Ball::Position.x - RootTransform->localPosition().x);
        };
        switch (row ? row->kind : Kind::Never) {
            case Kind::Always:
                hit = true;
                break;
            case Kind::Grounded:
                hit = !ballJumping;
                break;
            case Kind::Airborne:
                hit = ballJumping;
                break;
            case Kind::Never:
                break;
            // Never a hit: the tile is only marked as fallen.
            case Kind::FallThrough:
                IsFallen = true;
                break;
            case Kind::FloaterAirFallGround:
                if (value == TileVal::EnemyFloaterAirFallGround)
                    IsFallen = true;
                else
                    IsAirbourne = false;
                break;
            case Kind::SecondNotJumpToDeath:
                hit = secondFloor(SecondDangerType::NotJumpToDeath, !ballJumping);
                break;
            case Kind::SecondJumpToDeath:
                hit = secondFloor(SecondDangerType::JumpToDeath, ballJumping);
                break;
            case Kind::SecondRollOnDeath:
                hit = secondFloor(SecondDangerType::RollOnDeath, true);
                break;
            case Kind::SecondDestroyable:
                hit =
                    secondFloor(SecondDangerType::NotJumpToDeath, !ballJumping && !shared::Ball::breakEnable);
                break;
            case Kind::SecondRoller:
                hit = secondFloor(SecondDangerType::NotJumpToDeath,
                                  !ballJumping && AnimTransform &&
                                      DistanceX(AnimTransform, ballPos) <= EnemyRollerHitMargin);
                break;
            case Kind::Margin:
                // The jump and margin tests bind only the first part. The plane prefab and the
                // pillar laser hit a jumping ball too, at whatever distance.
                hit = (!ballJumping && marginPasses()) ||
                      AdditionPrefabID.prefabName == PrefabName::EnemyPlane ||
                      value == TileVal::EnemyPillarLaser;
                break;
            case Kind::Pillar:
                // Looks at the tile's own dangerType, not the fake one that chose the row. The
                // tile value then overrides the result: EnemyPillar4Safe hits grounded and jumping
                // balls alike, while EnemyPillar3Safe hits only a jumping one.
                hit = !ballJumping && dangerType != DangerType::PillarSafe &&
                      dangerType != DangerType::PillarSafeSlider;
                if (value == TileVal::EnemyPillar3 || value == TileVal::EnemyPillar4Safe ||
                    value == TileVal::EnemyPillarLaser)
                    hit = true;
                else if (value == TileVal::EnemyPillar4 || value == TileVal::EnemyPillar3Safe)
                    hit = ballJumping;
                break;
            case Kind::Crusher:
                // Other types that share this row, or a fake type that leads here, do not hit
                // unless the tile's own type is Crusher.
                hit = !ballJumping && dangerType == DangerType::Crusher;
                break;
            case Kind::Floater:
                // A floater is met only in the air, and only within the depth margin of its
                // geometry. Without geometry it cannot hit.
                hit = ballJumping && m_GeoTransform &&
                      DistanceY(m_GeoTransform, ballPos) <= EnemyHitMarginDepth;
                break;
            case Kind::TallObject:
                // A grounded ball is hit whatever the distance; a jumping one only when it is
                // within the depth margin, so a high enough jump clears the object.
                hit = !ballJumping ||
                      (m_GeoTransform && DistanceY(m_GeoTransform, ballPos) <= EnemyHitMarginDepth);
                break;
            case Kind::Destroyable:
                hit = !ballJumping && !shared::Ball::breakEnable;
                break;
            case Kind::ChristmasManRoller:
                // Without its animated part the roller cannot reach the ball.
                hit = !ballJumping && AnimTransform &&
                      DistanceX(AnimTransform, ballPos) <= EnemyRollerHitMargin;
                break;
            case Kind::Bridge:
                // Bridge and BridgeEdge test opposite sides: at 0.35 from the root the bridge
                // hits, at 0.1 the edge hits, and at 0.25 neither does.
                hit = lateralToRoot() >= kBridgeHitDistance;
                break;
            case Kind::BridgeEdge:
                hit = lateralToRoot() < kBridgeEdgeHitDistance;
                break;
            case Kind::ShootWall:
                hit = !IsShootBall;
                break;
            case Kind::ShootDoor:
                hit = !IsShootBall && !ballJumping;
                break;
            case Kind::ShootTarget:
                hit = IsShootBall && ballJumping;
                break;
            case Kind::TooLow:
                // A larger z is lower, so the ball is hit once it sinks below the row's height.
                hit = ballZ > row->value;
                break;
            case Kind::NotColour:
                hit = !ballJumping && static_cast<float>(TheBall().mColorState) != row->value;
                break;
            case Kind::NotRole:
                hit = static_cast<float>(TheBall().Rolestate) != row->value;
                break;
        }

        // A hit switches the beam; a slider kills only when its animated
        // part is beside the ball.
        bool kill = false;
        // The beam switches on the hit itself, even if the slider check or the second-floor rules
        // then turn the kill down.
        if (hit) {
            step = kBeamSwitch;
            if (IsBeamSwitchable) SwitchBeam();
            step = kSliderCheck;
            kill = true;
            if (IsSlider) {
                // Clearing the part makes the next line skip its distance check, so this type
                // kills on the hit alone. The member itself is cleared and stays so for later
                // calls.
                if (used == DangerType::Enemy_851_Level71_zhuzi) AnimTransform = {};
                if (AnimTransform) kill = DistanceX(AnimTransform, ballPos) <= EnemyRollerHitMargin;
            }
        }

        // On the second floor only the second danger counts.
        step = kSecondFloorSteps;
        // This replaces the verdict so far rather than adding to it: at z -7 a tile with no second
        // danger cannot kill, and one with RollOnDeath kills even without a hit.
        if (ballZ <= kSecondFloorHeight) {
            if (!secondDangerType) {
                kill = false;
            } else {
                switch (*secondDangerType) {
                    case SecondDangerType::RollOnDeath:
                        kill = true;
                        break;
                    case SecondDangerType::JumpToDeath:
                        kill = TheBall().state == BallState::SecondJumping;
                        break;
                    case SecondDangerType::NotJumpToDeath:
                        kill = TheBall().state != BallState::SecondJumping;
                        break;
                    // Leaves the earlier verdict standing, unlike an empty secondDangerType, which
                    // clears it.
                    case SecondDangerType::Null:
                        break;
                }
            }
        } else if (IsSecondFloor && !ballJumping) {
            // The ball is below the second floor and not jumping, so the tile counts as fallen.
            // The kill verdict is not touched.
            IsFallen = true;
        }
        if (TheBall().state == BallState::SecondFloorFallDown && ballZ <= kSecondFloorFallDownHeight)
            return false;
        if (!kill) return false;

        step = kGameModeStep;
        // In this mode the obstacle gives way instead of the ball: the tile is hidden and the run
        // goes on.
        if (shared::GameManager::m_GameMode == game::GameMode::Smashed) {
            HideTile();
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        // Reported, and the frame goes on without a kill; what was changed
        // before the failure stays.
        engine::Log::Error(
            "===>Tile.ShouldKillBall==>" + std::to_string(step) +
            "==>AnimTransformNull:" + engine::text::FormatBool(!AnimTransform) +
            "==>GeoTransformNull:" + engine::text::FormatBool(!m_GeoTransform) + "=>RootTransformNull" +
            engine::text::FormatBool(!RootTransform) + "==>dangerType:" + EnumUtils::ToString(used, false) +
            "==>worldNum:" + std::to_string(shared::GameManager::WorldNum()) +
            ":percent:" + engine::text::FormatFloat(shared::FinishManager::ProgressPercent()) +
            "==>ifBallKilled:" + engine::text::FormatBool(shared::GameManager::debugBallKilled) + "==>" +
            error.what());
        return false;
    }
}

// Being a mobile trigger or a mover alone is not enough; both are needed. A pickup makes the tile
// safe unless it is one of the two floater kinds.
bool Tile::IsSafe() const {
    if (type == Type::Jump) return true;
    if (IsMobileTrigger && IsMover) return true;
    return HasPickup && pickupType != PickupType::BigFloater && pickupType != PickupType::StarFloater;
}

// The order matters: a tile that is both dangerous and a slider is judged by its danger type
// alone, and IsSlider is reached only when it is neither dangerous nor fragile.
bool Tile::IsMaybeSafe() const {
    if (type == Type::Ground) return true;
    if (IsDangerous) return dangerType == DangerType::FloaterGround || dangerType == DangerType::CrusherSafe;
    if (IsFragile) return groundType == GroundType::FragileChecker || groundType == GroundType::FragileRow;
    return IsSlider;
}

// Other tile values only get the query mark and their own sound. The two teleport values also
// change the ball's state.
void Tile::QueryEnd() {
    isQuery = true;
    auto ball = shared::GameManager::theBall;
    auto teleportSound = [&ball] {
        if (UserSettings::IsSoundOn() && ball->TeleportingSound) ball->TeleportingSound->Play();
    };
    const auto value = static_cast<TileVal>(TypeVal);
    if (value == TileVal::BackwardQueryLv26shunyiEnd || value == TileVal::BackwardQueryLv26shunyiStart) {
        if (!ball) {
            engine::Log::Error("TILE: ERROR: Backward query " + ToString() + " reached without a ball");
        } else if (value == TileVal::BackwardQueryLv26shunyiEnd) {
            // The end tile is survivable only in the middle of a teleport; a ball arriving in
            // another state is killed. The teleport sound plays either way.
            if (ball->state == BallState::Teleportinging)
                ball->state = BallState::TeleportingEnd;
            else
                shared::GameManager::KillBall(DangerType::BackwardQueryLv26shunyiEnd, false);
            teleportSound();
        } else {
            ball->state = BallState::TeleportingStart;
            // Measured from the tile and not from the ball: a start tile at local y 12 sends the
            // ball to 17.
            ball->mChangeBallYPostion = transform()->localPosition().y + kTeleportForward;
            teleportSound();
        }
    }
    // Outside the value check, so it also runs when the ball was missing.
    if (AudioPlayer) PlaySound();
}

}  // namespace game
