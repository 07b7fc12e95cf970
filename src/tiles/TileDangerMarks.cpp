// The changes other code makes to a tile after its danger configuration:
// danger marks (the segment construction's spreading, the pillar and laser
// animations, the obstacle footprints laid on neighbouring cells), riser
// blocks (a 2 x 2 block of risers becomes one pyramid) and animation groups
// (a tile that moves or turns with a neighbour of its row).

#include <string>

#include "framework/Debuger.h"
#include "level/LevelDesigner.h"
#include "tiles/BoardCells.h"
#include "tiles/RotationAnims.h"
#include "tiles/Tile.h"
#include "track/SmartBoard.h"

namespace game {

// Both margins are overwritten even when the arguments are empty, so a call without margins erases
// the earlier ones. The back index behaves differently: an empty oldIndex leaves the stored one in
// place.
void Tile::SetAsDangerous(std::optional<float> hitMarginX_, std::optional<float> hitMarginY_,
                          DangerType dangerType_, std::optional<MathUtils::IntTrio> oldIndex) {
    if (oldIndex) mBackIndex = oldIndex;
    dangerType = dangerType_;
    CanHaveMiniPickup = false;
    IsDangerous = true;
    hitMarginX = hitMarginX_;
    hitMarginY = hitMarginY_;
}

// Reaches a cell of this tile's own x and points its mBackIndex at this tile, so when several
// tiles mark one cell the last caller is the one it refers back to. Absent and hidden cells are
// skipped. Margins and CanHaveMiniPickup stay as they were, unlike in SetAsDangerous.
void Tile::SetAppointTileDanger(int y, int z, DangerType dangerTypt) {
    auto target = BoardTile(Index.x, y, z);
    if (!target || target->IsHidden) return;
    target->dangerType = dangerTypt;
    target->IsDangerous = true;
    target->mBackIndex = Index;
}

void Tile::changeSetAppointTileDanger(int y, int z, DangerType dangerTypt) {
    SetAppointTileDanger(y, z, dangerTypt);
}

// Writes the second danger only: IsDangerous, dangerType and mBackIndex of the target keep their
// values.
void Tile::SetAppointSecondTileDanger(int y, int z, SecondDangerType dangerTypt) {
    auto target = BoardTile(Index.x, y, z);
    if (!target || target->IsHidden) return;
    target->secondDangerType = dangerTypt;
}

void Tile::SetAppointTileFall(int y, int z) {
    // Hidden or not, the cell is emptied; the tile stays as it is until its
    // segment's reclaim resets it.
    if (!BoardTile(Index.x, y, z)) return;
    SmartBoard::TileBoard.EmptyItem(MathUtils::IntTrio(Index.x, y, z));
}

// Sizes 2 and 3 replace the theme's riser with a pyramid, so the theme choice lasts only for other
// sizes. In theme 20, size 2 gives PyramidMid, while size 4 logs two errors and leaves Lv10Riser.
void Tile::MakeSuperRiser(int superRiserSize) {
    const int theme = LevelDesigner::CurrentWorldThemeNumber();
    PrefabName riser = PrefabName::Riser;
    if ((theme >= 18 && theme <= 21) || theme == 29)
        riser = PrefabName::Lv10Riser;
    else if (theme == 27 || theme == 28)
        riser = PrefabName::Lv15Riser;

    if (superRiserSize == 3) {
        alternateAnim.SetSpecial(true);
        riser = PrefabName::PyramidBig;
    } else if (superRiserSize == 2) {
        alternateAnim.SetValue(true);
        riser = PrefabName::PyramidMid;
    } else {
        const std::string size = std::to_string(superRiserSize);
        Debuger::LogError("TILE: ERROR: Received unhandled superRiserSize of " + size +
                          " for altRiser - this type has not yet been configure in Tile.MakeSuperRiser()");
        Debuger::LogError(
            "TILE: ERROR: Received unhandled superRiserSize of " + size +
            " for normal Riser - this type has not yet been configured in Tile.MakeSuperRiser()");
    }
    AdditionPrefabID = game::PrefabID(PrefabType::Enemy, riser);
}

// Clearing HasAddition makes DisplayAddition return early, and the Null animType ends Display
// before the animation set-up. An addition that is already placed is not removed here, and
// IsDangerous is not touched.
void Tile::HideRiser() {
    HasAddition = false;
    IsAdditionSwitchable = false;
    animType = AnimType::Null;
    dangerType = DangerType::Danger;
}

// The parent number is a column (z): AnimParent looks the leader up with it at this tile's own x
// and y. The type is rewritten in place, so a RiserSlider becomes Riser, and a second call would
// then take the default branch unless NeedsRotation holds for Riser.
void Tile::ConfigureAnimChild(int animParentTileNum) {
    IsAnimChild = true;
    AnimParentTileNum = animParentTileNum;
    // Turned with the leader's rotation.
    if (NeedsRotation(animType)) return;
    using A = AnimType;
    switch (animType) {
        // A follower of a sliding leader stands still on it.
        case A::RiserSlider:
            animType = A::Riser;
            break;
        case A::TowerSlider:
            animType = A::Tower;
            break;
        case A::TreeSlider:
            animType = A::Tree;
            break;
        case A::PalmTreeSlider:
            animType = A::PalmTree;
            break;
        case A::PyramidSlider:
            animType = A::Pyramid;
            break;
        case A::PillarSlider:
            animType = A::Pillar;
            break;
        case A::LaserSlider:
            animType = A::Laser;
            break;
        case A::SpotlightSlider:
            animType = A::Spotlight;
            break;
        case A::PickupSlider:
            animType = A::Pickup;
            break;
        case A::StarSlider:
            animType = A::Star;
            break;
        case A::EnemyPokerTreeSlider:
            animType = A::EnemyPokerTree;
            break;
        // Both variants end in the same type, so the follower no longer tells R from L.
        case A::Enemy_852_Level71_zhuzi_R:
        case A::Enemy_853_Level71_zhuzi_L:
            animType = A::Enemy_851_Level71_zhuzi;
            break;
        case A::Enemy_1041_Level87:
        case A::Enemy_1042_Level87:
            animType = A::Enemy_NoAnim_Level87;
            break;
        // Rollers keep their type and are not skipped; the alternate flag alone marks them as
        // followers.
        case A::Roller:
        case A::ChristmasManRoller:
            alternateAnim.SetValue(true);
            break;
        default:
            // The leader animates it.
            IsAnimSkipped = true;
            break;
    }
}

// Stores the distance to the farthest child, not a count of calls. A leader at column 1 given
// children 2, 4 and 3 holds 1, then 3, and stays at 3.
void Tile::ConfigureAnimParent(int animChildTileNum) {
    const int span = animChildTileNum - Index.z;
    if (!IsAnimParent) {
        IsAnimParent = true;
        animChildrenTotal = span;
    } else if (span > animChildrenTotal) {
        animChildrenTotal = span;
    }
}

void Tile::ConfigureMovementLimits(std::optional<int> leftLimit, std::optional<int> rightLimit,
                                   std::optional<int> leftQueue, std::optional<int> rightQueue) {
    // Limits only tighten once set: the left one keeps the larger value, the right one the
    // smaller. With 1 stored on the left, a new 2 replaces it, while a 0 or an empty argument does
    // not.
    if (!leftAnimLimit || (leftLimit && *leftLimit > *leftAnimLimit)) leftAnimLimit = leftLimit;
    if (!rightAnimLimit || (rightLimit && *rightLimit < *rightAnimLimit)) rightAnimLimit = rightLimit;
    // Queues, unlike limits, are overwritten on every call, and a roller takes them with the sides
    // exchanged.
    if (IsRoller) {
        leftAnimQueue = rightQueue;
        rightAnimQueue = leftQueue;
    } else {
        leftAnimQueue = leftQueue;
        rightAnimQueue = rightQueue;
    }
}

}  // namespace game
