#pragma once
// The clip players' settings by animation kind: for each kind that a clip
// player animates, the player and the constants the dispatch hands it (the
// four distances, the clip name, the sound flag, the reset kind) and, for a
// few kinds, the start distance they take in one particular world. The
// table is ClipSettings.csv beside this file, turned into code by the
// configure step (cmake/ClipSettings.cmake); it is the one place these
// values are written.

#include <cstdint>
#include <span>
#include <string_view>

#include "tiles/TileTypes.h"

namespace game {

class AnimDispatch;

// The TileAnimator routines that the table names.
enum class ClipPlayer : uint8_t {
    AnimatorPlay,
    AnimatorPlay2,
    AnimatorPlay3,
    AnimatorPlayShakeCamerastatic,
    AnimatorPlayCreatReset,
    AnimatorPlayCreatResetByDikuai,
    AnimatorPlayParticle2,
    AnimatorPlayParticle,
    NoAnimation,
    NotPlayAnimation,
    NoAnimationForMirror,
};

struct ClipSetting {
    using AnimType = TileTypes::AnimType;

    AnimType animType;
    ClipPlayer player;
    std::string_view animName;
    // NoAnimation, NotPlayAnimation and NoAnimationForMirror read dis1, dis2
    // and dis4 as their show, hide and reset distances; a distance a player
    // does not take is 0.
    float dis1;
    float dis2;
    float dis3;
    float dis4;
    bool sound;
    AnimType resetKind;
    // The world (0 for none) in which the start distance is ownWorldDis3.
    int32_t ownWorld;
    float ownWorldDis3;

    float StartDistance(int32_t worldNum) const {
        return ownWorld != 0 && worldNum == ownWorld ? ownWorldDis3 : dis3;
    }
};

namespace ClipSettings {

// Every row of the table, in table order.
std::span<const ClipSetting> All();
// The row of a kind; none for a kind no clip player animates.
const ClipSetting* Find(TileTypes::AnimType animType);
// The dispatch's routine of every row: the row's player with the row's
// constants (setting is the row's index in All()), the start distance chosen
// by the world being played. An index outside the table throws
// std::out_of_range.
void Play(int32_t animRowNum, int32_t animTileNum, int32_t setting);

}  // namespace ClipSettings
}  // namespace game
