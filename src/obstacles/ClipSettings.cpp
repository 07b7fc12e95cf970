/*
 * Holds the clip players' constants as one compile-time array and turns a row index back into a
 * player call. AddClipPlayerRows registers Play for each row with the row's index as the setting;
 * when the dispatch hands that index back, Play picks the start distance and calls the row's
 * player. The index is the only link between the two, so both must read the same array.
 */
#include "obstacles/ClipSettings.h"

#include <array>
#include <stdexcept>
#include <string>

#include "obstacles/AnimDispatch.h"
#include "obstacles/TileAnimator.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {

using A = TileTypes::AnimType;

// Each CLIP_SETTING line of the included file becomes one initialiser. The macro must keep the
// field order of ClipSetting, and a kind or player name that does not exist stops the build.
constexpr ClipSetting settings[] = {
#define CLIP_SETTING(anim, player, clip, dis1, dis2, dis3, dis4, sound, reset, world, worldDis3) \
    {A::anim, ClipPlayer::player, clip, dis1, dis2, dis3, dis4, sound, A::reset, world, worldDis3},
#include "obstacles/ClipSettings.inc"
#undef CLIP_SETTING
};

}  // namespace

std::span<const ClipSetting> ClipSettings::All() {
    return settings;
}

const ClipSetting* ClipSettings::Find(TileTypes::AnimType animType) {
    // With two rows for one kind the first is returned, in line with the dispatch table, where a
    // later row cannot replace an earlier one.
    for (const ClipSetting& setting : settings)
        if (setting.animType == animType) return &setting;
    return nullptr;
}

void ClipSettings::Play(int32_t animRowNum, int32_t animTileNum, int32_t setting) {
    if (setting < 0 || static_cast<size_t>(setting) >= std::size(settings))
        throw std::out_of_range("TLAN: no clip setting " + std::to_string(setting));
    const ClipSetting& s = settings[setting];
    // Chosen anew at each call, so a change of world takes effect at once. For example, a row with
    // dis3 10, ownWorld 4 and ownWorldDis3 14 uses 14 in world 4 and 10 in the others; with
    // ownWorld 0 it uses 10 everywhere.
    float dis3 = s.StartDistance(shared::GameManager::WorldNum());
    using T = TileAnimator;
    switch (s.player) {
        case ClipPlayer::AnimatorPlay:
            T::AnimatorPlay(animRowNum, animTileNum, s.dis1, s.dis2, dis3, s.dis4, s.animName, s.sound,
                            s.resetKind);
            break;
        case ClipPlayer::AnimatorPlay2:
            T::AnimatorPlay2(animRowNum, animTileNum, s.dis1, s.dis2, dis3, s.dis4, s.animName, s.sound,
                             s.resetKind);
            break;
        case ClipPlayer::AnimatorPlay3:
            T::AnimatorPlay3(animRowNum, animTileNum, s.dis1, s.dis2, dis3, s.dis4, s.animName, s.sound,
                             s.resetKind);
            break;
        case ClipPlayer::AnimatorPlayShakeCamerastatic:
            T::AnimatorPlayShakeCamerastatic(animRowNum, animTileNum, s.dis1, s.dis2, dis3, s.dis4,
                                             s.animName, s.sound, s.resetKind);
            break;
        // This player and the next take no reset kind, so the row's resetKind has no effect on
        // them.
        case ClipPlayer::AnimatorPlayCreatReset:
            T::AnimatorPlayCreatReset(animRowNum, animTileNum, s.dis1, s.dis2, dis3, s.dis4, s.animName,
                                      s.sound);
            break;
        case ClipPlayer::AnimatorPlayCreatResetByDikuai:
            T::AnimatorPlayCreatResetByDikuai(animRowNum, animTileNum, s.dis1, s.dis2, dis3, s.dis4,
                                              s.animName, s.sound);
            break;
        case ClipPlayer::AnimatorPlayParticle2:
            T::AnimatorPlayParticle2(animRowNum, animTileNum, s.dis1, s.dis2, dis3, s.dis4, s.animName);
            break;
        // Only the position is passed on; the row's clip name and distances are not used.
        case ClipPlayer::AnimatorPlayParticle:
            T::AnimatorPlayParticle(animRowNum, animTileNum);
            break;
        // The last three players take no dis3, so a start distance for the row's own world makes
        // no difference to them.
        case ClipPlayer::NoAnimation:
            T::NoAnimation(animRowNum, animTileNum, s.dis1, s.dis2, s.dis4);
            break;
        case ClipPlayer::NotPlayAnimation:
            T::NotPlayAnimation(animRowNum, animTileNum, s.dis1, s.dis2, s.dis4);
            break;
        case ClipPlayer::NoAnimationForMirror:
            T::NoAnimationForMirror(animRowNum, animTileNum, s.dis1, s.dis2, s.dis4);
            break;
    }
}

void AddClipPlayerRows(AnimDispatch& table) {
    for (size_t i = 0; i < std::size(settings); ++i)
        table.SetRoutine(settings[i].animType, &ClipSettings::Play, static_cast<int32_t>(i));
}

}  // namespace game
