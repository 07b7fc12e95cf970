// The footprints that depend on the tile rather than only on its set-up row:
// on its exact kind within a recipe several kinds share, on the floor it
// stands on, or on its direction.

#include <map>
#include <optional>
#include <vector>

#include "obstacles/TileSetupBlocks.h"
#include "tiles/Tile.h"

namespace game::TileSetup {

namespace {

using A = TileTypes::AnimType;

// A kind's footprint on the ground and, where it has one, on the raised
// second floor, where the ground danger of the cells is left as it is.
struct FloorFootprints {
    // Also serves tiles on the second floor when the kind has no footprint of its own for it.
    Footprint ground;
    // Empty means that the kind makes no difference between floors, which is not the same as a
    // footprint without cells: that one would be written and the ground one skipped.
    std::optional<Footprint> secondFloor;
};

// Source form of the table: several kinds can share one row, and a null second text marks a kind
// without a second floor footprint.
struct FootprintRow {
    std::vector<A> kinds;
    const char* ground;
    const char* secondFloor;
};

// Built once, on the first call, and never changed afterwards. That is why callers may keep
// references and pointers into it.
const std::map<A, FloorFootprints>& FootprintsByTile() {
    // In the texts, cells are followed by the danger they get, and a semicolon starts another
    // group. A row for Enemy_612, for instance, gives [+1,+1] Danger while its other cells get
    // EnemyLv32LightLeft.
    static const std::map<A, FloorFootprints> table = [] {
        // A kind of these recipes without a row writes no footprint.
        const FootprintRow rows[] = {
            // by kind
            {{A::EnemyGhostFormation1}, "[+3,0] [+4,-1] [+4,+1] [+5,0] Danger", nullptr},
            {{A::EnemyGhostFormation2}, "[+2,0] [+4,-1] [+4,+1] [+6,0] Danger", nullptr},
            {{A::EnemyDoorOpen, A::EnemyDoorClose},
             "[0,-2] [0,+2] [+1,-1] [+1,+1] EnemyLv32LightLeft",
             nullptr},
            {{A::EnemyChrisCard_Snowman, A::EnemyChrisCard_Reindeer, A::EnemyChrisCard_SantaClaus},
             "[0,-1] [0,+1] Danger",
             nullptr},
            {{A::EnemyChrisCard_Spirit}, "[0,-2] [0,+2] [0,-1] [0,+1] Danger", nullptr},
            {{A::EnemyChrisCard_GingerbreadMan}, "[0,-2] [0,-1] [0,+1] Danger", nullptr},
            {{A::EnemyChrisCard_Environmental}, "[0,+1] Danger", nullptr},
            // by floor
            {{A::Enemy_598_Level50_ShanziRight},
             "[0,-1] Enemy_598_Level50_ShanziRight",
             "second [0,-1] RollOnDeath"},
            {{A::Enemy_599_Level50_ShanziLeft},
             "[0,+1] Enemy_598_Level50_ShanziRight",
             "second [0,+1] RollOnDeath"},
            {{A::Enemy_612_Level50_star},
             "[0,-1] [+1,-1] [+1,0] EnemyLv32LightLeft; [+1,+1] Danger; [0,0] EnemyLv32LightLeft",
             "second [0,-1] [+1,-1] [+1,0] [+1,+1] [0,0] RollOnDeath"},
            {{A::Enemy_633_Level52_Guiwawa_Right}, "[+1,-1] Danger", "second [+1,-1] NotJumpToDeath"},
            {{A::Enemy_635_Level52_Guiwawa_Left}, "[+1,+1] Danger", "second [+1,+1] NotJumpToDeath"},
            {{A::Enemy_637_Level52_Nanguaren_Left, A::Enemy_649_Level52_Hand_Left,
              A::Enemy_653_Level52_Dianju_Left, A::Enem_690_Level55_wazi_right,
              A::Enem_702_Level55_jiangbingrenLeft},
             "[0,-1] Danger",
             "second [0,-1] NotJumpToDeath"},
            {{A::Enemy_639_Level52_Nanguaren_Right, A::Enemy_651_Level52_Hand_Right,
              A::Enemy_655_Level52_Dianju_Right, A::Enem_692_Level55_wazi_left,
              A::Enem_700_Level55_jiangbingrenRight},
             "[0,+1] Danger",
             "second [0,+1] NotJumpToDeath"},
            {{A::Enemy_657_Level52_Door1, A::Enemy_659_Level52_Door2, A::Enemy_661_Level52_Door3},
             "[0,+1] [0,-1] EnemyLv32Cannon",
             "second [0,+1] [0,-1] RollOnDeath"},
            {{A::Enem_684_Level55_damen},
             "[0,+1] [0,-1] [0,+2] [0,-2] EnemyLv32Cannon",
             "second [0,+1] [0,-1] [0,+2] [0,-2] RollOnDeath"},
            {{A::Enem_686_Level55_laba_right}, "[0,+1] FloaterAir", "second [0,+1] JumpToDeath"},
            {{A::Enem_688_Level55_laba_left}, "[0,-1] FloaterAir", "second [0,-1] JumpToDeath"},
            {{A::Enem_696_Level55_dapao}, "[+5,0] Danger", "second [+5,0] NotJumpToDeath"},
            {{A::Enem_698_Level55_dapao2}, "[0,+1] [0,-1] Danger", "second [0,+1] [0,-1] NotJumpToDeath"},
        };
        std::map<A, FloorFootprints> built;
        for (const FootprintRow& row : rows)
            for (A kind : row.kinds) {
                // Creates the entry on first use. A kind listed in two rows would get the later
                // row's ground footprint, so each kind should stay in one row.
                FloorFootprints& footprints = built[kind];
                footprints.ground = FootprintOf(row.ground, "the footprint by tile");
                // The test is required: building a string_view from a null pointer is undefined.
                if (row.secondFloor)
                    footprints.secondFloor = FootprintOf(row.secondFloor, "the footprint by tile");
            }
        return built;
    }();
    return table;
}

// Returns a reference, so all three footprints are static and outlive the call. Right marks the
// cell at -1 and Left the one at +1; any other direction gets the default footprint.
const Footprint& GyroscopeSide(Direction direction) {
    static const Footprint right = FootprintOf("[0,-1] Danger", "the gyroscope");
    static const Footprint left = FootprintOf("[0,+1] Danger", "the gyroscope");
    static const Footprint none;
    return direction == Direction::Right ? right : direction == Direction::Left ? left : none;
}

}  // namespace

// Gives the ground footprint even for kinds that have a second floor one, and null for kinds
// without a row, so callers must test it. The pointer leads into the static table and must not be
// freed.
const Footprint* GroundFootprintByTile(AnimType animType) {
    const auto& table = FootprintsByTile();
    const auto found = table.find(animType);
    return found == table.end() ? nullptr : &found->second.ground;
}

const Recipe PooledClipByTile{"pooled clip, footprint by tile", [](Tile& tile) {
                                  // The result is not used: the footprint below is written whether
                                  // or not the pools hold an entry, unlike in the Snaker recipe.
                                  TakePooledClip(tile);
                                  const auto& table = FootprintsByTile();
                                  const auto found = table.find(tile.animType);
                                  // A kind without a row still has its clip taken by now; only the
                                  // footprint is left out.
                                  if (found == table.end()) return;
                                  const FloorFootprints& footprints = found->second;
                                  // Both conditions are needed. Enemy_633 on the second floor
                                  // writes [+1,-1] NotJumpToDeath and on the ground [+1,-1]
                                  // Danger, while EnemyDoorOpen has no second text and uses its
                                  // ground footprint on either floor.
                                  if (tile.IsSecondFloor && footprints.secondFloor)
                                      footprints.secondFloor->WriteOn(tile);
                                  else
                                      footprints.ground.WriteOn(tile);
                              }};

const Recipe Gyroscope{"gyroscope", [](Tile& tile) {
                           // Static, so the text is read once and not for every gyroscope that is
                           // set up.
                           static const Footprint behind = FootprintOf("[-1,0] Danger", "the gyroscope");
                           // Two footprints are written in turn, the side and then the cell at
                           // [-1,0]. A gyroscope facing Right thus marks [0,-1] and [-1,0]; the
                           // second one does not depend on the direction.
                           GyroscopeSide(tile.direction).WriteOn(tile);
                           behind.WriteOn(tile);
                           tile.AnimTransform = FindPart(tile, "anim");
                       }};

}  // namespace game::TileSetup
