// The tile's ground and addition identities, fixed while its segment is
// built: what the display later takes from the pools is decided here.

#include "framework/Debuger.h"
#include "tiles/Tile.h"

namespace game {

namespace {
// The ground templates whose animation type bears the same name.
std::optional<Tile::AnimType> AnimTypeOfGround(PrefabName name) {
    using A = Tile::AnimType;
    switch (name) {
        case PrefabName::MoveJumpLeft:
            return A::MoveJumpLeft;
        case PrefabName::MoveJumpRight:
            return A::MoveJumpRight;
        case PrefabName::GroundTileLeft:
            return A::GroundTileLeft;
        case PrefabName::GroundTileRight:
            return A::GroundTileRight;
        case PrefabName::GroundTileBefore:
            return A::GroundTileBefore;
        case PrefabName::GroundTileAfter:
            return A::GroundTileAfter;
        case PrefabName::Jump_737_Level58_Random:
            return A::Jump_737_Level58_Random;
        // An empty result tells SetupTilePrefab to leave the animation type as it is.
        default:
            return std::nullopt;
    }
}
}  // namespace

// HasAddition and AdditionPrefabID must already be set, as ConfigurePickup does, or the addition
// is left out.
void Tile::CreateTile(PrefabType prefabType, PrefabName prefabName, game::MaterialName materialName,
                      float prefabRotations) {
    SetGeoRotations(prefabRotations);
    SetupTilePrefab(prefabType, prefabName, materialName);
    if (HasAddition) AddAdditionPrefabToTile();
}

void Tile::SetupTilePrefab(PrefabType prefabType, PrefabName prefabName, game::MaterialName materialName) {
    PrefabID = game::PrefabID(prefabType, prefabName, false);
    MaterialName = materialName;
    // A listed ground overrides an animation type chosen earlier. A Star tile on MoveJumpLeft ends
    // with MoveJumpLeft, so Pickup scores it without a collect animation. With other grounds the
    // earlier type stays.
    if (const auto anim = AnimTypeOfGround(prefabName)) animType = *anim;
}

// Clears only the ground identity; material and animation type keep their values, and an addition
// is still registered.
void Tile::CreateEmptyTile() {
    PrefabID = game::PrefabID::Null;
    if (HasAddition) AddAdditionPrefabToTile();
}

// Going through SetupTilePrefab derives the animation type again from the unchanged name, so a
// listed ground resets any type set since. The addition is not touched.
void Tile::ChangePrefabTypeTo(PrefabType newPrefabType) {
    SetupTilePrefab(newPrefabType, PrefabID.prefabName, MaterialName);
}

void Tile::ChangePrefabTypeTo(PrefabType newPrefabType, game::MaterialName newMaterialName) {
    SetupTilePrefab(newPrefabType, PrefabID.prefabName, newMaterialName);
}

// A tile holds one addition identity, so a second call replaces the first.
void Tile::AddToTile(PrefabType prefabType, PrefabName prefabName) {
    AdditionPrefabID = game::PrefabID(prefabType, prefabName);
    HasAddition = true;
    AddAdditionPrefabToTile();
}

// Only a pickup changes the tile's flags; the other accepted kinds need nothing more than their
// stored identity.
void Tile::AddAdditionPrefabToTile() {
    switch (AdditionPrefabID.prefabType) {
        case PrefabType::Enemy:
        case PrefabType::Arrow:
        case PrefabType::LaserTrigger:
        case PrefabType::Bean:
        case PrefabType::BackwardQuery:
            return;
        case PrefabType::Pickup:
            HasPickup = true;
            CanHaveMiniPickup = false;
            return;
        default:
            // Only reports: the unexpected identity and HasAddition remain set.
            Debuger::LogError("TILE: ERROR: Attempt to add unexpected addition of " +
                              AdditionPrefabID.ToString() + " to Tile " + ToString() +
                              " - check Tile.AddAdditionPrefabToTile() function's logic");
            return;
    }
}

}  // namespace game
