// Pickups on track tiles: which pickup a tile carries and with which
// template, whether the ball may take it now, the collect animation it
// starts, and the score it gives exactly once.

#include <string>

#include "engine/core/Log.h"
#include "engine/media/Animation.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "numeric/EnumUtils.h"
#include "state/GameManagerShared.h"
#include "state/QvGameStageKey.h"
#include "tiles/BoardCells.h"
#include "tiles/Tile.h"
#include "track/BufferManager.h"

namespace game {

namespace {
constexpr int kChestTile = 978;     // Enemy_977_Level81
constexpr int kTreasureTile = 789;  // Enemy_788_Level65_baoxiang_show
constexpr int kStarJumpSliderA = 265;
constexpr int kStarJumpSliderB = 266;
constexpr int kRandomObjectA = 672;  // Enemy_705_Level57_suiji
constexpr int kRandomObjectB = 673;  // Enemy_707_Level57_qiaoban

// The same four kinds set IsCrown in the switch of ConfigurePickup; a new crown kind has to be
// added in both places.
bool IsCrownKind(TileTypes::PickupType kind) {
    using P = TileTypes::PickupType;
    return kind == P::Star || kind == P::StarFloater || kind == P::StarSlider || kind == P::AirCrown;
}

}  // namespace

// Reads pickupType and TypeVal, so both must be set before the call. It only fixes flags,
// animation type and addition identity; no object is fetched here.
void Tile::ConfigurePickup() {
    using P = PickupType;
    // The return comes before any field is written, so a crown tile in such a world keeps the
    // pickup flags it had. The callback is tested for presence before it is called. Other pickup
    // kinds are configured as usual.
    if (shared::GameManager::answers.HasSmallLevelSource &&
        shared::GameManager::answers.HasSmallLevelSource(shared::GameManager::WorldNum()) &&
        shared::GameManager::WorldSmallNum != -1 && IsCrownKind(pickupType))
        return;
    CanHaveMiniPickup = false;
    HasPickup = true;

    // Cases that leave the name alone get the big pickup's template; the crown cases replace it.
    PrefabName name = PrefabName::PickupBig;
    switch (pickupType) {
        case P::Big:
            animType = AnimType::Pickup;
            IsCrown = false;
            break;
        case P::BigFloater:
            animType = AnimType::PickupFloater;
            IsCrown = false;
            break;
        case P::BigSlider:
            animType = AnimType::PickupSlider;
            IsCrown = false;
            IsSlider = true;
            break;
        case P::Star:
            animType = AnimType::Star;
            IsCrown = true;
            name = PrefabName::pickupCrown;
            break;
        case P::StarFloater:
            animType = AnimType::StarFloater;
            IsCrown = true;
            name = PrefabName::pickupCrown;
            break;
        case P::StarSlider:
            animType = AnimType::StarSlider;
            IsCrown = true;
            IsSlider = true;
            name = PrefabName::pickupCrown;
            break;
        case P::AirBig:
            animType = AnimType::PickupAirBig;
            IsCrown = false;
            break;
        case P::AirCrown:
            // Shares the animation type of AirBig, which is what makes CanPickup ask for a jump;
            // only the crown flag and the template differ.
            animType = AnimType::PickupAirBig;
            IsCrown = true;
            name = PrefabName::pickupCrown;
            break;
        case P::Key_Test:
            animType = AnimType::Pickup_KEY_1111_Level93_TEST;
            IsCrown = false;
            engine::Log::Error("是吃的测试key");
            break;
        default:
            Debuger::LogError("TILE: ERROR: Encountered unhandled pickup type of " +
                              EnumUtils::ToString(pickupType, false) +
                              " in Tile.ConfigurePickup()'s case statement.  Check logic");
            // A kind without a case, Null included, still becomes a plain pickup. IsCrown is not
            // written on this path, so its earlier value picks the template.
            animType = AnimType::Pickup;
            name = IsCrown ? PrefabName::pickupCrown : PrefabName::PickupBig;
            break;
    }
    HasAddition = true;
    if (pickupType == P::Key_Test) {
        name = PrefabName::Pickup_KEY_1111_Level93;
        engine::Log::Error("强制设置prefabName类型");
    }
    // Runs after the switch because the tile value outranks the pickup kind for animation and
    // template. IsCrown, IsSlider and pickupType stay: tile 978 with Star shows the chest but is
    // still scored as Star.
    if (TypeVal == kChestTile) {
        animType = AnimType::Enemy_977_Level81;
        name = PrefabName::Enemy_977_Level81;
        HasAudio = true;
        HasAltAudio = false;
    } else if (TypeVal == kTreasureTile) {
        animType = AnimType::Enemy_788_Level65_baoxiang_show;
        name = PrefabName::Enemy_788_Level65_baoxiang_show;
    }
    AdditionPrefabID = game::PrefabID(PrefabType::Pickup, name, false);
    if (TypeVal == kStarJumpSliderA || TypeVal == kStarJumpSliderB) IsStarJumpSlider = true;
}

// The result is the scored flag, not whether this call started a collect.
bool Tile::TryPickup(bool ballIsRolling, bool ballIsJumping, engine::Ref<engine::Transform> target) {
    // A scored tile answers true without further work; a tile that fell before it was scored
    // answers false and can no longer be taken.
    if (IsScored || IsFallen) return IsScored;
    if (HasPickup) {
        if (CanPickup(ballIsRolling, ballIsJumping)) Pickup(target);
    } else if (HasFakePickup) {
        // The pickup slid here from the cell movedOffset points back to; a
        // sum of moves can point at a cell that holds nothing.
        auto source = BoardTile(Index.x, Index.y - movedOffset.y, Index.z - movedOffset.x);
        if (!source) {
            if (Debuger::EnableLog)
                Debuger::LogWarning(
                    "TILE: WARNING: No tile at the source cell of the pickup that slid onto " + ToString());
            return IsScored;
        }
        // The source tile applies its own type and animation rules and keeps the score. Copying
        // its answer lets the guard at the top end later calls here.
        IsScored = source->TryPickup(ballIsRolling, ballIsJumping, target);
    }
    return IsScored;
}

// The order of the tests matters, as the first one that applies decides alone.
bool Tile::CanPickup(bool ballIsRolling, bool ballIsJumping) const {
    if (IsSecondFloor)
        return shared::GameManager::theBall &&
               shared::GameManager::theBall->state == shared::Ball::State::SecondFloorRolling;
    // Stands before the height test, so these kinds can be taken by a jumping ball at any
    // Position.z.
    if (animType == AnimType::PickupAirBig || animType == AnimType::Enemy_977_Level81) return ballIsJumping;
    if (shared::Ball::Position.z < -1) return false;
    if (IsTriggerRandom) return true;
    // Over a Ground tile, a ball that jumps without rolling takes a PickupFloater but not a plain
    // Pickup; a rolling ball takes either. With neither flag set, the answer is false.
    const bool airborneTake = ballIsJumping && (type == Type::Air || animType == AnimType::PickupFloater);
    if (ballIsRolling) return type == Type::Ground || type == Type::Jump || airborneTake;
    return airborneTake;
}

// Chooses between two endings: with a collect animation the tile switches to it and ScorePickup is
// not called here; without one the score is given at once.
void Tile::Pickup(engine::Ref<engine::Transform> /*target*/) {
    if (QvLog::LOG_TILE_PICKUP) engine::Log::Error("Pickup " + EnumUtils::ToString(animType, false));
    std::optional<AnimType> collect;
    // Jump and fragile tiles skip the whole switch, so collect stays empty and they score
    // immediately, whatever their animation type.
    if (!IsJump && !IsFragile) {
        switch (animType) {
            case AnimType::Pickup:
                collect = AnimType::PickupCollect;
                break;
            case AnimType::Star:
                collect = AnimType::StarCollect;
                break;
            case AnimType::Pickup_KEY_1111_Level93_TEST:
                if (QvLog::LOG_TILE_PICKUP) engine::Log::Error("产生碰撞");
                // The key call belongs to the start of the collect, not to ScorePickup. Without an
                // instance it is skipped and the animation still starts.
                if (auto keys = QvGameStageKey::Instance()) keys->setKeys(0, 1);
                collect = AnimType::Pickup_KEY_1111_Level93_COLLIDER_TEST;
                break;
            // These types keep their running animation and score directly; listing them keeps them
            // out of the error report below.
            case AnimType::PickupSlider:
            case AnimType::StarSlider:
            case AnimType::Jump:
            case AnimType::MoveJumpLeft:
            case AnimType::MoveJumpRight:
            case AnimType::Tower:
            case AnimType::Faller:
            case AnimType::GroundTileLeft:
            case AnimType::GroundTileRight:
            case AnimType::GroundTileBefore:
            case AnimType::GroundTileAfter:
                break;
            default:
                Debuger::LogError("TILE: ERROR: Unhandled Pickup case for tile.AnimType of " +
                                  EnumUtils::ToString(animType, false));
                break;
        }
    }
    if (IsTriggerRandom) HideRandomObjectBeside();
    if (QvLog::LOG_TILE_PICKUP)
        engine::Log::Error(std::string("pickupAnimType.HasValue ") + (collect ? "True" : "False"));
    if (collect)
        AlterAnimation(Index, *collect);
    else
        ScorePickup();
}

// A random-jump diamond hides the animation of the random object beside it:
// at column + 1, else column - 1, else two rows back in its own column.
void Tile::HideRandomObjectBeside() const {
    // From row 8, column 2 the order is (8, 3), (8, 1), (6, 2).
    const MathUtils::IntTrio cells[] = {
        {Index.x, Index.y, Index.z + 1}, {Index.x, Index.y, Index.z - 1}, {Index.x, Index.y - 2, Index.z}};
    for (const auto& cell : cells) {
        auto tile = BoardTile(cell.x, cell.y, cell.z);
        if (!tile || (tile->TypeVal != kRandomObjectA && tile->TypeVal != kRandomObjectB)) continue;
        if (tile->newAnimTrasFromAnimation) tile->newAnimTrasFromAnimation->gameObject()->SetActive(false);
        // Stops at the first matching tile, even if that one has no animation to hide, so at most
        // one object is hidden per pickup.
        return;
    }
}

void Tile::ScorePickup() {
    if (IsScored) return;
    // The kind is passed as its enum number, for example 3 for Star.
    shared::GameManager::ApplyScoreFor(static_cast<int32_t>(pickupType), CrownIndex);
    // Chest and treasure keep their addition on the tile and play a clip on it; other additions
    // are handed to BufferManager.
    if (TypeVal == kChestTile) {
        if (newAnimTrasFromAnimation) newAnimTrasFromAnimation->Play("Take 002");
        shared::GameManager::DisplayDia();
    } else if (TypeVal == kTreasureTile) {
        if (newAnimTrasFromAnimation) newAnimTrasFromAnimation->Play("Take 002");
    } else if (m_AdditionTransform) {
        BufferManager::HoldGeo(m_AdditionTransform, true);
    }
    IsAdditionDisplayed = false;
    // This flag makes the score single: it stops both a second ScorePickup and further TryPickup
    // work.
    IsScored = true;
}

}  // namespace game
